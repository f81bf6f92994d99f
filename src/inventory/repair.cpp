// The repair rule. A variant must never be both in the player's hands and
// lying in a socket; if an item ends up held in both variants, each variant
// that a socket also records is taken out of the hands. A doubly held item
// that no socket contradicts is left as it is, and the bar shows both looks.
#include <string>

#include "inventory/items.h"

namespace kk::inventory {
namespace {

bool liesSomewhere(const G& gm, const Places& places) {
  for (Flag f : places)
    if (f && gm.*f) return true;
  return false;
}

void fix(G& gm, const Item& item) {
  if (liesSomewhere(gm, item.placesA)) gm.*item.heldA = false;
  if (liesSomewhere(gm, item.placesB)) gm.*item.heldB = false;
  // The bar is redrawn (and saved) even when nothing had to change.
  gm.schedule("UIItemIcon_Update", 0.1);
}

void check(G& gm) {
  for (const Item& item : kItems)
    if (gm.*item.heldA && gm.*item.heldB) fix(gm, item);
}

}  // namespace

void registerRepair(G& gm) {
  gm.registerMethod("ItemFlag_A_B_Check", [&gm] { check(gm); });
  for (int i = 0; i < 10; ++i)
    gm.registerMethod("Fix_Item" + itemNumber(i) + "Flag", [&gm, i] { fix(gm, kItems[i]); });
}

}  // namespace kk::inventory
