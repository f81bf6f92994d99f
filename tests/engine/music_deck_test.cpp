// One music piece at a time: the deck's starts and fades, and the engine
// choosing the piece from its music objects.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/audio_music.h"
#include "engine/engine.h"
#include "harness.h"

namespace kk::engine {
namespace {

// What an output is told, with the time it was told, as "t start FILE" and
// "t fade".
struct Recorder : MusicOutput {
  int64_t now = 0;
  std::vector<std::string> log;
  void startMusic(const std::string& file) override { log.push_back(std::to_string(now) + " start " + file); }
  void fadeOutMusic(int ms) override { log.push_back(std::to_string(now) + " fade " + std::to_string(ms)); }
};

struct Want {
  int64_t at;
  const char* file;
};

TEST(MusicDeck, APieceEndsItsFadeBeforeTheNextStarts) {
  struct Case {
    const char* what;
    std::vector<Want> wants;
    std::vector<std::string> log;
    const char* playingAtEnd;
  };
  const Case cases[] = {
      {"from silence a piece starts at once", {{0, "a"}}, {"0 start a"}, "a"},
      {"a new piece waits for the old one's fade", {{0, "a"}, {1000, "b"}}, {"0 start a", "1000 fade 500", "1500 start b"}, "b"},
      {"the same piece wanted again plays on", {{0, "a"}, {200, "a"}, {900, "a"}}, {"0 start a"}, "a"},
      {"silence fades the piece out", {{0, "a"}, {100, ""}}, {"0 start a", "100 fade 500"}, ""},
      {"wanted back during its fade it starts again after it",
       {{0, "a"}, {100, "b"}, {300, "a"}}, {"0 start a", "100 fade 500", "600 start a"}, "a"},
      {"only the last wish of a fade starts", {{0, "a"}, {100, "b"}, {300, "c"}}, {"0 start a", "100 fade 500", "600 start c"}, "c"},
      {"silence then a piece after the fade", {{0, "a"}, {100, ""}, {2000, "b"}}, {"0 start a", "100 fade 500", "2000 start b"}, "b"},
  };
  for (const Case& c : cases) {
    Recorder out;
    MusicDeck deck;
    deck.attach(&out);
    // Time runs in 10 ms frames to a second past the last wish.
    size_t next = 0;
    const int64_t end = c.wants.back().at + 1000;
    for (out.now = 0; out.now <= end; out.now += 10) {
      while (next < c.wants.size() && c.wants[next].at <= out.now) deck.want(c.wants[next++].file, out.now);
      deck.advance(out.now);
    }
    EXPECT_EQ(out.log, c.log) << c.what;
    EXPECT_EQ(deck.playing(), c.playingAtEnd) << c.what;
  }
}

// Two scenes whose music objects sit under a parent, as the authored ones do.
constexpr const char* kScene = R"({
  "name": "Music", "size": [100, 100],
  "objects": [
    {"name": "Music", "children": [
      {"name": "m0", "active": false},
      {"name": "m1", "active": false, "music": "audio/one.ogg"},
      {"name": "m2", "active": false, "music": "audio/two.ogg"},
      {"name": "m3", "active": false, "music": "audio/two.ogg"}]}],
  "groups": {"BGM_obj": ["m0", "m1", "m2", "m3"], "all": ["Music"]}
})";

class EngineMusic : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(dir_.path() / "Music.json") << kScene;
    EngineOptions o;
    o.assetsDir = dir_.path();
    engine_ = std::make_unique<Engine>(o);
    engine_->setMusicOutput(&out_);
    load();
  }
  void load() {
    std::string error;
    ASSERT_TRUE(engine_->loadSceneFromFile(dir_.path() / "Music.json", error)) << error;
  }
  void at(int64_t ms) {
    out_.now = ms;
    engine_->advanceTo(ms);
  }
  Engine& e() { return *engine_; }
  test::TempDir dir_;
  Recorder out_;
  std::unique_ptr<Engine> engine_;
};

TEST_F(EngineMusic, ASceneStartsSilentAndEachChangeFadesTheOldPieceFirst) {
  at(0);
  EXPECT_TRUE(out_.log.empty()) << "nothing plays before the logic starts it";
  e().show(Group{"BGM_obj"}, 0);  // a music object with no piece of its own
  e().show(Group{"BGM_obj"}, 1);
  at(100);
  e().show(Group{"BGM_obj"}, 2);  // newer: takes over after the fade
  at(200);
  at(690);
  at(700);
  EXPECT_EQ(out_.log, (std::vector<std::string>{"100 start audio/one.ogg", "200 fade 500", "700 start audio/two.ogg"}));
}

// The escape's and the result's music objects hand one piece from one to the
// next within a step; it must play on, not fade and start again.
TEST_F(EngineMusic, APieceHandedToAnotherObjectInOneStepPlaysOn) {
  e().show(Group{"BGM_obj"}, 2);
  at(0);
  e().hide(Group{"BGM_obj"}, 2);
  e().show(Group{"BGM_obj"}, 3);
  at(10);
  at(2000);
  EXPECT_EQ(out_.log, std::vector<std::string>{"0 start audio/two.ogg"});
  EXPECT_EQ(e().playingMusic(), "audio/two.ogg");
}

TEST_F(EngineMusic, HidingTheParentOrLeavingTheSceneFadesTheMusicOut) {
  e().show(Group{"BGM_obj"}, 1);
  at(0);
  e().hide(Group{"all"}, 0);
  at(50);
  e().show(Group{"all"}, 0);
  at(600);  // the fade has ended: the piece starts again
  load();   // the same scene anew: every music object hidden
  at(1000);
  at(1500);
  EXPECT_EQ(out_.log, (std::vector<std::string>{"0 start audio/one.ogg", "50 fade 500", "600 start audio/one.ogg",
                                                "1000 fade 500"}));
  EXPECT_EQ(e().playingMusic(), "");
}

}  // namespace
}  // namespace kk::engine
