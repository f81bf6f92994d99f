#include "inventory/inventory.h"
namespace kk {
// FIXME: not written yet.
void registerInventory(GameManager&) {}
}  // namespace kk
