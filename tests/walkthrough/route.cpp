#include "route.h"

#include <gtest/gtest.h>

#include "clues.h"

#include <string>

namespace kk::walk {
namespace {

// A saved or scene flag of the game by name; an unknown name fails the test.
bool flag(Player& p, const std::string& name) {
  const bool* f = p.gm().flag(name);
  if (!f) {
    ADD_FAILURE() << "no flag " << name;
    return false;
  }
  return *f;
}

std::string slot(const std::string& group, int n) { return group + "[" + std::to_string(n) + "]"; }
std::string two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

void closeItemCloseUp(Player& p) { p.tap("PushButton_Close_ItemsCI", {"CI_Items[0]"}); }

// Turns lock `lock`'s wheels to what its clues say.
void solveFromClues(Player& p, int lock, double revealSeconds) {
  p.solveWheels(lock, readWheels(lock), wheelPositions(lock), revealSeconds);
}

}  // namespace

void pressStart(Player& p) {
  p.wait(9.0);
  p.tap("PushButton_StartGame", {"Title_Obj[0]"});
  p.wait(3.0);
}

void startNewGame(Player& p) {
  p.boot("TitleScene");
  pressStart(p);
  ASSERT_EQ(p.scene(), "GameScene");
  p.wait(7.8);
  ASSERT_TRUE(p.gm().OpningDemo);
  ASSERT_TRUE(p.gm().flag_Item10B);
  p.tap("PushButton_Close_ItemsCI", {"CI_Items[0]", "CI_Items[30]"});
  p.wait(0.6);
  ASSERT_TRUE(p.gm().BGMStart);
  ASSERT_EQ(p.gm().MapNo, 1);
}

void fillTheEyes(Player& p) {
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE("first-floor room " + std::to_string(n));
    ASSERT_EQ(p.gm().MapNo, n);
    const std::string item = two(n);
    const int view = 10 + 5 * (n - 1), button = view + 3;

    // The left-wall socket holds the room's variant B from the start.
    p.tap("PushButton_Map1_" + std::to_string(n) + "_Item" + item + "B");
    EXPECT_TRUE(p.shown(slot("CI_map1", view)));
    EXPECT_TRUE(p.shown(slot("CI_map1", view + 2))) << "the B look";
    EXPECT_TRUE(p.hidden(slot("CI_map1", view + 1)));
    if (n == 1) {
      // Medal 3 hangs beside room 1's left-wall socket; taking it opens the
      // collection at once and saves 0.2 s later.
      EXPECT_TRUE(p.shown("CI_map1[19]"));
      p.tap("PushButton_Collect03_Get01", {"CI_map1[0]", "CI_map1[10]", "CI_map1[19]"});
      p.wait(0.3);
      EXPECT_TRUE(p.gm().flag_Collect03);
      EXPECT_TRUE(p.shown("CI_Gallery01[0]"));
      EXPECT_EQ(p.saved()["flag_Collect03"], true);
      EXPECT_EQ(p.saved()["flag_MedalStart"], true);
      p.tap("PushButton_Close_CI_Gallery", {"CI_Gallery01[0]"});
      EXPECT_TRUE(p.hidden("CI_Gallery01[0]"));
    }
    p.tap("PushButton_CI_Item" + item + "BGet", {"CI_map1[0]", slot("CI_map1", view), slot("CI_map1", button)});
    p.wait(0.6);
    EXPECT_TRUE(flag(p, "flag_Item" + item + "B"));
    EXPECT_FALSE(flag(p, "Map1_" + std::to_string(n) + "L_Item" + item + "B_ON"));
    EXPECT_TRUE(p.shown(slot("CI_Items", 20 + n))) << "the close-up of the variant taken";
    EXPECT_EQ(p.saved()["flag_Item" + item + "B"], true);
    closeItemCloseUp(p);
    p.tap("PushButton_Close_Map1CI", {"CI_map1[0]"});

    // Into the eye socket on the right wall: the centre doors and the right
    // wall open, and the chain gives the controls back after 6.2 s.
    const std::string use = "CI_Use" + item;
    p.tap("PushButton_Map1_" + std::to_string(n) + "_WallRight");
    p.tap("PushButton_CI_Use" + item + "_1", {slot(use, 0), slot(use, 1), slot(use, 2)});
    p.wait(6.5);
    const std::string room = "Map1_" + std::to_string(n);
    EXPECT_TRUE(flag(p, "flag_Use" + item + "_1B"));
    EXPECT_FALSE(flag(p, "flag_Item" + item + "B"));
    EXPECT_TRUE(flag(p, room + "WallC_Open"));
    EXPECT_TRUE(flag(p, room + "WallR_Open"));
    EXPECT_FALSE(flag(p, room + "C_GateOpen"));
    EXPECT_TRUE(p.hidden(slot(use, 0))) << "the chain closed the socket close-up";
    EXPECT_TRUE(p.shown("MoveButton[0]"));
    EXPECT_EQ(p.saved()["flag_Use" + item + "_1B"], true);
    p.move("Right");
  }
  ASSERT_EQ(p.gm().MapNo, 1);
}

