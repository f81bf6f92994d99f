// The windowed game's clock: while the game is paused (window hidden,
// minimised, without focus) nothing comes due and nothing moves, and after
// it the game goes on exactly as if the pause had never been.
#include "platform/game_clock.h"

#include <gtest/gtest.h>

#include "real_game.h"

namespace kk {
namespace {

// A player's session in real milliseconds: frames every 16 ms, a few taps,
// and optionally a pause of `pauseMs` starting at `pauseAt`.
struct Session {
  int64_t pauseAt = -1;
  int64_t pauseMs = 0;
  PauseReason reason = PauseReason::Unfocused;
};

struct Result {
  std::string trace;
  std::string duringPause;  // lines written while paused
  int soundPauses = 0, soundResumes = 0;
};

Result play(const Session& s) {
  test::RealGame game;
  Result r;
  EXPECT_TRUE(game.host.loadScene("GameScene"));
  GameClock clock(game.host, 0, [&r](bool paused) { ++(paused ? r.soundPauses : r.soundResumes); });
  // Real time runs on; after the pause every moment is `pauseMs` later.
  auto real = [&](int64_t t) { return static_cast<uint64_t>(s.pauseAt >= 0 && t >= s.pauseAt ? t + s.pauseMs : t); };
  bool paused = false;
  for (int64_t t = 0; t <= 20000; ++t) {
    if (t == s.pauseAt && !paused) {
      clock.pause(s.reason, static_cast<uint64_t>(t));
      size_t before = game.trace.str().size();
      // The window goes on asking for frames while it waits.
      for (int64_t p = t; p < t + s.pauseMs; p += std::max<int64_t>(1, s.pauseMs / 50))
        clock.frame(static_cast<uint64_t>(p));
      r.duringPause = game.trace.str().substr(before);
      clock.resume(s.reason, real(t));
      paused = true;
    }
    if (t % 16 == 0) clock.frame(real(t));
    // Taps at fixed moments of play: they land in the same place in the game.
    if (t == 9000) game.host.tap("PushButton_UI_Setting");
    if (t == 9500) game.host.tap("PushButton_Close_SettingCI");
  }
  r.trace = game.trace.str();
  return r;
}

TEST(GameClock, APauseOfAnyLengthChangesNothingTheGameDoes) {
  const Result plain = play({});
  ASSERT_NE(plain.trace.find("tap PushButton_Close_SettingCI"), std::string::npos) << plain.trace;
  // The opening sequence is a chain of delayed calls that runs across the pause.
  ASSERT_NE(plain.trace.find(" run "), std::string::npos);
  EXPECT_EQ(plain.soundPauses, 0);
  const struct {
    int64_t at, length;
    PauseReason reason;
  } cases[] = {
      {4000, 1, PauseReason::Unfocused},
      {4000, 16, PauseReason::Hidden},
      {4005, 5000, PauseReason::Unfocused},  // between two frames
      {1, 3600 * 1000, PauseReason::Hidden},
      {9250, int64_t(3) * 24 * 3600 * 1000, PauseReason::Background},  // three days, with a panel open
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("pause of " + std::to_string(c.length) + " ms at " + std::to_string(c.at));
    Result paused = play({c.at, c.length, c.reason});
    EXPECT_EQ(paused.duringPause, "");
    EXPECT_EQ(paused.trace, plain.trace);
    EXPECT_EQ(paused.soundPauses, 1);
    EXPECT_EQ(paused.soundResumes, 1);
  }
}

TEST(GameClock, TheGameGoesOnOnlyWhenEveryReasonHasEnded) {
  test::RealGame game;
  ASSERT_TRUE(game.host.loadScene("GameScene"));
  std::vector<bool> sound;
  GameClock clock(game.host, 1000, [&sound](bool paused) { sound.push_back(paused); });
  clock.frame(1100);
  EXPECT_EQ(game.host.nowMs(), 100);
  clock.pause(PauseReason::Unfocused, 1150);  // the time up to the pause is played
  EXPECT_EQ(game.host.nowMs(), 150);
  clock.pause(PauseReason::Hidden, 1200);      // minimised after losing the focus
  clock.resume(PauseReason::Unfocused, 1300);  // a stray focus event while still minimised
  clock.frame(1400);
  EXPECT_TRUE(clock.paused());
  EXPECT_EQ(game.host.nowMs(), 150);
  clock.resume(PauseReason::Hidden, 5000);
  clock.resume(PauseReason::Hidden, 5000);  // told twice
  clock.frame(5016);
  EXPECT_EQ(game.host.nowMs(), 166);
  // A long stall (a dragged window) plays as one short step, not all at once.
  clock.frame(9016);
  EXPECT_EQ(game.host.nowMs(), 166 + GameClock::kMaxStepMs);
  EXPECT_EQ(sound, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace kk
