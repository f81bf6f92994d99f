#pragma once
#include <memory>
#include "core/game_manager.h"
namespace kk {
// Hint board of GameManager.
void registerHints(GameManager& gm);
// The rewarded-advert controller on the scene object "AdMobManager".
std::unique_ptr<Controller> makeAdMobReward(ScenePort& port, const SceneSettings& settings);
}  // namespace kk