void openTheFirstFloor(Player& p) {
  struct Room {
    int itemInBox;  // variant A lying in the key box that lock 0n opens
    int gateLock;   // the second answer panel and the centre gate
  };
  const Room rooms[] = {{2, 7}, {3, 8}, {4, 9}, {1, 10}};
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE("first-floor room " + std::to_string(n));
    const Room& r = rooms[n - 1];
    ASSERT_EQ(p.gm().MapNo, n);
    const std::string room = "Map1_" + std::to_string(n), group = "map1_" + std::to_string(n);

    // Lock 0n: its box lid opens 2.5 s after the lock.
    p.tap("PushButton_" + room + "_Ans" + two(n));
    EXPECT_TRUE(p.shown(slot("CI_Ans" + two(n), 1)));
    solveFromClues(p, n, 3.1);
    EXPECT_TRUE(flag(p, "flag_Ans" + two(n)));
    EXPECT_TRUE(p.hidden(slot(group, 1)));
    EXPECT_TRUE(p.shown(slot(group, 2)));
    EXPECT_EQ(p.saved()["flag_Ans" + two(n)], true);

    // The key box: the loose variant A, then the key socket's button.
    const int panel = 10 + 10 * n;
    const std::string item = two(r.itemInBox);
    p.tap("PushButton_" + room + "_Box01", {slot(group, 2)});
    EXPECT_TRUE(p.shown(slot("CI_Use05", panel)));
    EXPECT_TRUE(p.shown(slot("CI_Use05", panel + 1)));
    EXPECT_TRUE(p.hidden(slot("CI_Use05", panel + 2)));
    p.tap("PushButton_CI_Item" + item + "AGat", {"CI_Use05[0]", slot("CI_Use05", panel), slot("CI_Use05", panel + 1)});
    p.wait(0.4);
    EXPECT_TRUE(flag(p, "flag_Item" + item + "A"));
    EXPECT_TRUE(p.shown(slot("UI_Item", 10 + r.itemInBox)));
    EXPECT_TRUE(p.shown(slot("CI_Items", 10 + r.itemInBox)));
    EXPECT_TRUE(p.shown(slot("CI_Use05", panel + 2))) << "the key socket's button";
    closeItemCloseUp(p);
    p.tap("PushButton_Close_UseCI", {"CI_Use05[0]"});

    // The second answer panel: uncover the input, set the code; the gate
    // opens and, with the eye filled and the doors open, so does the way up.
    const std::string gate = "CI_Ans" + two(r.gateLock);
    p.tap("PushButton_" + room + "_Ans" + two(r.gateLock));
    EXPECT_TRUE(p.shown(slot(gate, 7)));
    p.tap("PushButton_CI_Ans" + two(r.gateLock) + "Input_Open", {slot(gate, 0), slot(gate, 1), slot(gate, 7)});
    EXPECT_TRUE(p.shown(slot(gate, 3)));
    EXPECT_FALSE(p.shown("MoveButton[3]"));
    solveFromClues(p, r.gateLock, 2.2);
    EXPECT_TRUE(flag(p, "flag_Ans" + two(r.gateLock)));
    EXPECT_TRUE(flag(p, room + "C_GateOpen"));
    EXPECT_TRUE(p.hidden(slot(group, 10)));
    EXPECT_TRUE(p.shown("MoveButton[3]"));
    EXPECT_TRUE(p.shown("MoveButton[11]"));
    EXPECT_EQ(p.saved()[room + "C_GateOpen"], true);
    if (n < 4) p.move("Right");
  }
}

