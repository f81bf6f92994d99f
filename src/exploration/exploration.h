#pragma once
#include "core/game_manager.h"
namespace kk {
// Start-up and opening sequence, room display, room movement.
void registerExploration(GameManager& gm);
}  // namespace kk
