#pragma once
#include "core/game_manager.h"
namespace kk {
// Item bar, item close-ups and the repair rule.
void registerInventory(GameManager& gm);
}  // namespace kk
