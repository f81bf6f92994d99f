#include "debug/debug_panel.h"
namespace kk {
// FIXME: not written yet.
void registerDebug(GameManager&) {}
}  // namespace kk
