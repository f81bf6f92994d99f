#pragma once
// The looks of a room's moving parts, each drawn from whether it stands
// open: the first floor's doors, gate and right wall, the gate rooms' centre
// wall and inner gate. Start-up's restore pass, the room display and the
// last steps of the chains that move them all draw these parts here; `room`
// is the room's view together with its twin where it has one.
#include "core/room_slots.h"
#include "core/variant_looks.h"

namespace kk::first_floor_looks {

// The centre doors.
inline void doors(const Looks& room, bool open) { room.shown(slot::first_floor::DoorsShut, !open); }

// The centre gate behind them.
inline void gate(const Looks& room, bool open) { room.shown(slot::first_floor::GateShut, !open); }

// The right wall, and what it uncovers (shown in the view only). Shut, it
// shows its shut face again.
inline void rightWall(const Looks& room, bool open) {
  using namespace slot::first_floor;
  room.shown(RightShut, !open);
  if (open) {
    room.c.show(room.g, RightOpenLook);
  } else {
    room.c.hide(room.g, RightOpenLook);
    room.c.show(room.g, RightShutLook);
  }
}

}  // namespace kk::first_floor_looks

namespace kk::gate_room_looks {

// The centre wall's two halves. Shut, the way through is shut too.
inline void centreWall(const Looks& room, bool open) {
  using namespace slot::gate_room;
  room.shown(WallTopShut, !open);
  room.shown(WallBottomShut, !open);
  if (!open) room.hide(ThroughLook);
}

// The inner gate's two leaves. Shut, the way through is shut too.
inline void innerGate(const Looks& room, bool open) {
  using namespace slot::gate_room;
  room.shown(GateLeftShut, !open);
  room.shown(GateRightShut, !open);
  if (!open) room.hide(ThroughLook);
}

}  // namespace kk::gate_room_looks
