#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "lock_game.h"

namespace kk {
namespace {

using test::LockGame;
using test::nn;

struct Code {
  int lock;
  int positions;
  std::vector<int> solution;  // wheel 1 ... W
  double pause;               // deciding press to opening step
};

// The codes as the puzzle design gives them, written out independently of
// the game's own table so that a mistyped digit there shows up here.
const Code kCodes[] = {
    {1, 8, {5, 6, 3, 7}, 0.5},    {2, 10, {3, 1, 4, 6}, 0.5},
    {3, 8, {6, 7, 0, 4}, 0.5},    {4, 8, {6, 3, 5, 7}, 0.5},
    {5, 8, {7, 2, 5, 6}, 0.5},    {6, 8, {5, 6, 3, 4}, 0.5},
    {7, 10, {2, 6, 7, 3}, 0.5},   {8, 10, {3, 0, 4, 5, 3}, 0.5},
    {9, 10, {6, 8, 5}, 0.5},      {10, 8, {1, 3, 5, 7}, 0.5},
    {11, 5, {4}, 0.01},           {12, 8, {5, 4, 7, 6}, 0.5},
    {14, 12, {3, 1, 9, 10}, 0.5}, {15, 8, {4, 3, 1, 2, 5, 6, 7}, 0.5},
};

bool solvedFlag(GameManager& gm, int lock) { return test::flagOf(gm, "flag_Ans" + nn(lock)); }

TEST(WheelLocks, EachCodeEnteredFromTheStartOpensItsLockAfterThePause) {
  for (const Code& c : kCodes) {
    SCOPED_TRACE("lock " + std::to_string(c.lock));
    LockGame g;
    size_t m = g.mark();
    for (size_t k = 0; k < c.solution.size(); ++k) g.press(c.lock, static_cast<int>(k) + 1, c.solution[k]);
    // Only the press that completes the code schedules the opening step.
    EXPECT_EQ(g.countSince(m, "schedule Ans" + nn(c.lock) + "_Correct01"), 1u);
    g.wait(c.pause - 0.001);
    EXPECT_FALSE(solvedFlag(g.gm(), c.lock));
    g.wait(0.001);
    EXPECT_TRUE(solvedFlag(g.gm(), c.lock));
    char expected[64];
    std::snprintf(expected, sizeof expected, "%.3f sound SE_UI[4]", c.pause);
    EXPECT_TRUE(g.has(expected)) << expected;
  }
}

// A near miss is every wheel right but one, which is one symbol short; one
// more press on that wheel then opens the lock.
TEST(WheelLocks, OneWheelOneSymbolShortKeepsEveryLockShut) {
  for (const Code& c : kCodes) {
    for (size_t j = 0; j < c.solution.size(); ++j) {
      SCOPED_TRACE("lock " + std::to_string(c.lock) + " wheel " + std::to_string(j + 1));
      LockGame g;
      auto pos = g.gm().positions(c.lock);
      for (size_t k = 0; k < c.solution.size(); ++k) pos[k] = c.solution[k];
      pos[j] = (c.solution[j] - 2 + c.positions) % c.positions;
      const int handler = static_cast<int>(j) + 1;
      size_t m = g.mark();
      g.press(c.lock, handler);
      g.wait(1);
      EXPECT_EQ(g.countSince(m, "schedule Ans"), 0u);
      EXPECT_FALSE(solvedFlag(g.gm(), c.lock));
      EXPECT_EQ(g.countSince(m, "sound SE_UI[4]"), 0u);
      g.press(c.lock, handler);
      g.wait(c.pause);
      EXPECT_TRUE(solvedFlag(g.gm(), c.lock));
    }
  }
}

TEST(WheelLocks, AFullTurnBringsAWheelBackToItsFirstSymbol) {
  for (const Code& c : kCodes) {
    if (c.lock == 11) continue;  // the lever of lock 11 does not wrap
    SCOPED_TRACE("lock " + std::to_string(c.lock));
    LockGame g;
    const std::string wheel = "picture Ans" + nn(c.lock) + "button_0[0] Ans" + nn(c.lock) + "buttonPicture[";
    g.press(c.lock, 1, c.positions - 1);
    EXPECT_EQ(g.gm().positions(c.lock)[0], c.positions - 1);
    EXPECT_TRUE(g.has("0.000 " + wheel + std::to_string(c.positions - 1) + "]"));
    size_t m = g.mark();
    g.press(c.lock, 1);
    EXPECT_EQ(g.gm().positions(c.lock)[0], 0);
    EXPECT_EQ(g.countSince(m, wheel + "0]"), 1u);
  }
}

TEST(WheelLocks, EveryWheelPressClicksAndShowsTheNewSymbol) {
  LockGame g;
  size_t m = g.mark();
  g.press(8, 5);
  EXPECT_EQ(g.linesSince(m), (std::vector<std::string>{
                                 "0.000 tap PushButton_Ans8_5",
                                 "0.000 sound SE_UI[13]",
                                 "0.000 picture Ans08button_0[4] Ans08buttonPicture[1]",
                             }));
}

TEST(WheelLocks, LeverOfLock11StopsAtItsLastPositionAndOpensAtOnce) {
  LockGame g;
  auto pos = g.gm().positions(11);
  const int expected[] = {1, 2, 3, 4, 4, 4};
  for (int want : expected) {
    size_t m = g.mark();
    g.press(11, 1);
    EXPECT_EQ(pos[0], want);
    // The lever sounds like the room, not like a wheel.
    EXPECT_EQ(g.countSince(m, "sound SE_BG[3]"), 1u);
    EXPECT_EQ(g.countSince(m, "sound SE_UI[13]"), 0u);
    // Every press that leaves the lever at 4 tests the code, and it holds.
    EXPECT_EQ(g.countSince(m, "schedule Ans11_Correct01"), want == 4 ? 1u : 0u);
  }
  EXPECT_TRUE(g.has("0.000 schedule Ans11_Correct01 0.01"));
  g.wait(0.009);
  EXPECT_FALSE(g.gm().flag_Ans11);
  g.wait(0.001);
  EXPECT_TRUE(g.gm().flag_Ans11);
}

// The scene wires P press handlers but its wheel group has only W wheels. A
// handler above W turns its own entry and then finds no wheel to draw on: a
// content fault, not a write past the wheel group, and no opening follows.
TEST(WheelLocks, HandlersAboveTheWheelsTurnTheirEntryThenFault) {
  struct Case {
    int lock, handler;
    const char* sound;
  };
  const Case cases[] = {{1, 5, "SE_UI[13]"}, {1, 8, "SE_UI[13]"}, {9, 10, "SE_UI[13]"}, {14, 12, "SE_UI[13]"},
                        {11, 2, "SE_BG[3]"}, {11, 4, "SE_BG[3]"}, {11, 5, "SE_UI[13]"}};
  for (const Case& c : cases) {
    SCOPED_TRACE("PushButton_Ans" + std::to_string(c.lock) + "_" + std::to_string(c.handler));
    LockGame g;
    auto pos = g.gm().positions(c.lock);
    size_t m = g.mark();
    g.press(c.lock, c.handler);
    EXPECT_EQ(pos[c.handler - 1], 1);
    auto lines = g.linesSince(m);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], std::string("0.000 sound ") + c.sound);
    EXPECT_EQ(lines[2].rfind("0.000 fault ", 0), 0u) << lines[2];
    EXPECT_EQ(g.countSince(m, "picture"), 0u);
  }
  // Lock 11's other handlers never open it, however often they are pressed.
  LockGame g;
  for (int k = 2; k <= 5; ++k) g.press(11, k, 6);
  g.wait(1);
  EXPECT_FALSE(g.gm().flag_Ans11);
  EXPECT_EQ(g.countSince(0, "schedule Ans11_Correct01"), 0u);
}

