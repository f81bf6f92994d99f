// Scenes kept once parsed and parsed ahead on workers: a switch back finds
// the scene as authored, a broken file fails with the same message however
// it was read, and the workers share nothing with the game thread (this
// test also runs under the thread sanitizer).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/engine.h"
#include "harness.h"

namespace kk::engine {
namespace {

constexpr const char* kRoom = R"({
  "name": "Room", "size": [1000, 1000],
  "objects": [{"name": "door", "size": [100, 100], "visual": {"shape": "rect"}}],
  "groups": {"doors": ["door"]}
})";
constexpr const char* kHall = R"({
  "name": "Hall", "size": [800, 1600],
  "objects": [{"name": "lamp", "size": [10, 10]}, {"name": "rug", "size": [20, 20]}]
})";

class SceneCache : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir_.path() / "scenes");
    write("Room", kRoom);
    write("Hall", kHall);
    write("Broken", R"({"name": "Broken", "objects": [{"name": 5}]})");
    EngineOptions o;
    o.assetsDir = dir_.path();
    o.parseAhead = GetParam();
    engine_ = std::make_unique<Engine>(o);
  }
  void write(const std::string& name, const char* text) {
    std::ofstream(dir_.path() / "scenes" / (name + ".json")) << text;
  }
  bool load(const char* name, std::string* error = nullptr) {
    SceneSettings settings;
    std::string e;
    bool ok = engine_->loadScene(name, settings, e);
    engine_->firstFrameShown();  // as the window does once the scene is drawn
    if (error) *error = e;
    return ok;
  }
  test::TempDir dir_;
  std::unique_ptr<Engine> engine_;
};

TEST_P(SceneCache, ASceneIsParsedOnceAndEnteredAsAuthoredEachTime) {
  ASSERT_TRUE(load("Room"));
  const SceneData* first = &engine_->scene();
  int door = engine_->scene().find("door");
  engine_->hide(Group{"doors"}, 0);
  EXPECT_FALSE(engine_->live(door).active);
  ASSERT_TRUE(load("Hall"));
  EXPECT_EQ(engine_->scene().name, "Hall");
  EXPECT_EQ(engine_->scene().objects.size(), 2u);
  EXPECT_EQ(engine_->scene().height, 1600);
  // The file changing on disk no longer matters: the parsed scene is kept.
  write("Room", "not json");
  const uint64_t serial = engine_->sceneSerial();
  ASSERT_TRUE(load("Room"));
  EXPECT_EQ(&engine_->scene(), first);
  EXPECT_EQ(engine_->sceneSerial(), serial + 1);  // painters still see a new scene
  // The live state starts over from the authored scene.
  EXPECT_TRUE(engine_->live(door).active);
}

TEST_P(SceneCache, ABrokenSceneFailsWithItsMessageAndLeavesTheSceneShown) {
  ASSERT_TRUE(load("Room"));
  std::string error;
  EXPECT_FALSE(load("Broken", &error));
  EXPECT_NE(error.find("Broken.json"), std::string::npos) << error;
  EXPECT_NE(error.find("must be a string"), std::string::npos) << error;
  EXPECT_EQ(engine_->scene().name, "Room");
  // Asked again, the same message: a failure is never kept as a scene.
  std::string again;
  EXPECT_FALSE(load("Broken", &again));
  EXPECT_EQ(again, error);
  std::string missing;
  EXPECT_FALSE(load("Nowhere", &missing));
  EXPECT_NE(missing.find("Nowhere"), std::string::npos) << missing;
}

// The other scenes are read once the first frame is on the screen, not
// while the first scene is still being made ready.
TEST(AheadSceneCache, NothingIsParsedAheadBeforeTheFirstFrameShows) {
  test::TempDir dir;
  std::filesystem::create_directories(dir.path() / "scenes");
  std::ofstream(dir.path() / "scenes" / "Room.json") << kRoom;
  std::ofstream(dir.path() / "scenes" / "Hall.json") << kHall;
  EngineOptions o;
  o.assetsDir = dir.path();
  o.parseAhead = true;
  Engine engine(o);
  SceneSettings settings;
  std::string error;
  ASSERT_TRUE(engine.loadScene("Room", settings, error)) << error;
  // Whatever has been started is read to the end before the hall changes.
  engine.finishParsingAhead();
  // The hall changes on disk before the first frame: the changed file counts.
  std::ofstream(dir.path() / "scenes" / "Hall.json")
      << R"({"name": "Hall", "size": [800, 1600], "objects": [{"name": "lamp", "size": [10, 10]}]})";
  engine.firstFrameShown();
  ASSERT_TRUE(engine.loadScene("Hall", settings, error)) << error;
  EXPECT_EQ(engine.scene().objects.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Engine, SceneCache, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "ParsedAhead" : "ParsedOnLoad"; });

}  // namespace
}  // namespace kk::engine
