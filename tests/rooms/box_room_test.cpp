// The box room: eyes that follow the first-floor centre walls, the doors
// that open only with all four eyes open, and the box raising and lowering.
#include <gtest/gtest.h>

#include "room_bench.h"

namespace kk::test {
namespace {

using BoxRoom = RoomBench;

const char* const kWalls[] = {"Map1_1WallC_Open", "Map1_2WallC_Open", "Map1_3WallC_Open", "Map1_4WallC_Open"};
const char* const kEyes[] = {"Map2BoxEye01_Open", "Map2BoxEye02_Open", "Map2BoxEye03_Open", "Map2BoxEye04_Open"};

TEST_F(BoxRoom, EyeCheckFollowsEachCentreWall) {
  const bool patterns[][4] = {{true, true, true, true}, {false, false, false, false}, {true, false, true, false},
                              {false, true, true, true}};
  for (const auto& p : patterns) {
    Steps want;
    for (int k = 0; k < 4; ++k) {
      flag(kWalls[k]) = p[k];
      flag(kEyes[k]) = !p[k];  // the check must overwrite stale eye flags both ways
      want.push_back((p[k] ? "hide " : "show ") + at("map2_1", 3 + k));
    }
    EXPECT_EQ(callSteps("Map2_BoxEyeCheck"), want);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(flag(kEyes[k]), p[k]) << kEyes[k];
  }
}

// The descent as the room display runs it: eye check 0.1 s after the move,
// door test 0.5 s after the room is drawn at 0.5 s.
class BoxRoomDescent : public RoomBench {
 protected:
  void descend() {
    gm().schedule("Map2_BoxEyeCheck", 0.1);
    gm().schedule(flag("Map2_BoxDoor_Open") ? "Map2_BoxDoor_Open01" : "Map2_BoxDoor_Close01", 1.0);
  }
};

TEST_F(BoxRoomDescent, DoorsOpenOnlyOnceAllFourWallsAreOpen) {
  set({kWalls[0], kWalls[1], kWalls[2]}, true);
  set({kWalls[3], "Map2_BoxDoor_Open"}, false);
  size_t m = g.mark();
  descend();
  g.wait(4);
  EXPECT_FALSE(flag("Map2_BoxDoor_Open"));
  EXPECT_TRUE(since(m, "clip ").empty());
  EXPECT_TRUE(since(m, "show map2_1[7]").empty());

  flag(kWalls[3]) = true;  // the fourth wall opens upstairs; come down again
  m = g.mark();
  const std::string t0 = Host::formatTime(g.host().nowMs());
  descend();
  g.wait(4);
  // From t0 = 4 s: check at 4.1, doors at 5.0, socket button at 7.1.
  EXPECT_EQ(since(m, "clip "), (Steps{"5.000 clip map2_BoxDoorR_Open", "5.000 clip map2_BoxDoorL_Open"}));
  EXPECT_TRUE(g.has("5.000 sound SE_BG[3]"));
  EXPECT_TRUE(g.has("5.000 schedule Map2_Use10_1_ON_01 2.1"));
  EXPECT_EQ(since(m, "show map2_1[7]"), (Steps{"7.100 show map2_1[7]"}));
  EXPECT_EQ(since(m, "hide map2_1[10]"), (Steps{"7.100 hide map2_1[10]"}));
  EXPECT_TRUE(flag("Map2_BoxDoor_Open"));
}

// Doors close when any wall upstairs has closed, even with item 10 in the
// socket; the box is not lowered by the doors.
TEST_F(BoxRoomDescent, DoorsCloseWhenAnyWallClosesButTheBoxStaysUp) {
  for (int closed = 0; closed < 4; ++closed) {
    SCOPED_TRACE(kWalls[closed]);
    for (auto* w : kWalls) flag(w) = true;
    set({kEyes[0], kEyes[1], kEyes[2], kEyes[3], "Map2_BoxDoor_Open", "flag_Use10_1A"}, true);
    flag(kWalls[closed]) = false;
    g.call("Map2_BoxEyeCheck");
    EXPECT_EQ(callSteps("Map2_BoxDoor_Open01"),
              (Steps{"hide map2_1[7]", "show map2_1[10]", "clip map2_BoxDoorR_Open Map2_BoxDoor_Close",
                     "clip map2_BoxDoorL_Open Map2_BoxDoor_Close", "sound SE_BG[3]"}));
    EXPECT_FALSE(flag("Map2_BoxDoor_Open"));
    EXPECT_TRUE(flag("flag_Use10_1A"));
  }
}

// Each door step tests the eyes again and acts only on a change.
TEST_F(BoxRoom, DoorStepsDoNothingWithoutAChange) {
  for (auto* e : kEyes) flag(e) = true;
  flag("Map2_BoxDoor_Open") = true;
  EXPECT_TRUE(callSteps("Map2_BoxDoor_Open01").empty());
  EXPECT_TRUE(flag("Map2_BoxDoor_Open"));
  flag(kEyes[2]) = false;
  flag("Map2_BoxDoor_Open") = false;
  EXPECT_TRUE(callSteps("Map2_BoxDoor_Close01").empty());
  EXPECT_FALSE(flag("Map2_BoxDoor_Open"));
}

// Coming up from the switch room runs no eye check: the door test uses the
// eye flags of the last descent even if a wall has changed since.
TEST_F(BoxRoom, DoorTestUsesTheEyeFlagsNotTheWalls) {
  for (auto* e : kEyes) flag(e) = true;
  for (auto* w : kWalls) flag(w) = false;
  flag("Map2_BoxDoor_Open") = false;
  g.call("Map2_BoxDoor_Close01");
  EXPECT_TRUE(flag("Map2_BoxDoor_Open"));
}

TEST_F(BoxRoom, RaisingHidesAllMovementUntilTheBoxIsUp) {
  const size_t m = g.mark();
  g.call("Map2_BoxOpen_01");
  g.wait(5);
  expectGolden(since(m), "rooms/box_room_raising");
}

// Lowering only takes the way down away; the player may walk off meanwhile.
TEST_F(BoxRoom, LoweringLeavesOtherMovementAlone) {
  const size_t m = g.mark();
  g.call("Map2_BoxClose_01");
  g.wait(5);
  EXPECT_EQ(since(m), (Steps{"0.000 run Map2_BoxClose_01", "0.000 clip map2_Box_Move Map2_Box_Close",
                             "0.000 sound SE_BG[0]", "0.000 hide MoveButton[4]", "0.000 hide MoveButton[12]",
                             "0.000 schedule Map2_BoxClose_02 4.5", "4.500 run Map2_BoxClose_02",
                             "4.500 sound SE_BG[2]"}));
}

}  // namespace
}  // namespace kk::test
