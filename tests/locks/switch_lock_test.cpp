/*
 * Checks lock 13, which is opened by nine switches instead of wheels. A tap on a switch swaps its
 * picture, sets its flag and schedules a check 0.05 seconds later. If switch 9 alone is on, the
 * check schedules the opening 0.5 seconds after that, and the opening tests the switches again
 * before it acts. The tests follow this path from single handlers through the check and the pause
 * to the full reveal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lock_game.h"

namespace kk {
namespace {

using test::LockGame;
using Lines = std::vector<std::string>;

// Builds the name of the handler for switch `sw`, 1 to 9, while it shows look `l`, 0 to 2. Each
// look has its own handler, so a test must tap the one that matches the current look.
std::string look(int sw, int l) { return "PushButton_Ans13_Button" + std::to_string(sw) + "_" + std::to_string(l); }

// The flag names have two digits, and the fixed zero is enough because the switches stop at 9.
bool switchOn(GameManager& gm, int sw) { return test::flagOf(gm, "Ans13_0" + std::to_string(sw)); }

TEST(SwitchLock, EachLookHandlerSwapsItsLookForTheNextAndSetsTheSwitch) {
  struct Case {
    int sw, look;
    int hides, shows;
    bool on;
  };
  // The picture index is 10 times the look plus the switch number less one, so switch 8 in look 1
  // is 10 + 7 = 17. Look 1 is on and look 2 is off. Look 0 is the starting look, and no row leads
  // back to it.
  const Case cases[] = {
      {1, 0, 0, 10, true},
      {1, 1, 10, 20, false},
      {1, 2, 20, 10, true},
      {5, 0, 4, 14, true},
      {8, 0, 7, 17, true},
      {8, 1, 17, 27, false},
      {8, 2, 27, 17, true},
      // Switch 9's look 0 goes straight to the off look.
      {9, 0, 8, 28, false},
      {9, 1, 18, 28, false},
      {9, 2, 28, 18, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(look(c.sw, c.look));
    LockGame g;
    // Start from the opposite state so that the handler must really set it.
    test::flagOf(g.gm(), "Ans13_0" + std::to_string(c.sw)) = !c.on;
    size_t m = g.mark();
    g.tap(look(c.sw, c.look));
    EXPECT_EQ(g.linesSince(m), (Lines{
                                   "0.000 tap " + look(c.sw, c.look),
                                   "0.000 sound SE_UI[13]",
                                   "0.000 hide Ans13button_0[" + std::to_string(c.hides) + "]",
                                   "0.000 show Ans13button_0[" + std::to_string(c.shows) + "]",
                                   "0.000 schedule Ans13_CorrectCheck 0.05",
                               }));
    EXPECT_EQ(switchOn(g.gm(), c.sw), c.on);
    // In a new game the other eight flags are false, so one that is true here was set by the wrong
    // handler.
    for (int other = 1; other <= 9; ++other) {
      if (other == c.sw) continue;
      EXPECT_FALSE(switchOn(g.gm(), other)) << "switch " << other;
    }
  }
}

TEST(SwitchLock, TwoTapsOnSwitchNineOpenTheLockFiftyFiveHundredthsLater) {
  LockGame g;
  g.tap(look(9, 0));  // off
  g.wait(1);
  EXPECT_FALSE(g.gm().flag_Ans13);
  // The first tap also scheduled a check, which ran at 0.050 with switch 9 off and therefore
  // scheduled no opening.
  EXPECT_EQ(g.countSince(0, "schedule Ans13_Correct01"), 0u);
  g.tap(look(9, 2));  // on, at 1.000
  // The second tap is at 1.000, the check at 1.050 and the opening at 1.550. The waits stop at
  // 1.549 and then cross that moment.
  g.wait(0.549);
  EXPECT_FALSE(g.gm().flag_Ans13);
  g.wait(0.001);
  EXPECT_TRUE(g.gm().flag_Ans13);
  EXPECT_TRUE(g.has("1.050 schedule Ans13_Correct01 0.5"));
  EXPECT_TRUE(g.has("1.550 sound SE_UI[4]"));
  g.wait(0.1);
  EXPECT_TRUE(g.has("1.650 save SaveFile.es3"));
}

TEST(SwitchLock, ASwitchLeftOnKeepsItShutUntilItIsTurnedOff) {
  LockGame g;
  g.tap(look(1, 0));  // switch 1 on
  g.tap(look(9, 0));
  g.tap(look(9, 2));
  g.wait(1);
  EXPECT_FALSE(g.gm().flag_Ans13);
  // Turning switch 1 off schedules a new check at 1.050, which now passes and opens the lock at
  // 1.550. Switch 9 needs no further tap.
  g.tap(look(1, 1));  // switch 1 off (look 2), at 1.000
  g.wait(0.55);
  EXPECT_TRUE(g.gm().flag_Ans13);
}

// The check opens the lock for exactly one of the 512 switch settings.
TEST(SwitchLock, OnlySwitchNineOnAndTheOtherEightOffSatisfiesTheCheck) {
  LockGame g;
  for (int mask = 0; mask < 512; ++mask) {
    // Bit s - 1 of the mask sets switch s, so switch 9 alone is bit 8, which is 256. Each round
    // writes all nine flags, so one game can serve for every mask.
    for (int s = 1; s <= 9; ++s) test::flagOf(g.gm(), "Ans13_0" + std::to_string(s)) = (mask >> (s - 1)) & 1;
    size_t m = g.mark();
    // The check is called directly and no time passes, so the opening it schedules for mask 256
    // does not run during the loop.
    g.call("Ans13_CorrectCheck");
    EXPECT_EQ(g.countSince(m, "schedule Ans13_Correct01 0.5"), mask == 256 ? 1u : 0u) << "switches " << mask;
  }
}

TEST(SwitchLock, ASwitchFlippedDuringThePauseKeepsTheLockShut) {
  struct Case {
    const char* name;
    double after;  // seconds after the deciding tap
    int sw, look;
  };
  // With the deciding tap at 0, the check runs at 0.05 and the opening at 0.55. The first row
  // upsets the switches before the check. The other two do so after it has passed, so there the
  // opening step's own test must keep the lock shut.
  const Case cases[] = {
      {"before the check", 0.02, 4, 0},  // the check itself fails
      {"during the pause", 0.3, 9, 1},   // switch 9 off again
      {"just before opening", 0.549, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LockGame g;
    g.tap(look(9, 0));
    g.tap(look(9, 2));
    g.wait(c.after);
    g.tap(look(c.sw, c.look));
    size_t m = g.mark();
    // Two seconds cover the pending opening as well as the new check that the extra tap schedules,
    // which fails too.
    g.wait(2);
    EXPECT_FALSE(g.gm().flag_Ans13);
    EXPECT_EQ(g.countSince(m, "sound SE_UI[4]"), 0u);
  }
}

TEST(SwitchLock, OpeningRunsTheWallGateRevealOfRoomMap3_3) {
  LockGame g;
  g.gm().Hint_Ans13 = true;
  g.tap(look(9, 0));
  // This lets the check of the first tap run at 0.050, before the mark, so the lines compared
  // below belong to the second tap alone.
  g.wait(0.1);
  size_t m = g.mark();
  g.tap(look(9, 2));
  g.wait(5);
  // Times count from the tap at 0.100: the opening comes at 0.1 + 0.05 + 0.5 = 0.650, the gate
  // clips 1.6 later at 2.250 and the stand 3.8 later at 4.450.
  EXPECT_EQ(g.linesSince(m), (Lines{
                                 "0.100 tap PushButton_Ans13_Button9_2",
                                 "0.100 sound SE_UI[13]",
                                 "0.100 hide Ans13button_0[28]",
                                 "0.100 show Ans13button_0[18]",
                                 "0.100 schedule Ans13_CorrectCheck 0.05",
                                 "0.150 run Ans13_CorrectCheck",
                                 "0.150 schedule Ans13_Correct01 0.5",
                                 "0.650 run Ans13_Correct01",
                                 "0.650 sound SE_UI[4]",
                                 "0.650 hide CI_Ans13[4]",
                                 "0.650 show CI_Ans13[5]",
                                 "0.650 schedule CorrectAns13_01 1",
                                 "0.650 schedule MakeSavePoint 0.1",
                                 "0.750 run MakeSavePoint",
                                 "0.750 save SaveFile.es3",
                                 "1.650 run CorrectAns13_01",
                                 "1.650 hide CI_Ans13[0]",
                                 "1.650 hide CI_Ans13[1]",
                                 "1.650 schedule CorrectAns13_02 0.6",
                                 "2.250 run CorrectAns13_02",
                                 "2.250 clip map3_3C_Gate_Top Map3_WallC_Top_Open",
                                 "2.250 clip map3_3C_Gate_Bottom Map3_WallC_Bott_Open",
                                 "2.250 sound SE_BG[3]",
                                 "2.250 schedule CorrectAns13_03 2.2",
                                 "4.450 run CorrectAns13_03",
                                 "4.450 sound SE_UI[6]",
                                 "4.450 hide map3_3[11]",
                                 "4.450 hide map3_3[12]",
                                 "4.450 show map3_3[13]",
                                 "4.450 show map3_3[4]",
                                 "4.450 show map3_3[16]",
                                 "4.450 tween Map3_3_Box_Use08_1ON",
                                 "4.450 sound SE_BG[3]",
                                 "4.450 show map3_3[5]",
                             }));
  EXPECT_TRUE(g.gm().flag_Ans13);
  EXPECT_FALSE(g.gm().Hint_Ans13);
  EXPECT_TRUE(g.gm().Map3_3_WallC_Open);
  EXPECT_TRUE(g.gm().Map3_3_Use08BoxStandON);
}

}  // namespace
}  // namespace kk