void solveTheLowerFloors(Player& p) {
  GameManager& gm = p.gm();
  ASSERT_EQ(gm.MapNo, 4);
  // All four centre walls are open, so the box's four eyes open on the way
  // down and its doors 0.5 s after the view is drawn.
  p.move("Down");
  ASSERT_EQ(gm.MapNo, 8);
  EXPECT_TRUE(gm.Map2BoxEye01_Open && gm.Map2BoxEye02_Open && gm.Map2BoxEye03_Open && gm.Map2BoxEye04_Open);
  for (int eye = 3; eye <= 6; ++eye) EXPECT_TRUE(p.hidden(slot("map2_1", eye)));
  EXPECT_TRUE(gm.Map2_BoxDoor_Open);
  EXPECT_TRUE(p.hidden("MoveButton[4]"));
  p.wait(2.2);
  EXPECT_TRUE(p.shown("map2_1[7]"));
  EXPECT_TRUE(p.hidden("map2_1[10]"));

  // Item 10 B into the box's socket raises the box and opens the way down.
  p.tap("PushButton_Map2_Use10_1", {"map2_1[7]"});
  p.wait(5.6);
  EXPECT_TRUE(gm.flag_Use10_1B);
  EXPECT_FALSE(gm.flag_Item10B);
  EXPECT_TRUE(p.shown("map2_1[9]"));
  EXPECT_TRUE(p.shown("MoveButton[4]"));
  EXPECT_TRUE(p.shown("MoveButton[12]"));
  EXPECT_EQ(p.saved()["flag_Use10_1B"], true);
  p.move("Down");
  ASSERT_EQ(gm.MapNo, 14);
  EXPECT_TRUE(gm.inMap4_1);
  EXPECT_TRUE(p.shown("map4_1[10]")) << "the centre wall is shut";
  EXPECT_TRUE(p.shown("map4_1[7]")) << "the centre box is open: no key lies on the stand";
  EXPECT_TRUE(p.hidden("MoveButton[4]"));

  // The two side boxes open the code locks first, then the boxes themselves.
  p.tap("PushButton_Map4_1_BoxL01");
  EXPECT_TRUE(p.shown("CI_Ans05[1]"));
  EXPECT_TRUE(gm.Hint_Ans05);
  solveFromClues(p, 5, 3.1);
  EXPECT_TRUE(gm.flag_Ans05);
  EXPECT_TRUE(p.hidden("map4_1[14]"));
  EXPECT_TRUE(p.shown("map4_1[5]"));
  p.tap("PushButton_Map4_1_BoxR01");
  EXPECT_TRUE(p.shown("CI_Ans06[1]"));
  solveFromClues(p, 6, 3.1);
  EXPECT_TRUE(gm.flag_Ans06);
  EXPECT_TRUE(p.shown("map4_1[6]"));

  // One switch changes nothing in the room; the second opens the wall.
  p.tap("PushButton_Map4_1_BoxL01", {"map4_1[5]"});
  EXPECT_TRUE(p.shown("CI_map4[5]"));
  p.tap("PushButton_CI_Map4BoxL_SwitchON", {"CI_map4[0]", "CI_map4[5]", "CI_map4[11]"});
  p.wait(0.7);
  EXPECT_TRUE(gm.Map4_1_BoxL_SwitchON);
  EXPECT_TRUE(p.shown("map4_1[10]"));
  p.tap("PushButton_Close_Map1CI", {"CI_map4[0]"});
  p.tap("PushButton_Map4_1_BoxR01", {"map4_1[6]"});
  EXPECT_TRUE(p.shown("CI_map4[6]"));
  EXPECT_TRUE(p.shown("CI_map4[10]")) << "variant B of the key lies in the right box";

  // The king's key B: the only key within reach, and the one that will open
  // room 12's box; its variant A waits in the great hall.
  p.tap("PushButton_CI_Item05BGat", {"CI_map4[0]", "CI_map4[6]", "CI_map4[10]"});
  p.wait(0.3);
  EXPECT_TRUE(gm.flag_Item05B);
  EXPECT_TRUE(gm.Map4_1_BoxL_Item05BGet);
  EXPECT_TRUE(p.hidden("CI_map4[10]"));
  EXPECT_TRUE(p.shown("CI_Items[25]"));
  EXPECT_EQ(p.saved()["flag_Item05B"], true);
  closeItemCloseUp(p);
  p.tap("PushButton_CI_Map4BoxR_SwitchON", {"CI_map4[0]", "CI_map4[6]", "CI_map4[13]"});
  p.wait(3.0);
  EXPECT_TRUE(gm.Map4_1_BoxR_SwitchON);
  EXPECT_TRUE(p.hidden("map4_1[10]"));
  EXPECT_TRUE(p.shown("map4_1[4]"));
  EXPECT_TRUE(p.hidden("CI_map4[0]")) << "the wall chain closed the box close-up";

  // The stand behind the wall is empty, so the centre box stays open.
  p.tap("PushButton_Map4_1_Use05_1", {"map4_1[4]"});
  EXPECT_TRUE(p.shown("CI_Use05[10]"));
  EXPECT_TRUE(p.hidden("CI_Use05[13]"));
  EXPECT_TRUE(p.hidden("CI_Use05[15]"));
  p.tap("PushButton_Close_UseCI", {"CI_Use05[0]"});
  p.tap("PushButton_Map4_1_BoxC01", {"map4_1[7]"});
  EXPECT_TRUE(p.shown("CI_map4[15]"));
  p.tap("PushButton_CI_Item10AGat", {"CI_map4[0]", "CI_map4[7]", "CI_map4[15]"});
  p.wait(0.3);
  EXPECT_TRUE(gm.flag_Item10A);
  EXPECT_TRUE(p.shown("CI_Items[20]"));
  closeItemCloseUp(p);
  p.tap("PushButton_Close_Map1CI", {"CI_map4[0]"});

  // Medal 9 on the top wall.
  p.tap("PushButton_Map4_1_WallTop");
  EXPECT_TRUE(p.shown("CI_map4[8]"));
  p.tap("PushButton_Collect09_Get01", {"CI_map4[0]", "CI_map4[1]", "CI_map4[8]"});
  p.wait(0.3);
  EXPECT_EQ(p.saved()["flag_Collect09"], true);
  p.tap("PushButton_Close_CI_Gallery", {"CI_Gallery01[0]"});
  p.tap("PushButton_Close_Map1CI", {"CI_map4[0]"});
}

