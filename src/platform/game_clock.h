#pragma once
// The game clock of a windowed run: it follows real time frame by frame,
// stands still while the game is paused (the window hidden, minimised or
// without focus, the app sent to the background) and never plays a stall
// back in one go. While it stands, no delayed call comes due and no
// animation moves; on return the game goes on where it stopped.
#include <cstdint>
#include <functional>

namespace kk {

class Host;

enum class PauseReason : unsigned { Hidden = 1, Unfocused = 2, Background = 4 };

class GameClock {
 public:
  // `onPause(true/false)` runs when the game stops and goes on (the sound).
  GameClock(Host& host, uint64_t nowMs, std::function<void(bool)> onPause = {});

  // One frame at real time nowMs: advances the host by the real time since
  // the last frame (at most kMaxStepMs), or not at all while paused.
  void frame(uint64_t nowMs);
  // The game stops for `reason` (after the time up to now has been played)
  // and goes on once every reason has ended.
  void pause(PauseReason reason, uint64_t nowMs);
  void resume(PauseReason reason, uint64_t nowMs);
  bool paused() const { return reasons_ != 0; }

  // The longest step one frame plays (a dragged window, a slow disk).
  static constexpr int64_t kMaxStepMs = 250;

 private:
  Host& host_;
  uint64_t lastMs_;
  unsigned reasons_ = 0;
  std::function<void(bool)> onPause_;
};

}  // namespace kk
