#pragma once
#include "core/game_manager.h"
namespace kk {
// Close-up pickups, close buttons, and the wall, eye, gate and exit-gate chains.
void registerCloseupChains(GameManager& gm);
}  // namespace kk
