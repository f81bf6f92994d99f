// Where the generated game scene puts its controls. The logic only names
// group slots and handlers; these tests hold the content to the game's slot
// meanings: which slot object carries which handler, which panel a control
// sits in, which frames start closed, and that no control a player can
// reach runs a developer handler.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "engine/scene_loader.h"

namespace kk::engine {
namespace {

class GameSceneLayout : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    scene_ = new SceneData;
    std::string error;
    ASSERT_TRUE(loadSceneFile(std::string(KK_ASSETS_DIR) + "/scenes/GameScene.json", *scene_, error)) << error;
  }
  static void TearDownTestSuite() {
    delete scene_;
    scene_ = nullptr;
  }
  const SceneData& s() const { return *scene_; }

  // The object in group[slot], or -1.
  int slot(const std::string& group, int index) const {
    auto g = s().groups.find(group);
    if (g == s().groups.end() || index < 0 || index >= static_cast<int>(g->second.size())) return -1;
    return g->second[static_cast<size_t>(index)];
  }
  std::string name(int object) const { return object < 0 ? "(none)" : s().objects[object].name; }
  // True when `object` is `ancestor` or lies under it.
  bool inside(int object, int ancestor) const {
    for (int o = object; o >= 0; o = s().objects[o].parent)
      if (o == ancestor) return true;
    return false;
  }
  bool carries(int object, const std::string& handler) const {
    if (object < 0) return false;
    for (const std::string& m : s().objects[object].onTap)
      if (m == handler) return true;
    return false;
  }
  // Every object bound to `handler`.
  std::vector<int> controlsOf(const std::string& handler) const {
    std::vector<int> out;
    for (int i = 0; i < static_cast<int>(s().objects.size()); ++i)
      if (carries(i, handler)) out.push_back(i);
    return out;
  }
  bool startsShown(int object) const { return object >= 0 && s().objects[object].active; }

  static SceneData* scene_;
};

SceneData* GameSceneLayout::scene_ = nullptr;

std::string two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Fault guarded: each lock's closed look CI_AnsNN[4] was a control
// inside the lock's view that solved the lock in one tap.
TEST_F(GameSceneLayout, DeveloperHandlersLieOnlyInTheDeveloperPanel) {
  const std::regex developer(R"(PushButton_(Ans\d\d_DebugCorrect|Xdebug_\w+|Close_DebugCI))");
  const int panel = slot("CI_Debug", 0);
  ASSERT_GE(panel, 0);
  EXPECT_FALSE(startsShown(panel));
  int developerControls = 0;
  for (int i = 0; i < static_cast<int>(s().objects.size()); ++i)
    for (const std::string& m : s().objects[i].onTap) {
      const bool dev = std::regex_match(m, developer);
      developerControls += dev;
      EXPECT_EQ(dev, inside(i, panel)) << name(i) << " carries " << m
                                       << (dev ? " outside the developer panel" : " inside the developer panel");
    }
  EXPECT_EQ(developerControls, 220 + 15 + 1);
  for (int lock = 1; lock <= 15; ++lock) {
    const std::string g = "CI_Ans" + two(lock);
    // The closed and open looks of a lock are looks, not controls.
    for (int look : {4, 5})
      if (int o = slot(g, look); o >= 0) {
        EXPECT_TRUE(s().objects[o].onTap.empty()) << name(o);
      }
    const int button = slot("CI_Debug", 160 + lock);
    EXPECT_TRUE(carries(button, "PushButton_Ans" + two(lock) + "_DebugCorrect")) << name(button);
    EXPECT_FALSE(startsShown(button)) << name(button) << " shows before the correct-answer switch is on";
  }
  // The panel's opener refuses outside developer runs and may sit in the
  // settings panel or the HUD, never in a close-up.
  for (int o : controlsOf("PushButton_CI_Debug"))
    for (int a = s().objects[o].parent; a >= 0; a = s().objects[a].parent)
      EXPECT_TRUE(a == slot("CI_Setting", 0) || !s().objects[a].blocksTaps) << name(o) << " sits in " << name(a);
}

