#pragma once
#include "core/game_manager.h"
namespace kk {
// The two-variant socket model and every socket that uses it.
void registerSockets(GameManager& gm);
}  // namespace kk