void upFromTheSwitchRoom(Player& p) {
  GameManager& gm = p.gm();
  ASSERT_EQ(gm.MapNo, 14);
  p.move("Up");
  ASSERT_EQ(gm.MapNo, 5) << "up from the switch room always leads to view 5";
  EXPECT_TRUE(p.shown("MoveButton[4]"));
  p.move("Up");
  ASSERT_EQ(gm.MapNo, 1);
}

void solveTheGateRooms(Player& p) {
  GameManager& gm = p.gm();
  ASSERT_NO_FATAL_FAILURE(upFromTheSwitchRoom(p));

  for (int r = 1; r <= 4; ++r) {
    SCOPED_TRACE("gate room " + std::to_string(8 + r));
    if (r > 1) p.move("Right");
    ASSERT_EQ(gm.MapNo, r);
    EXPECT_TRUE(p.shown("MoveButton[3]"));
    p.move("Up");
    ASSERT_EQ(gm.MapNo, 8 + r);
    const std::string room = "Map3_" + std::to_string(r), group = "map3_" + std::to_string(r);
    const std::string item = two(5 + r), lock = std::to_string(10 + r);
    EXPECT_TRUE(p.shown(slot(group, 19))) << "variant A lies behind the centre wall";

    // The code lock opens the centre wall and brings out the box stand.
    p.tap("PushButton_" + room + "_Ans" + lock);
    EXPECT_TRUE(p.shown(slot("CI_Ans" + lock, 1)));
    if (r == 3) {
      // The nine switches: the lamps ask for 9 on with 1 to 8 off. Switch
      // 1 on keeps it shut.
      const std::vector<bool> lamps = readSwitches();
      EXPECT_EQ(lamps, std::vector<bool>({false, false, false, false, false, false, false, false, true}));
      const std::string frame = "CI_Ans13[0]", view = "CI_Ans13[1]";
      p.tap("PushButton_Ans13_Button1_0", {frame, view, "Ans13button_0[0]"});
      p.tap("PushButton_Ans13_Button9_0", {frame, view, "Ans13button_0[8]"});
      p.tap("PushButton_Ans13_Button9_2", {frame, view, "Ans13button_0[28]"});
      p.wait(1.0);
      EXPECT_FALSE(gm.flag_Ans13);
      p.tap("PushButton_Ans13_Button1_1", {frame, view, "Ans13button_0[10]"});
      p.wait(4.5);
    } else {
      solveFromClues(p, 10 + r, 4.4);
    }
    EXPECT_TRUE(flag(p, "flag_Ans" + lock));
    EXPECT_TRUE(flag(p, room + "_WallC_Open"));
    EXPECT_TRUE(flag(p, room + "_Use" + item + "BoxStandON"));
    EXPECT_TRUE(p.hidden(slot(group, 11)));
    EXPECT_TRUE(p.shown(slot(group, 16)));

    const int wallView = 3 + 10 * (r - 1), wallButton = wallView + 1;
    const std::string wallC = "PushButton_" + room + "_WallC_Item" + item + "A";
    const std::string wallSocket = "PushButton_CI_" + room + "WallC";
    if (r < 4) {
      // Variant B lies loose; swapping it at the centre wall gives variant A.
      EXPECT_TRUE(p.shown(slot(group, 4)));
      p.tap("PushButton_" + room + "C_Item" + item + "BGet", {slot(group, 4)});
      p.wait(0.3);
      EXPECT_TRUE(flag(p, "flag_Item" + item + "B"));
      EXPECT_TRUE(p.hidden(slot(group, 4)));
      closeItemCloseUp(p);
      p.tap(wallC);
      p.tap(wallSocket, {"CI_map3[0]", slot("CI_map3", wallView), slot("CI_map3", wallButton)});
      p.wait(1.1);
      EXPECT_TRUE(flag(p, "flag_Item" + item + "A"));
      EXPECT_FALSE(flag(p, "flag_Item" + item + "B"));
      EXPECT_TRUE(flag(p, room + "WallC_Item" + item + "B_ON"));
      EXPECT_FALSE(flag(p, room + "_Item" + item + "AGet")) << "a swap is not a first taking";
      EXPECT_TRUE(p.shown(slot(group, 20)));
      closeItemCloseUp(p);
      p.tap("PushButton_Close_Map1CI", {"CI_map3[0]"});
    }
    if (r == 1) {
      // The box stand: variant A in opens the inner gate; taking it back
      // leaves the gate open.
      p.tap("PushButton_Map3_1Box_Use06_1", {"map3_1[16]"});
      p.tap("PushButton_CI_Use06_1", {"CI_Use06[0]", "CI_Use06[1]", "CI_Use06[4]"});
      p.wait(4.0);
      EXPECT_TRUE(gm.Map3_1_Use06Gate_Open);
      EXPECT_TRUE(gm.flag_Use06_1A);
      EXPECT_TRUE(p.hidden("map3_1[14]"));
      EXPECT_TRUE(p.hidden("map3_1[10]"));
      EXPECT_TRUE(p.shown("map3_1[6]"));
      EXPECT_TRUE(p.shown("MoveButton[0]"));
      p.tap("PushButton_Map3_1Box_Use06_1", {"map3_1[16]"});
      p.tap("PushButton_CI_Use06_1", {"CI_Use06[0]", "CI_Use06[1]", "CI_Use06[4]"});
      p.wait(1.1);
      EXPECT_TRUE(gm.flag_Item06A);
      EXPECT_FALSE(gm.flag_Use06_1A);
      EXPECT_TRUE(gm.Map3_1_Use06Gate_Open);
      closeItemCloseUp(p);
      p.tap("PushButton_Close_UseCI", {"CI_Use06[0]"});
    }
    if (r == 4) {
      // Room 12 keeps its loose B (holding both variants of 09 would leave its
      // sockets without an answer). Variant A taken out for the first time
      // lets the box open at the next removal of the key.
      p.tap(wallC);
      p.tap(wallSocket, {"CI_map3[0]", slot("CI_map3", wallView), slot("CI_map3", wallButton)});
      p.wait(1.1);
      EXPECT_TRUE(gm.flag_Item09A);
      EXPECT_TRUE(gm.Map3_4_Item09AGet);
      closeItemCloseUp(p);
      p.tap("PushButton_Close_Map1CI", {"CI_map3[0]"});
      EXPECT_TRUE(p.hidden("MoveButton[3]"));

      // The key B in closes the centre wall again, the key out reopens it and
      // the box: the way up to the great hall, where the key A waits.
      p.tap("PushButton_Map3_4_WallTop");
      EXPECT_TRUE(p.shown("CI_Use05[91]"));
      p.tap("PushButton_CI_Use05_9", {"CI_Use05[0]", "CI_Use05[90]", "CI_Use05[91]"});
      p.wait(3.0);
      EXPECT_TRUE(gm.flag_Use05_9B);
      EXPECT_FALSE(gm.flag_Item05B);
      EXPECT_FALSE(gm.Map3_4_WallC_Open);
      EXPECT_TRUE(p.shown("map3_4[22]"));
      EXPECT_TRUE(p.shown("MoveButton[0]"));
      p.tap("PushButton_Map3_4_WallTop");
      EXPECT_TRUE(p.shown("CI_Use05[93]"));
      p.tap("PushButton_CI_Use05_9", {"CI_Use05[0]", "CI_Use05[90]", "CI_Use05[91]"});
      p.wait(4.0);
      EXPECT_TRUE(gm.flag_Item05B);
      EXPECT_FALSE(gm.flag_Use05_9B);
      EXPECT_TRUE(gm.Map3_4_WallC_Open);
      EXPECT_TRUE(gm.Map3_4_BoxGateOpen);
      EXPECT_TRUE(p.shown("map3_4[7]"));
      EXPECT_TRUE(p.shown("MoveButton[3]")) << "the open box is the way up";
      p.move("Up");
      ASSERT_EQ(gm.MapNo, 15);
      EXPECT_TRUE(gm.inMap5_1);
    } else {
      p.move("Down");
      ASSERT_EQ(gm.MapNo, r);
    }
  }
}

