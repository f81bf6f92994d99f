/*
 * Builds the advert controllers and hands each to the caller as an owned Controller.
 */
#pragma once
#include <memory>
#include "core/controller.h"
#include "core/scene_settings.h"
namespace kk {
std::unique_ptr<Controller> makeAdmobStartUp(ScenePort& port, const SceneSettings& settings);
// Gives null for any other n.
std::unique_ptr<Controller> makeAdMobBanner(int n, ScenePort& port, const SceneSettings& settings);  // 1 top, 2 bottom
// start() requests an advert even with AdMobInterstitialON false; the switch only gates showing.
std::unique_ptr<Controller> makeAdMobInterstitial(ScenePort& port, const SceneSettings& settings);
std::unique_ptr<Controller> makeIDFA(ScenePort& port, const SceneSettings& settings);
}  // namespace kk
