// The fourteen symbol-wheel locks: every tap advances one wheel by a symbol,
// and the lock opens a moment after all wheels show their required symbols.
#include <array>

#include "core/content_fault.h"
#include "locks/locks.h"
#include "locks/opening.h"

namespace kk::locks {

namespace {

struct WheelLock {
  int lock;
  // Wheels W: the wheels the solution reads, and the size of the wheel group.
  int wheels;
  // Positions P: the symbols on a wheel, and the number of press handlers.
  int positions;
  std::array<int, 7> solution;  // wheel 1 ... W
  // Lock 11's single wheel is a lever: it stops at its last position instead
  // of wrapping round, opens almost at once, and most of its handlers sound
  // like the room rather than like a wheel.
  bool wraps = true;
  double pause = 0.5;  // from the deciding press to the opening step
  int roomSounds = 0;  // press handlers 1 ... roomSounds play SE_BG[3], the rest SE_UI[13]
};

constexpr WheelLock kWheelLocks[] = {
    {1, 4, 8, {5, 6, 3, 7}},    {2, 4, 10, {3, 1, 4, 6}},          {3, 4, 8, {6, 7, 0, 4}},
    {4, 4, 8, {6, 3, 5, 7}},    {5, 4, 8, {7, 2, 5, 6}},           {6, 4, 8, {5, 6, 3, 4}},
    {7, 4, 10, {2, 6, 7, 3}},   {8, 5, 10, {3, 0, 4, 5, 3}},       {9, 3, 10, {6, 8, 5}},
    {10, 4, 8, {1, 3, 5, 7}},   {11, 1, 5, {4}, false, 0.01, 4},   {12, 4, 8, {5, 4, 7, 6}},
    {14, 4, 12, {3, 1, 9, 10}}, {15, 7, 8, {4, 3, 1, 2, 5, 6, 7}},
};

// The wheel groups Ans01button_0 ... Ans15button_0, by lock.
constexpr Group kWheelGroup[15] = {ref::Ans01button_0, ref::Ans02button_0, ref::Ans03button_0, ref::Ans04button_0,
                                   ref::Ans05button_0, ref::Ans06button_0, ref::Ans07button_0, ref::Ans08button_0,
                                   ref::Ans09button_0, ref::Ans10button_0, ref::Ans11button_0, ref::Ans12button_0,
                                   ref::Ans13button_0, ref::Ans14button_0, ref::Ans15button_0};

constexpr bool tableFitsTheRecord() {
  // Each lock's position array has one entry per press handler.
  constexpr int entries[15] = {8, 10, 8, 8, 8, 8, 10, 10, 10, 8, 5, 8, 0, 12, 8};
  for (const WheelLock& w : kWheelLocks) {
    if (w.lock < 1 || w.lock > 15 || w.lock == 13) return false;
    if (entries[w.lock - 1] != w.positions || w.wheels < 1 || w.wheels > w.positions || w.wheels > 7) return false;
    for (int k = 0; k < w.wheels; ++k)
      if (w.solution[k] < 0 || w.solution[k] >= w.positions) return false;
  }
  return true;
}
static_assert(tableFitsTheRecord(), "a wheel lock row disagrees with the state record");

bool solved(GameManager& gm, const WheelLock& w) {
  auto pos = gm.positions(w.lock);
  for (int k = 0; k < w.wheels; ++k)
    if (pos[k] != w.solution[k]) return false;
  return true;
}

std::string openingStep(const WheelLock& w) { return "Ans" + twoDigits(w.lock) + "_Correct01"; }

// ChangeAns01ButtonNO and its siblings: advance wheel `index` and test the code.
void ChangeAnsButtonNO(GameManager& gm, const WheelLock& w, int index) {
  auto pos = gm.positions(w.lock);
  int p = pos[index] + 1;
  if (p > w.positions - 1) p = w.wraps ? 0 : w.positions - 1;
  pos[index] = p;
  // The scene wires up to P press handlers but its wheel group holds only
  // the W wheels; the handlers above W turn an entry that no solution reads
  // and have no wheel to show it on.
  if (index >= w.wheels)
    throw ContentFault(std::string(kWheelGroup[w.lock - 1].name) + " has no wheel " + std::to_string(index) +
                       " to show picture " + std::to_string(p));
  gm.picture(kWheelGroup[w.lock - 1], index, ref::kAnsButtonPicture[w.lock - 1], p);
  if (solved(gm, w)) gm.schedule(openingStep(w), w.pause);
}

void press(GameManager& gm, const WheelLock& w, int handler) {
  if (handler <= w.roomSounds)
    gm.sound(ref::SE_BG, se::bg::HeavyGate);
  else
    gm.sound(ref::SE_UI, se::ui::WheelTurn);
  ChangeAnsButtonNO(gm, w, handler - 1);
}

// The opening step tests the wheels again: a wheel turned during the pause
// keeps the lock shut.
void correct(GameManager& gm, const WheelLock& w) {
  if (!solved(gm, w)) return;
  openLock(gm, w.lock);
}

}  // namespace

void registerWheelLocks(GameManager& gm) {
  for (const WheelLock& w : kWheelLocks) {
    for (int k = 1; k <= w.positions; ++k)
      gm.registerMethod("PushButton_Ans" + std::to_string(w.lock) + "_" + std::to_string(k),
                        [&gm, &w, k] { press(gm, w, k); });
    gm.registerMethod(openingStep(w), [&gm, &w] { correct(gm, w); });
  }
}

}  // namespace kk::locks

namespace kk {

WheelCode wheelCode(int lock) {
  for (const locks::WheelLock& w : locks::kWheelLocks)
    if (w.lock == lock) return {std::vector<int>(w.solution.begin(), w.solution.begin() + w.wheels), w.positions, w.wraps};
  return {};
}

}  // namespace kk
