// The item bar, its thirty taps, the close button and the repair rule,
// checked for every item from one loop so a wrong row in any item shows.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "harness.h"
#include "inventory/inventory.h"

namespace kk::test {
namespace {

using Steps = std::vector<std::string>;

std::string nn(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
std::string slot(const char* group, int s) { return std::string(group) + "[" + std::to_string(s) + "]"; }

class Inventory : public ::testing::Test {
 protected:
  Inventory() : g(options()) { g.start(); }

  GameOptions options() {
    GameOptions o;
    o.modules = {registerInventory};
    // The music start belongs to the exploration module; a stand-in counts
    // its runs and does what it does to BGMStart.
    o.configure = [this](GameManager& gm) {
      gm.registerMethod("BGM_Start01", [this, &gm] {
        ++musicStarts;
        gm.BGMStart = true;
      });
    };
    return o;
  }

  GameManager& gm() { return g.gm(); }
  bool& flag(const std::string& name) { return test::flagOf(gm(), name); }

  // The trace lines (without time) that one tap or call produced.
  template <class F>
  Steps stepsOf(F&& act) {
    const size_t m = g.mark();
    act();
    Steps out;
    for (const auto& l : g.linesSince(m)) {
      std::string text = l.substr(l.find(' ') + 1);
      if (!text.starts_with("tap ") && !text.starts_with("run ")) out.push_back(text);
    }
    return out;
  }

  nlohmann::json savedValues() {
    std::ifstream in(g.saveDir() / "SaveFile.es3");
    return nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}))["values"];
  }

  TestGame g;
  int musicStarts = 0;
};

enum Held { None, A, B, Both };

// Each item's slot shows exactly the looks its flags call for, item by item
// in order, and the refresh ends in a save of the flags as they are.
TEST_F(Inventory, RefreshDrawsEachItemFromItsFlagsThenSaves) {
  const Held held[10] = {None, A, B, Both, A, None, B, Both, None, B};
  for (int n = 1; n <= 10; ++n) {
    flag("flag_Item" + nn(n) + "A") = held[n - 1] == A || held[n - 1] == Both;
    flag("flag_Item" + nn(n) + "B") = held[n - 1] == B || held[n - 1] == Both;
  }
  Steps want;
  for (int n = 1; n <= 10; ++n) {
    const bool a = held[n - 1] == A || held[n - 1] == Both;
    const bool b = held[n - 1] == B || held[n - 1] == Both;
    want.push_back((a ? "show " : "hide ") + slot("UI_Item", 10 + n));
    want.push_back((b ? "show " : "hide ") + slot("UI_Item", 20 + n));
    want.push_back((!a && !b ? "show " : "hide ") + slot("UI_Item", n));
  }
  want.push_back("save SaveFile.es3");
  EXPECT_EQ(stepsOf([&] { g.call("UIItemIcon_Update"); }), want);

  const auto values = savedValues();
  EXPECT_EQ(values["flag_Item02A"], true);
  EXPECT_EQ(values["flag_Item02B"], false);
  EXPECT_EQ(values["flag_Item04A"], true);
  EXPECT_EQ(values["flag_Item04B"], true);
  EXPECT_EQ(values["flag_Item10B"], true);
}

// All thirty taps: tween of that look, the panel sound, the frame and the
// look's own view, and the item's hint (the use hint for both variants).
// None of them depends on what is held.
TEST_F(Inventory, EveryLookOpensItsOwnViewAndHint) {
  struct LookKind {
    const char* handler;
    const char* tween;
    int offset;
    const char* hint;
  };
  const LookKind kinds[] = {{"OFF", "OFFIcon_Tap", 0, "Hint_Item"},
                            {"A_ON", "AONIcon_Tap", 10, "Hint_Use"},
                            {"B_ON", "BONIcon_Tap", 20, "Hint_Use"}};
  for (const LookKind& k : kinds) {
    for (int n = 1; n <= 10; ++n) {
      const std::string handler = "PushButton_UI_Item" + nn(n) + k.handler;
      SCOPED_TRACE(handler);
      for (int m = 1; m <= 10; ++m) flag("Hint_Item" + nn(m)) = flag("Hint_Use" + nn(m)) = false;
      flag("flag_Item" + nn(n) + "A") = false;
      flag("flag_Item" + nn(n) + "B") = false;
      EXPECT_EQ(stepsOf([&] { g.tap(handler); }),
                (Steps{"tween UI_Item" + nn(n) + k.tween, "sound SE_UI[2]", "show CI_Items[0]",
                       "show " + slot("CI_Items", k.offset + n)}));
      for (int m = 1; m <= 10; ++m) {
        const std::string raised = std::string(k.hint) + nn(n);
        EXPECT_EQ(flag("Hint_Item" + nn(m)), "Hint_Item" + nn(m) == raised) << m;
        EXPECT_EQ(flag("Hint_Use" + nn(m)), "Hint_Use" + nn(m) == raised) << m;
      }
    }
  }
}