TEST(WheelLocks, TurningAWheelDuringThePauseKeepsTheLockShut) {
  LockGame g;
  auto pos = g.gm().positions(1);
  pos[0] = 5, pos[1] = 6, pos[2] = 3, pos[3] = 6;
  g.press(1, 4);  // code complete at 0.000
  g.wait(0.2);
  g.press(1, 2);  // wheel 2 leaves its symbol at 0.200
  size_t m = g.mark();
  g.wait(1.5);
  EXPECT_FALSE(g.gm().flag_Ans01);
  EXPECT_EQ(g.linesSince(m), (std::vector<std::string>{"0.500 run Ans01_Correct01"}));
}

// Each scheduled opening step tests on its own: leaving the code and coming
// back to it within the pause opens the lock twice over.
TEST(WheelLocks, ReachingTheCodeTwiceWithinThePauseOpensTwice) {
  LockGame g;
  auto pos = g.gm().positions(1);
  pos[0] = 5, pos[1] = 6, pos[2] = 3, pos[3] = 6;
  g.press(1, 4);  // code complete at 0.000
  g.wait(0.1);
  g.press(1, 1, 8);  // wheel 1 leaves at the first press and is back at the eighth, at 0.100
  EXPECT_EQ(g.countSince(0, "schedule Ans01_Correct01"), 2u);
  g.wait(3);
  EXPECT_TRUE(g.has("0.500 sound SE_UI[4]"));
  EXPECT_TRUE(g.has("0.600 sound SE_UI[4]"));
  EXPECT_TRUE(g.has("0.600 save SaveFile.es3"));
  EXPECT_TRUE(g.has("0.700 save SaveFile.es3"));
  EXPECT_EQ(g.countSince(0, "run CorrectAns01_03"), 2u);
}

