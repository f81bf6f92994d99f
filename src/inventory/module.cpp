/*
 * Adds the item handlers to GameManager's named methods.
 */
#include "inventory/inventory.h"
#include "inventory/items.h"

namespace kk {

void registerInventory(GameManager& gm) {
  inventory::registerItemBar(gm);
  // Repairs redraw through the bar's UIItemIcon_Update.
  inventory::registerRepair(gm);
}

}  // namespace kk
