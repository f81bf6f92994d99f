#pragma once
#include <vector>

#include "core/game_manager.h"
namespace kk {
// Symbol-wheel locks and the nine-switch lock.
void registerLocks(GameManager& gm);

// The code of a symbol-wheel lock, for players and tools that know it: the
// symbol each wheel must show and the number of symbols on a wheel. Empty
// symbols for lock 13 (the switches) and for numbers that are not a lock.
struct WheelCode {
  std::vector<int> symbols;
  int positions = 0;
  bool wraps = true;
};
WheelCode wheelCode(int lock);
}  // namespace kk
