#pragma once
// A game scene with only the locks module, plus stand-ins for the room move
// checks that the room-gate reveals run (they belong to the close-up chains).
#include <cstdio>
#include <string>
#include <vector>

#include "harness.h"
#include "locks/locks.h"

namespace kk::test {

inline void recordMoveChecks(GameManager& gm) {
  for (int room = 1; room <= 4; ++room) {
    std::string name = "Map1_" + std::to_string(room) + "_MoveU_check01";
    gm.registerMethod(name, [&gm, name] { gm.log(name + " ran"); });
  }
}

inline GameOptions lockGameOptions() {
  GameOptions o;
  o.modules = {registerLocks, recordMoveChecks};
  return o;
}

class LockGame : public TestGame {
 public:
  LockGame() : TestGame(lockGameOptions()) { start(); }

  // Presses wheel `k` of lock `lock` (PushButton_Ans<lock>_<k>) `times` times.
  void press(int lock, int k, int times = 1) {
    for (int i = 0; i < times; ++i) tap("PushButton_Ans" + std::to_string(lock) + "_" + std::to_string(k));
  }
  // Lines since `m` whose text after the time stamp starts with `prefix`.
  size_t countSince(size_t m, const std::string& prefix) const {
    size_t n = 0;
    for (const std::string& l : linesSince(m)) {
      size_t text = l.find(' ') + 1;
      if (l.compare(text, prefix.size(), prefix) == 0) ++n;
    }
    return n;
  }
};

inline std::string nn(int lock) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", lock);
  return buf;
}

}  // namespace kk::test
