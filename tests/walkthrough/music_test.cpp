// The music of the whole game on the authored scenes: from the title through
// the perfect play-through, the escape, the result and the ending back to
// the title, one piece at a time, the piece that belongs to where the
// player is, and silence until the game starts a piece.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "harness.h"
#include "route.h"
#ifdef KK_WALK_WITH_ENGINE
#include "engine/engine.h"
#endif

namespace kk::walk {
namespace {

#ifdef KK_WALK_WITH_ENGINE

// Everything the engine tells the music output, as spans of time in which
// each piece sounds (a fade's end closes its span). A piece started while
// another still sounds is an overlap: two pieces heard at once.
struct Timeline : engine::MusicOutput {
  explicit Timeline(const engine::Engine& e) : engine(e) {}
  struct Span {
    std::string file;
    int64_t from, to = INT64_MAX;
  };
  void startMusic(const std::string& file) override {
    const int64_t now = engine.nowMs();
    for (const Span& s : spans)
      if (s.to > now) overlaps.push_back(file + " started at " + std::to_string(now) + " ms over " + s.file);
    spans.push_back({file, now});
  }
  void fadeOutMusic(int ms) override {
    const int64_t now = engine.nowMs();
    if (spans.empty() || spans.back().to != INT64_MAX)
      overlaps.push_back("a fade at " + std::to_string(now) + " ms with nothing playing");
    else
      spans.back().to = now + ms;
  }
  // The piece heard now, without its folder ("" for silence).
  std::string heard() const {
    const int64_t now = engine.nowMs();
    std::string r;
    for (const Span& s : spans)
      if (s.from <= now && now < s.to) r += (r.empty() ? "" : " + ") + s.file.substr(s.file.rfind('/') + 1);
    return r;
  }
  const engine::Engine& engine;
  std::vector<Span> spans;
  std::vector<std::string> overlaps;
};

TEST(Music, OnePieceAtATimeAndTheRightOneFromTheTitleToTheEndingAndBack) {
  test::TempDir dir;
  Player p(dir.path(), Content::Scenes);
  auto& engine = static_cast<engine::Engine&>(*p.host().backend());
  Timeline music(engine);
  engine.setMusicOutput(&music);

  // What must be heard where the player is now.
  auto check = [&](const std::string& where, const std::string& piece) { EXPECT_EQ(music.heard(), piece) << where; };

  p.boot("TitleScene");
  p.wait(2.5);
  check("the maker's logo", "");
  p.wait(1.0);
  check("the title", "music_title.ogg");
  pressStart(p);  // the title's music stops 2 s after the tap, the game loads at 3 s
  ASSERT_EQ(p.scene(), "GameScene");
  check("the game's opening", "");
  p.wait(7.8);
  check("the first item's close-up", "");
  p.tap("PushButton_Close_ItemsCI", {"CI_Items[0]", "CI_Items[30]"});
  p.wait(0.6);
  check("room 1", "music_first_floor.ogg");
  ASSERT_NO_FATAL_FAILURE(fillTheEyes(p));
  ASSERT_NO_FATAL_FAILURE(openTheFirstFloor(p));
  check("the first floor", "music_first_floor.ogg");
  ASSERT_NO_FATAL_FAILURE(solveTheLowerFloors(p));
  check("the switch room", "music_gate_rooms.ogg");
  ASSERT_NO_FATAL_FAILURE(solveTheGateRooms(p));
  ASSERT_NO_FATAL_FAILURE(openTheExit(p));
  // The route's last step back up into the hall: its music is asked for as
  // the move ends and the gate rooms' piece fades out first.
  check("the way back up to the hall", "music_gate_rooms.ogg");
  p.wait(1.0);
  check("the great hall", "music_great_hall.ogg");

  leaveTheHall(p);
  p.wait(0.5);
  check("the hall's music fading as the escape starts", "music_great_hall.ogg");
  p.wait(1.0);
  check("the escape starting", "music_escape.ogg");
  p.wait(4.0);
  ASSERT_EQ(p.gm().MapNo, 16);
  check("the escape run", "music_escape.ogg");
  p.wait(1.5);
  ASSERT_EQ(p.gm().MapNo, 17);
  check("the escape's music fading after the run", "music_escape.ogg");
  p.wait(0.5);
  check("out of the castle", "music_result.ogg");
  p.wait(11.5);
  ASSERT_EQ(p.gm().MapNo, 18);
  check("the result screen", "music_result.ogg");
  p.wait(8.4);  // the grade's music is asked for at 27.3 s
  check("the grade music asked for, the result's fading", "music_result.ogg");
  p.wait(0.6);
  check("the grade shown", "music_end_perfect.ogg");
  closeTheResult(p);
  ASSERT_EQ(p.scene(), "End3Scene");
  check("the perfect ending loaded, the result's music fading", "music_end_perfect.ogg");
  p.wait(0.5);
  check("the perfect ending's first second", "");
  p.wait(0.5);
  check("the perfect ending", "music_end_perfect.ogg");
  continueToTheTitle(p);
  ASSERT_EQ(p.scene(), "TitleScene");
  p.wait(3.5);
  check("the title again", "music_title.ogg");

  EXPECT_TRUE(music.overlaps.empty()) << ::testing::PrintToString(music.overlaps);
  EXPECT_TRUE(p.faults().empty()) << ::testing::PrintToString(p.faults());
  // Every change of piece was a fade, then a start: no span began before the
  // one before it had ended.
  for (size_t i = 1; i < music.spans.size(); ++i)
    EXPECT_GE(music.spans[i].from, music.spans[i - 1].to) << music.spans[i].file;
}

#endif

}  // namespace
}  // namespace kk::walk
