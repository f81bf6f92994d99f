#include "closeups/chains.h"
namespace kk {
// FIXME: not written yet.
void registerCloseupChains(GameManager&) {}
}  // namespace kk