// Closing hides the frame and all thirty views, whichever were opened, and
// clears every item and use hint, also those raised by room handlers.
TEST_F(Inventory, CloseHidesEveryViewAndClearsAllTwentyHints) {
  flag("BGMStart") = true;
  g.tap("PushButton_UI_Item03A_ON");
  g.tap("PushButton_UI_Item07OFF");
  for (int m = 1; m <= 10; ++m) flag("Hint_Item" + nn(m)) = flag("Hint_Use" + nn(m)) = true;
  flag("Hint_Ans01") = true;  // not the item close-up's to clear

  Steps want{"sound SE_UI[3]", "hide CI_Items[0]"};
  for (int v = 1; v <= 30; ++v) want.push_back("hide " + slot("CI_Items", v));
  EXPECT_EQ(stepsOf([&] { g.tap("PushButton_Close_ItemsCI"); }), want);
  for (int m = 1; m <= 10; ++m) {
    EXPECT_FALSE(flag("Hint_Item" + nn(m))) << m;
    EXPECT_FALSE(flag("Hint_Use" + nn(m))) << m;
  }
  EXPECT_TRUE(flag("Hint_Ans01"));
  EXPECT_EQ(musicStarts, 0);
}

// The first close while the music has never started starts it, and only
// that one: a later close leaves the music alone.
TEST_F(Inventory, FirstCloseStartsTheMusicOnce) {
  flag("BGMStart") = false;
  g.tap("PushButton_Close_ItemsCI");
  EXPECT_EQ(musicStarts, 1);
  g.tap("PushButton_Close_ItemsCI");
  EXPECT_EQ(musicStarts, 1);
}

// Repair rule, one case per row: held variants, where the variants lie,
// what stays held afterwards. Every socket of every item is tried through
// the items' place lists.
struct RepairCase {
  const char* name;
  bool heldA, heldB;
  int socketA;  // index into the item's A places, -1 for none
  int socketB;
  bool wantA, wantB;
  bool refreshes;  // a doubly held item is always followed by a refresh
};
constexpr RepairCase kRepair[] = {
    {"A lies in a socket", true, true, 0, -1, false, true, true},
    {"B lies in a socket", true, true, -1, 0, true, false, true},
    {"both lie in sockets", true, true, 0, 0, false, false, true},
    {"neither lies anywhere", true, true, -1, -1, true, true, true},
    {"held as A only, A also in a socket", true, false, 0, -1, true, false, false},
    {"held as B only, B also in a socket", false, true, -1, 0, false, true, false},
};

// Every place a variant can lie, per item, as the game's flags name them.
std::vector<std::string> places(int n, char v) {
  const std::string x = nn(n);
  const std::string s(1, v);
  if (n >= 1 && n <= 4)
    return {"flag_Use" + x + "_1" + s, "flag_Use" + x + "_2" + s, "Map1_" + std::to_string(n) + "L_Item" + x + s + "_ON"};
  if (n == 5) {
    std::vector<std::string> r;
    for (int k = 1; k <= 10; ++k) r.push_back("flag_Use05_" + std::to_string(k) + s);
    return r;
  }
  if (n >= 6 && n <= 9)
    return {"flag_Use" + x + "_1" + s, "Map3_" + std::to_string(n - 5) + "WallC_Item" + x + s + "_ON",
            "flag_Use" + x + "_2" + s};
  return {"flag_Use10_1" + s, "flag_Use10_2" + s};
}

