// The engine's side of the scene port on a small fixture scene: content
// faults, what a tap can reach, clips, tweens, music and languages.
#include <gtest/gtest.h>

#include <fstream>

#include "core/content_fault.h"
#include "engine/engine.h"
#include "harness.h"

namespace kk::engine {
namespace {

// Panel holds a room with a box (a control) inside a close-up frame that
// starts hidden, a cover that swallows taps, two music objects.
constexpr const char* kFixture = R"({
  "name": "Fixture", "size": [1000, 1000],
  "objects": [
    {"name": "panelMaps", "children": [
      {"name": "room", "size": [1000, 1000], "visual": {"shape": "rect"}, "children": [
        {"name": "wall", "pos": [0, 0], "size": [200, 200], "on_tap": ["PushButton_Wall", "PushButton_Second"],
         "animator": {"default": "Shake", "clips": {
            "Shake": {"tracks": {"rotation": [[0, 0], [1, 10]]}},
            "Open": {"tracks": {"alpha": [[0, 1], [2, 0.5]]}},
            "OpenStop": {"tracks": {"alpha": [[0, 0.5]]}}}}}]}]},
    {"name": "frame", "active": false, "size": [800, 800], "children": [
      {"name": "socket", "pos": [0, 0], "size": [100, 100], "on_tap": ["PushButton_Socket"]}]},
    {"name": "cover", "active": false, "size": [1000, 1000], "blocks_taps": true},
    {"name": "music0", "music": "audio/music_00.wav"},
    {"name": "musicBox", "active": false, "children": [{"name": "music1", "music": "audio/music_01.wav"}]}
  ],
  "groups": {"room": ["room", "wall", null], "ci": ["frame", "socket"], "fade": ["cover"], "BGM_obj": ["music0", "musicBox"]},
  "anim_handles": {"Wall_Move": "wall"},
  "tweens": [{"id": "Wall_Tap", "target": "wall", "delay": 0.5, "tracks": {"x": [[0, 0], [1, 100]]}},
             {"id": "Wall_Tap", "target": "socket", "tracks": {"x": [[0, 0], [1, 999]]}}],
  "sound_banks": {"SE_UI": ["audio/se_ui_00.wav", null]},
  "picture_lists": {"Pics": [{"shape": "ellipse"}, null]}
})";

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs_ = dir_.path() / "Fixture.json";
    std::ofstream(fs_) << kFixture;
    EngineOptions o;
    o.assetsDir = KK_ASSETS_DIR;
    engine_ = std::make_unique<Engine>(o);
    std::string error;
    ASSERT_TRUE(engine_->loadSceneFromFile(fs_, error)) << error;
  }
  int obj(const char* name) { return engine_->scene().find(name); }
  Engine& e() { return *engine_; }
  test::TempDir dir_;
  std::filesystem::path fs_;
  std::unique_ptr<Engine> engine_;
};

TEST_F(EngineTest, MissingContentIsAFaultNamingWhatIsMissing) {
  struct Case {
    const char* what;
    std::function<void()> op;
    const char* mention;
  };
  const Case cases[] = {
      {"slot beyond the group", [&] { e().show(Group{"room"}, 3); }, "room[3]"},
      {"empty slot", [&] { e().hide(Group{"room"}, 2); }, "empty"},
      {"unknown group", [&] { e().show(Group{"map9_9"}, 0); }, "map9_9"},
      {"negative slot", [&] { e().show(Group{"room"}, -1); }, "room[-1]"},
      {"missing clip", [&] { e().playClip(Anim{"Wall_Move"}, "Close"); }, "Close"},
      {"unbound handle", [&] { e().playDefaultClip(Anim{"Nobody_Move"}); }, "Nobody_Move"},
      {"stop on unbound handle", [&] { e().stopClip(Anim{"Nobody_Move"}); }, "Nobody_Move"},
      {"missing tween", [&] { e().restartTween("Box_Tap"); }, "Box_Tap"},
      {"empty sound entry", [&] { e().playSound(Bank{"SE_UI"}, 1); }, "SE_UI[1]"},
      {"sound beyond the bank", [&] { e().playSound(Bank{"SE_UI"}, 7); }, "SE_UI[7]"},
      {"missing bank", [&] { e().playSound(Bank{"SE_BG"}, 0); }, "SE_BG"},
      {"empty picture", [&] { e().swapPicture(Group{"room"}, 1, PicList{"Pics"}, 1); }, "Pics[1]"},
      {"missing picture list", [&] { e().swapPicture(Group{"room"}, 1, PicList{"Other"}, 0); }, "Other"},
  };
  for (const Case& c : cases) {
    try {
      c.op();
      ADD_FAILURE() << c.what << ": no fault";
    } catch (const ContentFault& f) {
      EXPECT_NE(f.what().find(c.mention), std::string::npos) << c.what << ": " << f.what();
    }
  }
}

