#include "locks/locks.h"
namespace kk {
// FIXME: not written yet.
void registerLocks(GameManager&) {}
}  // namespace kk