// Fault guarded: each lock had a frame of its own, while the shared
// close control hides CI_Ans01[0] alone, so every other lock stayed open.
TEST_F(GameSceneLayout, LockCloseUpsShareOneFrameThatStartsHidden) {
  const int frame = slot("CI_Ans01", 0);
  ASSERT_GE(frame, 0);
  EXPECT_FALSE(startsShown(frame));
  std::vector<int> views;
  for (int lock = 1; lock <= 15; ++lock) {
    const std::string g = "CI_Ans" + two(lock);
    EXPECT_EQ(slot(g, 0), frame) << g << "[0] is not the shared frame";
    const int view = slot(g, 1);
    ASSERT_GE(view, 0) << g;
    EXPECT_TRUE(inside(view, frame)) << name(view);
    // Opening one lock shows the frame and its own view only.
    EXPECT_FALSE(startsShown(view)) << name(view);
    views.push_back(view);
    // Every other slot of the lock lies in its view, so it goes with it.
    const auto& slots = s().groups.at(g);
    for (size_t k = 2; k < slots.size(); ++k)
      if (slots[k] >= 0) {
        EXPECT_TRUE(inside(slots[k], view)) << name(slots[k]) << " is outside " << name(view);
      }
  }
  // Every control in the shared frame but its close control belongs to one
  // lock's view.
  for (int i = frame + 1; i < s().objects[frame].subtreeEnd; ++i) {
    if (s().objects[i].onTap.empty() || carries(i, "PushButton_Close_AnsCI")) continue;
    bool inAView = false;
    for (int v : views) inAView = inAView || inside(i, v);
    EXPECT_TRUE(inAView) << name(i) << " shows in every lock's close-up";
  }
  const std::vector<int> close = controlsOf("PushButton_Close_AnsCI");
  ASSERT_EQ(close.size(), 1u);
  EXPECT_EQ(s().objects[close[0]].parent, frame);
  // The wheels sit in their own lock: wheel k of lock N runs PushButton_AnsN_k+1.
  constexpr int kWheels[16] = {0, 4, 4, 4, 4, 4, 4, 4, 5, 3, 4, 1, 4, 0, 4, 7};
  for (int lock = 1; lock <= 15; ++lock) {
    if (lock == 13) continue;
    const std::string g = "Ans" + two(lock) + "button_0";
    ASSERT_TRUE(s().groups.count(g)) << g;
    for (size_t k = 0; k < s().groups.at(g).size(); ++k) {
      const int wheel = s().groups.at(g)[k];
      if (wheel < 0) continue;
      EXPECT_TRUE(inside(wheel, slot("CI_Ans" + two(lock), 1))) << name(wheel);
      if (static_cast<int>(k) < kWheels[lock]) {
        EXPECT_TRUE(carries(wheel, "PushButton_Ans" + std::to_string(lock) + "_" + std::to_string(k + 1)))
            << name(wheel);
      }
    }
  }
  // The nine switches of lock 13: three looks each, look 0 shown first.
  for (int sw = 1; sw <= 9; ++sw)
    for (int look = 0; look < 3; ++look) {
      const int o = slot("Ans13button_0", look * 10 + sw - 1);
      EXPECT_TRUE(carries(o, "PushButton_Ans13_Button" + std::to_string(sw) + "_" + std::to_string(look)))
          << name(o);
      EXPECT_EQ(startsShown(o), look == 0) << name(o);
    }
}

// Every panel and close-up starts closed, and everything of its group lies
// inside its frame (slot 0), so the close control that hides the frame
// hides all of it.
TEST_F(GameSceneLayout, EveryPanelStartsClosedAndHoldsItsSlots) {
  const std::regex panel(R"((CI_|HintCI_|ADCheck).*)");
  int panels = 0;
  for (auto& [g, slots] : s().groups) {
    if (!std::regex_match(g, panel) || slots.empty()) continue;
    ++panels;
    const int frame = slots[0];
    ASSERT_GE(frame, 0) << g;
    EXPECT_FALSE(startsShown(frame)) << g << "[0] shows at the start";
    EXPECT_TRUE(s().objects[frame].blocksTaps) << g << "[0] lets taps through to the room below";
    for (size_t k = 1; k < slots.size(); ++k)
      if (slots[k] >= 0) {
        EXPECT_TRUE(inside(slots[k], frame)) << g << "[" << k << "] lies outside " << name(frame);
      }
  }
  EXPECT_GT(panels, 40);
}

