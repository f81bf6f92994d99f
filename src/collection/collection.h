#pragma once
#include "core/game_manager.h"
namespace kk {
// Medal pickups and the gallery.
void registerCollection(GameManager& gm);
}  // namespace kk
