/*
 * Turns the time stamps of a windowed run into steps for the host. frame() passes on the time
 * since lastMs_, while pause() and resume() keep one bit per reason and call onPause_ only when
 * the first bit is set or the last is cleared.
 */
#include "platform/game_clock.h"

#include <algorithm>

#include "platform/host.h"

namespace kk {

GameClock::GameClock(Host& host, uint64_t nowMs, std::function<void(bool)> onPause)
    : host_(host), lastMs_(nowMs), onPause_(std::move(onPause)) {}

void GameClock::frame(uint64_t nowMs) {
  if (paused() || nowMs <= lastMs_) {
    lastMs_ = std::max(lastMs_, nowMs);
    return;
  }
  // After a stall of 2000 ms the host advances by 250; the other 1750 are dropped, since lastMs_
  // still moves to now.
  int64_t step = std::min<int64_t>(static_cast<int64_t>(nowMs - lastMs_), kMaxStepMs);
  lastMs_ = nowMs;
  host_.advance(step);
}

void GameClock::pause(PauseReason reason, uint64_t nowMs) {
  bool was = paused();
  if (!was) frame(nowMs);  // the time up to the pause still counts
  reasons_ |= static_cast<unsigned>(reason);
  if (!was && onPause_) onPause_(true);
}

void GameClock::resume(PauseReason reason, uint64_t nowMs) {
  if (!(reasons_ & static_cast<unsigned>(reason))) return;
  reasons_ &= ~static_cast<unsigned>(reason);
  if (paused()) return;
  // The time spent paused is not played.
  lastMs_ = std::max(lastMs_, nowMs);
  if (onPause_) onPause_(false);
}

}  // namespace kk
