#pragma once
// What every code lock shares once its code is right: the opening step, the
// developer's open-at-once button and the reveal chain that shows what the
// lock guarded. The wheel locks and the nine-switch lock differ only in how
// the player enters the code and how the opening step tests it again.
#include <string>

#include "core/game_manager.h"

namespace kk::locks {

// "01" ... "15": locks are named with two digits in their step methods.
std::string twoDigits(int lock);

// Steps 2 to 4 of an opening (sound, close-up looks, flags, reveal chain and
// save point) for lock 1..15; the caller has tested the code where needed.
void openLock(GameManager& gm, int lock);

// Registers CorrectAnsNN_01 ... and PushButton_AnsNN_DebugCorrect of all
// fifteen locks.
void registerOpenings(GameManager& gm);

// The wheel locks (locks 01-12, 14, 15) and the nine-switch lock (13).
void registerWheelLocks(GameManager& gm);
void registerSwitchLock(GameManager& gm);

}  // namespace kk::locks