// The save point stores the solved flag (and a room gate's flag) at once,
// while the flags the reveal sets later wait for the next save point.
TEST(WheelLocks, OpeningSavesTheSolvedFlagATenthOfASecondLater) {
  struct Case {
    int lock;
    const char* savedTrue;
    const char* notYet;
  };
  const Case cases[] = {{7, "Map1_1C_GateOpen", "flag_Ans08"},
                        {10, "Map1_4C_GateOpen", "Map1_1C_GateOpen"},
                        {11, "flag_Ans11", "Map3_1_WallC_Open"},
                        {2, "flag_Ans02", "flag_Ans01"}};
  for (const Case& c : cases) {
    SCOPED_TRACE("lock " + std::to_string(c.lock));
    LockGame g;
    const Code& code =
        *std::find_if(std::begin(kCodes), std::end(kCodes), [&](const Code& k) { return k.lock == c.lock; });
    for (size_t k = 0; k < code.solution.size(); ++k) g.press(c.lock, static_cast<int>(k) + 1, code.solution[k]);
    g.wait(code.pause + 0.099);
    EXPECT_EQ(g.countSince(0, "save "), 0u);
    g.wait(0.001);
    EXPECT_EQ(g.countSince(0, "save SaveFile.es3"), 1u);
    LoadResult saved = g.host().saveStore().load(kSaveFileName);
    ASSERT_EQ(saved.status, LoadResult::Status::Loaded);
    auto value = [&](const std::string& name) {
      for (const LoadedValue& v : saved.values)
        if (v.name == name) return v.boolValue;
      ADD_FAILURE() << name << " is not in the save file";
      return false;
    };
    EXPECT_TRUE(value("flag_Ans" + nn(c.lock)));
    EXPECT_TRUE(value(c.savedTrue));
    EXPECT_FALSE(value(c.notYet));
  }
}

TEST(WheelLocks, WheelsOfAReloadedSceneStartAtTheFirstSymbol) {
  LockGame g;
  g.press(1, 1, 3);
  g.press(14, 4, 11);
  g.start();
  EXPECT_EQ(g.gm().positions(1)[0], 0);
  EXPECT_EQ(g.gm().positions(14)[3], 0);
}

}  // namespace
}  // namespace kk
