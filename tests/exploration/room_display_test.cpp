// The room display: the common frame, the movement controls of every room,
// the up controls of the first floor, the rooms' looks from their flags,
// and the escape screens.
#include <gtest/gtest.h>

#include "explore_bench.h"

namespace kk::test {
namespace {

using RoomDisplay = ExploreBench;

Steps controlsOf(const Steps& steps) { return only(steps, {"show MoveButton", "hide MoveButton"}); }

struct ControlsCase {
  int32_t room;
  Steps controls;
};

// Every room with all flags clear: which controls it shows, in order.
const ControlsCase kControls[] = {
    {1, {"show MoveButton[0]", "show MoveButton[1]", "show MoveButton[2]", "hide MoveButton[3]",
         "hide MoveButton[11]", "show MoveButton[4]"}},
    {4, {"show MoveButton[0]", "show MoveButton[1]", "show MoveButton[2]", "hide MoveButton[3]",
         "hide MoveButton[11]", "show MoveButton[4]"}},
    {6, {"show MoveButton[0]", "hide MoveButton[1]", "hide MoveButton[2]", "show MoveButton[3]",
         "hide MoveButton[11]", "hide MoveButton[4]", "hide MoveButton[12]"}},
    {9, {"show MoveButton[0]", "hide MoveButton[1]", "hide MoveButton[2]", "hide MoveButton[3]",
         "hide MoveButton[11]", "show MoveButton[4]"}},
    {11, {"show MoveButton[0]", "hide MoveButton[1]", "hide MoveButton[2]", "hide MoveButton[3]",
          "hide MoveButton[11]", "show MoveButton[4]"}},
    {12, {"show MoveButton[0]", "hide MoveButton[1]", "hide MoveButton[2]", "hide MoveButton[3]",
          "hide MoveButton[11]", "show MoveButton[4]"}},
    {14, {"show MoveButton[0]", "hide MoveButton[1]", "hide MoveButton[2]", "show MoveButton[3]",
          "hide MoveButton[11]", "hide MoveButton[4]"}},
    {15, {"show MoveButton[0]", "hide MoveButton[1]", "hide MoveButton[2]", "hide MoveButton[3]",
          "show MoveButton[4]"}},
};

TEST_F(RoomDisplay, MovementControlsOfEveryRoom) {
  begin();
  for (const ControlsCase& c : kControls) {
    SCOPED_TRACE("room " + std::to_string(c.room));
    EXPECT_EQ(controlsOf(draw(c.room)), c.controls);
  }
}

// Where the room panel goes for every room, and the room flag it sets.
TEST_F(RoomDisplay, PanelPositionAndRoomFlagOfEveryRoom) {
  begin();
  struct PanelCase {
    int32_t room;
    const char* panel;
    const char* flag;
  };
  const PanelCase cases[] = {
      {1, "panel 0 0 0", "inMap1_1"},          {2, "panel -1500 0 0", "inMap1_2"},
      {3, "panel -3000 0 0", "inMap1_3"},      {4, "panel -4500 0 0", "inMap1_4"},
      {5, "panel 0 2000 0", "inMap2_1"},       {6, "panel -1500 2000 0", "inMap2_2"},
      {7, "panel -3000 2000 0", "inMap2_3"},   {8, "panel -4500 2000 0", "inMap2_4"},
      {9, "panel 0 -2000 0", "inMap3_1"},      {10, "panel -1500 -2000 0", "inMap3_2"},
      {11, "panel -3000 -2000 0", "inMap3_3"}, {12, "panel -4500 -2000 0", "inMap3_4"},
      {14, "panel 0 4000 0", "inMap4_1"},      {15, "panel 0 -4000 0", "inMap5_1"},
      {16, "panel -3000 -4000 0", "inMap6_1"}, {17, "panel -6000 -4000 0", "inMap7_1"},
      {18, "panel 3000 -4000 0", "inMap8_1"},
  };
  for (const PanelCase& c : cases) {
    SCOPED_TRACE(c.room);
    const Steps s = draw(c.room);
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s.front(), c.panel);
    for (std::string_view n : GameManager::sceneFlagNames())
      if (n.starts_with("inMap")) {
        EXPECT_EQ(flag(n), n == c.flag) << n;
      }
  }
}

// The ways on that the room's flags open: the risen box below, room 12's
// open box, the great hall's open exit wall.
TEST_F(RoomDisplay, WaysOnOpenWithTheirFlags) {
  begin([](GameManager& gm) {
    gm.flag_Use10_1B = true;
    gm.Map3_4_BoxGateOpen = true;
    gm.Map5_1_ExitWall_Open = true;
  });
  const Steps box = draw(7);
  EXPECT_EQ(controlsOf(box), (Steps{"show MoveButton[0]", "hide MoveButton[1]", "hide MoveButton[2]",
                                    "show MoveButton[3]", "hide MoveButton[11]", "show MoveButton[4]",
                                    "show MoveButton[12]"}));
  EXPECT_EQ(only(box, {"clip map2_Box_Move"}), Steps{"clip map2_Box_Move Map2_Box_OpenStop"});
  EXPECT_EQ(controlsOf(draw(12))[3], "show MoveButton[3]");
  const Steps hall = draw(15);
  EXPECT_EQ(controlsOf(hall)[3], "show MoveButton[3]");
  EXPECT_EQ(only(hall, {"show map5_1[1", "hide map5_1[1"}),
            (Steps{"hide map5_1[16]", "show map5_1[15]", "hide map5_1[10]", "hide map5_1[11]", "hide map5_1[12]",
                   "hide map5_1[13]", "hide map5_1[14]", "show map5_1[19]"}));

  gm().flag_Use10_1B = false;
  EXPECT_EQ(only(draw(5), {"clip map2_Box_Move"}), Steps{"clip map2_Box_Move Map2_Box_Stop"});
}

// The up control of a first-floor room needs all three of its gate lock,
// centre wall and centre gate, in every room; each is tried missing.
TEST_F(RoomDisplay, FirstFloorUpNeedsGateLockCentreWallAndGate) {
  begin();
  struct Room {
    int32_t no;
    const char* lock;
    const char* wall;
    const char* gate;
  };
  const Room rooms[] = {{1, "flag_Ans07", "Map1_1WallC_Open", "Map1_1C_GateOpen"},
                        {2, "flag_Ans08", "Map1_2WallC_Open", "Map1_2C_GateOpen"},
                        {3, "flag_Ans09", "Map1_3WallC_Open", "Map1_3C_GateOpen"},
                        {4, "flag_Ans10", "Map1_4WallC_Open", "Map1_4C_GateOpen"}};
  for (const Room& r : rooms) {
    for (int mask = 0; mask < 8; ++mask) {
      SCOPED_TRACE("room " + std::to_string(r.no) + " mask " + std::to_string(mask));
      flag(r.lock) = mask & 1;
      flag(r.wall) = mask & 2;
      flag(r.gate) = mask & 4;
      const Steps c = controlsOf(draw(r.no));
      const Steps up = mask == 7 ? Steps{"show MoveButton[3]", "show MoveButton[11]"}
                                 : Steps{"hide MoveButton[3]", "hide MoveButton[11]"};
      EXPECT_EQ(Steps(c.begin() + 3, c.begin() + 5), up);
    }
    flag(r.lock) = flag(r.wall) = flag(r.gate) = false;
  }
}

// Another room's lock must not open this room's way up.
TEST_F(RoomDisplay, FirstFloorUpReadsOnlyItsOwnRoomsFlags) {
  begin([](GameManager& gm) {
    gm.flag_Ans07 = gm.Map1_1WallC_Open = gm.Map1_1C_GateOpen = true;
  });
  EXPECT_EQ(controlsOf(draw(1))[3], "show MoveButton[3]");
  for (int32_t room : {2, 3, 4}) EXPECT_EQ(controlsOf(draw(room))[3], "hide MoveButton[3]") << room;
}

// Free movement shows every direction after the room's own choice, even
// where the room would hide one.
TEST_F(RoomDisplay, FreeMovementShowsEveryDirection) {
  begin([](GameManager& gm) { gm.Debug_FreeMoveON = true; });
  EXPECT_EQ(controlsOf(draw(12)),
            (Steps{"show MoveButton[0]", "hide MoveButton[1]", "hide MoveButton[2]", "hide MoveButton[3]",
                   "hide MoveButton[11]", "show MoveButton[4]", "show MoveButton[1]", "show MoveButton[2]",
                   "show MoveButton[3]", "show MoveButton[4]"}));
}

// The whole drawing of room 1 and of room 4 (with their twin groups), in
// order, for one set of flags.
TEST_F(RoomDisplay, FirstFloorRoomsDrawnLineForLine) {
  begin([](GameManager& gm) {
    gm.flag_Ans01 = true;
    gm.flag_Use01_1B = true;
    gm.Map1_1L_Item01A_ON = true;
    gm.Map1_1WallL_Open = true;
    gm.Map1_4WallC_Open = true;
    gm.Map1_4WallR_Open = true;
  });
  expectGolden(draw(1), "exploration/room1_drawn");
  EXPECT_TRUE(gm().inMap1_1);
  // Room 4 never touches [6]; its lock slots stay as they are while lock 04
  // is closed.
  expectGolden(draw(4), "exploration/room4_drawn");
}

TEST_F(RoomDisplay, BoxRoomViewsShareOneGroupAndLetTheBoxRoomSettleTheDoors) {
  begin([](GameManager& gm) { gm.flag_Use10_1A = true; });
  for (int32_t view : {5, 6, 7, 8}) {
    SCOPED_TRACE(view);
    const Steps s = draw(view);
    EXPECT_EQ(s.front(), "panel " + std::to_string(-1500 * (view - 5)) + " 2000 0");
    EXPECT_TRUE(only(s, {"schedule BGMCtrl", "clip MapMove02"}).empty());  // the box room keeps the music
    EXPECT_EQ(only(s, {"show map2_1", "hide map2_1", "schedule Map2_BoxDoor"}),
              (Steps{"show map2_1[8]", "hide map2_1[9]", "schedule Map2_BoxDoor_Close01 0.5"}));
  }
  flag("Map2_BoxDoor_Open") = true;
  EXPECT_EQ(only(draw(6), {"schedule Map2_BoxDoor"}), Steps{"schedule Map2_BoxDoor_Open01 0.5"});
}

// Gate rooms: a wall gate open with the inner gate closed, in every gate
// room, and room 12's box in both states.
TEST_F(RoomDisplay, GateRoomWithOnlyItsWallGateOpen) {
  begin([](GameManager& gm) {
    gm.Map3_1_WallC_Open = gm.Map3_2_WallC_Open = gm.Map3_3_WallC_Open = gm.Map3_4_WallC_Open = true;
  });
  for (int32_t room : {9, 10, 11, 12}) {
    SCOPED_TRACE(room);
    const std::string g = "map3_" + std::to_string(room - 8);
    const Steps s = draw(room);
    auto it = std::find(s.begin(), s.end(), "show MoveButton[4]");
    ASSERT_NE(it, s.end());
    Steps want = {"hide " + at(g, 11), "hide " + at(g, 12), "show " + at(g, 14), "show " + at(g, 15),
                  "hide " + at(g, 6),  "hide " + at(g, 21), "hide " + at(g, 22), "hide " + at(g, 17),
                  "hide " + at(g, 18), "hide " + at(g, 19), "hide " + at(g, 20)};
    if (room == 12)
      for (const char* l : {"show map3_4[23]", "show map3_4[24]", "clip map3_4_BoxT_Move Map3_4_Box_CloseStop",
                            "clip map3_4_BoxF_Move Map3_4_BoxF_CloseStop", "hide map3_4[7]"})
        want.push_back(l);
    EXPECT_EQ(Steps(it + 1, s.end()), want);
  }
}

TEST_F(RoomDisplay, GateRoomFullyOpenWithEverythingInPlace) {
  begin([](GameManager& gm) {
    gm.Map3_4_Use09BoxStandON = gm.Map3_4_WallC_Open = gm.Map3_4_Use09Gate_Open = gm.Map3_4_Item09BGet = true;
    gm.flag_Use05_9B = gm.flag_Use09_1A = gm.Map3_4WallC_Item09B_ON = true;
    gm.Map3_4_BoxGateOpen = true;
  });
  const Steps s = draw(12);
  auto it = std::find(s.begin(), s.end(), "show MoveButton[4]");
  ASSERT_NE(it, s.end());
  expectGolden(Steps(it + 1, s.end()), "exploration/gate_room_12_open");
}

// The switch room: with one switch on the stand is left alone whatever lies
// on it; with both on it shows the key's variant.
TEST_F(RoomDisplay, SwitchRoomStandShowsOnlyWithBothSwitches) {
  begin([](GameManager& gm) {
    gm.flag_Ans05 = true;
    gm.Map4_1_BoxR_SwitchON = true;
    gm.flag_Use05_1B = true;
  });
  const Steps one = draw(14);
  EXPECT_EQ(one.front(), "panel 0 4000 0");
  EXPECT_EQ(only(one, {"clip MapMove02"}), Steps{"clip MapMove02 Stop_Map2_1"});
  auto it = std::find(one.begin(), one.end(), "hide MoveButton[4]");
  ASSERT_NE(it, one.end());
  EXPECT_EQ(Steps(it + 1, one.end()), (Steps{"hide map4_1[14]", "clip map4_BoxC_DoorMove Map4_BoxC_CloseStop",
                                             "hide map4_1[7]", "show map4_1[10]", "hide map4_1[4]"}));
  flag("Map4_1_BoxL_SwitchON") = true;
  flag("flag_Use05_1B") = false;
  const Steps both = draw(14);
  it = std::find(both.begin(), both.end(), "hide MoveButton[4]");
  EXPECT_EQ(Steps(it + 1, both.end()),
            (Steps{"hide map4_1[14]", "clip map4_BoxC_DoorMove Map4_BoxC_OpenStop", "show map4_1[7]",
                   "hide map4_1[10]", "show map4_1[4]", "hide map4_1[16]", "hide map4_1[17]"}));
}

// The great hall: the open big wall with lock 15 solved, the exit frame
// shown whether it shakes or not, and the ten offerings in item order.
TEST_F(RoomDisplay, GreatHallDrawsWallExitAndOfferings) {
  begin([](GameManager& gm) {
    gm.Map5_1_BigWall_Open = gm.flag_Ans15 = gm.Map5_1_ShakeStart = true;
    gm.flag_Use02_2A = gm.flag_Use05_10B = gm.flag_Use10_2A = gm.flag_Use10_2B = true;
  });
  const Steps s = draw(15);
  EXPECT_EQ(s.front(), "panel 0 -4000 0");
  EXPECT_EQ(only(s, {"show map5_1[1", "hide map5_1[1", "show map5_1[52]", "clip map5_1ExitShake"}),
            (Steps{"show map5_1[16]", "hide map5_1[15]", "show map5_1[13]", "show map5_1[14]", "show map5_1[10]",
                   "hide map5_1[11]", "show map5_1[12]", "show map5_1[52]", "show map5_1[19]",
                   "clip map5_1ExitShake"}));
  Steps offerings;
  for (int n = 1; n <= 10; ++n) {
    const bool a = n == 2 || n == 10, b = n == 5 || n == 10;
    if (a) offerings.insert(offerings.end(), {"show " + at("map5_1", 30 + n), "hide " + at("map5_1", 40 + n)});
    if (b) offerings.insert(offerings.end(), {"hide " + at("map5_1", 30 + n), "show " + at("map5_1", 40 + n)});
    if (!a && !b) offerings.insert(offerings.end(), {"hide " + at("map5_1", 30 + n), "hide " + at("map5_1", 40 + n)});
  }
  auto it = std::find(s.begin(), s.end(), "clip map5_1ExitShake");
  EXPECT_EQ(Steps(it + 1, s.end()), offerings);

  flag("Map5_1_ShakeStart") = false;
  EXPECT_EQ(only(draw(15), {"show map5_1[19]", "clip map5_1ExitShake"}), Steps{"show map5_1[19]"});
}

// Drawing is repeatable: a room drawn twice looks the same both times.
TEST_F(RoomDisplay, DrawingTwiceGivesTheSameLooks) {
  begin([](GameManager& gm) {
    gm.flag_Ans02 = gm.Map1_2WallR_Open = gm.flag_Use05_7A = gm.Map3_2_WallC_Open = true;
    gm.Map5_1_BigWall_Open = gm.flag_Use04_2B = true;
  });
  for (int32_t room : {1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 14, 15}) EXPECT_EQ(draw(room), draw(room)) << room;
}

// The room display runs the repair rule: a doubly held item whose A lies in
// a socket is held as B only once the room is drawn.
TEST_F(RoomDisplay, DrawingARoomRepairsDoublyHeldItems) {
  begin([](GameManager& gm) {
    gm.flag_Item07A = gm.flag_Item07B = true;
    gm.flag_Use07_2A = true;
  });
  gm().flag_Item07A = gm().flag_Item07B = true;
  const Steps s = draw(10);
  EXPECT_FALSE(gm().flag_Item07A);
  EXPECT_TRUE(gm().flag_Item07B);
  EXPECT_EQ(only(s, {"schedule UIItemIcon_Update"}), Steps{"schedule UIItemIcon_Update 0.1"});
}

// Each saved flag of a first-floor or gate room reaches its own room: set
// alone, it changes the look its rule names in that room's group, and the
// line is absent while the flag is clear. A row of the room tables that
// names another room's flag fails here.
TEST_F(RoomDisplay, EachRoomFlagReachesItsOwnRoom) {
  begin();
  struct FlagLook {
    std::string flag;
    std::string line;  // "show 5" or "hide 11": the look in the room's group
  };
  auto expand = [](const std::string& look, const std::string& g) {
    return look.substr(0, 5) + at(g, std::stoi(look.substr(5)));
  };
  for (int k = 1; k <= 4; ++k) {
    const std::string r = "Map1_" + std::to_string(k), item = "0" + std::to_string(k);
    const std::vector<FlagLook> looks = {
        {"flag_Ans0" + std::to_string(k), "show 2"},  {"flag_Use" + item + "_1A", "show 20"},
        {"flag_Use" + item + "_1B", "show 21"},       {r + "L_Item" + item + "A_ON", "show 22"},
        {r + "L_Item" + item + "B_ON", "show 23"},    {r + "WallC_Open", "hide 7"},
        {r + "C_GateOpen", "hide 10"},                {r + "WallL_Open", "hide 15"},
        {r + "WallR_Open", "show 5"},
    };
    const std::string g = "map1_" + std::to_string(k);
    for (const FlagLook& l : looks) {
      SCOPED_TRACE(l.flag);
      const std::string line = expand(l.line, g);
      const Steps before = draw(k);
      EXPECT_EQ(std::count(before.begin(), before.end(), line), 0);
      flag(l.flag) = true;
      const Steps s = draw(k);
      EXPECT_NE(std::find(s.begin(), s.end(), line), s.end()) << line;
      flag(l.flag) = false;
    }
  }
  for (int k = 1; k <= 4; ++k) {
    const std::string r = "Map3_" + std::to_string(k), item = "0" + std::to_string(k + 5);
    const std::vector<FlagLook> looks = {
        {r + "_Use" + item + "BoxStandON", "show 16"}, {r + "_WallC_Open", "hide 11"},
        {r + "_Use" + item + "Gate_Open", "hide 14"},  {r + "_Item" + item + "BGet", "hide 13"},
        {"flag_Use05_" + std::to_string(k + 5) + "A", "show 21"},
        {"flag_Use05_" + std::to_string(k + 5) + "B", "show 22"},
        {"flag_Use" + item + "_1A", "show 17"},        {"flag_Use" + item + "_1B", "show 18"},
        {r + "WallC_Item" + item + "A_ON", "show 19"}, {r + "WallC_Item" + item + "B_ON", "show 20"},
    };
    const std::string g = "map3_" + std::to_string(k);
    for (const FlagLook& l : looks) {
      SCOPED_TRACE(l.flag);
      const std::string line = expand(l.line, g);
      const Steps before = draw(8 + k);
      EXPECT_EQ(std::count(before.begin(), before.end(), line), 0);
      flag(l.flag) = true;
      const Steps s = draw(8 + k);
      EXPECT_NE(std::find(s.begin(), s.end(), line), s.end()) << line;
      flag(l.flag) = false;
    }
  }
}

TEST_F(RoomDisplay, NumbersWithoutARoomDrawNothing) {
  begin();
  for (int32_t room : {13, 0, -1, 19, 100}) {
    SCOPED_TRACE(room);
    EXPECT_TRUE(draw(room).empty());
  }
}

// The escape screens: no music choice, no repair, no movement controls of
// their own, only their fixed steps.
TEST_F(RoomDisplay, EscapeScreens) {
  begin();
  expectGolden(draw(16), "exploration/escape_screen_16");
  EXPECT_TRUE(gm().inMap6_1);
  expectGolden(draw(17), "exploration/escape_screen_17");
  expectGolden(draw(18), "exploration/result_screen_18");
  EXPECT_TRUE(gm().inMap8_1);
  // Free movement does not reach the escape screens.
  flag("Debug_FreeMoveON") = true;
  EXPECT_TRUE(controlsOf(draw(16)) == Steps{"hide MoveButton[0]"});
}

}  // namespace
}  // namespace kk::test
