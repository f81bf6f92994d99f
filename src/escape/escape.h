#pragma once
#include <memory>
#include "core/game_manager.h"
namespace kk {
// Exit confirmation, escape sequence and result of GameManager.
void registerEscape(GameManager& gm);
// The controller of ending scene n (1, 2, 3): End1Manager ... End3Manager.
std::unique_ptr<Controller> makeEndManager(int n, ScenePort& port, const SceneSettings& settings);
}  // namespace kk
