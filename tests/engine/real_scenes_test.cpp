// The game on the real, generated scenes through the engine backend, as the
// headless runner plays it: taps need a visible bound control, clicks hit
// the topmost one, screenshots render the frame offscreen.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/game_manager.h"
#include "scene_game.h"

namespace kk::engine {
namespace {

namespace fs = std::filesystem;

struct Game : test_scene::Game {
  using test_scene::Game::Game;
  // The centre of the control bound to `handler`, in logical screen coordinates.
  std::pair<double, double> centreOf(const std::string& handler) {
    const SceneData& s = engine->scene();
    for (size_t i = 0; i < s.objects.size(); ++i)
      for (const std::string& m : s.objects[i].onTap)
        if (m == handler) {
          const Placement& p = engine->placements()[i];
          return {p.left + p.width / 2, p.top + p.height / 2};
        }
    ADD_FAILURE() << "no control is bound to " << handler;
    return {-1, -1};
  }
};

// The controls of the front panel (slot `front` of `group`; the whole
// screen when `group` is empty) that a click on their centre does not
// reach, each with what the click reaches instead.
std::string unreachable(Game& run, const std::string& group = "", int front = 0) {
  Engine& e = *run.engine;
  const SceneData& s = e.scene();
  int frontObject = -1;
  if (!group.empty()) {
    frontObject = s.groups.at(group).at(static_cast<size_t>(front));
    if (!e.visible(frontObject)) return group + " is not open\n";
  }
  std::string out;
  int checked = 0;
  for (int i = 0; i < static_cast<int>(s.objects.size()); ++i) {
    if (s.objects[i].onTap.empty() || !e.visible(i)) continue;
    if (frontObject >= 0 && (i < frontObject || i >= s.objects[frontObject].subtreeEnd)) continue;
    const Placement& p = e.placements()[static_cast<size_t>(i)];
    // The other rooms lie beside this one on the room panel, off the screen.
    if (p.left >= s.width || p.top >= s.height || p.left + p.width <= 0 || p.top + p.height <= 0) continue;
    ++checked;
    // Within the panel's box, or within the screen when no panel is open.
    Placement box{};
    box.width = s.width;
    box.height = s.height;
    if (frontObject >= 0) box = e.placements()[static_cast<size_t>(frontObject)];
    if (p.left < box.left - 0.5 || p.top < box.top - 0.5 || p.left + p.width > box.left + box.width + 0.5 ||
        p.top + p.height > box.top + box.height + 0.5)
      out += s.objects[i].name + " sticks out of " + (frontObject >= 0 ? group : std::string("the screen")) + "\n";
    auto hit = e.hitTest(p.left + p.width / 2, p.top + p.height / 2);
    if (hit && *hit == s.objects[i].onTap) continue;
    out += s.objects[i].name + " gets " + (!hit ? "nothing" : hit->empty() ? "a cover" : (*hit)[0]) + "\n";
  }
  if (checked == 0) out += "no control is shown\n";
  return out;
}

std::string faults(const std::string& trace) {
  std::istringstream in(trace);
  std::string out;
  for (std::string l; std::getline(in, l);)
    if (l.find(" fault ") != std::string::npos) out += l + "\n";
  return out;
}

TEST(RealScenes, ScreenshotsOfTheTitleTheRoomsAndTheResult) {
  struct Shot {
    const char* name;
    const char* scene;
    int mapNo;
    const char* script;
    const char* panel;  // the trace line that puts the room on screen
  };
  const Shot shots[] = {
      {"title", "TitleScene", 0, "wait 10\n", "scene TitleScene"},
      {"room1", "GameScene", 1, "wait 3\n", "panel 0 0 0"},
      {"room5", "GameScene", 1, "wait 1\ntap PushButton_MapMove_Down\nwait 2\n", "panel 0 2000 0"},
      {"room9", "GameScene", 9, "wait 3\n", "panel 0 -2000 0"},
      {"room14", "GameScene", 14, "wait 3\n", "panel 0 4000 0"},
      {"room15", "GameScene", 15, "wait 3\n", "panel 0 -4000 0"},
      {"result", "GameScene", 15, "wait 1\ncall Move_toMap8_01\nwait 3\n", "panel 3000 -4000 0"},
  };
  test::TempDir out;
  for (const Shot& s : shots) {
    Game run(s.scene, s.mapNo);
    fs::path png = out.path() / (std::string(s.name) + ".png");
    run.script(std::string(s.script) + "screenshot " + png.string() + "\n");
    EXPECT_TRUE(run.has(s.panel)) << s.name;
    EXPECT_EQ(faults(run.trace.str()), "") << s.name;
    std::ifstream f(png, std::ios::binary);
    std::string head(8, '\0');
    f.read(head.data(), 8);
    EXPECT_EQ(head, "\x89PNG\r\n\x1a\n") << s.name;
    // A drawn frame of labelled boxes compresses to tens of kilobytes; a
    // blank one to a few hundred bytes.
    EXPECT_GT(fs::file_size(png), 20000u) << s.name;
    if (const char* keep = std::getenv("KK_KEEP_SCREENSHOTS")) fs::copy_file(png, fs::path(keep) / png.filename(), fs::copy_options::overwrite_existing);
  }
}

TEST(RealScenes, FromTheTitleThroughAMoveAPickupAndALock) {
  Game run("TitleScene");
  run.script(
      "wait 10\n"
      "tap PushButton_StartGame\n"
      "wait 12\n"
      "tap PushButton_Close_ItemsCI\n"
      "wait 2\n"
      "tap PushButton_MapMove_Right\n"
      "wait 2\n"
      "tap PushButton_MapMove_Left\n"
      "wait 2\n"
      "tap PushButton_Map1_1_Item01B\n"
      "wait 1\n"
      "tap PushButton_CI_Item01BGet\n"
      "wait 1\n");
  EXPECT_TRUE(run.has("scene GameScene"));
  EXPECT_TRUE(run.has("panel -1500 0 0"));
  auto* gm = run.host->find<GameManager>();
  ASSERT_NE(gm, nullptr);
  EXPECT_TRUE(gm->flag_Item01B);
  // Lock 01 opens at 5, 6, 3, 7: one tap per step of each wheel.
  std::string taps = "tap PushButton_Map1_1_Ans01\nwait 1\n";
  const int steps[] = {5, 6, 3, 7};
  for (int wheel = 0; wheel < 4; ++wheel)
    for (int i = 0; i < steps[wheel]; ++i) taps += "tap PushButton_Ans1_" + std::to_string(wheel + 1) + "\n";
  run.script(taps + "wait 8\n");
  EXPECT_TRUE(gm->flag_Ans01);
  EXPECT_EQ(faults(run.trace.str()), "");
}

TEST(RealScenes, TapsAndClicksNeverReachAControlOfAClosedCloseUp) {
  Game run("GameScene", 1);
  run.script("wait 1\n");
  auto [x, y] = run.centreOf("PushButton_Ans1_1");
  const size_t before = run.trace.str().size();
  run.script("click " + std::to_string(x) + " " + std::to_string(y) + "\ntap PushButton_Ans1_1\n");
  std::string after = run.trace.str().substr(before);
  EXPECT_EQ(after.find("tap PushButton_Ans1_1"), std::string::npos) << after;
  EXPECT_NE(after.find("fault no visible control is bound to PushButton_Ans1_1"), std::string::npos) << after;
  // Once the lock's close-up is open, the same click turns the wheel.
  run.script("tap PushButton_Map1_1_Ans01\nwait 1\nclick " + std::to_string(x) + " " + std::to_string(y) + "\n");
  EXPECT_TRUE(run.has("tap PushButton_Ans1_1\n"));
  EXPECT_TRUE(run.has("picture Ans01button_0[0] Ans01buttonPicture[1]"));
}

// What a player sees is what a player can tap: in each room and in each
// panel as it opens, a click on the centre of every shown control reaches
// that control, not another one drawn over it nor a cover.
TEST(RealScenes, EveryShownControlTakesAClickOnItsCentre) {
  struct Step {
    const char* script;
    const char* group;  // the panel in front, "" for the room alone
    int slot;
  };
  struct Case {
    const char* what;
    int mapNo;
    bool developer;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"room 1 and its panels", 1, false,
       {{"wait 3\n", "", 0},
        {"tap PushButton_UI_Setting\nwait 1\n", "CI_Setting", 0},
        {"tap PushButton_LanguageSetting\nwait 1\n", "CI_Setting", 2},
        {"tap PushButton_Close_LanguageCI\ntap PushButton_Restart\nwait 1\n", "CI_Setting", 1},
        {"tap PushButton_RestartCheck_No\ntap PushButton_Close_SettingCI\ntap PushButton_UI_Item01OFF\nwait 1\n",
         "CI_Items", 0},
        {"tap PushButton_Close_ItemsCI\ntap PushButton_Map1_1_Ans01\nwait 1\n", "CI_Ans01", 0},
        {"tap PushButton_Close_AnsCI\ntap PushButton_Map1_1_Ans07\nwait 1\n", "CI_Ans07", 0},
        {"tap PushButton_CI_Ans07Input_Open\nwait 1\n", "CI_Ans07", 0},
        {"tap PushButton_Close_AnsCI\ntap PushButton_Map1_1_Item01B\nwait 1\n", "CI_map1", 0},
        {"tap PushButton_Close_Map1CI\ntap PushButton_Map1_1_WallRight\nwait 1\n", "CI_Use01", 0},
        {"tap PushButton_UI_Item02OFF\ncall CI_HintOpen01\nwait 1\n", "HintCI_Items", 0}}},
      {"the box room", 5, false, {{"wait 3\n", "", 0}}},
      {"a gate room and its lock", 9, false,
       {{"wait 3\n", "", 0}, {"tap PushButton_Map3_1_Ans11\nwait 1\n", "CI_Ans11", 0}}},
      {"the nine-switch lock", 11, false, {{"wait 3\ntap PushButton_Map3_3_Ans13\nwait 1\n", "CI_Ans13", 0}}},
      {"the switch room", 14, false, {{"wait 3\n", "", 0}}},
      {"the great hall and the way out", 15, false,
       {{"wait 3\n", "", 0}, {"tap PushButton_Map5_1_ExitCheck\nwait 1\n", "CI_exitCheck", 0}}},
      {"the developer panel", 1, true,
       {{"wait 3\ntap PushButton_UI_Setting\ntap PushButton_CI_Debug\nwait 1\n", "CI_Debug", 0},
        {"tap PushButton_Xdebug_CorrectAnsButtonOFF\nwait 1\n", "CI_Debug", 0}}},
  };
  for (const Case& c : cases) {
    Game run("GameScene", c.mapNo, c.developer);
    for (const Step& step : c.steps) {
      run.script(step.script);
      EXPECT_EQ(unreachable(run, step.group, step.slot), "") << c.what << " after:\n" << step.script;
    }
    EXPECT_EQ(faults(run.trace.str()), "") << c.what;
  }
}

// A close control that closes several panels at once (the socket
// close-ups, the hint pages, the gallery pages) must be in every panel it
// closes, or the player is shut in the others.
TEST(RealScenes, EveryPanelThatACloseControlClosesHoldsThatControl) {
  Game run("GameScene", 1);
  run.script("wait 3\n");
  auto* gm = run.host->find<GameManager>();
  ASSERT_NE(gm, nullptr);
  const SceneData& s = run.engine->scene();
  auto inside = [&](int o, int ancestor) {
    for (; o >= 0; o = s.objects[o].parent)
      if (o == ancestor) return true;
    return false;
  };
  int frames = 0;
  for (auto& [name, fn] : gm->methods()) {
    if (!name.starts_with("PushButton_Close_")) continue;
    const size_t before = run.trace.str().size();
    run.script("call " + name + "\n");
    std::istringstream lines(run.trace.str().substr(before));
    for (std::string l; std::getline(lines, l);) {
      const auto at = l.find(" hide ");
      if (at == std::string::npos || !l.ends_with("[0]")) continue;
      const std::string group = l.substr(at + 6, l.size() - at - 6 - 3);
      if (!group.starts_with("CI_") && !group.starts_with("HintCI_") && group != "ADCheck") continue;
      const int frame = s.groups.at(group).at(0);
      ++frames;
      bool held = false;
      for (int i = frame; i < s.objects[frame].subtreeEnd && !held; ++i)
        for (const std::string& m : s.objects[i].onTap) held = held || (m == name && inside(i, frame));
      EXPECT_TRUE(held) << group << "[0] is closed by " << name << " but holds no control of it";
    }
  }
  EXPECT_GT(frames, 20);
}

// The music group starts silent: before the first close-up of a new game
// is closed nothing plays, never every room's music, the escape's and the
// result's at once; then the first floor's piece alone.
TEST(RealScenes, ANewGameIsSilentUntilTheMusicStarts) {
  Game run("GameScene");
  run.script("wait 1\n");
  EXPECT_EQ(run.engine->wantedMusic(), "");
  run.script("wait 12\ntap PushButton_Close_ItemsCI\nwait 2\n");
  EXPECT_EQ(run.engine->playingMusic(), "audio/music_first_floor.ogg");
  EXPECT_EQ(faults(run.trace.str()), "");
}

}  // namespace
}  // namespace kk::engine
