// The king's key comes in two variants, and a player holding both can only
// ever lay the plain B down, never the king's own A, in a key socket. Its
// variant B is a loose pickup in the switch room that does not ask what the
// player already holds, so the game keeps variant A where it cannot be held
// before B has been picked up: in the great hall, beyond the box that only a
// key can open. Here a player makes straight for variant A and then does
// everything that could bring both into one hand.
#include <gtest/gtest.h>

#include "harness.h"
#include "route.h"

namespace kk::walk {
namespace {

void closeItemCloseUp(Player& p) { p.tap("PushButton_Close_ItemsCI", {"CI_Items[0]"}); }

// The room's variant B from its left-wall socket into its eye socket: the
// centre doors open.
void fillTheEye(Player& p, int room) {
  const std::string n = std::to_string(room), item = "0" + n, use = "CI_Use" + item;
  const int view = 10 + 5 * (room - 1);
  p.tap("PushButton_Map1_" + n + "_Item" + item + "B");
  p.tap("PushButton_CI_Item" + item + "BGet",
        {"CI_map1[0]", "CI_map1[" + std::to_string(view) + "]", "CI_map1[" + std::to_string(view + 3) + "]"});
  p.wait(0.6);
  closeItemCloseUp(p);
  p.tap("PushButton_Close_Map1CI", {"CI_map1[0]"});
  p.tap("PushButton_Map1_" + n + "_WallRight");
  p.tap("PushButton_CI_Use" + item + "_1", {use + "[0]", use + "[1]", use + "[2]"});
  p.wait(6.5);
  EXPECT_TRUE(test::flagOf(p.gm(), "Map1_" + n + "WallC_Open")) << "room " << room;
}

void pressRoom12sKeySocket(Player& p, double wait) {
  p.tap("PushButton_Map3_4_WallTop");
  p.tap("PushButton_CI_Use05_9", {"CI_Use05[0]", "CI_Use05[90]", "CI_Use05[91]"});
  p.wait(wait);
}

bool bothKeysHeld(Player& p) { return p.gm().flag_Item05A && p.gm().flag_Item05B; }

TEST(KingsKey, VariantAIsOutOfReachUntilVariantBHasLeftItsBoxSoNoHandHoldsBoth) {
  test::TempDir dir;
  Player p(dir.path());
  ASSERT_NO_FATAL_FAILURE(startNewGame(p));
  GameManager& gm = p.gm();
  ASSERT_TRUE(gm.flag_Use05_10A) << "the new game lays the king's key A in the great hall";

  // The shortest way up: room 4's eye and lock 10 open its gate, and room 12
  // lies above it. Lock 14 and the first taking of item 09 A there are what
  // the box asks for besides a key.
  p.move("Left");
  ASSERT_EQ(gm.MapNo, 4);
  fillTheEye(p, 4);
  p.tap("PushButton_Map1_4_Ans10");
  p.tap("PushButton_CI_Ans10Input_Open", {"CI_Ans10[0]", "CI_Ans10[1]", "CI_Ans10[7]"});
  p.solveWheels(10, {1, 3, 5, 7}, 8, 2.2);
  p.move("Up");
  ASSERT_EQ(gm.MapNo, 12);
  p.tap("PushButton_Map3_4_Ans14");
  p.solveWheels(14, {3, 1, 9, 10}, 12, 4.4);
  p.tap("PushButton_Map3_4_WallC_Item09A");
  p.tap("PushButton_CI_Map3_4WallC", {"CI_map3[0]", "CI_map3[33]", "CI_map3[34]"});
  p.wait(1.1);
  ASSERT_TRUE(gm.Map3_4_Item09AGet);
  closeItemCloseUp(p);
  p.tap("PushButton_Close_Map1CI", {"CI_map3[0]"});

  // Without a key the socket refuses, no chain runs and the box stays shut:
  // the hall, and the key A in it, cannot be reached.
  size_t m = p.mark();
  pressRoom12sKeySocket(p, 3.0);
  EXPECT_TRUE(p.hasSince(m, "sound SE_UI[5]"));
  EXPECT_TRUE(p.since(m, "run Map3_4_KingsKey").empty());
  EXPECT_FALSE(gm.Map3_4_BoxGateOpen);
  EXPECT_TRUE(p.hidden("MoveButton[3]")) << "no way up to the great hall";
  EXPECT_FALSE(gm.flag_Item05A || gm.flag_Item05B);
  p.tap("PushButton_Close_UseCI", {"CI_Use05[0]"});

  // So the key B first, the shortest way: the other three eyes open the box
  // room's eyes, item 10 B raises the box, lock 06 opens the right box. The
  // switches are not needed.
  p.move("Down");
  p.move("Right");
  ASSERT_EQ(gm.MapNo, 1);
  for (int room = 1; room <= 3; ++room) {
    fillTheEye(p, room);
    if (room < 3) p.move("Right");
  }
  p.move("Down");
  ASSERT_EQ(gm.MapNo, 7);
  p.wait(2.2);
  p.tap("PushButton_Map2_Use10_1", {"map2_1[7]"});
  p.wait(5.6);
  p.move("Down");
  ASSERT_EQ(gm.MapNo, 14);
  p.tap("PushButton_Map4_1_BoxR01");
  p.solveWheels(6, {5, 6, 3, 4}, 8, 3.1);
  p.tap("PushButton_Map4_1_BoxR01", {"map4_1[6]"});
  p.tap("PushButton_CI_Item05BGat", {"CI_map4[0]", "CI_map4[6]", "CI_map4[10]"});
  p.wait(0.3);
  ASSERT_TRUE(gm.flag_Item05B);
  ASSERT_TRUE(gm.Map4_1_BoxL_Item05BGet);
  EXPECT_FALSE(gm.flag_Item05A) << "variant A still lies in the hall";
  closeItemCloseUp(p);
  p.tap("PushButton_Close_Map1CI", {"CI_map4[0]"});

  // The key B in and out of room 12's socket opens the box and the way up.
  p.move("Up");
  p.move("Up");
  p.move("Left");
  p.move("Up");
  ASSERT_EQ(gm.MapNo, 12);
  pressRoom12sKeySocket(p, 3.0);
  EXPECT_TRUE(gm.flag_Use05_9B);
  pressRoom12sKeySocket(p, 4.0);
  EXPECT_TRUE(gm.flag_Item05B);
  ASSERT_TRUE(gm.Map3_4_BoxGateOpen);
  p.move("Up");
  ASSERT_EQ(gm.MapNo, 15);

  // The first time the key A can be touched, the key B is in hand, and the
  // press swaps them: the hand never holds both.
  p.tap("PushButton_Map5_1_Use05_10");
  m = p.mark();
  p.tap("PushButton_CI_Use05_10", {"CI_Use05[0]", "CI_Use05[100]", "CI_Use05[101]"});
  p.wait(0.35);
  EXPECT_TRUE(p.hasSince(m, "run Use05_10A_ItemB"));
  EXPECT_TRUE(gm.flag_Item05A);
  EXPECT_FALSE(gm.flag_Item05B);
  EXPECT_TRUE(gm.flag_Use05_10B);
  EXPECT_FALSE(bothKeysHeld(p));
  p.wait(0.8);
  closeItemCloseUp(p);
  p.tap("PushButton_Close_UseCI", {"CI_Use05[0]"});

  // With the key A in hand, back to the right box: the key B was its only
  // loose key, and it does not come back.
  p.move("Down");
  p.move("Down");
  p.move("Down");
  p.move("Down");
  ASSERT_EQ(gm.MapNo, 14);
  p.tap("PushButton_Map4_1_BoxR01", {"map4_1[6]"});
  EXPECT_TRUE(p.shown("CI_map4[6]"));
  EXPECT_TRUE(p.hidden("CI_map4[10]")) << "no second key B to pick up";
  EXPECT_TRUE(gm.flag_Item05A);
  EXPECT_FALSE(bothKeysHeld(p));
  EXPECT_TRUE(p.faults().empty()) << ::testing::PrintToString(p.faults());
}

}  // namespace
}  // namespace kk::walk
