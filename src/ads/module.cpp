/*
 * Factories that build nothing: each returns a null pointer, which add() in the scene catalogue
 * takes as no controller and leaves out of the scene.
 */
#include "ads/ads.h"
namespace kk {
// FIXME: not written yet.
std::unique_ptr<Controller> makeAdmobStartUp(ScenePort&, const SceneSettings&) { return nullptr; }
std::unique_ptr<Controller> makeAdMobBanner(int, ScenePort&, const SceneSettings&) { return nullptr; }
std::unique_ptr<Controller> makeAdMobInterstitial(ScenePort&, const SceneSettings&) { return nullptr; }
std::unique_ptr<Controller> makeIDFA(ScenePort&, const SceneSettings&) { return nullptr; }
}  // namespace kk
