// The switch room's switches, centre wall and key stand, and the great
// hall's exit gate.
#include <gtest/gtest.h>

#include "chain_bench.h"

namespace kk::chains_test {
namespace {

using Lines = std::vector<std::string>;

// One switch changes nothing in the room; the wall close-ups close 0.6 s
// after the second switch and the wall opens 0.7 s after it.
TEST(SwitchRoom, SecondSwitchOpensTheCentreWall) {
  // No flags are set up, so the test relies on both switches starting off.
  Bench b;
  b.tapAt(1, "PushButton_CI_Map4BoxR_SwitchON");
  b.waitUntil(2);
  EXPECT_EQ(b.at("1.000"), (Lines{"tap PushButton_CI_Map4BoxR_SwitchON", "hide CI_map4[13]", "sound SE_UI[13]",
                                  "hide CI_map4[14]", "schedule Map4_WallC_Open01 0.5"}));
  // The comparison is exact: with one switch on, the step runs but schedules nothing further.
  EXPECT_EQ(b.at("1.500"), Lines{"run Map4_WallC_Open01"});
  EXPECT_TRUE(b.gm().Map4_1_BoxR_SwitchON);

  b.tapAt(3, "PushButton_CI_Map4BoxL_SwitchON");
  b.waitUntil(8);
  EXPECT_EQ(b.at("3.000"), (Lines{"tap PushButton_CI_Map4BoxL_SwitchON", "hide CI_map4[11]", "sound SE_UI[13]",
                                  "hide CI_map4[12]", "schedule Map4_WallC_Open01 0.5"}));
  // The second tap at 3 s starts the same step, which now goes on: 3 + 0.5 gives 3.5, then the
  // close at 3.6, the wall at 3.7 and its end 2 s later at 5.7.
  EXPECT_EQ(b.at("3.500"), (Lines{"run Map4_WallC_Open01", "schedule PushButton_Close_Map1CI 0.1",
                                  "schedule Map4_WallC_Open02 0.2"}));
  // Only the first line is compared, since the lines the close button logs are checked in full by
  // its own test.
  EXPECT_EQ(b.at("3.600").front(), "run PushButton_Close_Map1CI");
  EXPECT_EQ(b.at("3.700"), (Lines{"run Map4_WallC_Open02", "tween Use05_1_DoorT_Open", "tween Use05_1_DoorB_Open",
                                  "sound SE_BG[3]", "schedule Map4_WallC_Open03 2"}));
  EXPECT_EQ(b.at("5.700"), (Lines{"run Map4_WallC_Open03", "hide map4_1[10]", "show map4_1[4]"}));
  // The wall's chain leaves the movement controls alone.
  for (const std::string& l : b.game().lines()) EXPECT_EQ(l.find("MoveButton"), std::string::npos) << l;
}

// The key on the stand shuts the centre box's door; off the stand opens it.
TEST(SwitchRoom, KeyStandWorksTheCentreBoxDoor) {
  // The chain field is the method name without its step number; the test appends 01, 02 and 03 to
  // it.
  struct Case {
    std::string chain, clip, endSound, doorLook;
  };
  const Case cases[] = {
      {"Map4_1_KingsKey_Lock", "Map4_BoxC_Close01", "SE_BG[2]", "hide map4_1[7]"},
      {"Map4_1_KingsKey_Open", "Map4_BoxC_Open01", "SE_BG[1]", "show map4_1[7]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chain);
    Bench b;
    b.callAt(2, c.chain + "01");
    b.waitUntil(5);
    EXPECT_EQ(b.at("2.000"), (Lines{"run " + c.chain + "01", "hide MoveButton[0]",
                                    "schedule PushButton_Close_UseCI 0.1", "schedule " + c.chain + "02 0.2"}));
    EXPECT_EQ(b.at("2.200"), (Lines{"run " + c.chain + "02", "clip map4_BoxC_DoorMove " + c.clip, "sound SE_BG[0]",
                                    "schedule " + c.chain + "03 2"}));
    // The step at 2.2 plus 2 s gives 4.2. Both directions share this shape and differ only in the
    // closing sound and in whether slot 7 is hidden or shown.
    EXPECT_EQ(b.at("4.200"),
              (Lines{"run " + c.chain + "03", "sound SE_UI[6]", "sound " + c.endSound, c.doorLook,
                     "show MoveButton[0]"}));
  }
}

// Sets the two flags the opening chain needs. It leaves Map5_1_ExitWall_Open alone, so a test that
// starts with the gate open must set that itself.
void openableHall(GameManager& gm) {
  gm.flag_Ans15 = true;
  gm.Map5_1_BigWall_Open = true;
}

TEST(ExitGate, KeyOutOpensTheGateAndSetsTheFlagOnlyAtTheEnd) {
  Bench b(openableHall);
  b.callAt(0.6, "Map5_1C_ExitGate_Open01");
  // The last step is due at 0.6 + 0.2 + 6 = 6.8 s, so stopping at 6.7 shows the flag while the
  // gate is still moving.
  b.waitUntil(6.7);
  // The socket close-ups close within this first step, not through a scheduled
  // PushButton_Close_UseCI as in the key stand's chains.
  EXPECT_EQ(b.at("0.600"), concat(concat({"run Map5_1C_ExitGate_Open01", "hide MoveButton[0]"},
                                         socketCloseupsClosed()),
                                  {"schedule Map5_1C_ExitGate_Open02 0.2"}));
  EXPECT_EQ(b.at("0.800"), (Lines{"run Map5_1C_ExitGate_Open02", "sound SE_BG[0]",
                                  "clip map5_1Gate_C01_Move Map5_1C_Gate_Open", "hide map5_1[10]", "hide map5_1[13]",
                                  "hide map5_1[14]", "hide map5_1[11]", "hide map5_1[12]",
                                  "schedule Map5_1C_ExitGate_Open03 6"}));
  EXPECT_FALSE(b.gm().Map5_1_ExitWall_Open);
  b.waitUntil(7);
  // Slots 13 and 14, hidden when the gate began to move, come back here, while 10, 11 and 12 stay
  // hidden until the gate closes again.
  EXPECT_EQ(b.at("6.800"), (Lines{"run Map5_1C_ExitGate_Open03", "sound SE_UI[6]", "sound SE_BG[1]",
                                  "hide map5_1[16]", "show map5_1[15]", "show map5_1[13]", "show map5_1[14]",
                                  "show MoveButton[0]"}));
  EXPECT_TRUE(b.gm().Map5_1_ExitWall_Open);
}

TEST(ExitGate, KeyBackInClosesTheGate) {
  Bench b([](GameManager& gm) {
    openableHall(gm);
    gm.Map5_1_ExitWall_Open = true;
  });
  b.callAt(0.6, "Map5_1C_ExitGate_Close01");
  b.waitUntil(6.7);
  EXPECT_EQ(b.at("0.600"), concat(concat({"run Map5_1C_ExitGate_Close01", "hide MoveButton[0]"},
                                         socketCloseupsClosed()),
                                  {"schedule Map5_1C_ExitGate_Close02 0.2"}));
  // Slots 15 and 16 swap as the gate starts to close, whereas opening swaps them only in its last
  // step.
  EXPECT_EQ(b.at("0.800"), (Lines{"run Map5_1C_ExitGate_Close02", "hide map5_1[15]", "show map5_1[16]",
                                  "clip map5_1Gate_C01_Move Map5_1C_Gate_Close", "sound SE_BG[0]",
                                  "schedule Map5_1C_ExitGate_Close03 6"}));
  // The flag changes in the last step in this direction too, so it still reads open while the gate
  // is closing.
  EXPECT_TRUE(b.gm().Map5_1_ExitWall_Open);
  b.waitUntil(7);
  EXPECT_EQ(b.at("6.800"), (Lines{"run Map5_1C_ExitGate_Close03", "sound SE_BG[2]", "show map5_1[10]",
                                  "show map5_1[11]", "show map5_1[12]", "show MoveButton[0]"}));
  EXPECT_FALSE(b.gm().Map5_1_ExitWall_Open);
}

// Where the gate cannot move, the close-up stays open and nothing happens;
// where it is already where the key would take it, the close-up closes
// with the refusal sound.
TEST(ExitGate, StartsOnlyWhenItCanMove) {
  struct Case {
    const char* what;
    const char* chain;
    bool lock, bigWall, gateOpen;
    bool refused;
  };
  // The fourth row fixes the order of the checks: with the gate already open the refusal comes
  // even though the lock is unsolved, so the gate's own state has to be tested before the lock.
  const Case cases[] = {
      {"open, lock unsolved", "Map5_1C_ExitGate_Open01", false, true, false, false},
      {"open, big wall shut", "Map5_1C_ExitGate_Open01", true, false, false, false},
      {"open, already open", "Map5_1C_ExitGate_Open01", true, true, true, true},
      {"open, already open, lock unsolved", "Map5_1C_ExitGate_Open01", false, true, true, true},
      {"close, lock unsolved", "Map5_1C_ExitGate_Close01", false, true, true, false},
      {"close, already shut", "Map5_1C_ExitGate_Close01", true, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All three flags are written in every case, so no row depends on a starting value.
    Bench b([&c](GameManager& gm) {
      gm.flag_Ans15 = c.lock;
      gm.Map5_1_BigWall_Open = c.bigWall;
      gm.Map5_1_ExitWall_Open = c.gateOpen;
    });
    b.callAt(0.6, c.chain);
    b.waitUntil(8);
    Lines expected = {std::string("run ") + c.chain};
    if (c.refused) expected = concat(concat(expected, socketCloseupsClosed()), {"sound SE_UI[5]"});
    EXPECT_EQ(b.at("0.600"), expected);
    // A chain that had started would log steps up to 6.8 s; with the clock at 8, the last line
    // still being from 0.6 proves that nothing was scheduled and run.
    EXPECT_EQ(b.game().lines().back(), "0.600 " + expected.back());
    EXPECT_EQ(b.gm().Map5_1_ExitWall_Open, c.gateOpen);
  }
}

// The key put back while the gate is still opening finds the flag clear:
// the close-up closes with the refusal sound and the gate finishes opening.
TEST(ExitGate, PuttingTheKeyBackWhileOpeningIsRefused) {
  Bench b(openableHall);
  b.callAt(0.6, "Map5_1C_ExitGate_Open01");
  // 3.1 s lies between the opening's second step at 0.8 and its last at 6.8, while
  // Map5_1_ExitWall_Open is still false, so closing is refused just as for a shut gate.
  b.callAt(3.1, "Map5_1C_ExitGate_Close01");
  // A closing chain started at 3.1 would end at 9.3, so waiting until 15 would also reveal a late
  // one.
  b.waitUntil(15);
  EXPECT_EQ(b.at("3.100"), concat(concat({"run Map5_1C_ExitGate_Close01"}, socketCloseupsClosed()),
                                  {"sound SE_UI[5]"}));
  EXPECT_TRUE(b.when("run Map5_1C_ExitGate_Close02").empty());
  EXPECT_EQ(b.when("run Map5_1C_ExitGate_Open03"), Lines{"6.800"});
  EXPECT_TRUE(b.gm().Map5_1_ExitWall_Open);
}

}  // namespace
}  // namespace kk::chains_test
