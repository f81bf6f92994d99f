// The paths beside the puzzle: a hint paid for with a rewarded advert while
// a lock is open, the settings panel's restart from scratch, and an escape
// that leaves a variant A behind.
#include <gtest/gtest.h>

#include "harness.h"
#include "route.h"

namespace kk::walk {
namespace {

TEST(SidePaths, AWatchedAdvertOpensTheHintPageOfTheOpenLock) {
  test::TempDir dir;
  Player p(dir.path());
  ASSERT_NO_FATAL_FAILURE(startNewGame(p));
  p.tap("PushButton_Map1_1_Ans01");
  EXPECT_TRUE(p.gm().Hint_Ans01);

  // The scene pays for hints with an advert: the button asks first.
  p.tap("PushButton_ADCheck_Hints");
  EXPECT_TRUE(p.shown("ADCheck[0]"));
  size_t m = p.mark();
  // The watch control answers both the game and the advert controller.
  p.tap("PushButton_ADCheck_Watch", {"ADCheck[0]"});
  if (!p.onScenes()) p.tap("ShowAdMobReward", {"ADCheck[0]"});
  EXPECT_TRUE(p.hasSince(m, "ad show rewarded")) << "the advert loaded at the start of the scene";
  p.wait(1.0);
  EXPECT_TRUE(p.hidden("ADCheck[0]"));
  EXPECT_FALSE(p.shown("HintCI_Ans[0]")) << "no board before the reward";

  // The service reports the reward and the close; the board opens a few
  // frames later with the page of lock 01 only.
  p.host().deliverAdEvent(AdKind::Rewarded, AdEvent::Reward);
  p.host().deliverAdEvent(AdKind::Rewarded, AdEvent::Closed);
  p.wait(0.1);
  EXPECT_TRUE(p.shown("HintCI_Ans[0]"));
  EXPECT_TRUE(p.shown("HintCI_Ans[1]"));
  EXPECT_FALSE(p.shown("HintCI_Ans[2]"));
  EXPECT_FALSE(p.shown("HintCI_Items[0]"));
  EXPECT_GE(p.since(m, "ad load rewarded").size(), 1u) << "the next advert loads after the close";

  // Closing the board keeps the hint; closing the lock clears it.
  p.tap("PushButton_Close_CI_Hint", {"HintCI_Ans[0]"});
  EXPECT_TRUE(p.hidden("HintCI_Ans[1]"));
  EXPECT_TRUE(p.gm().Hint_Ans01);
  p.tap("PushButton_Close_AnsCI", {"CI_Ans01[0]"});
  EXPECT_FALSE(p.gm().Hint_Ans01);
  EXPECT_TRUE(p.faults().empty()) << ::testing::PrintToString(p.faults());
}

TEST(SidePaths, RestartFromScratchDeletesTheSaveAndStartsANewGame) {
  test::TempDir dir;
  Player p(dir.path());
  ASSERT_NO_FATAL_FAILURE(playThrough(p, fillTheEyes));
  ASSERT_FALSE(p.saved().is_null());

  p.tap("PushButton_UI_Setting");
  p.tap("PushButton_Restart", {"CI_Setting[0]"});
  EXPECT_TRUE(p.shown("CI_Setting[1]"));
  size_t m = p.mark();
  p.tap("PushButton_RestartCheck_Yes", {"CI_Setting[0]", "CI_Setting[1]"});
  EXPECT_TRUE(p.saved().is_null());
  // A chain or bar refresh due within the wait may save again; the title
  // load deletes the file a second time.
  p.wait(2.0);
  ASSERT_EQ(p.scene(), "TitleScene");
  EXPECT_TRUE(p.saved().is_null());
  EXPECT_EQ(p.since(m, "delete SaveFile.es3").size(), 2u);

  pressStart(p);
  ASSERT_EQ(p.scene(), "GameScene");
  GameManager& gm = p.gm();
  EXPECT_FALSE(gm.OpningDemo);
  EXPECT_TRUE(p.shown("CI_OpeningDemo[0]")) << "the opening plays again";
  EXPECT_TRUE(gm.Map1_1L_Item01B_ON) << "the new game starts from the scene's values";
  EXPECT_FALSE(gm.Map1_1WallC_Open);
  EXPECT_FALSE(gm.flag_Collect03);
  EXPECT_TRUE(p.faults().empty()) << ::testing::PrintToString(p.faults());
}

TEST(SidePaths, TheKingsKeyInRoom1sKeyBoxShutsTheWayUpAndTakingItOutReopensIt) {
  test::TempDir dir;
  Player p(dir.path());
  ASSERT_NO_FATAL_FAILURE(playThrough(p, solveTheLowerFloors));
  ASSERT_NO_FATAL_FAILURE(upFromTheSwitchRoom(p));
  GameManager& gm = p.gm();
  ASSERT_EQ(gm.MapNo, 1);
  ASSERT_TRUE(gm.flag_Item05B) << "the key B from the switch room";
  EXPECT_TRUE(p.shown("MoveButton[3]"));

  // With the box's item taken and the key in hand, the box offers its socket.
  p.tap("PushButton_Map1_1_Box01", {"map1_1[2]"});
  EXPECT_TRUE(p.hidden("CI_Use05[21]"));
  EXPECT_TRUE(p.shown("CI_Use05[22]"));
  EXPECT_TRUE(gm.Hint_Item05);
  p.tap("PushButton_CI_Use05_2", {"CI_Use05[0]", "CI_Use05[20]", "CI_Use05[22]"});
  p.wait(1.0);
  EXPECT_TRUE(p.shown("CI_Use05[26]")) << "the key settled in place";
  // The lock chain: the left wall opens, the right wall and the gate close.
  p.wait(6.0);
  EXPECT_TRUE(gm.flag_Use05_2B);
  EXPECT_TRUE(gm.Map1_1WallL_Open);
  EXPECT_FALSE(gm.Map1_1WallR_Open);
  EXPECT_FALSE(gm.Map1_1C_GateOpen);
  EXPECT_TRUE(gm.Map1_1WallC_Open) << "the doors stay as the eye left them";
  EXPECT_TRUE(p.hidden("MoveButton[3]"));
  EXPECT_TRUE(p.hidden("MoveButton[11]"));
  EXPECT_TRUE(p.shown("MoveButton[0]"));
  EXPECT_TRUE(p.shown("map1_1[6]"));

  // The open chain: with lock 07 solved and the doors open, the gate
  // opens at once and the way up comes back.
  p.tap("PushButton_Map1_1_Box01", {"map1_1[2]"});
  EXPECT_TRUE(p.shown("CI_Use05[26]"));
  p.tap("PushButton_CI_Use05_2", {"CI_Use05[0]", "CI_Use05[20]", "CI_Use05[22]"});
  p.wait(6.5);
  EXPECT_TRUE(gm.flag_Item05B);
  EXPECT_FALSE(gm.Map1_1WallL_Open);
  EXPECT_TRUE(gm.Map1_1WallR_Open);
  EXPECT_TRUE(gm.Map1_1C_GateOpen);
  EXPECT_TRUE(p.shown("MoveButton[0]"));
  EXPECT_TRUE(p.shown("MoveButton[3]"));
  EXPECT_TRUE(p.shown("MoveButton[11]"));
  EXPECT_EQ(p.saved()["flag_Use05_2B"], false);
  p.move("Up");
  EXPECT_EQ(gm.MapNo, 9);
  EXPECT_TRUE(p.faults().empty()) << ::testing::PrintToString(p.faults());
}

TEST(SidePaths, LeavingAVariantABehindEscapesWithTheGoodGrade) {
  test::TempDir dir;
  Player p(dir.path());
  ASSERT_NO_FATAL_FAILURE(playThrough(p));
  GameManager& gm = p.gm();

  // Item 01 A goes back onto its offering socket: one offering does not
  // move the wall, and the player leaves with nine variants A.
  p.tap("PushButton_Map5_1_Use01_2", {"map5_1[1]"});
  p.wait(1.0);
  EXPECT_TRUE(gm.flag_Use01_2A);
  EXPECT_FALSE(gm.Map5_1_BigWall_Open);
  leaveTheHall(p);
  EXPECT_TRUE(gm.Exit_GoodTreasure);
  EXPECT_FALSE(gm.Exit_PerfectTreasure);
  p.wait(27.5);
  EXPECT_EQ(gm.MapNo, 18);
  EXPECT_TRUE(p.shown("map8_1[4]")) << "the good grade picture";
  EXPECT_FALSE(p.shown("map8_1[21]")) << "item 01 was not carried out";
  EXPECT_TRUE(p.shown("map8_1[30]"));
  EXPECT_TRUE(p.shown("BGM_obj[5]"));
  // The other leave control of the result screen.
  p.tap("PushButton_Result01_End01");
  p.wait(2.1);
  ASSERT_EQ(p.scene(), "End2Scene");
  continueToTheTitle(p);
  EXPECT_EQ(p.scene(), "TitleScene");
  EXPECT_EQ(p.saved()["Exit_GoodTreasure"], true);
  EXPECT_TRUE(p.faults().empty()) << ::testing::PrintToString(p.faults());
}

}  // namespace
}  // namespace kk::walk
