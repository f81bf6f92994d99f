#include "hints/hints.h"
namespace kk {
// FIXME: not written yet.
void registerHints(GameManager&) {}
std::unique_ptr<Controller> makeAdMobReward(ScenePort&, const SceneSettings&) { return nullptr; }
}  // namespace kk
