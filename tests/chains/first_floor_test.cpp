// The king's-key, eye and gate chains of the four first-floor rooms.
#include <gtest/gtest.h>

#include "chain_bench.h"

namespace kk::chains_test {
namespace {

using Lines = std::vector<std::string>;

// What differs between the rooms, as the tests see it.
struct Room {
  std::string prefix;  // "Map1_1"
  std::string view;    // "map1_1"
  std::string second;  // "map1_1a", or empty
  std::string keySound;
  std::string boxEye;
  std::string lock;
  std::string eyeA;
};

const Room kRooms[] = {
    {"Map1_1", "map1_1", "map1_1a", "SE_BG[0]", "Map2BoxEye01_Open", "flag_Ans07", "flag_Use01_1A"},
    {"Map1_2", "map1_2", "", "SE_BG[1]", "Map2BoxEye02_Open", "flag_Ans08", "flag_Use02_1A"},
    {"Map1_3", "map1_3", "", "SE_BG[0]", "Map2BoxEye03_Open", "flag_Ans09", "flag_Use03_1A"},
    {"Map1_4", "map1_4", "map1_4a", "SE_BG[0]", "Map2BoxEye04_Open", "flag_Ans10", "flag_Use04_1A"},
};

std::string slot(const std::string& group, int s) { return group + "[" + std::to_string(s) + "]"; }
// A step on the second view, which rooms without one leave out.
void onSecond(Lines& l, const Room& r, const std::string& verb, int s) {
  if (!r.second.empty()) l.push_back(verb + " " + slot(r.second, s));
}
// An animation handle of the room: map1_1 + "L_Wall1_Move".
std::string handle(const Room& r, const std::string& suffix) { return r.view + suffix; }
bool& flag(Bench& b, const std::string& name) { return test::flagOf(b.gm(), name); }
bool& roomFlag(Bench& b, const Room& r, const std::string& suffix) { return flag(b, r.prefix + suffix); }

// Key put in for the first time: only the left wall moves, and the controls
// come back 6.7 s after the press with the left-open and right-shut looks.
TEST(FirstFloorLockChain, FirstKeyInOpensOnlyTheLeftWall) {
  for (const Room& r : kRooms) {
    SCOPED_TRACE(r.prefix);
    Bench b;
    b.callAt(1.5, r.prefix + "_KingsKey_Lock01");
    b.waitUntil(8);
    EXPECT_EQ(b.at("1.500"), (Lines{"run " + r.prefix + "_KingsKey_Lock01", "hide MoveButton[0]",
                                    "schedule PushButton_Close_UseCI 0.1",
                                    "schedule " + r.prefix + "_KingsKey_Lock02 0.2"}));
    EXPECT_EQ(b.at("1.600"), concat({"run PushButton_Close_UseCI"}, socketCloseupsClosed()));
    EXPECT_EQ(b.at("1.700"),
              (Lines{"run " + r.prefix + "_KingsKey_Lock02", "sound " + r.keySound, "hide " + slot(r.view, 19),
                     "clip " + handle(r, "L_Wall1_Move") + " Map1L_Wall1_Open",
                     "clip " + handle(r, "L_Wall2_Move") + " Map1L_Wall2_Open",
                     "clip " + handle(r, "L_Wall3_Move") + " Map1L_Wall3_Open",
                     "schedule " + r.prefix + "_KingsKey_Lock03 5"}));
    Lines end = {"run " + r.prefix + "_KingsKey_Lock03", "sound SE_UI[6]", "sound SE_BG[1]",
                 "hide " + slot(r.view, 15)};
    onSecond(end, r, "hide", 15);
    onSecond(end, r, "show", 11);
    onSecond(end, r, "show", 10);
    end.insert(end.end(), {"show " + slot(r.view, 6), "show " + slot(r.view, 4), "show MoveButton[0]"});
    EXPECT_EQ(b.at("6.700"), end);
    EXPECT_TRUE(roomFlag(b, r, "WallL_Open"));
    EXPECT_FALSE(roomFlag(b, r, "WallR_Open") || roomFlag(b, r, "WallC_Open") || roomFlag(b, r, "C_GateOpen"));
  }
}

// Key put in while the way up is open: right wall and gate shut at once and
// the up control goes; the move check at the end takes the second control.
TEST(FirstFloorLockChain, KeyInWhileTheGateIsOpenShutsIt) {
  for (const Room& r : {kRooms[0], kRooms[3]}) {
    SCOPED_TRACE(r.prefix);
    Bench b([&r](GameManager& gm) {
      test::flagOf(gm, r.prefix + "WallR_Open") = true;
      test::flagOf(gm, r.prefix + "WallC_Open") = true;
      test::flagOf(gm, r.prefix + "C_GateOpen") = true;
      test::flagOf(gm, r.lock) = true;
      test::flagOf(gm, r.eyeA) = true;
    });
    b.callAt(1.5, r.prefix + "_KingsKey_Lock01");
    b.waitUntil(8);
    Lines step = {"run " + r.prefix + "_KingsKey_Lock02", "sound " + r.keySound, "hide " + slot(r.view, 19),
                  "clip " + handle(r, "L_Wall1_Move") + " Map1L_Wall1_Open",
                  "clip " + handle(r, "L_Wall2_Move") + " Map1L_Wall2_Open",
                  "clip " + handle(r, "L_Wall3_Move") + " Map1L_Wall3_Open", "show " + slot(r.view, 11),
                  "clip " + handle(r, "R_Wall1_Move") + " Map1R_Wall1_Close",
                  "clip " + handle(r, "R_Wall2_Move") + " Map1R_Wall2_Close",
                  "clip " + handle(r, "R_Wall3_Move") + " Map1R_Wall3_Close", "show " + slot(r.view, 10)};
    // Only room Map1_4 shuts the gate in its second view here.
    if (r.prefix == "Map1_4") step.push_back("show map1_4a[10]");
    step.insert(step.end(), {"sound SE_BG[2]", "hide MoveButton[3]", "schedule " + r.prefix + "_KingsKey_Lock03 5"});
    EXPECT_EQ(b.at("1.700"), step);
    EXPECT_TRUE(b.when("hide MoveButton[11]") == Lines{"6.700"});
    EXPECT_TRUE(roomFlag(b, r, "WallL_Open"));
    EXPECT_FALSE(roomFlag(b, r, "WallR_Open"));
    EXPECT_FALSE(roomFlag(b, r, "C_GateOpen"));
    EXPECT_TRUE(roomFlag(b, r, "WallC_Open"));  // the key leaves the doors as they are
  }
}

// Key out with the code lock unsolved: the walls swap and nothing else moves;
// two steps give the controls back 5 s later, the second with [11].
TEST(FirstFloorOpenChain, KeyOutWithLockUnsolvedSwapsTheWalls) {
  Bench b([](GameManager& gm) { gm.Map1_1WallL_Open = true; });
  b.callAt(1, "Map1_1_KingsKey_Open01");
  b.waitUntil(8);
  EXPECT_EQ(b.at("1.000"), (Lines{"run Map1_1_KingsKey_Open01", "hide MoveButton[0]",
                                  "schedule PushButton_Close_UseCI 0.1", "schedule Map1_1_KingsKey_Open02 0.2"}));
  EXPECT_EQ(b.at("1.200"),
            (Lines{"run Map1_1_KingsKey_Open02", "sound SE_BG[0]", "hide map1_1[6]", "show map1_1[15]",
                   "show map1_1a[15]", "clip map1_1L_Wall1_Move Map1L_Wall1_Close",
                   "clip map1_1L_Wall2_Move Map1L_Wall2_Close", "clip map1_1L_Wall3_Move Map1L_Wall3_Close",
                   "show map1_1[19]", "schedule Map1_1C_Open_MoveON01 5", "hide map1_1[4]",
                   "clip map1_1R_Wall1_Move Map1R_Wall1_Open", "clip map1_1R_Wall2_Move Map1R_Wall2_Open",
                   "clip map1_1R_Wall3_Move Map1R_Wall3_Open", "schedule Map1_1_KingsKey_Open03 5"}));
  EXPECT_EQ(b.at("6.200"), (Lines{"run Map1_1C_Open_MoveON01", "show MoveButton[0]", "show MoveButton[11]",
                                  "run Map1_1_KingsKey_Open03", "sound SE_UI[6]", "sound SE_BG[2]",
                                  "hide map1_1[11]", "hide map1_1a[11]", "show MoveButton[0]", "show map1_1[5]"}));
  EXPECT_FALSE(b.gm().Map1_1WallL_Open);
  EXPECT_TRUE(b.gm().Map1_1WallR_Open);
  EXPECT_FALSE(b.gm().Map1_1WallC_Open || b.gm().Map1_1C_GateOpen || b.gm().Map2BoxEye01_Open);
}

// Key out with the code lock solved and the doors shut: the doors open at
// once and set the box room's eye; the gate follows at the end of the 5 s.
TEST(FirstFloorOpenChain, SolvedLockOpensDoorsThenGate) {
  for (const Room& r : kRooms) {
    SCOPED_TRACE(r.prefix);
    // Left wall shut and right wall open already, so only the doors and
    // the gate move.
    Bench b([&r](GameManager& gm) {
      test::flagOf(gm, r.prefix + "WallR_Open") = true;
      test::flagOf(gm, r.lock) = true;
    });
    b.callAt(1, r.prefix + "_KingsKey_Open01");
    b.waitUntil(3);
    EXPECT_EQ(b.at("1.200"), (Lines{"run " + r.prefix + "_KingsKey_Open02", "sound " + r.keySound,
                                    "show " + slot(r.view, 7), "clip " + r.view + "C_DoorTop_Move",
                                    "clip " + r.view + "C_DoorBottom_Move",
                                    "schedule " + r.prefix + "C_Use05Open01 5"}));
    EXPECT_TRUE(roomFlag(b, r, "WallC_Open"));
    EXPECT_FALSE(roomFlag(b, r, "C_GateOpen"));
    for (const Room& other : kRooms) EXPECT_EQ(flag(b, other.boxEye), &other == &r) << other.boxEye;
    b.waitUntil(7);
    Lines gate = {"run " + r.prefix + "C_Use05Open01", "show MoveButton[3]", "hide " + slot(r.view, 7)};
    onSecond(gate, r, "hide", 7);
    gate.push_back("hide " + slot(r.view, 10));
    onSecond(gate, r, "hide", 10);
    gate.insert(gate.end(), {"sound SE_BG[1]", "show MoveButton[0]"});
    EXPECT_EQ(b.at("6.200"), gate);
    EXPECT_TRUE(roomFlag(b, r, "C_GateOpen"));
  }
}

// With the doors already opened by the eye the gate opens at once, the move
// check offers the way up, and the box room's eye is left alone.
TEST(FirstFloorOpenChain, DoorsAlreadyOpenLetTheGateOpenAtOnce) {
  Bench b([](GameManager& gm) {
    gm.Map1_1WallL_Open = true;
    gm.Map1_1WallR_Open = true;
    gm.Map1_1WallC_Open = true;
    gm.flag_Ans07 = true;
    gm.flag_Use01_1B = true;
  });
  b.callAt(1, "Map1_1_KingsKey_Open01");
  b.waitUntil(7);
  const Lines step = b.at("1.200");
  const Lines tail(step.end() - 8, step.end());
  EXPECT_EQ(tail, (Lines{"show MoveButton[3]", "hide map1_1a[7]", "hide map1_1[10]", "hide map1_1a[10]",
                         "sound SE_BG[1]", "show MoveButton[3]", "show MoveButton[11]",
                         "schedule Map1_1C_Open_MoveON01 5"}));
  EXPECT_TRUE(b.gm().Map1_1C_GateOpen);
  EXPECT_FALSE(b.gm().Map2BoxEye01_Open);
  EXPECT_TRUE(b.when("run Map1_1C_Use05Open01").empty());
  // Shutting the left wall and opening the gate each ask for the controls back.
  EXPECT_EQ(b.when("run Map1_1C_Open_MoveON01"), (Lines{"6.200", "6.200"}));
}

// The key goes in and comes out again as soon as its button returns: both
// chains run interleaved and the flags end as the open chain leaves them.
TEST(FirstFloorChains, KeyInAndOutOneSecondApartInterleave) {
  Bench b;
  b.callAt(1.5, "Map1_1_KingsKey_Lock01");  // key in at 0 s
  b.callAt(2.0, "Map1_1_KingsKey_Open01");  // key out at 1 s
  b.waitUntil(9);
  EXPECT_EQ(b.when("run Map1_1_KingsKey_Lock02"), Lines{"1.700"});
  EXPECT_EQ(b.when("run Map1_1_KingsKey_Open02"), Lines{"2.200"});
  EXPECT_EQ(b.when("run Map1_1_KingsKey_Lock03"), Lines{"6.700"});
  EXPECT_EQ(b.when("run Map1_1_KingsKey_Open03"), Lines{"7.200"});
  EXPECT_EQ(b.when("run Map1_1C_Open_MoveON01"), Lines{"7.200"});
  // The open chain found the left wall opened by the lock chain and shut it.
  EXPECT_TRUE(b.game().has("2.200 clip map1_1L_Wall1_Move Map1L_Wall1_Close"));
  EXPECT_FALSE(b.gm().Map1_1WallL_Open);
  EXPECT_TRUE(b.gm().Map1_1WallR_Open);
  EXPECT_EQ(b.when("show MoveButton[0]"), (Lines{"6.700", "7.200", "7.200"}));
}

TEST(FirstFloorEyeChains, FillingTheEyeOpensDoorsAndRightWall) {
  Bench b;
  b.callAt(0.7, "Map1_1C_EyeOpen_01");
  b.waitUntil(7);
  EXPECT_EQ(b.at("0.700"), (Lines{"run Map1_1C_EyeOpen_01", "hide MoveButton[0]", "schedule PushButton_Close_UseCI 0.1",
                                  "schedule Map1_1C_EyeOpen_02 0.5", "hide map1_1[4]"}));
  EXPECT_EQ(b.at("1.200"),
            (Lines{"run Map1_1C_EyeOpen_02", "show map1_1[7]", "clip map1_1C_DoorTop_Move",
                   "clip map1_1C_DoorBottom_Move", "show map1_1[11]", "clip map1_1R_Wall1_Move",
                   "clip map1_1R_Wall2_Move", "clip map1_1R_Wall3_Move", "sound SE_BG[0]",
                   "schedule Map1_1C_EyeOpen_03 5"}));
  EXPECT_EQ(b.at("6.200"), (Lines{"run Map1_1C_EyeOpen_03", "sound SE_UI[6]", "sound SE_BG[1]", "hide map1_1[7]",
                                  "hide map1_1a[7]", "hide map1_1[11]", "hide map1_1a[11]", "show map1_1[5]",
                                  "show MoveButton[0]"}));
  EXPECT_TRUE(b.gm().Map1_1WallC_Open && b.gm().Map1_1WallR_Open);
  // The eye never opens the gate nor the box room's eye.
  EXPECT_FALSE(b.gm().Map1_1C_GateOpen || b.gm().Map2BoxEye01_Open);
}

TEST(FirstFloorEyeChains, FillingTheEyeWithDoorsOpenMovesOnlyTheRightWall) {
  Bench b([](GameManager& gm) { gm.Map1_3WallC_Open = true; });
  b.callAt(0.7, "Map1_3C_EyeOpen_01");
  b.waitUntil(2);
  EXPECT_EQ(b.at("1.200"), (Lines{"run Map1_3C_EyeOpen_02", "show map1_3[11]", "clip map1_3R_Wall1_Move",
                                  "clip map1_3R_Wall2_Move", "clip map1_3R_Wall3_Move", "sound SE_BG[0]",
                                  "schedule Map1_3C_EyeOpen_03 5"}));
}

// Emptying the eye shuts the doors only: the gate flag stays and, with the
// eye socket empty, the move check leaves the up controls as they were.
TEST(FirstFloorEyeChains, EmptyingTheEyeShutsTheDoorsOnly) {
  Bench b([](GameManager& gm) {
    gm.Map1_4WallC_Open = true;
    gm.Map1_4WallR_Open = true;
    gm.Map1_4C_GateOpen = true;
    gm.flag_Ans10 = true;
  });
  b.callAt(0.7, "Map1_4C_EyeClose_01");
  b.waitUntil(7);
  EXPECT_EQ(b.at("0.700"), (Lines{"run Map1_4C_EyeClose_01", "hide MoveButton[0]",
                                  "schedule PushButton_Close_UseCI 0.1", "schedule Map1_4C_EyeClose_02 0.5",
                                  "hide map1_4[5]"}));
  EXPECT_EQ(b.at("1.200"), (Lines{"run Map1_4C_EyeClose_02", "show map1_4[7]", "show map1_4a[7]",
                                  "clip map1_4C_DoorTop_Move Map1C_DoopTop_Close",
                                  "clip map1_4C_DoorBottom_Move Map1C_DoorBottom_Close", "sound SE_BG[0]",
                                  "schedule Map1_4C_EyeClose_03 5"}));
  EXPECT_EQ(b.at("6.200"), (Lines{"run Map1_4C_EyeClose_03", "sound SE_UI[6]", "sound SE_BG[2]", "show map1_4[4]",
                                  "show MoveButton[0]"}));
  EXPECT_FALSE(b.gm().Map1_4WallC_Open);
  EXPECT_TRUE(b.gm().Map1_4C_GateOpen && b.gm().Map1_4WallR_Open);
}

TEST(FirstFloorMoveCheck, OffersTheWayUpOnlyWithEyeLockAndGate) {
  struct Case {
    bool eyeA, eyeB, lock, gate;
    Lines expected;
  };
  const Case cases[] = {
      {false, false, true, true, {}},
      {true, false, false, true, {}},
      {false, true, true, true, {"show MoveButton[3]", "show MoveButton[11]"}},
      {true, false, true, false, {"hide MoveButton[3]", "hide MoveButton[11]"}},
  };
  for (const Case& c : cases) {
    Bench b([&c](GameManager& gm) {
      gm.flag_Use02_1A = c.eyeA;
      gm.flag_Use02_1B = c.eyeB;
      gm.flag_Ans08 = c.lock;
      gm.Map1_2C_GateOpen = c.gate;
    });
    b.callAt(1, "Map1_2_MoveU_check01");
    EXPECT_EQ(b.at("1.000"), concat({"run Map1_2_MoveU_check01"}, c.expected))
        << c.eyeA << c.eyeB << c.lock << c.gate;
  }
}

TEST(CodeLockInput, OpenerUncoversTheInputOfItsLock) {
  for (const char* n : {"07", "08", "09", "10"}) {
    Bench b;
    const std::string handler = std::string("PushButton_CI_Ans") + n + "Input_Open";
    const std::string group = std::string("CI_Ans") + n;
    b.tapAt(1, handler);
    EXPECT_EQ(b.at("1.000"), (Lines{"tap " + handler, "hide " + group + "[7]", "show " + group + "[3]",
                                    "sound SE_UI[2]"}));
  }
}

}  // namespace
}  // namespace kk::chains_test
