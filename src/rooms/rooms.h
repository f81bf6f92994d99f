#pragma once
#include "core/game_manager.h"
namespace kk {
// Tap targets of every room (first floor, box room, gate rooms, switch room, great hall).
void registerRooms(GameManager& gm);
}  // namespace kk
