// The switch room: a switch in each of the right and left boxes; with both
// on, the centre wall slides open over the key stand. The king's key on the
// stand shuts the door of the centre box, and taking it off opens it. None
// of these read the key stand's flags: the socket starts the chain that fits.
#include <array>
#include <string_view>

#include "closeups/chain_common.h"
#include "core/room_slots.h"

namespace kk::chains {
namespace {

struct Switch {
  std::string_view handler;
  int slotA, slotB;  // the switch's two looks in CI_map4
  bool GameManager::* on;
};

constexpr std::array<Switch, 2> kSwitches{{
    {"PushButton_CI_Map4BoxR_SwitchON", slot::switch_closeup::RightSwitchOff, slot::switch_closeup::RightSwitchOffLook,
     &GameManager::Map4_1_BoxR_SwitchON},
    {"PushButton_CI_Map4BoxL_SwitchON", slot::switch_closeup::LeftSwitchOff, slot::switch_closeup::LeftSwitchOffLook,
     &GameManager::Map4_1_BoxL_SwitchON},
}};

// Key on the stand (Lock) and key off the stand (Open): the centre box's
// door moves, then the room view settles.
struct DoorChain {
  std::string_view prefix;  // "Map4_1_KingsKey_Lock": steps are prefix + 01, 02, 03
  std::string_view clip;
  int endSound;  // SE_BG entry when the door has finished moving
  bool doorOpenAtEnd;
};

constexpr std::array<DoorChain, 2> kDoorChains{{
    {"Map4_1_KingsKey_Lock", "Map4_BoxC_Close01", se::bg::Shut, false},
    {"Map4_1_KingsKey_Open", "Map4_BoxC_Open01", se::bg::Settle, true},
}};

using namespace slot::switch_room;

void switchOn(GameManager& gm, const Switch& s) {
  gm.hide(ref::CI_map4, s.slotA);
  gm.sound(ref::SE_UI, se::ui::WheelTurn);
  gm.hide(ref::CI_map4, s.slotB);
  gm.*s.on = true;
  gm.schedule("Map4_WallC_Open01", 0.5);
}

// Each switch asks; only the second one finds both on and opens the wall.
void wallOpen01(GameManager& gm) {
  if (!(gm.Map4_1_BoxL_SwitchON && gm.Map4_1_BoxR_SwitchON)) return;
  gm.schedule(kCloseWallCloseups, 0.1);
  gm.schedule("Map4_WallC_Open02", 0.2);
}

void wallOpen02(GameManager& gm) {
  gm.tween("Use05_1_DoorT_Open");
  gm.tween("Use05_1_DoorB_Open");
  gm.sound(ref::SE_BG, se::bg::HeavyGate);
  gm.schedule("Map4_WallC_Open03", 2);
}

void wallOpen03(GameManager& gm) {
  gm.hide(ref::map4_1, WallShut);
  gm.show(ref::map4_1, BehindWall);
}

void door02(GameManager& gm, const DoorChain& c) {
  gm.clip(ref::map4_BoxC_DoorMove, c.clip);
  gm.sound(ref::SE_BG, se::bg::StoneSlide);
  gm.schedule(name(c.prefix, "03"), 2);
}

void door03(GameManager& gm, const DoorChain& c) {
  gm.sound(ref::SE_UI, se::ui::Reveal);
  gm.sound(ref::SE_BG, c.endSound);
  if (c.doorOpenAtEnd)
    gm.show(ref::map4_1, BoxDoorOpenLook);
  else
    gm.hide(ref::map4_1, BoxDoorOpenLook);
  gm.show(ref::MoveButton, slot::move::All);
}

}  // namespace

void registerSwitchRoomChains(GameManager& gm) {
  for (const Switch& s : kSwitches) gm.registerMethod(std::string(s.handler), [&gm, &s] { switchOn(gm, s); });
  gm.registerMethod("Map4_WallC_Open01", [&gm] { wallOpen01(gm); });
  gm.registerMethod("Map4_WallC_Open02", [&gm] { wallOpen02(gm); });
  gm.registerMethod("Map4_WallC_Open03", [&gm] { wallOpen03(gm); });
  for (const DoorChain& c : kDoorChains) {
    gm.registerMethod(name(c.prefix, "01"), [&gm, &c] { beginChain(gm, name(c.prefix, "02"), 0.2); });
    gm.registerMethod(name(c.prefix, "02"), [&gm, &c] { door02(gm, c); });
    gm.registerMethod(name(c.prefix, "03"), [&gm, &c] { door03(gm, c); });
  }
}

}  // namespace kk::chains
