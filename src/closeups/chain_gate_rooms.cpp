// The four gate rooms: a centre wall (top and bottom halves) with an inner
// gate (left and right halves) behind it, and in room Map3_4 a box as well.
// Once the room's code lock is solved the king's key in the room's key
// socket shuts everything and taking it out opens the wall again, the gate
// too once variant B of the room's item has been taken and the box stand
// holds a variant. Filling the box stand opens the inner gate on its own,
// whatever the key and the code lock.
#include <array>
#include <string_view>

#include "closeups/chain_common.h"
#include "core/room_looks.h"
#include "core/room_rows.h"
#include "core/room_slots.h"
#include "core/variant_looks.h"

namespace kk::chains {
namespace {

struct GateRoom {
  std::string_view prefix;      // "Map3_1": key chains are Map3_1_KingsKey_...
  std::string_view gatePrefix;  // "CI_Map3_1C": gate chain is CI_Map3_1C_GateOpen0N
  Group view;
  Anim wallTop, wallBottom, gateLeft, gateRight;
  bool GameManager::* wallOpen;
  bool GameManager::* gateOpen;
  bool GameManager::* itemBTaken;  // variant B behind the centre wall has been picked up
  bool GameManager::* codeLockSolved;
  bool GameManager::* standHoldsA;
  bool GameManager::* standHoldsB;
  bool GameManager::* wallSocketHoldsA;
  bool GameManager::* wallSocketHoldsB;
  int keyGateSound;  // SE_BG entry when taking the key out opens the inner gate
  bool hasBox;       // room Map3_4's box, worked by the key as well
};

// A room's chain row: its flags from the room's own row (core/room_rows.h),
// with what only the chains need.
constexpr GateRoom chainRoom(const room_rows::GateRoom& g, std::string_view prefix, std::string_view gatePrefix,
                             Anim wallTop, Anim wallBottom, Anim gateLeft, Anim gateRight, int keyGateSound,
                             bool hasBox) {
  return {prefix,     gatePrefix, g.g,       wallTop,  wallBottom, gateLeft,    gateRight,   g.wallOpen,
          g.gateOpen, g.itemBGet, g.lock,    g.standA, g.standB,   g.wallItemA, g.wallItemB, keyGateSound,
          hasBox};
}

constexpr std::array<GateRoom, 4> kRooms{{
    chainRoom(room_rows::kGateRooms[0], "Map3_1", "CI_Map3_1C", ref::map3_1C_Gate_Top, ref::map3_1C_Gate_Bottom,
              ref::map3_1C_Gate_Left, ref::map3_1C_Gate_Right, se::bg::HeavyGate, false),
    chainRoom(room_rows::kGateRooms[1], "Map3_2", "CI_Map3_2C", ref::map3_2C_Gate_Top, ref::map3_2C_Gate_Bottom,
              ref::map3_2C_Gate_Left, ref::map3_2C_Gate_Right, se::bg::HeavyGate, false),
    chainRoom(room_rows::kGateRooms[2], "Map3_3", "CI_Map3_3C", ref::map3_3C_Gate_Top, ref::map3_3C_Gate_Bottom,
              ref::map3_3C_Gate_Left, ref::map3_3C_Gate_Right, se::bg::HeavyGate, false),
    chainRoom(room_rows::kGateRooms[3], "Map3_4", "CI_Map3_4C", ref::map3_4C_Gate_Top, ref::map3_4C_Gate_Bottom,
              ref::map3_4C_Gate_Left, ref::map3_4C_Gate_Right, se::bg::StoneSlide, true),
}};

// Slots of the room view (and of room Map3_4's box).
using namespace slot::gate_room;

void openInnerGate(GameManager& gm, const GateRoom& r, int sound) {
  gm.clip(r.gateLeft, "Map3_WallC_L_Open");
  gm.clip(r.gateRight, "Map3_WallC_R_Open");
  gm.sound(ref::SE_BG, sound);
  gm.*r.gateOpen = true;
}

// ---- Key put in: centre wall, inner gate and box shut ----

void lock01(GameManager& gm, const GateRoom& r) {
  if (!(gm.*r.codeLockSolved)) return;
  beginChain(gm, name(r.prefix, "_KingsKey_Lock02"), 0.2);
}

void lock02(GameManager& gm, const GateRoom& r) {
  gm.show(r.view, ShutLook);
  if (gm.*r.wallOpen) {
    gm.show(r.view, WallTopShut);
    gm.show(r.view, WallBottomShut);
    gm.clip(r.wallTop, "Map3_WallC_Top_Close");
    gm.clip(r.wallBottom, "Map3_WallC_Bott_Close");
    gm.sound(ref::SE_BG, se::bg::HeavyGate);
    gm.*r.wallOpen = false;
  }
  if (!(gm.*r.itemBTaken)) {
    gm.hide(r.view, ItemBPickUp);
  } else if (gm.*r.gateOpen) {
    gm.show(r.view, GateLeftShut);
    gm.show(r.view, GateRightShut);
    gm.clip(r.gateLeft, "Map3_WallC_L_Close");
    gm.clip(r.gateRight, "Map3_WallC_R_Close");
    gm.sound(ref::SE_BG, se::bg::HeavyGate);
    gm.*r.gateOpen = false;
  }
  gm.hide(r.view, ThroughLook);
  if (r.hasBox && gm.Map3_4_BoxGateOpen) {
    gm.show(ref::map3_4, BoxShut);
    gm.show(ref::map3_4, BoxDoorShut);
    gm.clip(ref::map3_4_BoxT_Move, "Map3_4_Box_Close");
    gm.clip(ref::map3_4_BoxF_Move, "Map3_4_BoxF_Close");
    gm.hide(ref::map3_4, BoxOpenLook);
    gm.hide(ref::MoveButton, slot::move::Up);
    gm.Map3_4_BoxGateOpen = false;
  }
  gm.schedule(name(r.prefix, "_KingsKey_Lock03"), 2);
}

void keyChainEnd(GameManager& gm) {
  gm.sound(ref::SE_UI, se::ui::Reveal);
  gm.show(ref::MoveButton, slot::move::All);
}

// ---- Key taken out: centre wall opens, then the gate and the box if earned ----

void open01(GameManager& gm, const GateRoom& r) {
  if (!(gm.*r.codeLockSolved)) return;
  beginChain(gm, name(r.prefix, "_KingsKey_Open02"), 0.2);
}

void open02(GameManager& gm, const GateRoom& r) {
  if (!(gm.*r.wallOpen)) {
    gm.clip(r.wallTop, "Map3_WallC_Top_Open");
    gm.clip(r.wallBottom, "Map3_WallC_Bott_Open");
    gm.sound(ref::SE_BG, se::bg::HeavyGate);
    gm.*r.wallOpen = true;
  }
  if (!(gm.*r.itemBTaken)) {
    // Variant B still lies behind the wall: offer it again.
    gm.show(r.view, ItemBPickUp);
  } else if (!(gm.*r.gateOpen) && (gm.*r.standHoldsA || gm.*r.standHoldsB)) {
    openInnerGate(gm, r, r.keyGateSound);
  }
  if (r.hasBox && !gm.Map3_4_BoxGateOpen && gm.Map3_4_Item09AGet) {
    gm.clip(ref::map3_4_BoxT_Move, "Map3_4_Box_Open");
    gm.clip(ref::map3_4_BoxF_Move, "Map3_4_BoxF_Open");
    gm.schedule("Map3_4_BoxOpen01", 3);
    gm.Map3_4_BoxGateOpen = true;
  }
  gm.schedule(name(r.prefix, "_KingsKey_Open03"), 2.2);
}

void open03(GameManager& gm, const GateRoom& r) {
  gm.sound(ref::SE_UI, se::ui::Reveal);
  if (gm.*r.itemBTaken && gm.*r.gateOpen) {
    gm.hide(r.view, ShutLook);
    gm.show(r.view, ThroughLook);
  }
  gm.show(ref::MoveButton, slot::move::All);
}

// Room Map3_4's box has finished opening: the way on is offered.
void boxOpen01(GameManager& gm) {
  gm.hide(ref::map3_4, BoxDoorShut);
  gm.clip(ref::map3_4_BoxT_Move, "Map3_4_Box_OpenStop");
  gm.show(ref::map3_4, BoxOpenLook);
  gm.show(ref::MoveButton, slot::move::Up);
  gm.Map3_4_BoxGateOpen = true;
}

// ---- Box stand filled while the inner gate is shut ----

void gateOpen01(GameManager& gm, const GateRoom& r) {
  closeSocketCloseups(gm);
  gm.schedule(name(r.gatePrefix, "_GateOpen02"), 0.5);
}

void gateOpen02(GameManager& gm, const GateRoom& r) {
  gm.hide(ref::MoveButton, slot::move::All);
  openInnerGate(gm, r, se::bg::HeavyGate);
  gm.schedule(name(r.gatePrefix, "_GateOpen03"), 2.2);
}

// The room view changes only if the centre wall is open too: then the
// centre-wall socket behind both shows what it holds.
void gateOpen03(GameManager& gm, const GateRoom& r) {
  gm.sound(ref::SE_UI, se::ui::Reveal);
  gate_room_looks::innerGate(Looks{gm, r.view}, true);
  if (gm.*r.wallOpen) {
    gm.hide(r.view, ShutLook);
    variantLookInTurn(Looks{gm, r.view}, gm.*r.wallSocketHoldsA, gm.*r.wallSocketHoldsB, WallItemA, WallItemB);
    gm.show(r.view, ThroughLook);
  }
  gm.show(ref::MoveButton, slot::move::All);
}

}  // namespace

void registerGateRoomChains(GameManager& gm) {
  for (const GateRoom& r : kRooms) {
    auto add = [&gm, &r](std::string_view prefix, std::string_view suffix,
                         void (*step)(GameManager&, const GateRoom&)) {
      gm.registerMethod(name(prefix, suffix), [&gm, &r, step] { step(gm, r); });
    };
    add(r.prefix, "_KingsKey_Lock01", lock01);
    add(r.prefix, "_KingsKey_Lock02", lock02);
    add(r.prefix, "_KingsKey_Lock03", [](GameManager& g, const GateRoom&) { keyChainEnd(g); });
    add(r.prefix, "_KingsKey_Open01", open01);
    add(r.prefix, "_KingsKey_Open02", open02);
    add(r.prefix, "_KingsKey_Open03", open03);
    add(r.gatePrefix, "_GateOpen01", gateOpen01);
    add(r.gatePrefix, "_GateOpen02", gateOpen02);
    add(r.gatePrefix, "_GateOpen03", gateOpen03);
    if (r.hasBox) gm.registerMethod("Map3_4_BoxOpen01", [&gm] { boxOpen01(gm); });
  }
}

}  // namespace kk::chains