// The hint board shows the page of every hint flag set at once: the three
// families share one board, each page starts hidden, and no two pages lie
// on one another.
TEST_F(GameSceneLayout, HintPagesStartHiddenAndNeverOverlap) {
  const int board = slot("HintCI_Items", 0);
  ASSERT_GE(board, 0);
  std::vector<int> pages;
  for (const char* g : {"HintCI_Items", "HintCI_Use", "HintCI_Ans"}) {
    EXPECT_EQ(slot(g, 0), board) << g;
    for (size_t k = 1; k < s().groups.at(g).size(); ++k) {
      const int page = s().groups.at(g)[k];
      ASSERT_GE(page, 0) << g << "[" << k << "]";
      EXPECT_FALSE(startsShown(page)) << name(page);
      EXPECT_EQ(s().objects[page].parent, board) << name(page);
      pages.push_back(page);
    }
  }
  EXPECT_EQ(pages.size(), 35u);
  // Each family reads in its own band, so pages of two families never lie
  // on each other. One close-up sets one page of a family; should two of a
  // family show, the later covers the earlier whole, as pages are opaque.
  auto family = [&](int page) { return name(page).substr(0, name(page).find('[')); };
  for (size_t a = 0; a < pages.size(); ++a) {
    const Object& p = s().objects[pages[a]];
    EXPECT_EQ(p.visual.fill.a, 255) << p.name << " lets the page under it show through";
    for (size_t b = a + 1; b < pages.size(); ++b) {
      const Object& q = s().objects[pages[b]];
      if (family(pages[a]) == family(pages[b])) continue;
      const bool apart = std::abs(p.x - q.x) * 2 >= p.w + q.w || std::abs(p.y - q.y) * 2 >= p.h + q.h;
      EXPECT_TRUE(apart) << p.name << " lies on " << q.name;
    }
  }
}