void openTheExit(Player& p) {
  GameManager& gm = p.gm();
  ASSERT_EQ(gm.MapNo, 15);
  EXPECT_TRUE(p.hidden("MoveButton[3]"));
  EXPECT_TRUE(p.shown("map5_1[16]")) << "the exit gate is shut";
  EXPECT_TRUE(p.shown("map5_1[19]"));
  const int offerings[] = {1, 2, 3, 4, 6, 7, 8, 9};

  // The king's own key lies in the hall's key socket. With the key B in hand
  // the press is a swap: B goes in, A comes out, and no chain runs.
  EXPECT_TRUE(p.shown("map5_1[35]"));
  p.tap("PushButton_Map5_1_Use05_10");
  EXPECT_TRUE(p.shown("CI_Use05[100]"));
  EXPECT_TRUE(p.shown("CI_Use05[102]"));
  size_t m = p.mark();
  p.tap("PushButton_CI_Use05_10", {"CI_Use05[0]", "CI_Use05[100]", "CI_Use05[101]"});
  p.wait(1.1);
  EXPECT_TRUE(gm.flag_Item05A);
  EXPECT_FALSE(gm.flag_Item05B);
  EXPECT_TRUE(gm.flag_Use05_10B);
  EXPECT_FALSE(gm.flag_Use05_10A);
  EXPECT_TRUE(p.shown("map5_1[45]"));
  EXPECT_TRUE(p.hidden("map5_1[35]"));
  EXPECT_TRUE(p.shown("CI_Items[15]"));
  EXPECT_TRUE(p.since(m, "run Map5_1C_ExitGate").empty());
  EXPECT_EQ(p.saved()["flag_Item05A"], true);
  closeItemCloseUp(p);
  p.tap("PushButton_Close_UseCI", {"CI_Use05[0]"});

  // Every offering socket takes its item; the eighth opens the big wall.
  for (int n : offerings) {
    p.tap("PushButton_Map5_1_Use" + two(n) + "_2", {slot("map5_1", n)});
    p.wait(0.6);
    EXPECT_TRUE(flag(p, "flag_Use" + two(n) + "_2A")) << n;
    EXPECT_TRUE(p.shown(slot("map5_1", 30 + n)));
  }
  EXPECT_TRUE(gm.Map5_1_BigWall_Open);
  EXPECT_TRUE(p.hidden("MoveButton[0]")) << "the wall is moving";
  p.wait(4.7);
  EXPECT_TRUE(p.shown("MoveButton[0]"));
  EXPECT_TRUE(p.shown("map5_1[10]"));
  EXPECT_TRUE(p.shown("map5_1[11]"));
  EXPECT_TRUE(p.hidden("map5_1[12]")) << "no exit socket before lock 15";

  // Lock 15 behind the wall uncovers the exit socket.
  p.tap("PushButton_Map5_1_Ans15");
  EXPECT_TRUE(p.shown("CI_Ans15[1]"));
  solveFromClues(p, 15, 2.2);
  EXPECT_TRUE(gm.flag_Ans15);
  EXPECT_TRUE(p.shown("map5_1[12]"));

  // Item 10 A into the exit socket opens the exit gate 6.5 s later.
  p.tap("PushButton_Map5_1_Use10_2", {"map5_1[12]"});
  p.wait(6.8);
  EXPECT_TRUE(gm.flag_Use10_2A);
  EXPECT_TRUE(gm.Map5_1_ExitWall_Open);
  EXPECT_TRUE(gm.Map5_1_ShakeStart);
  EXPECT_TRUE(p.shown("map5_1[15]"));
  EXPECT_TRUE(p.hidden("map5_1[16]"));
  EXPECT_TRUE(p.shown("MoveButton[3]"));
  EXPECT_TRUE(p.hidden("map5_1[12]")) << "the exit socket's button stays hidden until the hall is drawn again";

  // Everything back into the player's hands: the exit socket's button
  // returns when the hall is drawn again; taking item 10 leaves the gate open.
  p.move("Down");
  ASSERT_EQ(gm.MapNo, 12);
  p.move("Up");
  ASSERT_EQ(gm.MapNo, 15);
  EXPECT_TRUE(p.shown("map5_1[12]"));
  EXPECT_TRUE(p.shown("MoveButton[3]"));
  p.tap("PushButton_Map5_1_Use10_2", {"map5_1[12]"});
  p.wait(0.6);
  EXPECT_TRUE(gm.flag_Item10A);
  EXPECT_TRUE(gm.Map5_1_ExitWall_Open);
  closeItemCloseUp(p);

  // The first offering taken back closes the big wall (and hides the way
  // out until the hall is drawn again); the rest follow once it has closed.
  bool first = true;
  for (int n : offerings) {
    p.tap("PushButton_Map5_1_Use" + two(n) + "_2", {slot("map5_1", n)});
    p.wait(first ? 5.3 : 0.6);
    if (first) {
      EXPECT_FALSE(gm.Map5_1_BigWall_Open);
      EXPECT_TRUE(p.hidden("MoveButton[3]"));
      EXPECT_TRUE(p.shown("MoveButton[0]"));
    }
    first = false;
    EXPECT_TRUE(flag(p, "flag_Item" + two(n) + "A")) << n;
    EXPECT_TRUE(p.shown(slot("CI_Items", 10 + n)));
    closeItemCloseUp(p);
  }
  for (int n = 1; n <= 10; ++n) EXPECT_TRUE(flag(p, "flag_Item" + two(n) + "A")) << n;
  p.move("Down");
  p.move("Up");
  ASSERT_EQ(gm.MapNo, 15);
  EXPECT_TRUE(p.shown("MoveButton[3]"));
  EXPECT_TRUE(p.shown("map5_1[15]"));
}

void playThrough(Player& p, Phase last) {
  static constexpr Phase kRoute[] = {startNewGame,        fillTheEyes,       openTheFirstFloor,
                                     solveTheLowerFloors, solveTheGateRooms, openTheExit};
  for (Phase phase : kRoute) {
    ASSERT_NO_FATAL_FAILURE(phase(p));
    if (phase == last) return;
  }
  FAIL() << "the phase asked for is not on the way through";
}

void leaveTheHall(Player& p) {
  p.tap("PushButton_MapMove_Up", {"MoveButton[0]", "MoveButton[3]"});
  p.tap("PushButton_ExitCheck_Yes", {"CI_exitCheck[0]"});
}

void closeTheResult(Player& p) {
  p.tap("PushButton_Close_Result", {"map8_1[10]"});
  p.wait(2.6);
}

void continueToTheTitle(Player& p) {
  p.tap("PushButton_Continue");
  p.wait(3.6);
}

void escapeToTheEnding(Player& p) {
  leaveTheHall(p);
  p.wait(27.5);
  closeTheResult(p);
}

}  // namespace kk::walk
