/*
 * Checks what happens after a lock opens: which objects hide, show or move, at what time, and
 * which flags are set. Most tests open the lock with its developer button and compare the log with
 * the lines shared by the locks followed by the lines of that lock's own steps. Each step
 * schedules the next, so the times add up along the chain, and a changed delay moves every later
 * line of that reveal. One table-driven test covers the fifteen locks, and another enters a code
 * on the wheels to show the same reveal shifted by the pause before opening.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lock_game.h"

namespace kk {
namespace {

using test::LockGame;
using test::nn;
using Lines = std::vector<std::string>;

// The developer's correct-answer button runs the opening at once, so the
// reveal is timed from 0.000 here.
Lines openAtOnce(LockGame& g, int lock, double runFor = 10) {
  // Marking before the tap keeps the tap itself as the first line of the result. The default run
  // of 10 seconds outlasts the longest reveal, which ends at 3.8, so an unexpected late line would
  // also be caught. A caller that passes a shorter time has to collect the rest with its own mark.
  size_t m = g.mark();
  g.tap("PushButton_Ans" + nn(lock) + "_DebugCorrect");
  g.wait(runFor);
  return g.linesSince(m);
}

// The first second is the same for each lock apart from its number. The opening swaps picture 4 of
// the close-up for picture 5 and schedules two things: the save point, which runs at 0.100, and
// the first reveal step, which runs at 1.000 and hides entries 0 and 1. What that step schedules
// or does next differs by lock, so the callers append it.
Lines openingLines(int lock) {
  const std::string n = nn(lock);
  return {"0.000 tap PushButton_Ans" + n + "_DebugCorrect",
          "0.000 sound SE_UI[4]",
          "0.000 hide CI_Ans" + n + "[4]",
          "0.000 show CI_Ans" + n + "[5]",
          "0.000 schedule CorrectAns" + n + "_01 1",
          "0.000 schedule MakeSavePoint 0.1",
          "0.100 run MakeSavePoint",
          "0.100 save SaveFile.es3",
          "1.000 run CorrectAns" + n + "_01",
          "1.000 hide CI_Ans" + n + "[0]",
          "1.000 hide CI_Ans" + n + "[1]"};
}

// The first list is taken by value, so appending to it leaves the caller's own list as it was.
Lines join(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The end time is the sum of the delays: 1 second to the first step, 0.5 to the second and 1 to
// the third, which gives 2.500. The third step swaps map1_1[1] for map1_1[2] a full second after
// the tweens start, while map1_1a[1] is already hidden when they start.
TEST(LockReveal, BoxLidOpensAndSettlesTwoAndAHalfSecondsAfterTheOpening) {
  LockGame g;
  EXPECT_EQ(openAtOnce(g, 1), join(openingLines(1), {
                                                        "1.000 schedule CorrectAns01_02 0.5",
                                                        "1.500 run CorrectAns01_02",
                                                        "1.500 sound SE_UI[6]",
                                                        "1.500 tween Map1_1_BoxOpen_Move",
                                                        "1.500 tween Map1_1_BoxOpen_Fade",
                                                        "1.500 sound SE_BG[3]",
                                                        "1.500 hide map1_1a[1]",
                                                        "1.500 schedule CorrectAns01_03 1",
                                                        "2.500 run CorrectAns01_03",
                                                        "2.500 hide map1_1[1]",
                                                        "2.500 show map1_1[2]",
                                                    }));
  EXPECT_TRUE(g.gm().flag_Ans01);
}

// The clip line carries a single name here, whereas the gate clips of lock 11 log the object and
// then the clip to play on it. The timing is that of the box lids, 1 + 0.5 + 1 seconds.
TEST(LockReveal, SwitchRoomBoxDoorSwingsOpenOnItsDefaultClip) {
  LockGame g;
  EXPECT_EQ(openAtOnce(g, 5), join(openingLines(5), {
                                                        "1.000 schedule CorrectAns05_02 0.5",
                                                        "1.500 run CorrectAns05_02",
                                                        "1.500 sound SE_UI[6]",
                                                        "1.500 clip map4_BoxDoorL_Open",
                                                        "1.500 sound SE_BG[3]",
                                                        "1.500 schedule CorrectAns05_03 1",
                                                        "2.500 run CorrectAns05_03",
                                                        "2.500 hide map4_1[14]",
                                                        "2.500 show map4_1[5]",
                                                    }));
}

TEST(LockReveal, RoomGateVanishesAndTheRoomRechecksItsMovesAtOnePointSixSeconds) {
  LockGame g;
  EXPECT_EQ(openAtOnce(g, 7), join(openingLines(7), {
                                                        "1.000 schedule CorrectAns07_02 0.6",
                                                        "1.600 run CorrectAns07_02",
                                                        "1.600 sound SE_UI[6]",
                                                        "1.600 hide map1_1[10]",
                                                        "1.600 hide map1_1a[10]",
                                                        "1.600 sound SE_BG[1]",
                                                        "1.600 log Map1_1_MoveU_check01 ran",
                                                    }));
  // The room gate is open from the opening step on, so its save point has it.
  EXPECT_TRUE(g.gm().Map1_1C_GateOpen);
}

TEST(LockReveal, WallGateOpensThenTheItemStandComesOutAtThreePointEightSeconds) {
  LockGame g;
  // The waits stop one millisecond before each step and then cross it, which pins the moment each
  // flag changes: 1.599 + 0.001 = 1.600 for the wall, then 2.199 + 0.001 more = 3.800 for the
  // stand.
  Lines first = openAtOnce(g, 11, 1.599);
  EXPECT_FALSE(g.gm().Map3_1_WallC_Open);
  // The first part of the log ends here and the second begins, with nothing logged in between, so
  // joining the two below gives the whole reveal without a gap or a repeated line.
  size_t m = g.mark();
  g.wait(0.001);
  EXPECT_TRUE(g.gm().Map3_1_WallC_Open);
  g.wait(2.199);
  EXPECT_FALSE(g.gm().Map3_1_Use06BoxStandON);
  g.wait(0.001);
  EXPECT_TRUE(g.gm().Map3_1_Use06BoxStandON);
  g.wait(5);
  EXPECT_EQ(join(first, g.linesSince(m)),
            join(openingLines(11), {
                                       "1.000 schedule CorrectAns11_02 0.6",
                                       "1.600 run CorrectAns11_02",
                                       "1.600 clip map3_1C_Gate_Top Map3_WallC_Top_Open",
                                       "1.600 clip map3_1C_Gate_Bottom Map3_WallC_Bott_Open",
                                       "1.600 sound SE_BG[3]",
                                       "1.600 schedule CorrectAns11_03 2.2",
                                       "3.800 run CorrectAns11_03",
                                       "3.800 sound SE_UI[6]",
                                       "3.800 hide map3_1[11]",
                                       "3.800 hide map3_1[12]",
                                       "3.800 show map3_1[13]",
                                       "3.800 show map3_1[4]",
                                       "3.800 show map3_1[16]",
                                       "3.800 tween Map3_1_Box_Use06_1ON",
                                       "3.800 sound SE_BG[3]",
                                       "3.800 show map3_1[5]",
                                   }));
}

// The second step is the last one and hides nothing: it plays a sound and shows two entries of
// map5_1, at 1 + 0.5 = 1.500.
TEST(LockReveal, GreatHallLockShowsWhatItGuardedAtOnePointFiveSeconds) {
  LockGame g;
  EXPECT_EQ(openAtOnce(g, 15), join(openingLines(15), {
                                                          "1.000 schedule CorrectAns15_02 0.5",
                                                          "1.500 run CorrectAns15_02",
                                                          "1.500 sound SE_UI[6]",
                                                          "1.500 show map5_1[12]",
                                                          "1.500 show map5_1[52]",
                                                      }));
}

// Every lock: when its reveal ends and what its later steps touch.
TEST(LockReveal, EveryLockEndsItsRevealOnTimeWithItsOwnObjects) {
  struct Case {
    int lock;
    const char* end;  // time of the last line
    Lines lines;      // lines of the later steps
    // A further flag that must be true once the reveal is over, besides the lock's flag_Ans. Null
    // means the row has none to check.
    bool GameManager::*flag = nullptr;
  };
  // The end times fall into four groups, each a sum of step delays: locks 1 to 6 end at 1 + 0.5 +
  // 1 = 2.5, locks 7 to 10 at 1 + 0.6 = 1.6, locks 11 to 14 at 1 + 0.6 + 2.2 = 3.8, and lock 15 at
  // 1 + 0.5 = 1.5.
  const Case cases[] = {
      {1, "2.500", {"1.500 hide map1_1a[1]", "2.500 show map1_1[2]"}},
      {2, "2.500", {"1.500 tween Map1_2_BoxOpen_Move", "1.500 tween Map1_2_BoxOpen_Fade", "2.500 hide map1_2[1]"}},
      {3, "2.500", {"1.500 tween Map1_3_BoxOpen_Fade", "2.500 show map1_3[2]"}},
      {4, "2.500", {"1.500 tween Map1_4_BoxOpen_Move", "1.500 hide map1_4a[1]", "2.500 show map1_4[2]"}},
      {5, "2.500", {"1.500 clip map4_BoxDoorL_Open", "2.500 show map4_1[5]"}},
      {6, "2.500", {"1.500 clip map4_BoxDoorR_Open", "2.500 hide map4_1[15]", "2.500 show map4_1[6]"}},
      {7, "1.600", {"1.600 hide map1_1a[10]", "1.600 log Map1_1_MoveU_check01 ran"}, &GameManager::Map1_1C_GateOpen},
      {8, "1.600", {"1.600 hide map1_2[10]", "1.600 log Map1_2_MoveU_check01 ran"}, &GameManager::Map1_2C_GateOpen},
      {9, "1.600", {"1.600 hide map1_3[10]", "1.600 log Map1_3_MoveU_check01 ran"}, &GameManager::Map1_3C_GateOpen},
      {10, "1.600", {"1.600 hide map1_4a[10]", "1.600 log Map1_4_MoveU_check01 ran"}, &GameManager::Map1_4C_GateOpen},
      {11,
       "3.800",
       {"1.600 clip map3_1C_Gate_Top Map3_WallC_Top_Open", "3.800 show map3_1[5]"},
       &GameManager::Map3_1_Use06BoxStandON},
      {12,
       "3.800",
       {"1.600 clip map3_2C_Gate_Bottom Map3_WallC_Bott_Open", "3.800 tween Map3_2_Box_Use07_1ON"},
       &GameManager::Map3_2_Use07BoxStandON},
      {13,
       "3.800",
       {"1.600 clip map3_3C_Gate_Top Map3_WallC_Top_Open", "3.800 tween Map3_3_Box_Use08_1ON"},
       &GameManager::Map3_3_Use08BoxStandON},
      {14,
       "3.800",
       {"1.600 clip map3_4C_Gate_Top Map3_WallC_Top_Open", "3.800 show map3_4[13]"},
       &GameManager::Map3_4_Use09BoxStandON},
      {15, "1.500", {"1.500 show map5_1[52]"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("lock " + std::to_string(c.lock));
    // A new game for each row keeps the lines and flags of earlier locks from satisfying the
    // checks of this one.
    LockGame g;
    Lines out = openAtOnce(g, c.lock);
    ASSERT_FALSE(out.empty());
    // Five characters hold a stamp such as 2.500, which is enough for times below ten seconds.
    EXPECT_EQ(out.back().substr(0, 5), c.end) << out.back();
    // This checks presence and time but not order. The exact sequences are compared in the tests
    // above, for one lock of each kind.
    for (const std::string& l : c.lines) EXPECT_TRUE(g.has(l)) << l;
    // The room-gate locks have no third step; nor does the great hall's.
    EXPECT_EQ(g.has("1.500 schedule CorrectAns" + nn(c.lock) + "_03 1") ||
                  g.has("1.600 schedule CorrectAns" + nn(c.lock) + "_03 2.2"),
              std::string(c.end) == "2.500" || std::string(c.end) == "3.800");
    EXPECT_TRUE(test::flagOf(g.gm(), "flag_Ans" + nn(c.lock)));
    if (c.flag) {
      EXPECT_TRUE(g.gm().*c.flag);
    }
  }
}

// Timed from the real opening step, which runs half a second after the last
// wheel: the stand of room Map3_4 is out 3.8 s after that.
TEST(LockReveal, RevealOfACodeEnteredOnTheWheelsIsTimedFromTheOpeningStep) {
  LockGame g;
  // The wheels start at 0, so the number of presses equals the symbol wanted. The 23 presses all
  // fall at 0.000, and just the last one completes the code.
  const int code[] = {3, 1, 9, 10};
  for (int k = 0; k < 4; ++k) g.press(14, k + 1, code[k]);
  g.wait(5);
  EXPECT_TRUE(g.has("0.500 run Ans14_Correct01"));
  EXPECT_TRUE(g.has("0.600 save SaveFile.es3"));
  // These times are the developer-button times plus the half-second pause: 1.6 + 0.5 = 2.1 for the
  // gate clip and 3.8 + 0.5 = 4.3 for the stand.
  EXPECT_TRUE(g.has("2.100 clip map3_4C_Gate_Bottom Map3_WallC_Bott_Open"));
  EXPECT_TRUE(g.has("4.300 show map3_4[5]"));
  EXPECT_TRUE(g.gm().Map3_4_WallC_Open && g.gm().Map3_4_Use09BoxStandON);
}

TEST(LockReveal, DeveloperButtonOpensWhateverTheWheelsShowAndClearsTheHint) {
  LockGame g;
  // Two hints are set so that the test can tell clearing the lock's own hint from clearing its
  // neighbour's as well.
  g.gm().Hint_Ans09 = true;
  g.gm().Hint_Ans08 = true;
  g.press(9, 1, 3);
  // No wait follows the tap, so the solved flag, the gate flag and the cleared hint must all be
  // the work of the opening itself and not of a later reveal step.
  g.tap("PushButton_Ans09_DebugCorrect");
  EXPECT_TRUE(g.gm().flag_Ans09);
  EXPECT_TRUE(g.gm().Map1_3C_GateOpen);
  EXPECT_FALSE(g.gm().Hint_Ans09);
  EXPECT_TRUE(g.gm().Hint_Ans08);
  EXPECT_FALSE(g.gm().flag_Ans08);
}

}  // namespace
}  // namespace kk
