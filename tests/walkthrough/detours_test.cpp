// Detours off the straight way through the game, where one module's chain
// meets another's room: an eye emptied after the box has risen, an escape
// that leaves every variant A behind in sockets, with a return to the title
// in the great hall on the way, and the exit gate opened by taking the
// king's key out of the hall's socket.
#include <gtest/gtest.h>

#include "harness.h"
#include "route.h"

namespace kk::walk {
namespace {

// From the great hall down to gate room 9, where the king's key in hand goes
// into the top wall's socket.
void layTheKeyInGateRoom9(Player& p) {
  p.move("Down");
  p.move("Down");
  p.move("Right");
  ASSERT_EQ(p.gm().MapNo, 1);
  p.move("Up");
  ASSERT_EQ(p.gm().MapNo, 9);
  p.tap("PushButton_Map3_1_WallTop");
  p.tap("PushButton_CI_Use05_6", {"CI_Use05[0]", "CI_Use05[60]", "CI_Use05[61]"});
  p.wait(3.0);
}

// From gate room 9 back up to the great hall through room 12's open box.
void backToTheHall(Player& p) {
  p.move("Down");
  p.move("Left");
  p.move("Up");
  EXPECT_TRUE(p.shown("MoveButton[3]"));
  p.move("Up");
  ASSERT_EQ(p.gm().MapNo, 15);
}

// Items 01 to 09 but the king's key onto their offering sockets in the
// hall, and the wait for the big wall to finish moving.
void makeTheOfferings(Player& p) {
  for (int n : {1, 2, 3, 4, 6, 7, 8, 9}) {
    p.tap("PushButton_Map5_1_Use0" + std::to_string(n) + "_2", {"map5_1[" + std::to_string(n) + "]"});
    p.wait(0.6);
  }
  p.wait(4.7);
}

TEST(Detours, EmptyingAnEyeShutsTheBoxDoorsButTheRisenBoxKeepsTheWayDown) {
  test::TempDir dir;
  Player p(dir.path());
  ASSERT_NO_FATAL_FAILURE(playThrough(p, solveTheLowerFloors));
  ASSERT_NO_FATAL_FAILURE(upFromTheSwitchRoom(p));
  GameManager& gm = p.gm();
  ASSERT_EQ(gm.MapNo, 1);

  // Variant A of item 01 onto the empty left-wall socket frees the hand...
  p.tap("PushButton_Map1_1_Item01B");
  p.tap("PushButton_CI_Item01BGet", {"CI_map1[0]", "CI_map1[10]", "CI_map1[13]"});
  p.wait(1.1);
  EXPECT_TRUE(gm.Map1_1L_Item01A_ON);
  EXPECT_TRUE(p.shown("map1_1[22]"));
  p.tap("PushButton_Close_Map1CI", {"CI_map1[0]"});
  // ...so the eye gives its variant B back and the centre doors close.
  p.tap("PushButton_Map1_1_WallRight");
  p.tap("PushButton_CI_Use01_1", {"CI_Use01[0]", "CI_Use01[1]", "CI_Use01[2]"});
  p.wait(6.5);
  EXPECT_TRUE(gm.flag_Item01B);
  EXPECT_FALSE(gm.flag_Use01_1B);
  EXPECT_FALSE(gm.Map1_1WallC_Open);
  EXPECT_TRUE(gm.Map1_1C_GateOpen) << "the eye leaves the gate as it was";
  EXPECT_TRUE(p.shown("map1_1[7]"));
  EXPECT_TRUE(p.shown("MoveButton[0]"));

  // Down in the box room the first eye has closed: the doors shut and the
  // socket button goes, while the box stays up with item 10 B in it.
  p.move("Down");
  ASSERT_EQ(gm.MapNo, 5);
  EXPECT_FALSE(gm.Map2BoxEye01_Open);
  EXPECT_TRUE(p.shown("map2_1[3]"));
  EXPECT_FALSE(gm.Map2_BoxDoor_Open);
  EXPECT_TRUE(p.hidden("map2_1[7]"));
  EXPECT_TRUE(p.shown("map2_1[10]"));
  EXPECT_TRUE(gm.flag_Use10_1B);
  EXPECT_TRUE(p.shown("MoveButton[4]"));
  p.move("Down");
  EXPECT_EQ(gm.MapNo, 14);
  p.move("Up");
  EXPECT_EQ(gm.MapNo, 5);
  EXPECT_FALSE(gm.Map2_BoxDoor_Open) << "coming up from below makes no eye check";

  // Back upstairs the up control follows the closed doors; the B into the
  // eye opens them again and with them the way up.
  p.move("Up");
  ASSERT_EQ(gm.MapNo, 1);
  EXPECT_TRUE(p.hidden("MoveButton[3]"));
  p.tap("PushButton_Map1_1_WallRight");
  p.tap("PushButton_CI_Use01_1", {"CI_Use01[0]", "CI_Use01[1]", "CI_Use01[2]"});
  p.wait(6.5);
  EXPECT_TRUE(gm.Map1_1WallC_Open);
  EXPECT_TRUE(p.shown("MoveButton[3]"));
  p.move("Down");
  p.wait(2.2);
  EXPECT_TRUE(gm.Map2_BoxDoor_Open);
  EXPECT_TRUE(p.shown("map2_1[7]"));
  EXPECT_TRUE(p.faults().empty()) << ::testing::PrintToString(p.faults());
}

TEST(Detours, EveryVariantALeftInASocketEscapesWithNoTreasure) {
  test::TempDir dir;
  Player p(dir.path());
  ASSERT_NO_FATAL_FAILURE(playThrough(p));
  GameManager& gm = p.gm();

  // The king's key goes to gate room 9's top wall: its lock chain shuts the
  // centre wall and the inner gate again.
  ASSERT_NO_FATAL_FAILURE(layTheKeyInGateRoom9(p));
  EXPECT_TRUE(gm.flag_Use05_6A);
  EXPECT_FALSE(gm.Map3_1_WallC_Open);
  EXPECT_FALSE(gm.Map3_1_Use06Gate_Open);
  EXPECT_TRUE(p.shown("map3_1[11]"));
  EXPECT_TRUE(p.shown("map3_1[14]"));
  EXPECT_TRUE(p.shown("map3_1[21]"));
  EXPECT_TRUE(p.shown("MoveButton[0]"));
  ASSERT_NO_FATAL_FAILURE(backToTheHall(p));

  // The other variants A onto the offerings (the wall opens again) and into
  // the exit socket (the gate is open already, so nothing moves).
  makeTheOfferings(p);
  EXPECT_TRUE(gm.Map5_1_BigWall_Open);
  EXPECT_TRUE(p.shown("map5_1[12]")) << "lock 15 is open, so the exit socket returns with the wall";
  size_t m = p.mark();
  p.tap("PushButton_Map5_1_Use10_2", {"map5_1[12]"});
  p.wait(7.0);
  EXPECT_TRUE(gm.flag_Use10_2A);
  EXPECT_TRUE(p.since(m, "run Map5_ExitGateOpen02").empty());
  for (int n = 1; n <= 10; ++n)
    EXPECT_FALSE(test::flagOf(gm, "flag_Item" + std::string(n < 10 ? "0" : "") + std::to_string(n) + "A")) << n;

  // Back to the title and in again: the hall comes back open from the save.
  p.tap("PushButton_UI_Setting");
  p.tap("PushButton_GotoTitle", {"CI_Setting[0]"});
  p.wait(1.0);
  ASSERT_EQ(p.scene(), "TitleScene");
  pressStart(p);
  p.wait(0.6);
  ASSERT_EQ(p.scene(), "GameScene");
  GameManager& again = p.gm();
  ASSERT_EQ(again.MapNo, 15);
  for (int s : {10, 13, 14, 12, 52, 15, 19, 31, 39, 40}) EXPECT_TRUE(p.shown("map5_1[" + std::to_string(s) + "]")) << s;
  for (int s : {11, 16}) EXPECT_TRUE(p.hidden("map5_1[" + std::to_string(s) + "]")) << s;
  EXPECT_TRUE(p.shown("MoveButton[3]"));
  EXPECT_TRUE(p.shown("BGM_obj[3]"));

  // Out with nothing but the variants B left lying about: no treasure.
  leaveTheHall(p);
  EXPECT_TRUE(again.Exit_NoTreasure);
  m = p.mark();
  p.wait(27.5);
  EXPECT_TRUE(p.shown("map8_1[3]"));
  EXPECT_TRUE(p.shown("BGM_obj[4]"));
  for (int n = 1; n <= 10; ++n) {
    const std::string nn = std::string(n < 10 ? "0" : "") + std::to_string(n);
    EXPECT_TRUE(p.hasSince(m, "clip Result_NoItem" + nn + " Result_ItemBase_OFF01")) << n;
  }
  EXPECT_EQ(p.since(m, "sound SE_UI[5]").size(), 10u) << "no item of either variant was carried out";
  closeTheResult(p);
  ASSERT_EQ(p.scene(), "End1Scene");
  continueToTheTitle(p);
  EXPECT_EQ(p.scene(), "TitleScene");
  EXPECT_EQ(p.saved()["Exit_NoTreasure"], true);
  EXPECT_EQ(p.saved()["Exit_PerfectTreasure"], false);
  EXPECT_TRUE(p.faults().empty()) << ::testing::PrintToString(p.faults());
}

TEST(Detours, TheKingsKeyTakenFromTheHallWithAnEmptyHandOpensTheExitGate) {
  test::TempDir dir;
  Player p(dir.path());
  ASSERT_NO_FATAL_FAILURE(playThrough(p, solveTheGateRooms));
  GameManager& gm = p.gm();
  ASSERT_TRUE(gm.flag_Item05B);
  ASSERT_TRUE(gm.flag_Use05_10A);

  // The key B is laid on gate room 9's top wall (its chain shuts that room's
  // centre wall; room 12's box stays open).
  ASSERT_NO_FATAL_FAILURE(layTheKeyInGateRoom9(p));
  EXPECT_TRUE(gm.flag_Use05_6B);
  EXPECT_FALSE(gm.Map3_1_WallC_Open);
  ASSERT_NO_FATAL_FAILURE(backToTheHall(p));

  // The offerings open the big wall and lock 15 is solved; item 10 stays in hand.
  makeTheOfferings(p);
  ASSERT_TRUE(gm.Map5_1_BigWall_Open);
  p.tap("PushButton_Map5_1_Ans15");
  p.solveWheels(15, {4, 3, 1, 2, 5, 6, 7}, 8, 2.2);
  ASSERT_TRUE(gm.flag_Ans15);
  EXPECT_FALSE(gm.Map5_1_ExitWall_Open);

  // The key A out of the hall's socket: the opening chain runs 0.6 s after
  // the press and the gate stands open 6.2 s after that.
  p.tap("PushButton_Map5_1_Use05_10");
  size_t m = p.mark();
  p.tap("PushButton_CI_Use05_10", {"CI_Use05[0]", "CI_Use05[100]", "CI_Use05[101]"});
  p.wait(0.7);
  EXPECT_TRUE(gm.flag_Item05A);
  EXPECT_FALSE(gm.flag_Use05_10A);
  EXPECT_TRUE(p.hasSince(m, "run Map5_1C_ExitGate_Open01"));
  EXPECT_TRUE(p.hidden("CI_Use05[0]")) << "the chain closes the close-up";
  EXPECT_TRUE(p.hidden("MoveButton[0]"));
  p.wait(6.3);
  EXPECT_TRUE(gm.Map5_1_ExitWall_Open);
  EXPECT_TRUE(p.shown("map5_1[15]"));
  EXPECT_TRUE(p.hidden("map5_1[16]"));
  EXPECT_TRUE(p.shown("MoveButton[0]"));
  EXPECT_TRUE(gm.flag_Item10A) << "item 10 was not needed for the gate";
  EXPECT_FALSE(gm.flag_Use10_2A);
  p.move("Down");
  p.move("Up");
  EXPECT_TRUE(p.shown("MoveButton[3]")) << "the way out";
  p.tap("PushButton_MapMove_Up", {"MoveButton[0]", "MoveButton[3]"});
  EXPECT_TRUE(p.shown("CI_exitCheck[0]"));
  EXPECT_TRUE(p.faults().empty()) << ::testing::PrintToString(p.faults());
}

}  // namespace
}  // namespace kk::walk
