/*
 * Draws the looks that several rooms share and passes the game manager to each room family so that
 * it can register its tap handlers. The socket helpers read their two variant flags through member
 * pointers, so one routine serves sockets whose state lives in different GameManager fields.
 */
#include "rooms/rooms.h"

#include "core/room_slots.h"
#include "core/variant_looks.h"
#include "rooms/room_kit.h"

namespace kk {

namespace rooms {

void socketLook(GameManager& gm, Group g, int slotA, int slotB, Flag a, Flag b) {
  if (gm.*a && gm.*b) return;
  eachVariantLook(Looks{gm, g}, gm.*a, gm.*b, slotA, slotB);
}

void socketLookWithButton(GameManager& gm, Group g, int button, int slotA, int slotB, Flag a, Flag b) {
  if (gm.*a && gm.*b) return;
  gm.show(g, button);
  socketLook(gm, g, slotA, slotB, a, b);
}

void keySocketLook(GameManager& gm, Group g, int slotA, int slotB, Flag a, Flag b) {
  variantLookInTurn(Looks{gm, g}, gm.*a, gm.*b, slotA, slotB);
}

void medalRule(GameManager& gm, Group g, const Medal& medal) {
  // A row without a medal carries a null member pointer, which must be ruled out before
  // gm.*medal.flag is evaluated.
  if (!medal.flag) return;
  if (gm.*medal.flag) gm.hide(g, medal.slot); else gm.show(g, medal.slot);
}

void openView(GameManager& gm, Group g, int view) {
  gm.sound(ref::SE_UI, se::ui::OpenView);
  gm.show(g, slot::closeup::Panel);
  gm.show(g, view);
}

}  // namespace rooms

void registerRooms(GameManager& gm) {
  rooms::registerFirstFloor(gm);
  rooms::registerBoxRoom(gm);
  rooms::registerGateRooms(gm);
  rooms::registerSwitchRoom(gm);
  rooms::registerGreatHall(gm);
}

}  // namespace kk
