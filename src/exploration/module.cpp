#include "exploration/exploration.h"
namespace kk {
// FIXME: not written yet.
void registerExploration(GameManager&) {}
}  // namespace kk
