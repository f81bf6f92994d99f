// Leaving the game mid-way and coming back: through the settings panel's
// return to the title, and by starting the app again on the same save folder.
#include <gtest/gtest.h>

#include "frontend/language_switcher.h"
#include "harness.h"
#include "route.h"

namespace kk::walk {
namespace {

TEST(Resume, BackToTheTitleAndInAgainResumesTheSavedRoom) {
  test::TempDir dir;
  Player p(dir.path());
  ASSERT_NO_FATAL_FAILURE(startNewGame(p));

  // Variant B of item 01 from room 1's left wall, then the same in room 2.
  p.tap("PushButton_Map1_1_Item01B");
  p.tap("PushButton_CI_Item01BGet", {"CI_map1[0]", "CI_map1[10]", "CI_map1[13]"});
  p.wait(0.6);
  p.tap("PushButton_Close_ItemsCI", {"CI_Items[0]"});
  p.tap("PushButton_Close_Map1CI", {"CI_map1[0]"});
  p.move("Right");
  p.tap("PushButton_Map1_2_Item02B");
  p.tap("PushButton_CI_Item02BGet", {"CI_map1[0]", "CI_map1[15]", "CI_map1[18]"});
  p.wait(0.6);
  p.tap("PushButton_Close_ItemsCI", {"CI_Items[0]"});
  p.tap("PushButton_Close_Map1CI", {"CI_map1[0]"});
  // Two turns of lock 02's first wheel, which the save file does not keep.
  p.tap("PushButton_Map1_2_Ans02");
  p.tap("PushButton_Ans2_1", {"CI_Ans02[0]", "CI_Ans02[1]"});
  p.tap("PushButton_Ans2_1", {"CI_Ans02[0]", "CI_Ans02[1]"});
  EXPECT_EQ(p.gm().positions(2)[0], 2);
  p.tap("PushButton_Close_AnsCI", {"CI_Ans01[0]"});

  // The settings panel: Japanese from the language panel (its button answers
  // both the panel's marks and the language controller), then back to the
  // title, which saves at once.
  p.tap("PushButton_UI_Setting");
  EXPECT_TRUE(p.shown("CI_Setting[0]"));
  p.tap("PushButton_LanguageSetting", {"CI_Setting[0]"});
  p.tap("PushButton_Languag_JPNON", {"CI_Setting[0]", "CI_Setting[2]"});
  if (!p.onScenes()) p.tap("PushButton_ChangeLanguag_JPN", {"CI_Setting[0]", "CI_Setting[2]"});
  EXPECT_TRUE(p.shown("CI_Setting[11]"));
  EXPECT_TRUE(p.hidden("CI_Setting[13]"));
  p.tap("PushButton_Close_LanguageCI", {"CI_Setting[0]", "CI_Setting[2]"});
  size_t m = p.mark();
  p.tap("PushButton_GotoTitle", {"CI_Setting[0]"});
  auto save = p.saved();
  EXPECT_EQ(save["MapNo"], 2);
  EXPECT_EQ(save["flag_Item01B"], true);
  EXPECT_EQ(save["Map1_2L_Item02B_ON"], false);
  p.wait(1.0);
  EXPECT_TRUE(p.hasSince(m, "switch TitleScene"));
  ASSERT_EQ(p.scene(), "TitleScene");

  pressStart(p);
  ASSERT_EQ(p.scene(), "GameScene");
  m = p.mark();
  GameManager& gm = p.gm();
  EXPECT_TRUE(gm.OpningDemo);
  EXPECT_TRUE(p.hidden("CI_OpeningDemo[0]")) << "no opening on a resumed game";
  EXPECT_EQ(gm.positions(2)[0], 0) << "wheel positions live only as long as the scene";
  p.wait(0.6);
  EXPECT_EQ(gm.MapNo, 2);
  EXPECT_TRUE(gm.inMap1_2);
  EXPECT_TRUE(p.hasSince(m, "panel -1500 0 0"));
  EXPECT_TRUE(p.shown("UI_Item[21]"));
  EXPECT_TRUE(p.shown("UI_Item[22]"));
  EXPECT_TRUE(p.hidden("map1_2[23]")) << "room 2's left wall no longer shows variant B";
  EXPECT_TRUE(p.shown("BGM_obj[1]")) << "the music comes back with the room";
  EXPECT_TRUE(p.shown("MoveButton[0]"));
  EXPECT_TRUE(p.since(m, "run OpDemo_01").empty());
  // The language controller outlived both scene switches with its choice.
  auto* language = p.host().find<LanguageSwitcher>();
  ASSERT_NE(language, nullptr);
  EXPECT_EQ(language->currentLanguage, Language::JPN);
  EXPECT_TRUE(p.since(m, "lang English").empty());

  // Room 1 is drawn from the saved flags on the way back.
  p.move("Left");
  EXPECT_EQ(gm.MapNo, 1);
  EXPECT_TRUE(p.hidden("map1_1[23]"));
  EXPECT_TRUE(p.hidden("map1_1a[23]"));

  EXPECT_TRUE(p.faults().empty()) << ::testing::PrintToString(p.faults());
}

TEST(Resume, AGameSavedInABoxRoomViewStartsAgainInRoom1) {
  test::TempDir dir;
  {
    Player p(dir.path());
    ASSERT_NO_FATAL_FAILURE(startNewGame(p));
    p.move("Right");
    p.move("Down");
    ASSERT_EQ(p.gm().MapNo, 6);
    p.tap("PushButton_UI_Setting");
    p.tap("PushButton_GotoTitle", {"CI_Setting[0]"});
    EXPECT_EQ(p.saved()["MapNo"], 6);
    EXPECT_TRUE(p.faults().empty()) << ::testing::PrintToString(p.faults());
  }
  // The app is started again straight into the game scene on the same folder.
  Player again(dir.path());
  again.boot("GameScene");
  again.wait(0.6);
  GameManager& gm = again.gm();
  EXPECT_EQ(gm.MapNo, 1);
  EXPECT_TRUE(gm.inMap1_1);
  EXPECT_FALSE(gm.inMap2_2);
  EXPECT_TRUE(again.shown("MoveButton[4]"));
  EXPECT_TRUE(again.saved()["MapNo"] == 1) << "the start's bar refresh saves the resumed room";
  EXPECT_TRUE(again.faults().empty()) << ::testing::PrintToString(again.faults());
}

TEST(Resume, TheOpenedFirstFloorComesBackWithItsWallsAndTheWayUp) {
  test::TempDir dir;
  {
    Player p(dir.path());
    ASSERT_NO_FATAL_FAILURE(playThrough(p, openTheFirstFloor));
    EXPECT_EQ(p.saved()["MapNo"], 4);
    EXPECT_TRUE(p.faults().empty()) << ::testing::PrintToString(p.faults());
  }
  Player again(dir.path());
  again.boot("GameScene");
  again.wait(0.6);
  GameManager& gm = again.gm();
  EXPECT_EQ(gm.MapNo, 4);
  EXPECT_TRUE(again.shown("MoveButton[3]")) << "lock 10, the centre doors and the gate are all open";
  EXPECT_TRUE(again.shown("MoveButton[11]"));
  for (int n = 1; n <= 3; ++n) {
    // The rooms not being entered get their look from the start-up pass.
    const std::string g = "map1_" + std::to_string(n);
    EXPECT_TRUE(again.hidden(g + "[1]")) << n;
    EXPECT_TRUE(again.shown(g + "[2]")) << n;
    EXPECT_TRUE(again.hidden(g + "[7]")) << n;
    EXPECT_TRUE(again.hidden(g + "[10]")) << n;
    EXPECT_TRUE(again.hidden(g + "[11]")) << n;
    EXPECT_TRUE(again.shown(g + "[5]")) << n;
    EXPECT_TRUE(again.shown(g + "[21]")) << "variant B in the eye socket, room " << n;
  }
  for (int item = 1; item <= 4; ++item)
    EXPECT_TRUE(again.shown("UI_Item[" + std::to_string(10 + item) + "]")) << "variant A of item " << item;
  // And the way up still works.
  again.move("Up");
  EXPECT_EQ(gm.MapNo, 12);
  EXPECT_TRUE(again.faults().empty()) << ::testing::PrintToString(again.faults());
}

}  // namespace
}  // namespace kk::walk
