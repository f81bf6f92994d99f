// The switch room's walls, locked boxes, centre box and key stand.
#include <gtest/gtest.h>

#include "room_bench.h"

namespace kk::test {
namespace {

using SwitchRoom = RoomBench;

TEST_F(SwitchRoom, WallsShowTheirMedalsUntilTaken) {
  const struct {
    const char* handler;
    int view, medal;
    const char* flag;
  } walls[] = {{"PushButton_Map4_1_WallTop", 1, 8, "flag_Collect09"},
               {"PushButton_Map4_1_WallLeft", 2, 4, "flag_Collect08"},
               {"PushButton_Map4_1_WallRight", 3, -1, nullptr}};
  for (auto& w : walls) {
    for (bool taken : {false, true}) {
      SCOPED_TRACE(std::string(w.handler) + (taken ? " taken" : ""));
      if (w.flag) flag(w.flag) = taken;
      Steps want = {"sound SE_UI[1]", "show CI_map4[0]", "show " + at("CI_map4", w.view)};
      if (w.flag) want.push_back((taken ? "hide " : "show ") + at("CI_map4", w.medal));
      EXPECT_EQ(tapSteps(w.handler), want);
    }
  }
}

struct BoxCase {
  const char* handler;
  const char* lock;
  const char* lockGroup;
  const char* hint;
  int openBox;
  const char* switchOn;
  int off0, off1;
};

constexpr BoxCase kBoxes[] = {
    {"PushButton_Map4_1_BoxL01", "flag_Ans05", "CI_Ans05", "Hint_Ans05", 5, "Map4_1_BoxL_SwitchON", 11, 12},
    {"PushButton_Map4_1_BoxR01", "flag_Ans06", "CI_Ans06", "Hint_Ans06", 6, "Map4_1_BoxR_SwitchON", 13, 14},
};

// Before its lock is solved a box opens the lock instead and stops there.
TEST_F(SwitchRoom, UnsolvedBoxOpensItsLock) {
  for (const BoxCase& b : kBoxes) {
    SCOPED_TRACE(b.handler);
    flag(b.lock) = false;
    flag(b.hint) = false;
    const std::string lg = b.lockGroup;
    const size_t m = g.mark();
    EXPECT_EQ(tapSteps(b.handler),
              (Steps{"sound SE_UI[1]", "show " + at(lg, 0), "show " + at(lg, 1), "show " + at(lg, 6)}));
    EXPECT_TRUE(flag(b.hint));
    g.wait(1);
    EXPECT_TRUE(since(m, "run ").empty());
  }
}

// Once solved the box opens; a switch already on shows in its on state and
// the room's switch buttons appear 0.5 s later.
TEST_F(SwitchRoom, SolvedBoxOpensAndBringsTheSwitchButtons) {
  for (const BoxCase& b : kBoxes) {
    for (bool on : {false, true}) {
      SCOPED_TRACE(std::string(b.handler) + (on ? " switched on" : ""));
      flag(b.lock) = true;
      flag(b.switchOn) = on;
      flag("Map4_1_BoxL_Item05BGet") = true;
      flag(b.hint) = false;
      Steps want = {"sound SE_UI[1]", "show CI_map4[0]", "show " + at("CI_map4", b.openBox),
                    "schedule Map4_1_ButtonON 0.5", "hide " + at(b.lockGroup, 6)};
      if (b.openBox == 6) want.push_back("hide CI_map4[10]");
      if (on) want.insert(want.end(), {"hide " + at("CI_map4", b.off0), "hide " + at("CI_map4", b.off1)});
      const size_t m = g.mark();
      const std::string t = Host::formatTime(g.host().nowMs() + 500);
      EXPECT_EQ(tapSteps(b.handler), want);
      EXPECT_FALSE(flag(b.hint));
      g.wait(1);
      EXPECT_EQ(since(m, "show map4_1"), (Steps{t + " show map4_1[5]", t + " show map4_1[6]"}));
    }
  }
}

// Variant B of the key shows in the right box only until its first pickup;
// putting it back in a key socket later does not bring it back.
TEST_F(SwitchRoom, RightBoxShowsTheLooseKeyUntilFirstTaken) {
  flag("flag_Ans06") = true;
  flag("Map4_1_BoxR_SwitchON") = false;
  const struct {
    bool taken, held;
    const char* look;
  } rows[] = {{false, false, "show CI_map4[10]"}, {true, true, "hide CI_map4[10]"}, {true, false, "hide CI_map4[10]"}};
  for (auto& r : rows) {
    flag("Map4_1_BoxL_Item05BGet") = r.taken;
    flag("flag_Item05B") = r.held;
    Steps s = tapSteps("PushButton_Map4_1_BoxR01");
    EXPECT_EQ(s.back(), r.look);
  }
}

TEST_F(SwitchRoom, CentreBoxShowsItem10AOnlyWhileItLiesThere) {
  const char* const holders[] = {"flag_Item10A", "flag_Use10_1A", "flag_Use10_2A"};
  const Steps head = {"sound SE_UI[1]", "show CI_map4[0]", "show CI_map4[7]"};
  set({holders[0], holders[1], holders[2]}, false);
  Steps want = head;
  want.push_back("show CI_map4[15]");
  EXPECT_EQ(tapSteps("PushButton_Map4_1_BoxC01"), want);
  // Only variant A counts: a B in the box-room socket leaves it lying there.
  set({"flag_Item10B", "flag_Use10_1B", "flag_Use10_2B"}, true);
  EXPECT_EQ(tapSteps("PushButton_Map4_1_BoxC01"), want);
  want.back() = "hide CI_map4[15]";
  for (const char* h : holders) {
    SCOPED_TRACE(h);
    set({holders[0], holders[1], holders[2]}, false);
    flag(h) = true;
    EXPECT_EQ(tapSteps("PushButton_Map4_1_BoxC01"), want);
  }
}

// The stand's looks follow the two-variant rule; its socket button is not
// touched here.
TEST_F(SwitchRoom, KeyStandDrawsItsLooks) {
  const struct {
    bool a, b;
    Steps looks;
  } rows[] = {{true, false, {"show CI_Use05[13]", "hide CI_Use05[15]"}},
              {false, true, {"hide CI_Use05[13]", "show CI_Use05[15]"}},
              {false, false, {"hide CI_Use05[13]", "hide CI_Use05[15]"}},
              {true, true, {}}};
  for (auto& r : rows) {
    flag("flag_Use05_1A") = r.a;
    flag("flag_Use05_1B") = r.b;
    Steps want = {"sound SE_UI[1]", "show CI_Use05[0]", "show CI_Use05[10]"};
    want.insert(want.end(), r.looks.begin(), r.looks.end());
    EXPECT_EQ(tapSteps("PushButton_Map4_1_Use05_1"), want) << r.a << r.b;
  }
}

}  // namespace
}  // namespace kk::test
