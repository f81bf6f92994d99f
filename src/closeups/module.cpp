#include "closeups/closeups.h"
namespace kk {
// FIXME: not written yet.
void registerCloseups(GameManager&) {}
}  // namespace kk
