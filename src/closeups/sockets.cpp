#include "closeups/sockets.h"
namespace kk {
// FIXME: not written yet.
void registerSockets(GameManager&) {}
}  // namespace kk
