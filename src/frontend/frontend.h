/*
 * Entry points that add handlers to a GameManager and build controllers the caller owns.
 */
#pragma once
#include <memory>
#include "core/game_manager.h"
namespace kk {
// Settings panel handlers of GameManager.
void registerFrontend(GameManager& gm);
std::unique_ptr<Controller> makeTitleManager(ScenePort& port, const SceneSettings& settings);
std::unique_ptr<Controller> makeSoundManager(ScenePort& port, const SceneSettings& settings);
// Null when one already runs, since it outlives scene switches.
std::unique_ptr<Controller> makeLanguageSwitcher(ScenePort& port, const SceneSettings& settings);
}  // namespace kk
