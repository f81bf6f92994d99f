// The switch room below the box room: three wall views, two boxes locked by
// codes 05 and 06 that each hold a switch, the centre box with variant A of
// item 10, and the stand for the king's key. The buttons inside the
// close-ups (locks, pickups, switches, the stand's socket) live elsewhere.
#include <string>

#include "core/room_slots.h"
#include "rooms/room_kit.h"

namespace kk::rooms {
namespace {

using G = GameManager;

struct Wall {
  std::string_view handler;
  int view;
  Medal medal;
};

constexpr Wall kWalls[] = {
    {"PushButton_Map4_1_WallTop", slot::switch_closeup::TopView, {slot::switch_closeup::Medal9, &G::flag_Collect09}},
    {"PushButton_Map4_1_WallLeft", slot::switch_closeup::LeftView, {slot::switch_closeup::Medal8, &G::flag_Collect08}},
    {"PushButton_Map4_1_WallRight", slot::switch_closeup::RightView, {}},
};

// A box behind a code lock: until the lock is solved the tap opens the
// lock's close-up instead.
struct LockedBox {
  std::string_view handler;
  Flag solved;
  Group lock;
  Flag hint;
  int openBox;
  // The loose variant B of the king's key lies only in the right box; its
  // pickup record keeps it from reappearing once taken.
  int looseSlot;
  Flag looseTaken;
  Flag switchOn;
  int switchOff[2];
};

using namespace slot::switch_closeup;
constexpr LockedBox kBoxes[] = {
    {"PushButton_Map4_1_BoxL01", &G::flag_Ans05, ref::CI_Ans05, &G::Hint_Ans05, LeftBox, -1, nullptr,
     &G::Map4_1_BoxL_SwitchON, {LeftSwitchOff, LeftSwitchOffLook}},
    {"PushButton_Map4_1_BoxR01", &G::flag_Ans06, ref::CI_Ans06, &G::Hint_Ans06, RightBox, LooseKeyB,
     &G::Map4_1_BoxL_Item05BGet, &G::Map4_1_BoxR_SwitchON, {RightSwitchOff, RightSwitchOffLook}},
};

void openLockedBox(G& gm, const LockedBox& b) {
  gm.sound(ref::SE_UI, se::ui::OpenView);
  if (!(gm.*b.solved)) {
    gm.show(b.lock, slot::closeup::Panel);
    gm.show(b.lock, slot::lock_closeup::View);
    gm.*b.hint = true;
    gm.show(b.lock, slot::lock_closeup::Unsolved);
    return;
  }
  gm.show(ref::CI_map4, slot::closeup::Panel);
  gm.show(ref::CI_map4, b.openBox);
  gm.schedule("Map4_1_ButtonON", 0.5);
  gm.hide(b.lock, slot::lock_closeup::Unsolved);
  if (b.looseTaken) {
    if (gm.*b.looseTaken) gm.hide(ref::CI_map4, b.looseSlot); else gm.show(ref::CI_map4, b.looseSlot);
  }
  if (gm.*b.switchOn) {
    gm.hide(ref::CI_map4, b.switchOff[0]);
    gm.hide(ref::CI_map4, b.switchOff[1]);
  }
}

// Both switch buttons of the room view; the lock solutions show them too,
// and nothing hides them again.
void showSwitchButtons(G& gm) {
  gm.show(ref::map4_1, slot::switch_room::SwitchButtonL);
  gm.show(ref::map4_1, slot::switch_room::SwitchButtonR);
}

// Variant A of item 10 lies in the centre box until it has been taken; held
// or lying in either of its sockets, it is no longer there.
void openCentreBox(G& gm) {
  using namespace slot::switch_closeup;
  openView(gm, ref::CI_map4, CentreBox);
  if (!gm.flag_Item10A && !gm.flag_Use10_1A && !gm.flag_Use10_2A) gm.show(ref::CI_map4, LooseItem10A);
  else gm.hide(ref::CI_map4, LooseItem10A);
}

// The stand's own socket button is left to the socket's handlers.
void openKeyStand(G& gm) {
  using namespace slot::key_socket;
  openView(gm, ref::CI_Use05, SwitchRoomView);
  socketLook(gm, ref::CI_Use05, SwitchRoomKeyA, SwitchRoomKeyB, &G::flag_Use05_1A, &G::flag_Use05_1B);
}

}  // namespace

void registerSwitchRoom(G& gm) {
  for (const Wall& w : kWalls) {
    gm.registerMethod(std::string(w.handler), [&gm, &w] {
      openView(gm, ref::CI_map4, w.view);
      medalRule(gm, ref::CI_map4, w.medal);
    });
  }
  for (const LockedBox& b : kBoxes) gm.registerMethod(std::string(b.handler), [&gm, &b] { openLockedBox(gm, b); });
  gm.registerMethod("Map4_1_ButtonON", [&gm] { showSwitchButtons(gm); });
  gm.registerMethod("PushButton_Map4_1_BoxC01", [&gm] { openCentreBox(gm); });
  gm.registerMethod("PushButton_Map4_1_Use05_1", [&gm] { openKeyStand(gm); });
}

}  // namespace kk::rooms
