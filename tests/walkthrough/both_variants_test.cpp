// A player can come to hold both variants of an item: take the plain B out
// of room 1's left wall and, in room 4, pick up the loose A from the key
// box. Every socket of item 01 used to do nothing then, so its eye could
// never open and the game could not be won. Now an empty socket takes B and
// the player keeps A, exactly as for a player holding B alone.
#include <gtest/gtest.h>

#include "harness.h"
#include "route.h"

namespace kk::walk {
namespace {

class BothVariants : public ::testing::TestWithParam<Content> {};

TEST_P(BothVariants, AnEmptyEyeSocketTakesThePlainCopyAndTheEyeOpens) {
  if (GetParam() == Content::Scenes && !scenesAvailable()) GTEST_SKIP() << "this build has no engine";
  test::TempDir dir;
  Player p(dir.path(), GetParam());
  ASSERT_NO_FATAL_FAILURE(startNewGame(p));
  GameManager& gm = p.gm();
  ASSERT_EQ(gm.MapNo, 1);

  p.tap("PushButton_Map1_1_Item01B");
  p.tap("PushButton_CI_Item01BGet", {"CI_map1[0]", "CI_map1[10]", "CI_map1[13]"});
  p.wait(0.6);
  p.tap("PushButton_Close_ItemsCI", {"CI_Items[0]"});
  p.tap("PushButton_Close_Map1CI", {"CI_map1[0]"});
  p.move("Left");
  ASSERT_EQ(gm.MapNo, 4);
  p.tap("PushButton_Map1_4_Box01");
  p.tap("PushButton_CI_Item01AGat", {"CI_Use05[0]", "CI_Use05[50]", "CI_Use05[51]"});
  p.wait(0.5);
  ASSERT_TRUE(gm.flag_Item01A && gm.flag_Item01B) << "both variants of item 01 in hand";
  p.tap("PushButton_Close_ItemsCI", {"CI_Items[0]"});
  p.tap("PushButton_Close_UseCI", {"CI_Use05[0]"});

  p.move("Right");
  ASSERT_EQ(gm.MapNo, 1);
  p.tap("PushButton_Map1_1_WallRight");
  const size_t m = p.mark();
  p.tap("PushButton_CI_Use01_1", {"CI_Use01[0]", "CI_Use01[1]", "CI_Use01[2]"});
  p.wait(6.5);
  EXPECT_TRUE(p.hasSince(m, "run Use01_1No_ItemB"));
  EXPECT_TRUE(p.hasSince(m, "run CI_Use01_1Button_ON"));
  EXPECT_TRUE(p.hasSince(m, "run Map1_1C_EyeOpen_01"));
  EXPECT_TRUE(gm.flag_Use01_1B);
  EXPECT_FALSE(gm.flag_Use01_1A);
  EXPECT_TRUE(gm.flag_Item01A) << "the treasure stays in hand";
  EXPECT_FALSE(gm.flag_Item01B);
  EXPECT_TRUE(gm.Map1_1WallC_Open);
  EXPECT_TRUE(gm.Map1_1WallR_Open);
  EXPECT_TRUE(p.shown("UI_Item[11]")) << "the bar shows A";
  EXPECT_TRUE(p.hidden("UI_Item[21]")) << "and no longer B";
  const auto saved = p.saved();
  ASSERT_TRUE(saved.is_object()) << "a save point followed";
  EXPECT_EQ(saved["flag_Use01_1B"], true);
  EXPECT_EQ(saved["flag_Item01A"], true);
  EXPECT_EQ(saved["flag_Item01B"], false);
  EXPECT_TRUE(p.faults().empty()) << p.faults().front();
}

INSTANTIATE_TEST_SUITE_P(Walk, BothVariants, ::testing::Values(Content::LogicOnly, Content::Scenes),
                         [](const ::testing::TestParamInfo<Content>& i) {
                           return i.param == Content::Scenes ? "OnTheScenes" : "LogicOnly";
                         });

}  // namespace
}  // namespace kk::walk