TEST_F(EngineTest, AHiddenObjectsControlsCannotBeTapped) {
  // The socket lies inside the closed frame: no tap reaches it, by name or by place.
  EXPECT_FALSE(e().visibleBinding("PushButton_Socket"));
  auto atCentre = e().hitTest(500, 500);
  ASSERT_TRUE(atCentre);
  EXPECT_EQ(*atCentre, (std::vector<std::string>{"PushButton_Wall", "PushButton_Second"}));
  e().show(Group{"ci"}, 0);
  EXPECT_TRUE(e().visibleBinding("PushButton_Socket"));
  EXPECT_EQ(*e().hitTest(500, 500), std::vector<std::string>{"PushButton_Socket"});  // the topmost control
  // Hiding the socket's own slot leaves the wall below reachable again.
  e().hide(Group{"ci"}, 1);
  EXPECT_EQ(e().hitTest(500, 500)->front(), "PushButton_Wall");
  // A cover stops taps reaching anything under it.
  e().show(Group{"fade"}, 0);
  auto covered = e().hitTest(500, 500);
  ASSERT_TRUE(covered);
  EXPECT_TRUE(covered->empty());
  EXPECT_FALSE(e().hitTest(5000, 5000));
}

TEST_F(EngineTest, PanelPositionMovesWhatATapFinds) {
  e().setPanelPosition(-400, 0, 0);
  // The wall (200 wide at the centre) now sits 400 to the left.
  EXPECT_EQ(e().hitTest(100, 500)->front(), "PushButton_Wall");
  EXPECT_FALSE(e().hitTest(700, 500) && !e().hitTest(700, 500)->empty() &&
               e().hitTest(700, 500)->front() == "PushButton_Wall");
}

TEST_F(EngineTest, ANewClipReplacesTheRunningOneAndStopClipsSetTheEndPose) {
  const int wall = obj("wall");
  e().playDefaultClip(Anim{"Wall_Move"});
  e().advanceTo(500);
  EXPECT_NEAR(e().live(wall).rotation, 5, 1e-9);
  e().playClip(Anim{"Wall_Move"}, "Open");  // replaces the shake from its start
  e().advanceTo(1500);
  EXPECT_NEAR(e().live(wall).alpha, 0.75, 1e-9);
  EXPECT_NEAR(e().live(wall).rotation, 5, 1e-9);  // the shake no longer runs
  e().stopClip(Anim{"Wall_Move"});
  e().advanceTo(3000);
  EXPECT_NEAR(e().live(wall).alpha, 0.75, 1e-9);
  e().playClip(Anim{"Wall_Move"}, "OpenStop");  // an end pose takes effect at once
  EXPECT_NEAR(e().live(wall).alpha, 0.5, 1e-9);
}

TEST_F(EngineTest, RestartingATweenStartsItAgainWithItsDelayAndOnlyTheFirstOfItsId) {
  const int wall = obj("wall");
  e().restartTween("Wall_Tap");
  e().advanceTo(400);
  EXPECT_EQ(e().live(wall).tweenX, 0);  // still in its delay
  e().advanceTo(1000);
  EXPECT_NEAR(e().live(wall).tweenX, 50, 1e-9);
  e().restartTween("Wall_Tap");  // from the beginning, delay included
  e().advanceTo(1400);
  EXPECT_EQ(e().live(wall).tweenX, 0);
  e().advanceTo(3000);
  EXPECT_NEAR(e().live(wall).tweenX, 100, 1e-9);
  EXPECT_EQ(e().live(obj("socket")).tweenX, 0);  // the second tween of the id never runs
}

// The newest visible music object chooses the one piece that plays; a
// hidden parent silences its music; what a step hides and shows together is
// decided once, at the step's end.
TEST_F(EngineTest, TheNewestVisibleMusicObjectChoosesThePiece) {
  e().advanceTo(0);
  EXPECT_EQ(e().wantedMusic(), "audio/music_00.wav");
  e().show(Group{"BGM_obj"}, 1);  // music1's parent
  EXPECT_EQ(e().wantedMusic(), "audio/music_00.wav") << "decided when time moves on";
  e().advanceTo(10);
  EXPECT_EQ(e().wantedMusic(), "audio/music_01.wav");
  e().hide(Group{"BGM_obj"}, 0);
  e().advanceTo(20);
  EXPECT_EQ(e().wantedMusic(), "audio/music_01.wav");
  e().show(Group{"BGM_obj"}, 0);  // shown again: now the newest
  e().advanceTo(30);
  EXPECT_EQ(e().wantedMusic(), "audio/music_00.wav");
  e().hide(Group{"BGM_obj"}, 0);
  e().hide(Group{"BGM_obj"}, 1);
  e().advanceTo(40);
  EXPECT_EQ(e().wantedMusic(), "");
}

TEST_F(EngineTest, LanguagesAreFoundWithoutRegardToCaseOrRegion) {
  const std::pair<const char*, bool> names[] = {
      {"English", true},  {"english", true},       {"English-GB", true}, {"Japanese", true},
      {"Chinese", true},  {"ChineseTraditional", true}, {"Korean", true}, {"Russian", true},
      {"Spanish (Mexico)", true}, {"German", false}, {"", false},       {"ChineseSimplified", false}};
  for (auto& [n, has] : names) EXPECT_EQ(e().hasLanguage(n), has) << n;
  Visual v;
  v.kind = Visual::Kind::Text;
  v.textKey = "title.start";
  EXPECT_EQ(e().textOf(v), "Start");
  e().setLanguage("Japanese");
  EXPECT_EQ(e().textOf(v), "はじめる");
  v.textKey = "no.such.key";
  EXPECT_EQ(e().textOf(v), "no.such.key");
}

}  // namespace
}  // namespace kk::engine
