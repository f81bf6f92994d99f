#pragma once
// The grade slots of the settings panel. The panel sets them when it opens,
// and the collection sets them the same way when it opens over the panel, so
// both use this one function. It lives with the shared game state because
// the two modules see nothing of each other.
#include "core/game_manager.h"
#include "core/room_slots.h"

namespace kk {

// One grade look is always hidden and one always shown; the other four follow
// the grade of the last escape (no escape yet looks like no treasure).
inline void showSettingsGrade(GameManager& gm) {
  namespace s = slot::settings;
  gm.hide(ref::CI_Setting, s::GradeHidden);
  gm.show(ref::CI_Setting, s::GradeShown);
  enum class Grade { NoneOrNoTreasure, Good, Perfect };
  const Grade g = gm.Exit_NoTreasure        ? Grade::NoneOrNoTreasure
                  : gm.Exit_GoodTreasure    ? Grade::Good
                  : gm.Exit_PerfectTreasure ? Grade::Perfect
                                            : Grade::NoneOrNoTreasure;
  auto set = [&gm](int slot, bool shown) { shown ? gm.show(ref::CI_Setting, slot) : gm.hide(ref::CI_Setting, slot); };
  set(s::GradeNoTreasure, g == Grade::NoneOrNoTreasure);
  set(s::GradeTreasure, g != Grade::NoneOrNoTreasure);
  set(s::GradeNotPerfect, g != Grade::Perfect);
  set(s::GradePerfect, g == Grade::Perfect);
}

}  // namespace kk
