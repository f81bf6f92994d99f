#include "core/room_slots.h"
#include "locks/locks.h"
#include "locks/opening.h"

namespace kk {

namespace {

constexpr Group kCloseups[15] = {ref::CI_Ans01, ref::CI_Ans02, ref::CI_Ans03, ref::CI_Ans04, ref::CI_Ans05,
                                 ref::CI_Ans06, ref::CI_Ans07, ref::CI_Ans08, ref::CI_Ans09, ref::CI_Ans10,
                                 ref::CI_Ans11, ref::CI_Ans12, ref::CI_Ans13, ref::CI_Ans14, ref::CI_Ans15};
constexpr bool GameManager::*kHints[15] = {
    &GameManager::Hint_Ans01, &GameManager::Hint_Ans02, &GameManager::Hint_Ans03, &GameManager::Hint_Ans04,
    &GameManager::Hint_Ans05, &GameManager::Hint_Ans06, &GameManager::Hint_Ans07, &GameManager::Hint_Ans08,
    &GameManager::Hint_Ans09, &GameManager::Hint_Ans10, &GameManager::Hint_Ans11, &GameManager::Hint_Ans12,
    &GameManager::Hint_Ans13, &GameManager::Hint_Ans14, &GameManager::Hint_Ans15};

// One close button serves every lock close-up. All of them share one frame
// object, reached through CI_Ans01[0]; the views and the code panels of the
// room-gate locks are hidden whichever close-up was open, and every lock's
// hint goes with them.
void closeLockCloseup(GameManager& gm) {
  gm.sound(ref::SE_UI, se::ui::Close);
  gm.hide(ref::CI_Ans01, slot::closeup::Panel);
  gm.hide(ref::CI_Ans01, slot::lock_closeup::View);
  for (int i = 1; i < 15; ++i) gm.hide(kCloseups[i], slot::lock_closeup::View);
  for (int lock = 7; lock <= 10; ++lock) gm.hide(kCloseups[lock - 1], slot::lock_closeup::Wheels);
  for (auto hint : kHints) gm.*hint = false;
}

}  // namespace

void registerLocks(GameManager& gm) {
  locks::registerWheelLocks(gm);
  locks::registerSwitchLock(gm);
  locks::registerOpenings(gm);
  gm.registerMethod("PushButton_Close_AnsCI", [&gm] { closeLockCloseup(gm); });
}

}  // namespace kk
