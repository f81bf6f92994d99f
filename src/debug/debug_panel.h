#pragma once
#include "core/game_manager.h"
namespace kk {
// The developer panel.
void registerDebug(GameManager& gm);
}  // namespace kk