TEST_F(Inventory, RepairClearsOnlyTheVariantsASocketRecords) {
  for (int n = 1; n <= 10; ++n) {
    const auto pa = places(n, 'A');
    const auto pb = places(n, 'B');
    for (const RepairCase& c : kRepair) {
      // Each socket of the item in turn, so that a missing place in the
      // item's row shows.
      for (size_t p = 0; p < pa.size(); ++p) {
        SCOPED_TRACE("item " + nn(n) + ", " + c.name + ", place " + std::to_string(p));
        for (const auto& f : pa) flag(f) = false;
        for (const auto& f : pb) flag(f) = false;
        if (c.socketA >= 0) flag(pa[p]) = true;
        if (c.socketB >= 0) flag(pb[p]) = true;
        flag("flag_Item" + nn(n) + "A") = c.heldA;
        flag("flag_Item" + nn(n) + "B") = c.heldB;

        const Steps steps = stepsOf([&] { g.call("ItemFlag_A_B_Check"); });
        EXPECT_EQ(flag("flag_Item" + nn(n) + "A"), c.wantA);
        EXPECT_EQ(flag("flag_Item" + nn(n) + "B"), c.wantB);
        EXPECT_EQ(steps, c.refreshes ? Steps{"schedule UIItemIcon_Update 0.1"} : Steps{});
      }
      for (const auto& f : pa) flag(f) = false;
      for (const auto& f : pb) flag(f) = false;
      flag("flag_Item" + nn(n) + "A") = flag("flag_Item" + nn(n) + "B") = false;
    }
  }
}

// A variant of another item lying in a socket must not take this item's
// variant out of the hands: each item's rule reads only its own places.
TEST_F(Inventory, RepairOfOneItemIgnoresOtherItemsSockets) {
  flag("flag_Item06A") = flag("flag_Item06B") = true;
  flag("Map3_1WallC_Item06A_ON") = false;  // a new game starts with 06 A there
  flag("flag_Use05_6A") = true;      // the key in room 9's key socket
  flag("flag_Use07_1B") = true;      // item 07 on room 10's stand
  flag("Map3_2WallC_Item07A_ON") = true;
  g.call("ItemFlag_A_B_Check");
  EXPECT_TRUE(flag("flag_Item06A"));
  EXPECT_TRUE(flag("flag_Item06B"));
}

// Several doubly held items are each repaired and each schedules a refresh;
// the refreshes then draw the repaired flags. The per-item repair steps do
// the same when run by name, even for an item held once.
TEST_F(Inventory, RepairOfSeveralItemsThenRefreshDrawsTheResult) {
  flag("flag_Item01A") = flag("flag_Item01B") = true;
  flag("Map1_1L_Item01B_ON") = true;
  flag("flag_Item10A") = flag("flag_Item10B") = true;
  flag("flag_Use10_2A") = true;
  const size_t m = g.mark();
  g.call("ItemFlag_A_B_Check");
  g.wait(0.1);
  EXPECT_EQ(g.matching("run UIItemIcon_Update").size(), 2u);
  auto after = g.linesSince(m);
  EXPECT_NE(std::find(after.begin(), after.end(), "0.100 show UI_Item[11]"), after.end());
  EXPECT_NE(std::find(after.begin(), after.end(), "0.100 hide UI_Item[21]"), after.end());
  EXPECT_NE(std::find(after.begin(), after.end(), "0.100 show UI_Item[30]"), after.end());
  EXPECT_NE(std::find(after.begin(), after.end(), "0.100 hide UI_Item[20]"), after.end());

  flag("flag_Item05B") = true;
  flag("flag_Use05_3B") = true;
  EXPECT_EQ(stepsOf([&] { g.call("Fix_Item05Flag"); }), Steps{"schedule UIItemIcon_Update 0.1"});
  EXPECT_FALSE(flag("flag_Item05B"));
}

}  // namespace
}  // namespace kk::test
