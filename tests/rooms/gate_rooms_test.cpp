// The four gate rooms' tap targets, each behaviour checked in every room.
#include <gtest/gtest.h>

#include "room_bench.h"

namespace kk::test {
namespace {

using GateRooms = RoomBench;

// The four numbers are slots of the group CI_Use05, and a and b name the flags the test writes
// before each tap.
struct KeyWallCase {
  const char* handler;
  int view, button, lookA, lookB;
  const char* a;
  const char* b;
};

constexpr KeyWallCase kKeyWalls[] = {
    {"PushButton_Map3_1_WallTop", 60, 61, 62, 63, "flag_Use05_6A", "flag_Use05_6B"},
    {"PushButton_Map3_2_WallTop", 70, 71, 72, 73, "flag_Use05_7A", "flag_Use05_7B"},
    {"PushButton_Map3_3_WallTop", 80, 81, 82, 83, "flag_Use05_8A", "flag_Use05_8B"},
    {"PushButton_Map3_4_WallTop", 90, 91, 92, 93, "flag_Use05_9A", "flag_Use05_9B"},
};

// The key socket's button is shown whether or not the player holds the
// king's key; the looks are three tests in turn, so both flags end on B.
TEST_F(GateRooms, TopWallOffersTheKeySocketWhateverIsHeld) {
  // The looks are an ordered list because their number varies: one flag or none gives two steps,
  // both flags give four.
  struct Look {
    bool a, b;
    std::vector<std::pair<const char*, bool>> looks;  // (verb, is A slot)
  };
  // With both flags set, the test for A writes its pair first and the test for B then overwrites
  // it. For the first wall that reads show 62, hide 63, hide 62, show 63, so B is what stays
  // visible.
  const Look looks[] = {
      {true, false, {{"show", true}, {"hide", false}}},
      {false, true, {{"hide", true}, {"show", false}}},
      {false, false, {{"hide", true}, {"hide", false}}},
      {true, true, {{"show", true}, {"hide", false}, {"hide", true}, {"show", false}}},
  };
  set({"flag_Item05A", "flag_Item05B"}, false);
  for (const KeyWallCase& w : kKeyWalls) {
    for (const Look& l : looks) {
      SCOPED_TRACE(std::string(w.handler) + (l.a ? " A" : "") + (l.b ? " B" : ""));
      flag(w.a) = l.a;
      flag(w.b) = l.b;
      // Cleared before each tap, or the check after it would pass on the value left by the
      // previous round.
      flag("Hint_Item05") = false;
      Steps want = {"sound SE_UI[1]", "show CI_Use05[0]", "show " + at("CI_Use05", w.view),
                    "show " + at("CI_Use05", w.button)};
      // Steps are compared in order, so the looks must come after the button and before the shared
      // slot 2. For the first wall with A only, this adds show CI_Use05[62] and then hide
      // CI_Use05[63].
      for (auto [verb, isA] : l.looks) want.push_back(std::string(verb) + " " + at("CI_Use05", isA ? w.lookA : w.lookB));
      want.push_back("show CI_Use05[2]");
      EXPECT_EQ(tapSteps(w.handler), want);
      EXPECT_TRUE(flag("Hint_Item05"));
    }
  }
}

TEST_F(GateRooms, SideWallsAreViewsOnly) {
  // The third room's target is its right wall; the other three use the left one. The whole step
  // list is compared, so one extra recorded step fails the row.
  const std::pair<const char*, int> walls[] = {{"PushButton_Map3_1_WallLeft", 2},
                                                {"PushButton_Map3_2_WallLeft", 12},
                                                {"PushButton_Map3_3_WallRight", 22},
                                                {"PushButton_Map3_4_WallLeft", 32}};
  for (auto [handler, view] : walls)
    EXPECT_EQ(tapSteps(handler), (Steps{"sound SE_UI[1]", "show CI_map3[0]", "show " + at("CI_map3", view)}))
        << handler;
}

// A solved lock's panel still opens, with slots 3, 5 and 6 hidden, and still
// sets its hint.
TEST_F(GateRooms, CodeLockPanelsOpenSolvedOrNot) {
  // Columns are the handler, its panel group, the lock flag and the hint flag.
  const char* const locks[][4] = {{"PushButton_Map3_1_Ans11", "CI_Ans11", "flag_Ans11", "Hint_Ans11"},
                                  {"PushButton_Map3_2_Ans12", "CI_Ans12", "flag_Ans12", "Hint_Ans12"},
                                  {"PushButton_Map3_3_Ans13", "CI_Ans13", "flag_Ans13", "Hint_Ans13"},
                                  {"PushButton_Map3_4_Ans14", "CI_Ans14", "flag_Ans14", "Hint_Ans14"}};
  for (auto& l : locks) {
    const std::string grp = l[1];
    for (bool solved : {false, true}) {
      SCOPED_TRACE(std::string(l[0]) + (solved ? " solved" : ""));
      flag(l[2]) = solved;
      flag(l[3]) = false;
      Steps want = {"sound SE_UI[1]", "show " + at(grp, 0), "show " + at(grp, 1)};
      // The two branches are not mirror images: a solved lock hides slot 5, but an unsolved one
      // records no step for it at all.
      if (solved) want.insert(want.end(), {"hide " + at(grp, 3), "hide " + at(grp, 5), "hide " + at(grp, 6)});
      else want.insert(want.end(), {"show " + at(grp, 3), "show " + at(grp, 6)});
      EXPECT_EQ(tapSteps(l[0]), want);
      EXPECT_TRUE(flag(l[3]));
    }
  }
}

// The pickup changes progress at the tap; the bar follows 0.1 s later and
// the item close-up 0.2 s after the tap.
TEST_F(GateRooms, LooseVariantBPickupTimeline) {
  // Columns are the handler, the room's group, the two flags the tap must set, and the call it
  // schedules for 0.2 s later.
  const char* const rows[][5] = {
      {"PushButton_Map3_1C_Item06BGet", "map3_1", "flag_Item06B", "Map3_1_Item06BGet", "PushButton_UI_Item06B_ON"},
      {"PushButton_Map3_2C_Item07BGet", "map3_2", "flag_Item07B", "Map3_2_Item07BGet", "PushButton_UI_Item07B_ON"},
      {"PushButton_Map3_3C_Item08BGet", "map3_3", "flag_Item08B", "Map3_3_Item08BGet", "PushButton_UI_Item08B_ON"},
      {"PushButton_Map3_4C_Item09BGet", "map3_4", "flag_Item09B", "Map3_4_Item09BGet", "PushButton_UI_Item09B_ON"}};
  for (auto& r : rows) {
    SCOPED_TRACE(r[0]);
    set({r[2], r[3]}, false);
    // The clock runs on from row to row, so the expected times are worked out from the current
    // one. A row starting at 0.500 expects its delayed runs at 0.600 and 0.700.
    const std::string t = Host::formatTime(g.host().nowMs());
    const std::string t1 = Host::formatTime(g.host().nowMs() + 100), t2 = Host::formatTime(g.host().nowMs() + 200);
    const size_t m = g.mark();
    g.tap(r[0]);
    // Both flags are read before the clock moves, which proves that the tap sets them and not one
    // of the delayed calls.
    EXPECT_TRUE(flag(r[2]));
    EXPECT_TRUE(flag(r[3]));
    // Half a second covers both delayed calls and leaves 0.3 s in which an unexpected step would
    // show. It also keeps this row's runs out of the next row's record.
    g.wait(0.5);
    EXPECT_EQ(since(m), (Steps{t + " tap " + r[0], t + " hide " + at(r[1], 4), t + " hide " + at(r[1], 13),
                               t + " sound SE_UI[7]", t + " schedule UIItemIcon_Update 0.1",
                               t + " schedule " + r[4] + " 0.2", t1 + " run UIItemIcon_Update",
                               t2 + " run " + r[4]}));
  }
}

// No slot numbers are needed here, because all four stands use the same slots 0, 1, 4, 5 and 6 of
// their own group.
struct StandCase {
  const char* handler;
  const char* group;
  const char* hint;
  const char* a;
  const char* b;
  bool buttonWithBothFlags;  // rooms 10 to 12 show the button first, always
};

constexpr StandCase kStands[] = {
    {"PushButton_Map3_1Box_Use06_1", "CI_Use06", "Hint_Item06", "flag_Use06_1A", "flag_Use06_1B", false},
    {"PushButton_Map3_2Box_Use07_1", "CI_Use07", "Hint_Item07", "flag_Use07_1A", "flag_Use07_1B", true},
    {"PushButton_Map3_3Box_Use08_1", "CI_Use08", "Hint_Item08", "flag_Use08_1A", "flag_Use08_1B", true},
    {"PushButton_Map3_4Box_Use09_1", "CI_Use09", "Hint_Item09", "flag_Use09_1A", "flag_Use09_1B", true},
};

TEST_F(GateRooms, BoxStandShowsButtonAndLook) {
  for (const StandCase& s : kStands) {
    const std::string grp = s.group;
    SCOPED_TRACE(s.handler);
    const Steps head = {"sound SE_UI[1]", "show " + at(grp, 0), "show " + at(grp, 1)};
    // Writes both flags and clears the hint on each call, so the four cases do not depend on their
    // order. The tail holds only what follows the three opening steps.
    auto expect = [&](bool a, bool b, Steps tail) {
      flag(s.a) = a;
      flag(s.b) = b;
      flag(s.hint) = false;
      Steps want = head;
      want.insert(want.end(), tail.begin(), tail.end());
      EXPECT_EQ(tapSteps(s.handler), want) << a << b;
      EXPECT_TRUE(flag(s.hint));
    };
    expect(true, false, {"show " + at(grp, 4), "show " + at(grp, 5), "hide " + at(grp, 6)});
    expect(false, true, {"show " + at(grp, 4), "hide " + at(grp, 5), "show " + at(grp, 6)});
    expect(false, false, {"show " + at(grp, 4), "hide " + at(grp, 5), "hide " + at(grp, 6)});
    // With both flags set neither look is touched. The first stand then records nothing beyond its
    // opening steps, while the others still add show for slot 4. Steps is spelled out in both arms
    // because a bare braced list cannot be an operand of the conditional operator.
    expect(true, true, s.buttonWithBothFlags ? Steps{"show " + at(grp, 4)} : Steps{});
  }
}

// The centre-wall close-up sets no hint, and a record of both variants
// leaves its button and looks alone in every room.
TEST_F(GateRooms, CentreWallSocketSetsNoHint) {
  const struct {
    const char* handler;
    int view;
    const char* a;
    const char* b;
  } walls[] = {{"PushButton_Map3_1_WallC_Item06A", 3, "Map3_1WallC_Item06A_ON", "Map3_1WallC_Item06B_ON"},
               {"PushButton_Map3_2_WallC_Item07A", 13, "Map3_2WallC_Item07A_ON", "Map3_2WallC_Item07B_ON"},
               {"PushButton_Map3_3_WallC_Item08A", 23, "Map3_3WallC_Item08A_ON", "Map3_3WallC_Item08B_ON"},
               {"PushButton_Map3_4_WallC_Item09A", 33, "Map3_4WallC_Item09A_ON", "Map3_4WallC_Item09B_ON"}};
  for (auto& w : walls) {
    SCOPED_TRACE(w.handler);
    const Steps head = {"sound SE_UI[1]", "show CI_map3[0]", "show " + at("CI_map3", w.view)};
    // Names a slot by its distance from the view: for the second room, view 13, a distance of 1
    // gives CI_map3[14].
    auto s = [&](const char* verb, int d) { return std::string(verb) + " " + at("CI_map3", w.view + d); };
    set({"Hint_Item06", "Hint_Item07", "Hint_Item08", "Hint_Item09"}, false);
    flag(w.a) = false;
    flag(w.b) = true;
    Steps want = head;
    want.insert(want.end(), {s("show", 1), s("hide", 2), s("show", 3)});
    EXPECT_EQ(tapSteps(w.handler), want);
    // B is still set from the case above, so this makes the record hold both variants, and only
    // the opening steps may remain.
    flag(w.a) = true;
    EXPECT_EQ(tapSteps(w.handler), head);
    // The hints were cleared once before the two taps, so this covers both. Checking all four also
    // catches a handler that sets another room's hint.
    for (auto* h : {"Hint_Item06", "Hint_Item07", "Hint_Item08", "Hint_Item09"}) EXPECT_FALSE(flag(h)) << h;
  }
}

}  // namespace
}  // namespace kk::test
