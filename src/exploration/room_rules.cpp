// The room rules of the room display, one function per family of rooms.
// Looks that a rule only shows or only hides keep their other state from
// start-up's restore pass or from the handler that changed the flag.
#include "core/room_looks.h"
#include "core/room_slots.h"
#include "core/variant_looks.h"
#include "exploration/room_tables.h"

namespace kk::exploration {

void firstFloorRules(G& gm, int k) {
  using namespace slot::first_floor;
  const FirstFloorRoom& r = kFirstFloor[k];
  const Looks both{gm, r.g, r.twin};
  drawSolvedFirstFloorLock(gm, r);
  variantLookInTurn(both, gm.*r.useA, gm.*r.useB, EyeA, EyeB);
  variantLookInTurn(both, gm.*r.leftA, gm.*r.leftB, LeftSocketA, LeftSocketB);
  first_floor_looks::doors(both, gm.*r.wallC);
  first_floor_looks::gate(both, gm.*r.gate);
  // The left wall: room 1 alone also swaps what it uncovers with it.
  if (gm.*r.wallL) {
    both.hide(LeftShut);
    if (r.leftWallShowsSix) gm.show(r.g, LeftOpenLook);
    gm.hide(r.g, LeftShutLook);
  } else {
    both.show(LeftShut);
    if (r.leftWallShowsSix) gm.hide(r.g, LeftOpenLook);
    gm.show(r.g, LeftShutLook);
  }
  first_floor_looks::rightWall(both, gm.*r.wallR);
}

void boxViewRules(G& gm) {
  variantLookInTurn(Looks{gm, ref::map2_1}, gm.flag_Use10_1A, gm.flag_Use10_1B, slot::box_room::SocketA,
                    slot::box_room::SocketB);
  // The doors follow the box's eyes; the box room's own steps decide,
  // after the view has settled.
  gm.schedule(gm.Map2_BoxDoor_Open ? "Map2_BoxDoor_Open01" : "Map2_BoxDoor_Close01", 0.5);
}

void gateRoomRules(G& gm, int k) {
  using namespace slot::gate_room;
  const GateRoom& r = kGateRooms[k];
  const Looks d{gm, r.g};
  const bool wall = gm.*r.wallOpen;
  const bool gate = gm.*r.gateOpen;
  if (gm.*r.standOn) {
    d.show(StandRaised);
    d.show(StandRaisedLook);
  }
  gate_room_looks::centreWall(d, wall);
  gate_room_looks::innerGate(d, gate);
  if (gm.*r.itemBGet) {
    d.hide(ItemBLook);
    d.hide(ItemBPickUp);
  }
  variantLookInTurn(d, gm.*r.keyA, gm.*r.keyB, KeyA, KeyB);
  variantLookInTurn(d, gm.*r.standA, gm.*r.standB, StandA, StandB);
  variantLookInTurn(d, gm.*r.wallItemA, gm.*r.wallItemB, WallItemA, WallItemB);
  if (wall && gate) {
    d.hide(ShutLook);
    d.show(ThroughLook);
  }
  if (r.g.name == ref::map3_4.name) drawGateRoomBox(gm);
}

void switchRoomRules(G& gm) {
  using namespace slot::switch_room;
  const Looks d{gm, ref::map4_1};
  if (gm.flag_Ans05) d.hide(Lock05Shut);
  if (gm.flag_Ans06) d.hide(Lock06Shut);
  // The centre box stands closed while the key lies in it.
  const bool keyIn = gm.flag_Use05_1A || gm.flag_Use05_1B;
  if (keyIn) {
    gm.clip(ref::map4_BoxC_DoorMove, "Map4_BoxC_CloseStop");
    d.hide(BoxDoorOpenLook);
  } else {
    gm.clip(ref::map4_BoxC_DoorMove, "Map4_BoxC_OpenStop");
    d.show(BoxDoorOpenLook);
  }
  drawSwitchRoomWall(gm);
}

void greatHallRules(G& gm) {
  const Looks d{gm, ref::map5_1};
  if (gm.Map5_1_BigWall_Open) {
    drawOpenBigWall(gm);
  } else {
    using namespace slot::great_hall;
    for (int slot : {ExitSocketFrame, ExitSocketLocked, ExitSocketButton, BeyondWall1, BeyondWall2}) d.hide(slot);
  }
  // The exit's frame always shows; it shakes only once the shaking started.
  d.show(slot::great_hall::ExitShake);
  if (gm.Map5_1_ShakeStart) gm.clip(ref::map5_1ExitShake);
  for (int i = 0; i < 10; ++i)
    variantLookInTurn(d, gm.*kOfferings[i].a, gm.*kOfferings[i].b, slot::great_hall::OfferingA(i + 1),
                      slot::great_hall::OfferingB(i + 1));
}

}  // namespace kk::exploration
