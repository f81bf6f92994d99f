#pragma once
#include "core/game_manager.h"
namespace kk {
// Symbol-wheel locks and the nine-switch lock.
void registerLocks(GameManager& gm);
}  // namespace kk
