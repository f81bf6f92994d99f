// The four gate rooms, one per item 06 to 09. Like the first floor they are
// near copies, so one row per room drives every handler. Apart from picking
// up the variant B lying in the room, the handlers open a close-up and draw
// it from the state record; the socket buttons inside and the gate and wall
// chains they start live with the close-ups.
#include <string>

#include "core/room_slots.h"
#include "rooms/room_kit.h"

namespace kk::rooms {
namespace {

using G = GameManager;
namespace key = slot::key_socket;
namespace wallView = slot::gate_wall_closeup;

// Top wall: a key socket of the king's key in CI_Use05.
struct KeyWall {
  std::string_view handler;
  int view;  // its looks lie at fixed places in it
  Flag a, b;
};

// Side wall: a view of CI_map3 only.
struct SideWall {
  std::string_view handler;
  int view;
};

// Lock 14's panel sets its hint after drawing rather than in between; the
// order only shows when the close-up's content is faulty.
enum class HintOrder { BetweenLooks, AfterLooks };

struct CodeLock {
  std::string_view handler;
  Group group;
  Flag solved;
  Flag hint;
  HintOrder hintOrder;
};

struct LoosePickup {
  std::string_view handler;
  Group room;
  Flag held;
  Flag record;
  std::string_view itemCloseUp;
};

// Room 9's box stand shows its button only with a consistent look; the
// other three show it first whatever the flags say.
enum class ButtonRule { Always, WithConsistentLook };

struct BoxStand {
  std::string_view handler;
  Group group;
  Flag hint;
  Flag a, b;
  ButtonRule button;
};

// Centre-wall socket in CI_map3; it sets no hint.
struct CentreWall {
  std::string_view handler;
  int view;  // its looks lie at fixed places in it
  Flag a, b;
};

struct GateRoom {
  KeyWall top;
  SideWall side;
  CodeLock lock;
  LoosePickup pickup;
  BoxStand stand;
  CentreWall centre;
};

constexpr GateRoom kRooms[] = {
    {.top = {"PushButton_Map3_1_WallTop", key::View[5], &G::flag_Use05_6A, &G::flag_Use05_6B},
     .side = {"PushButton_Map3_1_WallLeft", wallView::SideView[0]},
     .lock = {"PushButton_Map3_1_Ans11", ref::CI_Ans11, &G::flag_Ans11, &G::Hint_Ans11, HintOrder::BetweenLooks},
     .pickup = {"PushButton_Map3_1C_Item06BGet", ref::map3_1, &G::flag_Item06B, &G::Map3_1_Item06BGet,
                "PushButton_UI_Item06B_ON"},
     .stand = {"PushButton_Map3_1Box_Use06_1", ref::CI_Use06, &G::Hint_Item06, &G::flag_Use06_1A, &G::flag_Use06_1B,
               ButtonRule::WithConsistentLook},
     .centre = {"PushButton_Map3_1_WallC_Item06A", wallView::CentreView[0], &G::Map3_1WallC_Item06A_ON,
                &G::Map3_1WallC_Item06B_ON}},
    {.top = {"PushButton_Map3_2_WallTop", key::View[6], &G::flag_Use05_7A, &G::flag_Use05_7B},
     .side = {"PushButton_Map3_2_WallLeft", wallView::SideView[1]},
     .lock = {"PushButton_Map3_2_Ans12", ref::CI_Ans12, &G::flag_Ans12, &G::Hint_Ans12, HintOrder::BetweenLooks},
     .pickup = {"PushButton_Map3_2C_Item07BGet", ref::map3_2, &G::flag_Item07B, &G::Map3_2_Item07BGet,
                "PushButton_UI_Item07B_ON"},
     .stand = {"PushButton_Map3_2Box_Use07_1", ref::CI_Use07, &G::Hint_Item07, &G::flag_Use07_1A, &G::flag_Use07_1B,
               ButtonRule::Always},
     .centre = {"PushButton_Map3_2_WallC_Item07A", wallView::CentreView[1], &G::Map3_2WallC_Item07A_ON,
                &G::Map3_2WallC_Item07B_ON}},
    {.top = {"PushButton_Map3_3_WallTop", key::View[7], &G::flag_Use05_8A, &G::flag_Use05_8B},
     .side = {"PushButton_Map3_3_WallRight", wallView::SideView[2]},
     .lock = {"PushButton_Map3_3_Ans13", ref::CI_Ans13, &G::flag_Ans13, &G::Hint_Ans13, HintOrder::BetweenLooks},
     .pickup = {"PushButton_Map3_3C_Item08BGet", ref::map3_3, &G::flag_Item08B, &G::Map3_3_Item08BGet,
                "PushButton_UI_Item08B_ON"},
     .stand = {"PushButton_Map3_3Box_Use08_1", ref::CI_Use08, &G::Hint_Item08, &G::flag_Use08_1A, &G::flag_Use08_1B,
               ButtonRule::Always},
     .centre = {"PushButton_Map3_3_WallC_Item08A", wallView::CentreView[2], &G::Map3_3WallC_Item08A_ON,
                &G::Map3_3WallC_Item08B_ON}},
    {.top = {"PushButton_Map3_4_WallTop", key::View[8], &G::flag_Use05_9A, &G::flag_Use05_9B},
     .side = {"PushButton_Map3_4_WallLeft", wallView::SideView[3]},
     .lock = {"PushButton_Map3_4_Ans14", ref::CI_Ans14, &G::flag_Ans14, &G::Hint_Ans14, HintOrder::AfterLooks},
     .pickup = {"PushButton_Map3_4C_Item09BGet", ref::map3_4, &G::flag_Item09B, &G::Map3_4_Item09BGet,
                "PushButton_UI_Item09B_ON"},
     .stand = {"PushButton_Map3_4Box_Use09_1", ref::CI_Use09, &G::Hint_Item09, &G::flag_Use09_1A, &G::flag_Use09_1B,
               ButtonRule::Always},
     .centre = {"PushButton_Map3_4_WallC_Item09A", wallView::CentreView[3], &G::Map3_4WallC_Item09A_ON,
                &G::Map3_4WallC_Item09B_ON}},
};

void openKeyWall(G& gm, const KeyWall& w) {
  const Group g = ref::CI_Use05;
  openView(gm, g, w.view);
  // The button is offered even without the key; pressing it then refuses.
  gm.show(g, key::WallButton(w.view));
  keySocketLook(gm, g, key::WallKeyA(w.view), key::WallKeyB(w.view), w.a, w.b);
  gm.show(g, slot::key_socket::Socket);
  gm.Hint_Item05 = true;
}

void openCodeLock(G& gm, const CodeLock& l) {
  using namespace slot::lock_closeup;
  openView(gm, l.group, View);
  const bool between = l.hintOrder == HintOrder::BetweenLooks;
  if (!(gm.*l.solved)) {
    gm.show(l.group, Wheels);
    if (between) gm.*l.hint = true;
    gm.show(l.group, Unsolved);
  } else {
    gm.hide(l.group, Wheels);
    gm.hide(l.group, OpenLook);
    if (between) gm.*l.hint = true;
    gm.hide(l.group, Unsolved);
  }
  if (!between) gm.*l.hint = true;
}

// The pickup hides its own target at once, and the room display keeps it
// hidden while the record is set, so it can happen only once.
void pickUp(G& gm, const LoosePickup& p) {
  gm.hide(p.room, slot::gate_room::ItemBPickUp);
  gm.hide(p.room, slot::gate_room::ItemBLook);
  gm.*p.held = true;
  gm.*p.record = true;
  gm.sound(ref::SE_UI, se::ui::PickUp);
  gm.schedule("UIItemIcon_Update", 0.1);
  gm.schedule(p.itemCloseUp, 0.2);
}

void openBoxStand(G& gm, const BoxStand& s) {
  namespace stand = slot::stand_closeup;
  openView(gm, s.group, stand::View);
  gm.*s.hint = true;
  if (s.button == ButtonRule::Always) {
    gm.show(s.group, stand::Button);
    socketLook(gm, s.group, stand::StandA, stand::StandB, s.a, s.b);
  } else {
    socketLookWithButton(gm, s.group, stand::Button, stand::StandA, stand::StandB, s.a, s.b);
  }
}

void openCentreWall(G& gm, const CentreWall& c) {
  openView(gm, ref::CI_map3, c.view);
  socketLookWithButton(gm, ref::CI_map3, wallView::CentreButton(c.view), wallView::CentreA(c.view),
                       wallView::CentreB(c.view), c.a, c.b);
}

}  // namespace

void registerGateRooms(G& gm) {
  for (const GateRoom& room : kRooms) {
    gm.registerMethod(std::string(room.top.handler), [&gm, &room] { openKeyWall(gm, room.top); });
    gm.registerMethod(std::string(room.side.handler), [&gm, &room] { openView(gm, ref::CI_map3, room.side.view); });
    gm.registerMethod(std::string(room.lock.handler), [&gm, &room] { openCodeLock(gm, room.lock); });
    gm.registerMethod(std::string(room.pickup.handler), [&gm, &room] { pickUp(gm, room.pickup); });
    gm.registerMethod(std::string(room.stand.handler), [&gm, &room] { openBoxStand(gm, room.stand); });
    gm.registerMethod(std::string(room.centre.handler), [&gm, &room] { openCentreWall(gm, room.centre); });
  }
}

}  // namespace kk::rooms