// The slot meanings of the item bar, the item close-up, the movement
// controls and the sound switches, and the panels that hold the controls
// whose place the logic's trace does not show.
TEST_F(GameSceneLayout, ControlsSitWhereTheirSlotsSay) {
  struct Is {
    std::string group;
    int slot;
    std::string handler;
  };
  std::vector<Is> is;
  for (int n = 1; n <= 10; ++n) {
    is.push_back({"UI_Item", n, "PushButton_UI_Item" + two(n) + "OFF"});
    is.push_back({"UI_Item", 10 + n, "PushButton_UI_Item" + two(n) + "A_ON"});
    is.push_back({"UI_Item", 20 + n, "PushButton_UI_Item" + two(n) + "B_ON"});
  }
  const char* moves[] = {"Left", "Right", "Up", "Down"};
  for (int k = 1; k <= 4; ++k) is.push_back({"MoveButton", k, std::string("PushButton_MapMove_") + moves[k - 1]});
  is.push_back({"Button_BGM", 0, "PushButton_BGM_OFF"});
  is.push_back({"Button_BGM", 1, "PushButton_BGM_ON"});
  is.push_back({"Button_SE", 0, "PushButton_SE_OFF"});
  is.push_back({"Button_SE", 1, "PushButton_SE_ON"});
  const char* languages[] = {"JPN", "ENG", "KOR", "TWA", "CHN", "RUS", "SPA"};
  for (int k = 0; k < 7; ++k)
    is.push_back({"CI_Setting", 10 + 2 * k, std::string("PushButton_Languag_") + languages[k] + "ON"});
  // Socket buttons (the slot each socket's re-enabler shows) and medals.
  for (int n = 1; n <= 4; ++n) {
    is.push_back({"CI_Use" + two(n), 2, "PushButton_CI_Use" + two(n) + "_1"});
    is.push_back({"CI_Use" + two(n + 5), 4, "PushButton_CI_Use" + two(n + 5) + "_1"});
    is.push_back({"CI_map1", 8 + 5 * n, "PushButton_CI_Item" + two(n) + "BGet"});
    is.push_back({"CI_map3", 10 * n - 6, "PushButton_CI_Map3_" + std::to_string(n) + "WallC"});
  }
  const int keyButtons[11] = {0, 12, 22, 32, 42, 52, 61, 71, 81, 91, 101};
  for (int m = 1; m <= 10; ++m) is.push_back({"CI_Use05", keyButtons[m], "PushButton_CI_Use05_" + std::to_string(m)});
  const std::pair<const char*, int> medals[9] = {{"CI_map1", 9},  {"CI_map1", 14}, {"CI_map1", 19},
                                                 {"CI_map1", 24}, {"CI_map1", 29}, {"CI_map1", 30},
                                                 {"CI_map1", 31}, {"CI_map4", 4},  {"CI_map4", 8}};
  for (int n = 1; n <= 9; ++n)
    is.push_back({medals[n - 1].first, medals[n - 1].second, "PushButton_Collect" + two(n) + "_Get01"});
  for (const Is& row : is) {
    const int o = slot(row.group, row.slot);
    EXPECT_TRUE(carries(o, row.handler)) << row.group << "[" << row.slot << "] (" << name(o) << ") does not carry "
                                         << row.handler;
    EXPECT_EQ(controlsOf(row.handler).size(), 1u) << row.handler;
  }
  // Each key socket's button sits in its own panel, slot 10 times its number.
  for (int m = 1; m <= 10; ++m)
    EXPECT_EQ(name(s().objects[slot("CI_Use05", keyButtons[m])].parent), name(slot("CI_Use05", 10 * m))) << m;
  for (int k = 1; k <= 4; ++k) EXPECT_TRUE(inside(slot("MoveButton", k), slot("MoveButton", 0))) << k;
  for (int k = 1; k <= 30; ++k) EXPECT_TRUE(inside(slot("CI_Items", k), slot("CI_Items", 0))) << k;
  for (int k = 10; k <= 23; ++k) EXPECT_TRUE(inside(slot("CI_Setting", k), slot("CI_Setting", 2))) << k;

  struct In {
    std::string handler;
    std::string group;
    int slot;
  };
  const In in[] = {
      {"PushButton_ExitCheck_Yes", "CI_exitCheck", 0}, {"PushButton_ExitCheck_No", "CI_exitCheck", 0},
      {"PushButton_ADCheck_Watch", "ADCheck", 0},      {"PushButton_ADCheck_Bake", "ADCheck", 0},
      {"PushButton_GotoTitle", "CI_Setting", 0},       {"PushButton_Restart", "CI_Setting", 0},
      {"PushButton_Twitter", "CI_Setting", 0},         {"PushButton_PlayZerva", "CI_Setting", 0},
      {"PushButton_ReviewStar", "CI_Setting", 0},      {"PushButton_LanguageSetting", "CI_Setting", 0},
      {"PushButton_RestartCheck_Yes", "CI_Setting", 1}, {"PushButton_RestartCheck_No", "CI_Setting", 1},
      {"PushButton_Close_LanguageCI", "CI_Setting", 2}, {"PushButton_Close_Result", "map8_1", 10},
      {"PushButton_Result01_End01", "map8_1", 10},     {"PushButton_Close_ItemsCI", "CI_Items", 0},
  };
  for (const In& row : in) {
    const std::vector<int> controls = controlsOf(row.handler);
    ASSERT_FALSE(controls.empty()) << row.handler;
    for (int o : controls)
      EXPECT_TRUE(inside(o, slot(row.group, row.slot)))
          << row.handler << " (" << name(o) << ") is not in " << row.group << "[" << row.slot << "]";
  }
  // A close-up's medals, pickups and socket buttons sit straight in the
  // view their opener shows, never inside a look that comes and goes on its
  // own (a socket button inside the B look vanished with the variant).
  struct View {
    std::string group;
    int slot, view;
  };
  const View views[] = {
      {"CI_map1", 9, 7},   {"CI_map1", 14, 3},  {"CI_map1", 19, 10}, {"CI_map1", 24, 15}, {"CI_map1", 29, 20},
      {"CI_map1", 30, 25}, {"CI_map1", 31, 5},  {"CI_map1", 13, 10}, {"CI_map1", 18, 15}, {"CI_map1", 23, 20},
      {"CI_map1", 28, 25}, {"CI_map4", 4, 2},   {"CI_map4", 8, 1},   {"CI_map4", 10, 6},  {"CI_map4", 15, 7},
      {"CI_Use01", 2, 1},  {"CI_map3", 4, 3},   {"CI_map3", 34, 33},
  };
  for (const View& v : views)
    EXPECT_EQ(name(s().objects[slot(v.group, v.slot)].parent), name(slot(v.group, v.view)))
        << v.group << "[" << v.slot << "]";
  // Each gallery page is drawn over the one before, so each has its own
  // close control.
  for (int page = 1; page <= 3; ++page) {
    bool closes = false;
    for (int o : controlsOf("PushButton_Close_CI_Gallery"))
      closes = closes || inside(o, slot("CI_Gallery0" + std::to_string(page), 0));
    EXPECT_TRUE(closes) << "gallery page " << page << " cannot be closed";
  }
}

}  // namespace
}  // namespace kk::engine
