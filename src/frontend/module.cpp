/*
 * Registers no handlers and builds no controllers: each factory returns null, so a caller must
 * test the pointer before use.
 */
#include "frontend/frontend.h"
namespace kk {
// FIXME: not written yet.
void registerFrontend(GameManager&) {}
std::unique_ptr<Controller> makeTitleManager(ScenePort&, const SceneSettings&) { return nullptr; }
std::unique_ptr<Controller> makeSoundManager(ScenePort&, const SceneSettings&) { return nullptr; }
std::unique_ptr<Controller> makeLanguageSwitcher(ScenePort&, const SceneSettings&) { return nullptr; }
}  // namespace kk
