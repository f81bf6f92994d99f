// A new game from the title: the start control, the opening, the first
// close of the item close-up (the music starts), a walk round the first
// floor and down into the box room and back.
#include <gtest/gtest.h>

#include "harness.h"
#include "player.h"

namespace kk::walk {
namespace {

// Played twice: on the logic alone, and on the authored scenes, where every
// tap must also find its control visible.
class NewGame : public ::testing::TestWithParam<Content> {};

TEST_P(NewGame, FromTheTitleThroughTheOpeningAndRoundTheFirstFloor) {
  if (GetParam() == Content::Scenes && !scenesAvailable()) GTEST_SKIP() << "this build has no engine";
  test::TempDir dir;
  Player p(dir.path(), GetParam());
  p.boot("TitleScene");
  EXPECT_EQ(p.scene(), "TitleScene");

  // The start control appears with the finished title at 9 s.
  p.wait(9.0);
  EXPECT_TRUE(p.shown("Title_Obj[0]"));
  size_t m = p.mark();
  p.tap("PushButton_StartGame", {"Title_Obj[0]"});
  p.wait(3.0);
  EXPECT_TRUE(p.hasSince(m, "switch GameScene"));
  ASSERT_EQ(p.scene(), "GameScene");
  EXPECT_TRUE(p.saved().is_null()) << "nothing saves before the game scene starts";

  // The opening runs in room 1.
  GameManager& gm = p.gm();
  EXPECT_EQ(gm.MapNo, 1);
  EXPECT_TRUE(gm.inMap1_1);
  EXPECT_FALSE(gm.OpningDemo);
  EXPECT_TRUE(p.shown("CI_OpeningDemo[0]"));

  // The bar refresh 0.1 s after start is the first save point: room 1,
  // opening not yet seen.
  p.wait(0.1);
  auto save = p.saved();
  ASSERT_FALSE(save.is_null());
  EXPECT_EQ(save["MapNo"], 1);
  EXPECT_EQ(save["OpningDemo"], false);
  EXPECT_EQ(save["flag_Item10B"], false);
  EXPECT_EQ(save["flag_Use05_10A"], true) << "the king's key starts in the great hall's key socket";
  for (int s = 1; s <= 9; ++s) EXPECT_EQ(save["flag_Use05_" + std::to_string(s) + "A"], false) << s;
  EXPECT_EQ(save["Map1_1L_Item01B_ON"], true);
  EXPECT_EQ(save["Map3_4WallC_Item09A_ON"], true);

  // 7.5 s: the opening gives item 10 as variant B and saves; 7.7 s: its
  // close-up opens and the opening counts as seen (saved only later).
  p.wait(7.45);
  EXPECT_TRUE(gm.flag_Item10B);
  EXPECT_TRUE(p.hidden("CI_OpeningDemo[0]"));
  EXPECT_TRUE(p.shown("UI_Item[30]")) << "item 10 shows its B look in the bar";
  EXPECT_TRUE(p.hidden("UI_Item[10]"));
  save = p.saved();
  EXPECT_EQ(save["flag_Item10B"], true);
  EXPECT_EQ(save["OpningDemo"], false);
  p.wait(0.2);
  EXPECT_TRUE(gm.OpningDemo);
  EXPECT_TRUE(p.shown("CI_Items[0]"));
  EXPECT_TRUE(p.shown("CI_Items[30]"));
  EXPECT_TRUE(gm.Hint_Use10);
  EXPECT_TRUE(p.since(0, "show BGM_obj[").empty()) << "no music before the close-up is closed";

  // Closing it starts the music once and saves at once.
  m = p.mark();
  p.tap("PushButton_Close_ItemsCI", {"CI_Items[0]"});
  EXPECT_TRUE(gm.BGMStart);
  EXPECT_FALSE(gm.Hint_Use10);
  save = p.saved();
  EXPECT_EQ(save["OpningDemo"], true);
  EXPECT_EQ(save["BGMStart"], true);
  p.wait(0.6);
  EXPECT_TRUE(p.shown("BGM_obj[0]"));
  EXPECT_TRUE(p.shown("BGM_obj[1]"));
  EXPECT_TRUE(p.hidden("BGM_obj[2]"));
  EXPECT_TRUE(p.hidden("CI_Items[30]"));

  // A later close does not start the music again.
  p.tap("PushButton_UI_Item10B_ON", {"UI_Item[30]"});
  m = p.mark();
  p.tap("PushButton_Close_ItemsCI", {"CI_Items[0]"});
  p.wait(0.6);
  EXPECT_TRUE(p.since(m, "run BGMCtrl").empty());
  EXPECT_TRUE(p.since(m, "save ").empty());

  // Right goes forward round the ring 1 -> 2 -> 3 -> 4 -> 1, left goes back.
  struct Step {
    const char* direction;
    int room;
    bool GameManager::*flag;
  };
  const Step ring[] = {{"Right", 2, &GameManager::inMap1_2}, {"Right", 3, &GameManager::inMap1_3},
                       {"Right", 4, &GameManager::inMap1_4}, {"Right", 1, &GameManager::inMap1_1},
                       {"Left", 4, &GameManager::inMap1_4},  {"Left", 3, &GameManager::inMap1_3},
                       {"Right", 4, &GameManager::inMap1_4}, {"Right", 1, &GameManager::inMap1_1}};
  for (const Step& s : ring) {
    p.move(s.direction);
    EXPECT_EQ(gm.MapNo, s.room) << s.direction;
    EXPECT_TRUE(gm.*s.flag) << "room " << s.room;
    EXPECT_TRUE(p.shown("MoveButton[0]"));
    EXPECT_TRUE(p.shown("MoveButton[1]"));
    EXPECT_TRUE(p.shown("MoveButton[2]"));
    EXPECT_TRUE(p.hidden("MoveButton[3]")) << "the way up stays shut until the centre gate opens";
    EXPECT_TRUE(p.shown("MoveButton[4]"));
    EXPECT_TRUE(p.hidden("screenFade[1]"));
  }
  int flagsSet = 0;
  for (bool GameManager::*f : {&GameManager::inMap1_1, &GameManager::inMap1_2, &GameManager::inMap1_3,
                               &GameManager::inMap1_4, &GameManager::inMap2_1, &GameManager::inMap4_1})
    flagsSet += gm.*f ? 1 : 0;
  EXPECT_EQ(flagsSet, 1) << "one room flag at a time";

  // Down from room 1 into the box room's view 5: the eye check runs at
  // 0.1 s, before the view is drawn at 0.5 s.
  m = p.mark();
  p.move("Down");
  EXPECT_EQ(gm.MapNo, 5);
  EXPECT_TRUE(gm.inMap2_1);
  EXPECT_FALSE(gm.inMap1_1);
  const auto check = p.since(m, "run Map2_BoxEyeCheck");
  const auto arrive = p.since(m, "run inMap1_1_Down01");
  ASSERT_EQ(check.size(), 1u);
  ASSERT_EQ(arrive.size(), 1u);
  EXPECT_LT(check[0], arrive[0]);
  for (int eye = 3; eye <= 6; ++eye) EXPECT_TRUE(p.shown("map2_1[" + std::to_string(eye) + "]")) << eye;
  EXPECT_FALSE(gm.Map2BoxEye01_Open);
  EXPECT_TRUE(p.hidden("MoveButton[1]"));
  EXPECT_TRUE(p.hidden("MoveButton[2]"));
  EXPECT_TRUE(p.shown("MoveButton[3]"));
  EXPECT_TRUE(p.hidden("MoveButton[4]")) << "no way down while the box's socket is empty";
  EXPECT_TRUE(p.hasSince(m, "clip map2_Box_Move Map2_Box_Stop"));
  // The box doors stay shut with every eye closed.
  EXPECT_FALSE(gm.Map2_BoxDoor_Open);
  EXPECT_FALSE(p.shown("map2_1[7]"));
  EXPECT_TRUE(p.since(m, "run BGMCtrl").empty()) << "the box room keeps the first floor's music";
  // Moves are not save points: the file still says room 1.
  EXPECT_EQ(p.saved()["MapNo"], 1);

  // Up goes back to room 1.
  p.move("Up");
  EXPECT_EQ(gm.MapNo, 1);
  EXPECT_TRUE(gm.inMap1_1);
  EXPECT_TRUE(p.shown("MoveButton[4]"));
  EXPECT_TRUE(p.hidden("MoveButton[11]"));

  EXPECT_TRUE(p.faults().empty()) << ::testing::PrintToString(p.faults());
}

INSTANTIATE_TEST_SUITE_P(Walk, NewGame, ::testing::Values(Content::LogicOnly, Content::Scenes),
                         [](const ::testing::TestParamInfo<Content>& i) {
                           return i.param == Content::Scenes ? "OnTheScenes" : "LogicOnly";
                         });

}  // namespace
}  // namespace kk::walk
