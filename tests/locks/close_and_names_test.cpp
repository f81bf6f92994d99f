#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lock_game.h"

namespace kk {
namespace {

using test::LockGame;
using test::nn;

TEST(LockCloseButton, HidesEveryLockViewAndClearsAllFifteenHints) {
  LockGame g;
  for (int lock = 1; lock <= 15; ++lock) test::flagOf(g.gm(), "Hint_Ans" + nn(lock)) = true;
  g.gm().Ans13_04 = true;
  g.gm().positions(2)[1] = 7;
  // The mark is taken after the set-up and before the tap, so the comparison below covers exactly
  // what the tap logs.
  size_t m = g.mark();
  g.tap("PushButton_Close_AnsCI");
  std::vector<std::string> expected = {"0.000 tap PushButton_Close_AnsCI", "0.000 sound SE_UI[3]",
                                       "0.000 hide CI_Ans01[0]", "0.000 hide CI_Ans01[1]"};
  // The comparison is exact, so the order counts: lock 1 hides two entries, locks 2 to 15 hide
  // entry 1, and a second pass hides entry 3 of locks 7 to 10. That makes 2 + 14 + 4 = 20 hide
  // lines after the tap and the sound.
  for (int lock = 2; lock <= 15; ++lock) expected.push_back("0.000 hide CI_Ans" + nn(lock) + "[1]");
  for (int lock = 7; lock <= 10; ++lock) expected.push_back("0.000 hide CI_Ans" + nn(lock) + "[3]");
  EXPECT_EQ(g.linesSince(m), expected);
  for (int lock = 1; lock <= 15; ++lock) EXPECT_FALSE(test::flagOf(g.gm(), "Hint_Ans" + nn(lock))) << lock;
  // Closing leaves the code as the player set it.
  EXPECT_TRUE(g.gm().Ans13_04);
  EXPECT_EQ(g.gm().positions(2)[1], 7);
}

// Two modules registering one name stop the game at start-up, so the locks
// must claim exactly their own methods: the boundaries of every family, and
// none of the names they only schedule or run.
TEST(LockMethods, RegistersItsFamiliesAndNothingElse) {
  LockGame g;
  const std::vector<std::string> present = {"PushButton_Ans1_1",
                                            "PushButton_Ans1_8",
                                            "PushButton_Ans2_10",
                                            "PushButton_Ans8_10",
                                            "PushButton_Ans11_5",
                                            "PushButton_Ans14_12",
                                            "PushButton_Ans15_8",
                                            "Ans01_Correct01",
                                            "Ans15_Correct01",
                                            "Ans13_Correct01",
                                            "Ans13_CorrectCheck",
                                            "PushButton_Ans13_Button1_0",
                                            "PushButton_Ans13_Button9_2",
                                            "PushButton_Ans01_DebugCorrect",
                                            "PushButton_Ans13_DebugCorrect",
                                            "PushButton_Ans15_DebugCorrect",
                                            "CorrectAns01_03",
                                            "CorrectAns06_03",
                                            "CorrectAns10_02",
                                            "CorrectAns13_03",
                                            "CorrectAns14_03",
                                            "CorrectAns15_02",
                                            "PushButton_Close_AnsCI"};
  // Most of these lie one step outside a family: PushButton_Ans1_9 follows the last press handler
  // of lock 1, and CorrectAns07_03 would be a third step for a lock whose reveal has two.
  // PushButton_Ans01_1 guards the spelling, since press handlers carry the lock number without a
  // leading zero.
  const std::vector<std::string> absent = {"PushButton_Ans1_9",
                                           "PushButton_Ans01_1",
                                           "PushButton_Ans2_11",
                                           "PushButton_Ans11_6",
                                           "PushButton_Ans13_1",
                                           "PushButton_Ans14_13",
                                           "PushButton_Ans15_9",
                                           "Ans13_Correct02",
                                           "PushButton_Ans13_Button10_0",
                                           "PushButton_Ans13_Button1_3",
                                           "CorrectAns07_03",
                                           "CorrectAns15_03",
                                           "CorrectAns01_04",
                                           "ChangeAns01ButtonNO",
                                           "UIItemIcon_Update",
                                           "PushButton_Ans16_DebugCorrect"};
  for (const auto& n : present) EXPECT_TRUE(g.gm().hasMethod(n)) << n;
  // The lists are samples, so a stray name in neither of them shows up in the total below. Its 27
  // switch looks are 9 switches with 3 looks each. Its 40 reveal steps are 3 each for locks 1 to 6
  // and 11 to 14, and 2 each for locks 7 to 10 and 15: 30 + 10.
  for (const auto& n : absent) EXPECT_FALSE(g.gm().hasMethod(n)) << n;
  // 121 wheel presses, 15 opening steps, the check, 27 switch looks, 15
  // developer buttons, 40 reveal steps and the close button; plus the core's
  // MakeSavePoint and this bench's four move checks.
  EXPECT_EQ(g.gm().methods().size(), 121u + 15 + 1 + 27 + 15 + 40 + 1 + 1 + 4);
}

}  // namespace
}  // namespace kk
