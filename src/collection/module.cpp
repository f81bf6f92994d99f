#include "collection/collection.h"
namespace kk {
// FIXME: not written yet.
void registerCollection(GameManager&) {}
}  // namespace kk
