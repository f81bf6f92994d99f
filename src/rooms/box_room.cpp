// The box room below the first floor: four eyes that follow the centre walls
// upstairs, the doors that open once all four eyes are open, and the box that
// rises while item 10 lies in its socket. The socket button itself and its
// transitions live with the other sockets; it starts the raising and
// lowering steps here by name.
#include "core/room_slots.h"
#include "rooms/room_kit.h"

namespace kk::rooms {
namespace {

using G = GameManager;

struct Eye {
  Flag wallOpen;  // the centre wall of first-floor room k
  int closedLook;  // map2_1 slot shown while the eye is shut
  Flag open;
};

constexpr Eye kEyes[] = {
    {&G::Map1_1WallC_Open, slot::box_room::EyeShut[0], &G::Map2BoxEye01_Open},
    {&G::Map1_2WallC_Open, slot::box_room::EyeShut[1], &G::Map2BoxEye02_Open},
    {&G::Map1_3WallC_Open, slot::box_room::EyeShut[2], &G::Map2BoxEye03_Open},
    {&G::Map1_4WallC_Open, slot::box_room::EyeShut[3], &G::Map2BoxEye04_Open},
};

bool allEyesOpen(const G& gm) {
  for (const Eye& e : kEyes)
    if (!(gm.*e.open)) return false;
  return true;
}

// Run on every descent from the first floor, before the box room is drawn.
void eyeCheck(G& gm) {
  for (const Eye& e : kEyes) {
    if (gm.*e.wallOpen) {
      gm.hide(ref::map2_1, e.closedLook);
      gm.*e.open = true;
    } else {
      gm.show(ref::map2_1, e.closedLook);
      gm.*e.open = false;
    }
  }
}

// Drawn while the doors are closed: open them if every eye is open.
void doorsClosedCheck(G& gm) {
  if (!allEyesOpen(gm)) return;
  gm.clip(ref::map2_BoxDoorR_Open);
  gm.clip(ref::map2_BoxDoorL_Open);
  gm.sound(ref::SE_BG, se::bg::HeavyGate);
  gm.schedule("Map2_Use10_1_ON_01", 2.1);
  gm.Map2_BoxDoor_Open = true;
}

// The socket button appears once the doors have swung open.
void socketReachable(G& gm) {
  gm.show(ref::map2_1, slot::box_room::SocketButton);
  gm.hide(ref::map2_1, slot::box_room::DoorsShut);
}

// Drawn while the doors are open: close them if any eye has shut. The box
// itself stays where it is, even with item 10 in the socket.
void doorsOpenCheck(G& gm) {
  if (allEyesOpen(gm)) return;
  gm.hide(ref::map2_1, slot::box_room::SocketButton);
  gm.show(ref::map2_1, slot::box_room::DoorsShut);
  gm.clip(ref::map2_BoxDoorR_Open, "Map2_BoxDoor_Close");
  gm.clip(ref::map2_BoxDoorL_Open, "Map2_BoxDoor_Close");
  gm.sound(ref::SE_BG, se::bg::HeavyGate);
  gm.Map2_BoxDoor_Open = false;
}

// Raising hides all movement while the box moves; lowering only takes away
// the way down, so the player may walk off while it sinks.
void boxRaise(G& gm) {
  gm.clip(ref::map2_Box_Move, "Map2_Box_Open");
  gm.sound(ref::SE_BG, se::bg::StoneSlide);
  gm.hide(ref::MoveButton, slot::move::All);
  gm.schedule("Map2_BoxOpen_02", 4.5);
}

void boxRaised(G& gm) {
  gm.sound(ref::SE_UI, se::ui::Reveal);
  gm.sound(ref::SE_BG, se::bg::Settle);
  gm.show(ref::MoveButton, slot::move::All);
  gm.show(ref::MoveButton, slot::move::Down);
  gm.show(ref::MoveButton, slot::move::DownMarker);
}

void boxLower(G& gm) {
  gm.clip(ref::map2_Box_Move, "Map2_Box_Close");
  gm.sound(ref::SE_BG, se::bg::StoneSlide);
  gm.hide(ref::MoveButton, slot::move::Down);
  gm.hide(ref::MoveButton, slot::move::DownMarker);
  gm.schedule("Map2_BoxClose_02", 4.5);
}

void boxLowered(G& gm) { gm.sound(ref::SE_BG, se::bg::Shut); }

}  // namespace

void registerBoxRoom(G& gm) {
  gm.registerMethod("Map2_BoxEyeCheck", [&gm] { eyeCheck(gm); });
  gm.registerMethod("Map2_BoxDoor_Close01", [&gm] { doorsClosedCheck(gm); });
  gm.registerMethod("Map2_Use10_1_ON_01", [&gm] { socketReachable(gm); });
  gm.registerMethod("Map2_BoxDoor_Open01", [&gm] { doorsOpenCheck(gm); });
  gm.registerMethod("Map2_BoxOpen_01", [&gm] { boxRaise(gm); });
  gm.registerMethod("Map2_BoxOpen_02", [&gm] { boxRaised(gm); });
  gm.registerMethod("Map2_BoxClose_01", [&gm] { boxLower(gm); });
  gm.registerMethod("Map2_BoxClose_02", [&gm] { boxLowered(gm); });
}

}  // namespace kk::rooms
