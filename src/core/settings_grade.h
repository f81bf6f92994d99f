#pragma once
// The grade slots of the settings panel. The panel sets them when it opens,
// and the collection sets them the same way when it opens over the panel, so
// both use this one function. It lives with the shared game state because
// the two modules see nothing of each other.
#include "core/game_manager.h"

namespace kk {

// Slot 3 is always hidden and slot 4 always shown; slots 5 ... 8 follow the
// grade of the last escape (no escape yet looks like no treasure).
inline void showSettingsGrade(GameManager& gm) {
  gm.hide(ref::CI_Setting, 3);
  gm.show(ref::CI_Setting, 4);
  enum class Grade { NoneOrNoTreasure, Good, Perfect };
  const Grade g = gm.Exit_NoTreasure        ? Grade::NoneOrNoTreasure
                  : gm.Exit_GoodTreasure    ? Grade::Good
                  : gm.Exit_PerfectTreasure ? Grade::Perfect
                                            : Grade::NoneOrNoTreasure;
  auto set = [&gm](int slot, bool shown) { shown ? gm.show(ref::CI_Setting, slot) : gm.hide(ref::CI_Setting, slot); };
  set(5, g == Grade::NoneOrNoTreasure);
  set(6, g != Grade::NoneOrNoTreasure);
  set(7, g != Grade::Perfect);
  set(8, g == Grade::Perfect);
}

}  // namespace kk
