#pragma once
// The two looks of a place that holds an item in variant A or variant B (a
// socket, a stand, a wall niche), drawn from the two variant flags.
#include "core/controller.h"
#include "core/refs.h"

namespace kk {

// A group and, where a room repeats its slots in a second group, that one
// too: every show and hide goes to both.
struct Looks {
  Controller& c;
  Group g;
  Group twin = {};
  void show(int slot) const {
    c.show(g, slot);
    if (!twin.name.empty()) c.show(twin, slot);
  }
  void hide(int slot) const {
    c.hide(g, slot);
    if (!twin.name.empty()) c.hide(twin, slot);
  }
  void shown(int slot, bool on) const { on ? show(slot) : hide(slot); }
};

// Each look follows its own flag: A's look first, then B's.
template <class Draw>
void eachVariantLook(const Draw& d, bool a, bool b, int slotA, int slotB) {
  d.shown(slotA, a);
  d.shown(slotB, b);
}

// The flags tested in turn: A shows A's look and hides B's, then B shows B's
// and hides A's, then neither hides both. A record with both set ends with
// B's look shown.
template <class Draw>
void variantLookInTurn(const Draw& d, bool a, bool b, int slotA, int slotB) {
  if (a) {
    d.show(slotA);
    d.hide(slotB);
  }
  if (b) {
    d.hide(slotA);
    d.show(slotB);
  }
  if (!a && !b) {
    d.hide(slotA);
    d.hide(slotB);
  }
}

}  // namespace kk
