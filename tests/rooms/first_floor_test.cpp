// Tap targets of the four first-floor rooms, each behaviour checked in every
// room from one table so that a wrong slot or flag in any room's row shows.
#include <gtest/gtest.h>

#include "room_bench.h"

namespace kk::test {
namespace {

using FirstFloor = RoomBench;

struct WallCase {
  const char* handler;
  int view;
  int medalSlot;  // -1: no medal on this view
  const char* medalFlag;
};

constexpr WallCase kWalls[] = {
    {"PushButton_Map1_1_WallTop", 1, -1, nullptr},  {"PushButton_Map1_1_WallLeft", 5, 31, "flag_Collect07"},
    {"PushButton_Map1_2_WallTop", 2, -1, nullptr},  {"PushButton_Map1_2_WallLeft", 6, -1, nullptr},
    {"PushButton_Map1_3_WallTop", 3, 14, "flag_Collect02"}, {"PushButton_Map1_3_WallLeft", 7, 9, "flag_Collect01"},
    {"PushButton_Map1_4_WallTop", 4, -1, nullptr},  {"PushButton_Map1_4_WallLeft", 8, -1, nullptr},
    {"PushButton_Map1_4_Que04", 32, -1, nullptr},
};

// A medal shows until it is taken and then stays hidden in its view; views
// without a medal never touch a medal slot.
TEST_F(FirstFloor, WallViewsShowTheirMedalUntilTaken) {
  for (const WallCase& w : kWalls) {
    SCOPED_TRACE(w.handler);
    for (bool taken : {false, true}) {
      if (w.medalFlag) flag(w.medalFlag) = taken;
      Steps want = {"sound SE_UI[1]", "show CI_map1[0]", "show " + at("CI_map1", w.view)};
      if (w.medalSlot >= 0) want.push_back((taken ? "hide " : "show ") + at("CI_map1", w.medalSlot));
      EXPECT_EQ(tapSteps(w.handler), want);
    }
  }
}

struct FirstPanelCase {
  const char* handler;
  const char* lock;
  const char* tween;
  const char* group;
  const char* hint;
};

constexpr FirstPanelCase kFirstPanels[] = {
    {"PushButton_Map1_1_Ans01", "flag_Ans01", "Map1_1Ans01_Tap01", "CI_Ans01", "Hint_Ans01"},
    {"PushButton_Map1_2_Ans02", "flag_Ans02", "Map1_2Ans02_Tap01", "CI_Ans02", "Hint_Ans02"},
    {"PushButton_Map1_3_Ans03", "flag_Ans03", "Map1_3Ans03_Tap01", "CI_Ans03", "Hint_Ans03"},
    {"PushButton_Map1_4_Ans04", "flag_Ans04", "Map1_4Ans04_Tap01", "CI_Ans04", "Hint_Ans04"},
};

// Regression guard: a solved first lock's panel must be completely inert,
// not even a tween or a hint.
TEST_F(FirstFloor, FirstAnswerPanelOpensOnlyWhileItsLockIsUnsolved) {
  for (const FirstPanelCase& p : kFirstPanels) {
    SCOPED_TRACE(p.handler);
    flag(p.lock) = false;
    flag(p.hint) = false;
    EXPECT_EQ(tapSteps(p.handler), (Steps{std::string("tween ") + p.tween, "sound SE_UI[1]", "show " + at(p.group, 0),
                                          "show " + at(p.group, 1), "show " + at(p.group, 6)}));
    EXPECT_TRUE(flag(p.hint));

    flag(p.lock) = true;
    flag(p.hint) = false;
    EXPECT_TRUE(tapSteps(p.handler).empty());
    EXPECT_FALSE(flag(p.hint));
  }
}

struct KeyBoxCase {
  const char* handler;
  const char* tween;
  int view, loose, button, lookA, lookB;
  const char* keyA;
  const char* keyB;
  const char* taken[4];
};

constexpr KeyBoxCase kKeyBoxes[] = {
    {"PushButton_Map1_1_Box01", "Map1_1Box_Tap01", 20, 21, 22, 24, 26, "flag_Use05_2A", "flag_Use05_2B",
     {"flag_Item02A", "flag_Use02_1A", "flag_Use02_2A", "Map1_2L_Item02A_ON"}},
    {"PushButton_Map1_2_Box01", "Map1_2Box_Tap01", 30, 31, 32, 34, 36, "flag_Use05_3A", "flag_Use05_3B",
     {"flag_Item03A", "flag_Use03_1A", "flag_Use03_2A", "Map1_3L_Item03A_ON"}},
    {"PushButton_Map1_3_Box01", "Map1_3Box_Tap01", 40, 41, 42, 44, 46, "flag_Use05_4A", "flag_Use05_4B",
     {"flag_Item04A", "flag_Use04_1A", "flag_Use04_2A", "Map1_4L_Item04A_ON"}},
    {"PushButton_Map1_4_Box01", "Map1_4Box_Tap01", 50, 51, 52, 54, 56, "flag_Use05_5A", "flag_Use05_5B",
     {"flag_Item01A", "flag_Use01_1A", "flag_Use01_2A", "Map1_1L_Item01A_ON"}},
};

class KeyBox : public RoomBench {
 protected:
  void reset(const KeyBoxCase& b) {
    for (auto* f : b.taken) flag(f) = false;
    set({b.keyA, b.keyB, "flag_Item05A", "flag_Item05B", "Hint_Item05"}, false);
  }
  static Steps opening(const KeyBoxCase& b) {
    return {std::string("tween ") + b.tween, "sound SE_UI[1]", "show CI_Use05[0]", "show " + at("CI_Use05", b.view)};
  }
  static std::string slot(const char* verb, int s) { return std::string(verb) + " " + at("CI_Use05", s); }
};

// While the loose item lies in the box it covers the key socket: no socket
// button, no shared slot 2, no hint; a key already in the socket still
// shows itself and its button.
TEST_F(KeyBox, LooseItemHidesTheSocketButKeyStillShows) {
  for (const KeyBoxCase& b : kKeyBoxes) {
    SCOPED_TRACE(b.handler);
    reset(b);
    flag("flag_Item05A") = true;  // holding the key does not matter here
    Steps want = opening(b);
    for (auto s : {slot("show", b.loose), slot("hide", b.button), slot("hide", 2)}) want.push_back(s);
    Steps empty = want, withKey = want;
    for (auto s : {slot("hide", b.lookA), slot("hide", b.lookB)}) empty.push_back(s);
    EXPECT_EQ(tapSteps(b.handler), empty);

    flag(b.keyA) = true;
    for (auto s : {slot("show", b.lookA), slot("hide", b.lookB), slot("show", b.button)}) withKey.push_back(s);
    EXPECT_EQ(tapSteps(b.handler), withKey);
    EXPECT_FALSE(flag("Hint_Item05"));
  }
}

// The loose variant counts as taken when held or lying in any of its three
// sockets; then the box offers the key socket, whose button needs the king's
// key in either variant.
TEST_F(KeyBox, TakenItemOffersTheKeySocket) {
  for (const KeyBoxCase& b : kKeyBoxes) {
    for (const char* taken : b.taken) {
      for (const char* key : {"", "flag_Item05A", "flag_Item05B"}) {
        SCOPED_TRACE(std::string(b.handler) + " taken by " + taken + " key " + key);
        reset(b);
        flag(taken) = true;
        if (*key) flag(key) = true;
        Steps want = opening(b);
        want.push_back(slot("hide", b.loose));
        want.push_back(slot("show", 2));
        if (*key) want.push_back(slot("show", b.button));
        want.push_back(slot("hide", b.lookA));
        want.push_back(slot("hide", b.lookB));
        EXPECT_EQ(tapSteps(b.handler), want);
        EXPECT_TRUE(flag("Hint_Item05"));
      }
    }
  }
}

// The key socket's three tests run one after the other: a record of both
// variants shows A, then B, each with the button.
TEST_F(KeyBox, KeyLooksRunInTurn) {
  for (const KeyBoxCase& b : kKeyBoxes) {
    SCOPED_TRACE(b.handler);
    reset(b);
    flag(b.taken[0]) = true;
    flag(b.keyB) = true;
    Steps tail = tapSteps(b.handler);
    EXPECT_EQ(Steps(tail.end() - 3, tail.end()),
              (Steps{slot("hide", b.lookA), slot("show", b.lookB), slot("show", b.button)}));
    flag(b.keyA) = true;
    tail = tapSteps(b.handler);
    EXPECT_EQ(Steps(tail.end() - 6, tail.end()),
              (Steps{slot("show", b.lookA), slot("hide", b.lookB), slot("show", b.button), slot("hide", b.lookA),
                     slot("show", b.lookB), slot("show", b.button)}));
  }
}

// The socket look shared by the eye sockets and the left-wall sockets.
struct LookCase {
  bool a, b;
  const char* lookA;  // nullptr: the look slot is left alone
  const char* lookB;
};

constexpr LookCase kLooks[] = {
    {true, false, "show", "hide"},
    {false, true, "hide", "show"},
    {false, false, "hide", "hide"},
    {true, true, nullptr, nullptr},  // an impossible record keeps the old looks
};

void appendLook(Steps& s, const LookCase& c, const char* group, int a, int b) {
  if (!c.lookA) return;
  s.push_back(std::string(c.lookA) + " " + at(group, a));
  s.push_back(std::string(c.lookB) + " " + at(group, b));
}

struct EyeWallCase {
  const char* handler;
  const char* group;
  const char* hint;
  const char* a;
  const char* b;
};

constexpr EyeWallCase kEyeWalls[] = {
    {"PushButton_Map1_1_WallRight", "CI_Use01", "Hint_Item01", "flag_Use01_1A", "flag_Use01_1B"},
    {"PushButton_Map1_2_WallRight", "CI_Use02", "Hint_Item02", "flag_Use02_1A", "flag_Use02_1B"},
    {"PushButton_Map1_3_WallRight", "CI_Use03", "Hint_Item03", "flag_Use03_1A", "flag_Use03_1B"},
    {"PushButton_Map1_4_WallRight", "CI_Use04", "Hint_Item04", "flag_Use04_1A", "flag_Use04_1B"},
};

TEST_F(FirstFloor, EyeSocketWallDrawsTheSocketFromItsFlags) {
  for (const EyeWallCase& e : kEyeWalls) {
    for (const LookCase& c : kLooks) {
      SCOPED_TRACE(std::string(e.handler) + (c.a ? " A" : "") + (c.b ? " B" : ""));
      flag(e.a) = c.a;
      flag(e.b) = c.b;
      flag(e.hint) = false;
      Steps want = {"sound SE_UI[1]", "show " + at(e.group, 0), "show " + at(e.group, 1), "show " + at(e.group, 2)};
      appendLook(want, c, e.group, 3, 4);
      EXPECT_EQ(tapSteps(e.handler), want);
      EXPECT_TRUE(flag(e.hint));
    }
  }
}

struct LeftSocketCase {
  const char* handler;
  int view, lookA, lookB;
  const char* a;
  const char* b;
  int medalSlot;
  const char* medal;
};

constexpr LeftSocketCase kLeftSockets[] = {
    {"PushButton_Map1_1_Item01B", 10, 11, 12, "Map1_1L_Item01A_ON", "Map1_1L_Item01B_ON", 19, "flag_Collect03"},
    {"PushButton_Map1_2_Item02B", 15, 16, 17, "Map1_2L_Item02A_ON", "Map1_2L_Item02B_ON", 24, "flag_Collect04"},
    {"PushButton_Map1_3_Item03B", 20, 21, 22, "Map1_3L_Item03A_ON", "Map1_3L_Item03B_ON", 29, "flag_Collect05"},
    {"PushButton_Map1_4_Item04B", 25, 26, 27, "Map1_4L_Item04A_ON", "Map1_4L_Item04B_ON", 30, "flag_Collect06"},
};

TEST_F(FirstFloor, LeftWallSocketDrawsItsLookThenItsMedal) {
  for (const LeftSocketCase& s : kLeftSockets) {
    for (const LookCase& c : kLooks) {
      const bool medalTaken = c.b;  // vary the medal along with the looks
      SCOPED_TRACE(std::string(s.handler) + (c.a ? " A" : "") + (c.b ? " B" : ""));
      flag(s.a) = c.a;
      flag(s.b) = c.b;
      flag(s.medal) = medalTaken;
      Steps want = {"sound SE_UI[1]", "show CI_map1[0]", "show " + at("CI_map1", s.view)};
      appendLook(want, c, "CI_map1", s.lookA, s.lookB);
      want.push_back((medalTaken ? "hide " : "show ") + at("CI_map1", s.medalSlot));
      EXPECT_EQ(tapSteps(s.handler), want);
    }
  }
}

struct SecondPanelCase {
  const char* handler;
  const char* group;
  const char* lock;
  const char* hint;
};

constexpr SecondPanelCase kSecondPanels[] = {
    {"PushButton_Map1_1_Ans07", "CI_Ans07", "flag_Ans07", "Hint_Ans07"},
    {"PushButton_Map1_2_Ans08", "CI_Ans08", "flag_Ans08", "Hint_Ans08"},
    {"PushButton_Map1_3_Ans09", "CI_Ans09", "flag_Ans09", "Hint_Ans09"},
    {"PushButton_Map1_4_Ans10", "CI_Ans10", "flag_Ans10", "Hint_Ans10"},
};

// Unlike the first panels, these keep opening once solved, with the wheel
// slots 7, 8 and 6 hidden.
TEST_F(FirstFloor, SecondAnswerPanelOpensAlsoWhenSolved) {
  for (const SecondPanelCase& p : kSecondPanels) {
    for (bool solved : {false, true}) {
      SCOPED_TRACE(std::string(p.handler) + (solved ? " solved" : ""));
      flag(p.lock) = solved;
      flag(p.hint) = false;
      const char* v = solved ? "hide " : "show ";
      EXPECT_EQ(tapSteps(p.handler),
                (Steps{"sound SE_UI[1]", "show " + at(p.group, 0), "show " + at(p.group, 1), "hide " + at(p.group, 3),
                       v + at(p.group, 7), v + at(p.group, 8), v + at(p.group, 6)}));
      EXPECT_TRUE(flag(p.hint));
    }
  }
}

// Opening close-ups is all these targets do: no delayed call, no progress.
TEST_F(FirstFloor, NoTargetSchedulesAnything) {
  for (int room = 1; room <= 4; ++room) flag("flag_Item0" + std::to_string(room) + "A") = true;
  const size_t m = g.mark();
  for (auto& w : kWalls) g.tap(w.handler);
  for (auto& p : kFirstPanels) g.tap(p.handler);
  for (auto& b : kKeyBoxes) g.tap(b.handler);
  for (auto& e : kEyeWalls) g.tap(e.handler);
  for (auto& p : kSecondPanels) g.tap(p.handler);
  for (auto& s : kLeftSockets) g.tap(s.handler);
  g.wait(5);
  EXPECT_TRUE(since(m, "schedule ").empty());
  EXPECT_TRUE(since(m, "fault ").empty());
  EXPECT_EQ(since(m, "tap ").size(), 9u + 4 * 5);
}

}  // namespace
}  // namespace kk::test
