// Lock 13, the nine-switch lock of gate room Map3_3: it opens when switch 9
// is on and switches 1 to 8 are all off.
#include "locks/opening.h"

namespace kk::locks {

namespace {

constexpr int kSwitches = 9;
constexpr bool GameManager::*kSwitch[kSwitches] = {
    &GameManager::Ans13_01, &GameManager::Ans13_02, &GameManager::Ans13_03,
    &GameManager::Ans13_04, &GameManager::Ans13_05, &GameManager::Ans13_06,
    &GameManager::Ans13_07, &GameManager::Ans13_08, &GameManager::Ans13_09};

// Each switch has three look objects in Ans13button_0: look 0 as the scene
// first shows it, look 1 on, look 2 off. A tap on a look swaps it for the
// next one.
constexpr int (*kLookSlot[3])(int) = {slot::switch_lock::LookFirst, slot::switch_lock::LookOn,
                                      slot::switch_lock::LookOff};
constexpr int lookSlot(int sw, int look) { return kLookSlot[look](sw - 1); }

struct Transition {
  int next;  // the look shown after the tap
  bool on;   // the switch flag afterwards
};
constexpr Transition kAfter[3] = {{1, true}, {2, false}, {1, true}};

// Switch 9 is wired differently at first: its look 0 leads to the off look,
// so its first tap leaves it off where the other eight come on.
constexpr Transition transition(int sw, int look) {
  if (sw == 9 && look == 0) return {2, false};
  return kAfter[look];
}

bool codeSet(const GameManager& gm) {
  for (int s = 0; s < kSwitches - 1; ++s)
    if (gm.*kSwitch[s]) return false;
  return gm.*kSwitch[kSwitches - 1];
}

void tapLook(GameManager& gm, int sw, int look) {
  const Transition t = transition(sw, look);
  gm.sound(ref::SE_UI, se::ui::WheelTurn);
  gm.hide(ref::Ans13button_0, lookSlot(sw, look));
  gm.show(ref::Ans13button_0, lookSlot(sw, t.next));
  gm.*kSwitch[sw - 1] = t.on;
  gm.schedule("Ans13_CorrectCheck", 0.05);
}

}  // namespace

void registerSwitchLock(GameManager& gm) {
  for (int sw = 1; sw <= kSwitches; ++sw)
    for (int look = 0; look < 3; ++look)
      gm.registerMethod("PushButton_Ans13_Button" + std::to_string(sw) + "_" + std::to_string(look),
                        [&gm, sw, look] { tapLook(gm, sw, look); });
  gm.registerMethod("Ans13_CorrectCheck", [&gm] {
    if (codeSet(gm)) gm.schedule("Ans13_Correct01", 0.5);
  });
  // Tested again: a switch flipped during the pause keeps the lock shut.
  gm.registerMethod("Ans13_Correct01", [&gm] {
    if (codeSet(gm)) openLock(gm, 13);
  });
}

}  // namespace kk::locks
