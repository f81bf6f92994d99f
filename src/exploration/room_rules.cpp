// The room rules of the room display, one function per family of rooms.
// Looks that a rule only shows or only hides keep their other state from
// start-up's restore pass or from the handler that changed the flag.
#include "exploration/room_tables.h"

namespace kk::exploration {
namespace {

// A group and, in rooms 1 and 4, its twin: "both" draws the slot in each.
struct Both {
  G& gm;
  Group g, twin;
  void show(int slot) const {
    gm.show(g, slot);
    if (!twin.name.empty()) gm.show(twin, slot);
  }
  void hide(int slot) const {
    gm.hide(g, slot);
    if (!twin.name.empty()) gm.hide(twin, slot);
  }
};

// A socket drawn from its two variant flags, tested one after the other: A
// shows a, then B shows b, then neither hides both. A record with both set
// ends with b shown.
template <class Draw>
void pairRule(const Draw& d, bool a, bool b, int slotA, int slotB) {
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

void openRule(const Both& d, bool open, int slot) {
  if (open)
    d.hide(slot);
  else
    d.show(slot);
}

}  // namespace

void firstFloorRules(G& gm, int k) {
  const FirstFloorRoom& r = kFirstFloor[k];
  const Both both{gm, r.g, r.twin};
  if (gm.*r.lock) {
    both.hide(1);
    gm.show(r.g, 2);
  }
  pairRule(both, gm.*r.useA, gm.*r.useB, 20, 21);
  pairRule(both, gm.*r.leftA, gm.*r.leftB, 22, 23);
  openRule(both, gm.*r.wallC, 7);
  openRule(both, gm.*r.gate, 10);
  // The left wall: room 1 alone also swaps [6] with it.
  if (gm.*r.wallL) {
    both.hide(15);
    if (r.leftWallShowsSix) gm.show(r.g, 6);
    gm.hide(r.g, 19);
  } else {
    both.show(15);
    if (r.leftWallShowsSix) gm.hide(r.g, 6);
    gm.show(r.g, 19);
  }
  if (gm.*r.wallR) {
    both.hide(11);
    gm.show(r.g, 5);
  } else {
    both.show(11);
    gm.hide(r.g, 5);
    gm.show(r.g, 4);
  }
}

void boxViewRules(G& gm) {
  pairRule(Both{gm, ref::map2_1, {}}, gm.flag_Use10_1A, gm.flag_Use10_1B, 8, 9);
  // The doors follow the box's eyes; the box room's own steps decide,
  // after the view has settled.
  gm.schedule(gm.Map2_BoxDoor_Open ? "Map2_BoxDoor_Open01" : "Map2_BoxDoor_Close01", 0.5);
}

void gateRoomRules(G& gm, int k) {
  const GateRoom& r = kGateRooms[k];
  const Both d{gm, r.g, {}};
  const bool wall = gm.*r.wallOpen;
  const bool gate = gm.*r.gateOpen;
  if (gm.*r.standOn) {
    d.show(16);
    d.show(5);
  }
  if (wall) {
    d.hide(11);
    d.hide(12);
  } else {
    d.show(11);
    d.show(12);
    d.hide(6);
  }
  if (gate) {
    d.hide(14);
    d.hide(15);
  } else {
    d.show(14);
    d.show(15);
    d.hide(6);
  }
  if (gm.*r.itemBGet) {
    d.hide(13);
    d.hide(4);
  }
  pairRule(d, gm.*r.keyA, gm.*r.keyB, 21, 22);
  pairRule(d, gm.*r.standA, gm.*r.standB, 17, 18);
  pairRule(d, gm.*r.wallItemA, gm.*r.wallItemB, 19, 20);
  if (wall && gate) {
    d.hide(10);
    d.show(6);
  }
  if (r.g.name != ref::map3_4.name) return;
  // The last gate room's box: closed in its rest pose, or open with its
  // way up inside.
  if (gm.Map3_4_BoxGateOpen) {
    d.show(23);
    d.hide(24);
    gm.clip(ref::map3_4_BoxT_Move, "Map3_4_Box_OpenStop");
    d.show(7);
  } else {
    d.show(23);
    d.show(24);
    gm.clip(ref::map3_4_BoxT_Move, "Map3_4_Box_CloseStop");
    gm.clip(ref::map3_4_BoxF_Move, "Map3_4_BoxF_CloseStop");
    d.hide(7);
  }
}

void switchRoomRules(G& gm) {
  const Both d{gm, ref::map4_1, {}};
  if (gm.flag_Ans05) d.hide(14);
  if (gm.flag_Ans06) d.hide(15);
  // The centre box stands closed while the key lies in it.
  const bool keyIn = gm.flag_Use05_1A || gm.flag_Use05_1B;
  if (keyIn) {
    gm.clip(ref::map4_BoxC_DoorMove, "Map4_BoxC_CloseStop");
    d.hide(7);
  } else {
    gm.clip(ref::map4_BoxC_DoorMove, "Map4_BoxC_OpenStop");
    d.show(7);
  }
  if (gm.Map4_1_BoxL_SwitchON && gm.Map4_1_BoxR_SwitchON) {
    d.hide(10);
    d.show(4);
    pairRule(d, gm.flag_Use05_1A, gm.flag_Use05_1B, 16, 17);
  } else {
    d.show(10);
    d.hide(4);
  }
}

void greatHallRules(G& gm) {
  const Both d{gm, ref::map5_1, {}};
  if (gm.Map5_1_BigWall_Open) {
    drawOpenBigWall(gm);
  } else {
    for (int slot : {10, 11, 12, 13, 14}) d.hide(slot);
  }
  // The exit's frame always shows; it shakes only once the shaking started.
  d.show(19);
  if (gm.Map5_1_ShakeStart) gm.clip(ref::map5_1ExitShake);
  for (int i = 0; i < 10; ++i) pairRule(d, gm.*kOfferings[i].a, gm.*kOfferings[i].b, 31 + i, 41 + i);
}

}  // namespace kk::exploration
