// The great hall: panels, lock 15, the key socket view, the big wall that
// follows the eight offering sockets, and the exit gate. The offering flags
// are set directly here; the sockets that set them in play schedule the wall
// check by name exactly as these tests do.
#include <gtest/gtest.h>

#include "room_bench.h"

namespace kk::test {
namespace {

const char* const kOfferings[8][2] = {
    {"flag_Use01_2A", "flag_Use01_2B"}, {"flag_Use02_2A", "flag_Use02_2B"}, {"flag_Use03_2A", "flag_Use03_2B"},
    {"flag_Use04_2A", "flag_Use04_2B"}, {"flag_Use06_2A", "flag_Use06_2B"}, {"flag_Use07_2A", "flag_Use07_2B"},
    {"flag_Use08_2A", "flag_Use08_2B"}, {"flag_Use09_2A", "flag_Use09_2B"}};

class GreatHall : public RoomBench {
 protected:
  // Fills every offering socket but `skip`, alternating the variants: which
  // variant lies there must not matter to the wall.
  void fillAllBut(int skip) {
    for (int i = 0; i < 8; ++i) {
      flag(kOfferings[i][0]) = i != skip && i % 2 == 0;
      flag(kOfferings[i][1]) = i != skip && i % 2 == 1;
    }
  }
  static void append(Steps& to, const Steps& more) { to.insert(to.end(), more.begin(), more.end()); }
};

TEST_F(GreatHall, PanelsAndExitCheckOpenTheirViews) {
  const std::pair<const char*, int> panels[] = {
      {"PushButton_Map5_1C_Que15", 1}, {"PushButton_Map5_1L_Messege01", 2}, {"PushButton_Map5_1R_Messege01", 3}};
  for (auto [handler, view] : panels)
    EXPECT_EQ(tapSteps(handler), (Steps{"sound SE_UI[1]", "show CI_map5[0]", "show " + at("CI_map5", view)}))
        << handler;
  EXPECT_EQ(tapSteps("PushButton_Map5_1_ExitCheck"), (Steps{"sound SE_UI[2]", "show CI_exitCheck[0]"}));
}

TEST_F(GreatHall, Lock15PanelOpensSolvedOrNot) {
  for (bool solved : {false, true}) {
    flag("flag_Ans15") = solved;
    flag("Hint_Ans15") = false;
    expectGolden(tapSteps("PushButton_Map5_1_Ans15"),
                 solved ? "rooms/great_hall_lock15_solved" : "rooms/great_hall_lock15_unsolved");
    EXPECT_TRUE(flag("Hint_Ans15"));
  }
}

TEST_F(GreatHall, KeySocketLooksAreTestedInTurn) {
  const struct {
    bool a, b;
    Steps looks;
  } rows[] = {{true, false, {"show CI_Use05[102]", "hide CI_Use05[103]"}},
              {false, true, {"hide CI_Use05[102]", "show CI_Use05[103]"}},
              {false, false, {"hide CI_Use05[102]", "hide CI_Use05[103]"}},
              {true, true, {"show CI_Use05[102]", "hide CI_Use05[103]", "hide CI_Use05[102]", "show CI_Use05[103]"}}};
  for (auto& r : rows) {
    flag("flag_Use05_10A") = r.a;
    flag("flag_Use05_10B") = r.b;
    flag("Hint_Item05") = false;
    Steps want = {"sound SE_UI[1]", "show CI_Use05[0]", "show CI_Use05[100]"};
    append(want, r.looks);
    want.push_back("show CI_Use05[2]");
    EXPECT_EQ(tapSteps("PushButton_Map5_1_Use05_10"), want) << r.a << r.b;
    EXPECT_TRUE(flag("Hint_Item05"));
  }
}

// The eighth offering goes in at 0; its socket runs the check 0.5 s later,
// the wall starts 0.2 s after that and the movement takes 4.7 s in all.
TEST_F(GreatHall, BigWallOpensAfterTheEighthOffering) {
  fillAllBut(7);
  set({"Map5_1_BigWall_Open", "flag_Ans15"}, false);
  const size_t m = g.mark();
  flag(kOfferings[7][1]) = true;
  gm().schedule("Map5_BigWall_MoveCheck", 0.5);
  g.wait(6);
  expectGolden(since(m), "rooms/great_hall_big_wall_opens");
  EXPECT_TRUE(flag("Map5_1_BigWall_Open"));
}

// With lock 15 solved the opened wall offers the exit socket's button.
TEST_F(GreatHall, OpenedWallOffersTheExitSocketOnlyAfterLock15) {
  for (bool solved : {false, true}) {
    flag("flag_Ans15") = solved;
    Steps s = callSteps("Map5_BigWallOpen05");
    ASSERT_GE(s.size(), 9u);
    EXPECT_EQ(Steps(s.begin() + 6, s.begin() + 8),
              solved ? (Steps{"hide map5_1[11]", "show map5_1[12]"}) : (Steps{"show map5_1[11]", "hide map5_1[12]"}));
  }
}

// Any one offering taken back closes the open wall (hiding the exit area and
// the way on), and with that one missing a closed wall stays closed.
TEST_F(GreatHall, EachOfferingIsNeededToKeepTheWallOpen) {
  for (int missing = 0; missing < 8; ++missing) {
    SCOPED_TRACE(kOfferings[missing][0]);
    fillAllBut(missing);
    flag("Map5_1_BigWall_Open") = false;
    EXPECT_TRUE(callSteps("Map5_BigWall_MoveCheck").empty());
    EXPECT_FALSE(flag("Map5_1_BigWall_Open"));

    flag("Map5_1_BigWall_Open") = true;
    expectGolden(callSteps("Map5_BigWall_MoveCheck"), "rooms/great_hall_offering_taken_back");
    EXPECT_FALSE(flag("Map5_1_BigWall_Open"));
    g.wait(5);  // let the closing run out before the next row
  }
}

TEST_F(GreatHall, ClosingChainMovesTheLayersInReverse) {
  const size_t m = g.mark();
  g.call("Map5_BigWallClose01");
  g.wait(5);
  expectGolden(since(m), "rooms/great_hall_big_wall_closes");
}

// Taking one back and putting it in again closes and then reopens the wall.
TEST_F(GreatHall, PuttingTheOfferingBackReopensTheWall) {
  fillAllBut(-1);
  flag("Map5_1_BigWall_Open") = true;
  set({kOfferings[3][0], kOfferings[3][1]}, false);
  g.call("Map5_BigWall_MoveCheck");
  EXPECT_FALSE(flag("Map5_1_BigWall_Open"));
  g.wait(5);
  flag(kOfferings[3][0]) = true;
  const size_t m = g.mark();
  g.call("Map5_BigWall_MoveCheck");
  EXPECT_TRUE(flag("Map5_1_BigWall_Open"));
  EXPECT_EQ(since(m, "schedule "), (Steps{"5.000 schedule Map5_BigWallOpen01 0.2"}));
}

// Two offerings within 0.5 s queue two checks: the first opens the wall, the
// second finds the flag set and does nothing.
TEST_F(GreatHall, SecondQueuedCheckDoesNothing) {
  fillAllBut(0);
  flag("Map5_1_BigWall_Open") = false;
  const size_t m = g.mark();
  flag(kOfferings[0][0]) = true;
  gm().schedule("Map5_BigWall_MoveCheck", 0.5);
  g.wait(0.3);
  gm().schedule("Map5_BigWall_MoveCheck", 0.5);
  g.wait(6);
  EXPECT_EQ(since(m, "run Map5_BigWall_MoveCheck").size(), 2u);
  EXPECT_EQ(since(m, "schedule Map5_BigWallOpen01"), (Steps{"0.500 schedule Map5_BigWallOpen01 0.2"}));
  EXPECT_EQ(since(m, "sound SE_UI[4]").size(), 1u);
}

// Item 10 in the exit socket: 0.5 s to the gate step, 6 s of movement; the
// shake plays only the first time.
TEST_F(GreatHall, ExitGateOpensOnceAndShakesOnlyTheFirstTime) {
  set({"Map5_1_ExitWall_Open", "Map5_1_ShakeStart"}, false);
  const size_t m = g.mark();
  gm().schedule("Map5_ExitGateOpen01", 0.5);
  g.wait(7);
  expectGolden(since(m), "rooms/great_hall_exit_gate_opens");
  EXPECT_TRUE(flag("Map5_1_ExitWall_Open"));
  EXPECT_TRUE(flag("Map5_1_ShakeStart"));

  // Opened already (by the key socket, say): the step does nothing.
  EXPECT_TRUE(callSteps("Map5_ExitGateOpen01").empty());

  // Closed again by the key, then reopened by item 10: no second shake.
  flag("Map5_1_ExitWall_Open") = false;
  const size_t m2 = g.mark();
  g.call("Map5_ExitGateOpen01");
  g.wait(7);
  EXPECT_EQ(since(m2, "run Map5_ExitGateOpen02").size(), 1u);
  EXPECT_TRUE(since(m2, "clip map5_1ExitShake").empty());
}

}  // namespace
}  // namespace kk::test
