// Keys on the real scenes: Esc and the back key close the topmost open
// close-up or panel, arrows move through the shown movement controls, and a
// key runs exactly what a tap on that control runs.
#include "engine/keys.h"

#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <fstream>
#include <sstream>

#include "scene_game.h"

namespace kk::engine {
namespace {

struct Game : test_scene::Game {
  using test_scene::Game::Game;
  // Presses a key as the window does (a tap on the point it names) and
  // returns the trace lines it wrote.
  std::string press(KeyAction a) {
    size_t before = trace.str().size();
    if (auto t = keyTarget(*engine, a)) host->click(t->x, t->y);
    return trace.str().substr(before);
  }
  std::string tap(const std::string& handler) {
    size_t before = trace.str().size();
    host->tap(handler);
    return trace.str().substr(before);
  }
};

std::string firstTap(const std::string& lines) {
  std::istringstream in(lines);
  for (std::string l; std::getline(in, l);)
    if (l.find(" tap ") != std::string::npos) return l.substr(l.find(" tap ") + 5);
  return "";
}

TEST(Keys, EscAndTheBackKeyGoBackArrowsMoveAndNoOtherKeyTaps) {
  const std::pair<int, KeyAction> cases[] = {
      {SDLK_ESCAPE, KeyAction::Back}, {SDLK_AC_BACK, KeyAction::Back}, {SDLK_LEFT, KeyAction::Left},
      {SDLK_RIGHT, KeyAction::Right}, {SDLK_UP, KeyAction::Up},       {SDLK_DOWN, KeyAction::Down},
      {SDLK_RETURN, KeyAction::None}, {SDLK_SPACE, KeyAction::None},  {SDLK_BACKSPACE, KeyAction::None},
      {SDLK_a, KeyAction::None},
  };
  for (const auto& [key, action] : cases) EXPECT_EQ(keyActionOf(key), action) << "key code " << key;
}

TEST(Keys, BackClosesTheTopmostOpenPanelThroughItsOwnCloseControl) {
  struct Case {
    const char* what;
    const char* scene;
    int mapNo;
    const char* opening;   // script that opens what the key should close
    const char* closedBy;  // the close control's handler
  };
  const Case cases[] = {
      {"settings panel", "GameScene", 1, "wait 3\ntap PushButton_UI_Setting\n", "PushButton_Close_SettingCI"},
      {"restart question over the settings", "GameScene", 1,
       "wait 3\ntap PushButton_UI_Setting\ntap PushButton_Restart\n", "PushButton_RestartCheck_No"},
      {"language list over the settings", "GameScene", 1,
       "wait 3\ntap PushButton_UI_Setting\ntap PushButton_LanguageSetting\n", "PushButton_Close_LanguageCI"},
      {"a lock close-up", "GameScene", 1, "wait 3\ntap PushButton_Map1_1_Ans01\n", "PushButton_Close_AnsCI"},
      {"a wall close-up", "GameScene", 1, "wait 3\ntap PushButton_Map1_1_WallLeft\n", "PushButton_Close_Map1CI"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The same screen twice: closed once by the key, once by a tap on the control.
    Game byKey(c.scene, c.mapNo), byTap(c.scene, c.mapNo);
    byKey.script(c.opening);
    byTap.script(c.opening);
    std::string keyed = byKey.press(KeyAction::Back);
    EXPECT_EQ(firstTap(keyed), c.closedBy) << keyed;
    EXPECT_EQ(keyed, byTap.tap(c.closedBy));
    byKey.script("wait 2\n");
    byTap.script("wait 2\n");
    EXPECT_EQ(byKey.trace.str(), byTap.trace.str());
  }
}

TEST(Keys, BackStepsDownThroughStackedPanelsAndThenDoesNothing) {
  Game g("GameScene", 1);
  g.script("wait 3\ntap PushButton_UI_Setting\ntap PushButton_Restart\n");
  EXPECT_EQ(firstTap(g.press(KeyAction::Back)), "PushButton_RestartCheck_No");
  EXPECT_EQ(firstTap(g.press(KeyAction::Back)), "PushButton_Close_SettingCI");
  // Nothing open: the key asks nothing and does nothing.
  EXPECT_EQ(g.press(KeyAction::Back), "");
  for (KeyAction a : {KeyAction::Back, KeyAction::Left, KeyAction::Right, KeyAction::Up, KeyAction::Down}) {
    Game title("TitleScene");
    title.script("wait 10\n");
    EXPECT_EQ(title.press(a), "") << "title, key " << static_cast<int>(a);
  }
}

TEST(Keys, ArrowsTapTheShownMovementControlsOnly) {
  // Each arrow, from the first room and from the box room's first view.
  struct Case {
    int mapNo;
    KeyAction key;
    const char* handler;  // "" when that way is not shown
  };
  const Case cases[] = {
      {1, KeyAction::Left, "PushButton_MapMove_Left"},
      {1, KeyAction::Right, "PushButton_MapMove_Right"},
      {1, KeyAction::Down, "PushButton_MapMove_Down"},
      {1, KeyAction::Up, ""},  // nothing above the first room
      {5, KeyAction::Up, ""},
      {5, KeyAction::Down, "PushButton_MapMove_Down"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mapNo) + " key " + std::to_string(static_cast<int>(c.key)));
    Game byKey("GameScene", c.mapNo), byTap("GameScene", c.mapNo);
    byKey.script("wait 3\n");
    byTap.script("wait 3\n");
    std::string keyed = byKey.press(c.key);
    EXPECT_EQ(firstTap(keyed), c.handler) << keyed;
    if (*c.handler) {
      EXPECT_EQ(keyed, byTap.tap(c.handler));
    }
  }
  // An open panel covers the movement controls: arrows do nothing under it.
  Game g("GameScene", 1);
  g.script("wait 3\ntap PushButton_UI_Setting\n");
  for (KeyAction a : {KeyAction::Left, KeyAction::Right, KeyAction::Up, KeyAction::Down})
    EXPECT_EQ(g.press(a), "") << static_cast<int>(a);
  // While a move runs the movement controls are hidden: a second arrow is not a second move.
  Game m("GameScene", 1);
  m.script("wait 3\n");
  EXPECT_EQ(firstTap(m.press(KeyAction::Left)), "PushButton_MapMove_Left");
  EXPECT_EQ(m.press(KeyAction::Left), "");
}

}  // namespace
}  // namespace kk::engine
