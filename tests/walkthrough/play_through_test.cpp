// The whole game in one sitting: from the title to the perfect ending and
// back to the title, every step a tap on something on screen or a wait.
#include <gtest/gtest.h>

#include "harness.h"
#include "route.h"

namespace kk::walk {
namespace {

TEST(PlayThrough, EveryVariantAInHandEscapesWithThePerfectGrade) {
  test::TempDir dir;
  Player p(dir.path());
  ASSERT_NO_FATAL_FAILURE(playThrough(p));
  GameManager& gm = p.gm();

  // The runner's dump agrees with the game and carries every controller.
  auto dump = p.dump();
  EXPECT_EQ(dump["scene"], "GameScene");
  EXPECT_EQ(dump["GameManager"]["MapNo"], 15);
  EXPECT_EQ(dump["GameManager"]["flag_Item05A"], true);
  EXPECT_TRUE(dump.contains("AdMobReward"));
  EXPECT_TRUE(dump.contains("LanguageSwitcher"));

  // Up beyond the open gate asks to leave.
  p.tap("PushButton_MapMove_Up", {"MoveButton[0]", "MoveButton[3]"});
  EXPECT_EQ(gm.MapNo, 15);
  EXPECT_TRUE(p.shown("CI_exitCheck[0]"));
  size_t m = p.mark();
  p.tap("PushButton_ExitCheck_Yes", {"CI_exitCheck[0]"});
  EXPECT_TRUE(gm.Exit_PerfectTreasure);
  EXPECT_FALSE(gm.Exit_GoodTreasure);
  EXPECT_FALSE(gm.Exit_NoTreasure);
  // The escape's save point keeps the hall as the room and the new grade.
  p.wait(0.45);
  auto save = p.saved();
  EXPECT_EQ(save["MapNo"], 15);
  EXPECT_EQ(save["Exit_PerfectTreasure"], true);
  EXPECT_TRUE(p.hidden("MoveButton[0]"));

  // The escape run, the second scene and the result screen.
  p.wait(1.4);
  EXPECT_EQ(gm.MapNo, 16);
  EXPECT_TRUE(gm.inMap6_1);
  p.wait(5.0);
  EXPECT_EQ(gm.MapNo, 17);
  EXPECT_TRUE(gm.inMap7_1);
  p.wait(12.0);
  EXPECT_EQ(gm.MapNo, 18);
  EXPECT_TRUE(gm.inMap8_1);
  p.wait(8.6);
  for (int n = 1; n <= 10; ++n) {
    EXPECT_TRUE(p.shown("map8_1[" + std::to_string(20 + n) + "]")) << "variant A of item " << n;
    EXPECT_FALSE(p.shown("map8_1[" + std::to_string(30 + n) + "]")) << "no variant B was carried out";
  }
  EXPECT_TRUE(p.shown("map8_1[5]")) << "the perfect grade picture";
  EXPECT_TRUE(p.hasSince(m, "sound SE_UI[10]"));
  EXPECT_TRUE(p.shown("BGM_obj[6]"));
  EXPECT_TRUE(p.shown("map8_1[10]"));

  // Leave for the ending of the grade, and from there for the title.
  m = p.mark();
  closeTheResult(p);
  ASSERT_EQ(p.scene(), "End3Scene");
  EXPECT_TRUE(p.dump().contains("End3Manager"));
  EXPECT_FALSE(p.dump().contains("GameManager"));
  p.wait(1.0);
  continueToTheTitle(p);
  ASSERT_EQ(p.scene(), "TitleScene");

  // Starting again resumes in the great hall with the grade and the whole
  // collection.
  pressStart(p);
  ASSERT_EQ(p.scene(), "GameScene");
  p.wait(0.6);
  GameManager& again = p.gm();
  EXPECT_EQ(again.MapNo, 15);
  EXPECT_TRUE(again.inMap5_1);
  EXPECT_TRUE(again.Exit_PerfectTreasure);
  EXPECT_TRUE(p.shown("UpperUI[4]"));
  EXPECT_TRUE(p.hidden("UpperUI[2]"));
  EXPECT_TRUE(again.flag_MedalFull);
  EXPECT_TRUE(again.flag_Collect05);
  EXPECT_TRUE(p.shown("map5_1[15]")) << "the exit gate is still open";
  EXPECT_TRUE(p.shown("BGM_obj[3]")) << "the great hall's music";

  EXPECT_TRUE(p.faults().empty()) << ::testing::PrintToString(p.faults());
}

}  // namespace
}  // namespace kk::walk
