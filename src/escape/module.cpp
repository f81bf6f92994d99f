#include "escape/escape.h"
namespace kk {
// FIXME: not written yet.
void registerEscape(GameManager&) {}
std::unique_ptr<Controller> makeEndManager(int, ScenePort&, const SceneSettings&) { return nullptr; }
}  // namespace kk
