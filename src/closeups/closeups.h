#pragma once
#include "core/game_manager.h"
namespace kk {
// Close-up pickups, sockets, key sockets and the chains they start.
void registerCloseups(GameManager& gm);
}  // namespace kk
