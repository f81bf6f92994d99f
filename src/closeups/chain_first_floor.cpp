// The moving walls of the four first-floor rooms. The king's key in the
// room's key box opens the left wall and shuts the right wall and the centre
// gate; taking it out reverses that and, once the room's code lock is
// solved, opens the centre doors and the gate behind them. The eye socket on
// the right wall opens the centre doors and the right wall, and emptying it
// shuts the doors again. Every chain reads the flags when its step runs, so
// chains started close together act on what the earlier one already did.
#include <array>
#include <optional>
#include <string_view>

#include "closeups/chain_common.h"
#include "core/room_looks.h"
#include "core/room_rows.h"
#include "core/room_slots.h"

namespace kk::chains {
namespace {

struct FirstFloorRoom {
  std::string_view prefix;      // "Map1_1": method names are built from it
  std::string_view inputOpener;  // the button that uncovers the code lock's input
  Group view;
  std::optional<Group> secondView;  // rooms with a second view repeat some slots there
  Group lockCloseup;
  std::array<Anim, 3> leftWall;
  std::array<Anim, 3> rightWall;
  Anim doorTop, doorBottom;
  bool GameManager::* wallLeftOpen;
  bool GameManager::* wallRightOpen;
  bool GameManager::* doorsOpen;
  bool GameManager::* gateOpen;
  bool GameManager::* codeLockSolved;
  bool GameManager::* eyeHoldsA;
  bool GameManager::* eyeHoldsB;
  bool GameManager::* boxRoomEyeOpen;  // the matching eye of the box room below
  int keyChainSound;                   // SE_BG entry that starts the key chains' walls
  bool lockShowsSecondGate;            // the lock chain also shuts the gate in the second view
};

// A room's chain row: its flags from the room's own row (core/room_rows.h),
// with what only the chains need.
constexpr FirstFloorRoom chainRoom(const room_rows::FirstFloorRoom& f, std::string_view prefix,
                                   std::string_view inputOpener, Group lockCloseup, std::array<Anim, 3> leftWall,
                                   std::array<Anim, 3> rightWall, Anim doorTop, Anim doorBottom,
                                   bool GameManager::* boxRoomEyeOpen, int keyChainSound, bool lockShowsSecondGate) {
  return {prefix,    inputOpener, f.g,     f.twin.name.empty() ? std::nullopt : std::optional<Group>(f.twin),
          lockCloseup, leftWall,  rightWall, doorTop, doorBottom, f.wallL, f.wallR, f.wallC, f.gate, f.gateLock,
          f.useA,    f.useB,      boxRoomEyeOpen, keyChainSound, lockShowsSecondGate};
}

constexpr std::array<FirstFloorRoom, 4> kRooms{{
    chainRoom(room_rows::kFirstFloor[0], "Map1_1", "PushButton_CI_Ans07Input_Open", ref::CI_Ans07,
              {ref::map1_1L_Wall1_Move, ref::map1_1L_Wall2_Move, ref::map1_1L_Wall3_Move},
              {ref::map1_1R_Wall1_Move, ref::map1_1R_Wall2_Move, ref::map1_1R_Wall3_Move}, ref::map1_1C_DoorTop_Move,
              ref::map1_1C_DoorBottom_Move, &GameManager::Map2BoxEye01_Open, se::bg::StoneSlide, false),
    chainRoom(room_rows::kFirstFloor[1], "Map1_2", "PushButton_CI_Ans08Input_Open", ref::CI_Ans08,
              {ref::map1_2L_Wall1_Move, ref::map1_2L_Wall2_Move, ref::map1_2L_Wall3_Move},
              {ref::map1_2R_Wall1_Move, ref::map1_2R_Wall2_Move, ref::map1_2R_Wall3_Move}, ref::map1_2C_DoorTop_Move,
              ref::map1_2C_DoorBottom_Move, &GameManager::Map2BoxEye02_Open, se::bg::Settle, false),
    chainRoom(room_rows::kFirstFloor[2], "Map1_3", "PushButton_CI_Ans09Input_Open", ref::CI_Ans09,
              {ref::map1_3L_Wall1_Move, ref::map1_3L_Wall2_Move, ref::map1_3L_Wall3_Move},
              {ref::map1_3R_Wall1_Move, ref::map1_3R_Wall2_Move, ref::map1_3R_Wall3_Move}, ref::map1_3C_DoorTop_Move,
              ref::map1_3C_DoorBottom_Move, &GameManager::Map2BoxEye03_Open, se::bg::StoneSlide, false),
    chainRoom(room_rows::kFirstFloor[3], "Map1_4", "PushButton_CI_Ans10Input_Open", ref::CI_Ans10,
              {ref::map1_4L_Wall1_Move, ref::map1_4L_Wall2_Move, ref::map1_4L_Wall3_Move},
              {ref::map1_4R_Wall1_Move, ref::map1_4R_Wall2_Move, ref::map1_4R_Wall3_Move}, ref::map1_4C_DoorTop_Move,
              ref::map1_4C_DoorBottom_Move, &GameManager::Map2BoxEye04_Open, se::bg::StoneSlide, true),
}};

constexpr std::array<std::string_view, 3> kLeftOpen{"Map1L_Wall1_Open", "Map1L_Wall2_Open", "Map1L_Wall3_Open"};
constexpr std::array<std::string_view, 3> kLeftClose{"Map1L_Wall1_Close", "Map1L_Wall2_Close", "Map1L_Wall3_Close"};
constexpr std::array<std::string_view, 3> kRightOpen{"Map1R_Wall1_Open", "Map1R_Wall2_Open", "Map1R_Wall3_Open"};
constexpr std::array<std::string_view, 3> kRightClose{"Map1R_Wall1_Close", "Map1R_Wall2_Close",
                                                      "Map1R_Wall3_Close"};

// Slots of the room view (and of the second view where the room has one).
using namespace slot::first_floor;

void showSecond(GameManager& gm, const FirstFloorRoom& r, int slot) {
  if (r.secondView) gm.show(*r.secondView, slot);
}
void hideSecond(GameManager& gm, const FirstFloorRoom& r, int slot) {
  if (r.secondView) gm.hide(*r.secondView, slot);
}
// The room view with its second view, for the parts drawn as the room
// display draws them.
Looks bothViews(GameManager& gm, const FirstFloorRoom& r) { return {gm, r.view, r.secondView.value_or(Group{})}; }
void playAll(GameManager& gm, const std::array<Anim, 3>& handles, const std::array<std::string_view, 3>& clips) {
  for (size_t i = 0; i < handles.size(); ++i) gm.clip(handles[i], clips[i]);
}

// The way up out of the room is offered only while the eye socket is
// filled, the code lock solved and the gate open.
void moveCheck(GameManager& gm, const FirstFloorRoom& r) {
  if (!(gm.*r.eyeHoldsA || gm.*r.eyeHoldsB) || !(gm.*r.codeLockSolved)) return;
  if (gm.*r.gateOpen) {
    gm.show(ref::MoveButton, slot::move::Up);
    gm.show(ref::MoveButton, slot::move::UpMarker);
  } else {
    gm.hide(ref::MoveButton, slot::move::Up);
    gm.hide(ref::MoveButton, slot::move::UpMarker);
  }
}

// ---- Key put in: left wall opens, right wall and gate shut ----

void lock02(GameManager& gm, const FirstFloorRoom& r) {
  gm.sound(ref::SE_BG, r.keyChainSound);
  if (!(gm.*r.wallLeftOpen)) {
    gm.hide(r.view, LeftShutLook);
    playAll(gm, r.leftWall, kLeftOpen);
    gm.*r.wallLeftOpen = true;
  }
  if (gm.*r.wallRightOpen) {
    gm.show(r.view, RightShut);
    playAll(gm, r.rightWall, kRightClose);
    gm.*r.wallRightOpen = false;
  }
  if (gm.*r.gateOpen) {
    gm.show(r.view, GateShut);
    if (r.lockShowsSecondGate) showSecond(gm, r, GateShut);
    gm.sound(ref::SE_BG, se::bg::Shut);
    gm.hide(ref::MoveButton, slot::move::Up);
    gm.*r.gateOpen = false;
  }
  gm.schedule(name(r.prefix, "_KingsKey_Lock03"), 5);
}

void lock03(GameManager& gm, const FirstFloorRoom& r) {
  gm.sound(ref::SE_UI, se::ui::Reveal);
  gm.sound(ref::SE_BG, se::bg::Settle);
  gm.hide(r.view, LeftShut);
  hideSecond(gm, r, LeftShut);
  showSecond(gm, r, RightShut);
  showSecond(gm, r, GateShut);
  gm.show(r.view, LeftOpenLook);
  gm.show(r.view, RightShutLook);
  moveCheck(gm, r);
  gm.show(ref::MoveButton, slot::move::All);
}

// ---- Key taken out: left wall shuts, right wall opens, then doors and gate ----

void open02(GameManager& gm, const FirstFloorRoom& r) {
  gm.sound(ref::SE_BG, r.keyChainSound);
  if (gm.*r.wallLeftOpen) {
    gm.hide(r.view, LeftOpenLook);
    gm.show(r.view, LeftShut);
    showSecond(gm, r, LeftShut);
    playAll(gm, r.leftWall, kLeftClose);
    gm.show(r.view, LeftShutLook);
    gm.*r.wallLeftOpen = false;
    gm.schedule(name(r.prefix, "C_Open_MoveON01"), 5);
  }
  if (!(gm.*r.wallRightOpen)) {
    gm.hide(r.view, RightShutLook);
    playAll(gm, r.rightWall, kRightOpen);
    gm.schedule(name(r.prefix, "_KingsKey_Open03"), 5);
    gm.*r.wallRightOpen = true;
  }
  if (gm.*r.codeLockSolved && !(gm.*r.gateOpen)) {
    if (gm.*r.doorsOpen) {
      // The eye opened the doors earlier: the gate follows at once.
      gm.show(ref::MoveButton, slot::move::Up);
      hideSecond(gm, r, DoorsShut);
      first_floor_looks::gate(bothViews(gm, r), true);
      gm.sound(ref::SE_BG, se::bg::Settle);
      gm.*r.gateOpen = true;
      moveCheck(gm, r);
      gm.schedule(name(r.prefix, "C_Open_MoveON01"), 5);
    } else {
      gm.show(r.view, DoorsShut);
      gm.clip(r.doorTop);
      gm.clip(r.doorBottom);
      gm.*r.doorsOpen = true;
      gm.*r.boxRoomEyeOpen = true;
      gm.schedule(name(r.prefix, "C_Use05Open01"), 5);
    }
  }
}

void open03(GameManager& gm, const FirstFloorRoom& r) {
  gm.sound(ref::SE_UI, se::ui::Reveal);
  gm.sound(ref::SE_BG, se::bg::Shut);
  gm.hide(r.view, RightShut);
  hideSecond(gm, r, RightShut);
  moveCheck(gm, r);
  gm.show(ref::MoveButton, slot::move::All);
  gm.show(r.view, RightOpenLook);
}

// The doors have finished opening: the gate behind them opens.
void use05Open01(GameManager& gm, const FirstFloorRoom& r) {
  gm.show(ref::MoveButton, slot::move::Up);
  first_floor_looks::doors(bothViews(gm, r), true);
  first_floor_looks::gate(bothViews(gm, r), true);
  gm.sound(ref::SE_BG, se::bg::Settle);
  gm.*r.gateOpen = true;
  moveCheck(gm, r);
  gm.show(ref::MoveButton, slot::move::All);
}

void openMoveOn01(GameManager& gm) {
  gm.show(ref::MoveButton, slot::move::All);
  gm.show(ref::MoveButton, slot::move::UpMarker);
}

// ---- Eye filled: centre doors (if shut) and right wall open ----

void eyeOpen01(GameManager& gm, const FirstFloorRoom& r) {
  beginChain(gm, name(r.prefix, "C_EyeOpen_02"), 0.5);
  gm.hide(r.view, RightShutLook);
}

void eyeOpen02(GameManager& gm, const FirstFloorRoom& r) {
  if (!(gm.*r.doorsOpen)) {
    gm.show(r.view, DoorsShut);
    gm.clip(r.doorTop);
    gm.clip(r.doorBottom);
    gm.*r.doorsOpen = true;
  }
  gm.show(r.view, RightShut);
  for (const Anim& a : r.rightWall) gm.clip(a);
  gm.sound(ref::SE_BG, se::bg::StoneSlide);
  gm.*r.wallRightOpen = true;
  gm.schedule(name(r.prefix, "C_EyeOpen_03"), 5);
}

void eyeOpen03(GameManager& gm, const FirstFloorRoom& r) {
  gm.sound(ref::SE_UI, se::ui::Reveal);
  gm.sound(ref::SE_BG, se::bg::Settle);
  first_floor_looks::doors(bothViews(gm, r), true);
  first_floor_looks::rightWall(bothViews(gm, r), true);
  moveCheck(gm, r);
  gm.show(ref::MoveButton, slot::move::All);
}

// ---- Eye emptied: centre doors shut; right wall and gate stay as they are ----

void eyeClose01(GameManager& gm, const FirstFloorRoom& r) {
  beginChain(gm, name(r.prefix, "C_EyeClose_02"), 0.5);
  gm.hide(r.view, RightOpenLook);
}

void eyeClose02(GameManager& gm, const FirstFloorRoom& r) {
  first_floor_looks::doors(bothViews(gm, r), false);
  gm.clip(r.doorTop, "Map1C_DoopTop_Close");
  gm.clip(r.doorBottom, "Map1C_DoorBottom_Close");
  gm.sound(ref::SE_BG, se::bg::StoneSlide);
  gm.*r.doorsOpen = false;
  gm.schedule(name(r.prefix, "C_EyeClose_03"), 5);
}

void eyeClose03(GameManager& gm, const FirstFloorRoom& r) {
  gm.sound(ref::SE_UI, se::ui::Reveal);
  gm.sound(ref::SE_BG, se::bg::Shut);
  gm.show(r.view, RightShutLook);
  moveCheck(gm, r);
  gm.show(ref::MoveButton, slot::move::All);
}

// The code lock's close-up starts with its input covered; this uncovers it.
void openLockInput(GameManager& gm, const FirstFloorRoom& r) {
  gm.hide(r.lockCloseup, slot::lock_closeup::InputOpener);
  gm.show(r.lockCloseup, slot::lock_closeup::Wheels);
  gm.sound(ref::SE_UI, se::ui::OpenPanel);
}

}  // namespace

void registerFirstFloorChains(GameManager& gm) {
  for (const FirstFloorRoom& r : kRooms) {
    auto add = [&gm, &r](std::string_view suffix, void (*step)(GameManager&, const FirstFloorRoom&)) {
      gm.registerMethod(name(r.prefix, suffix), [&gm, &r, step] { step(gm, r); });
    };
    add("_KingsKey_Lock01",
        [](GameManager& g, const FirstFloorRoom& room) { beginChain(g, name(room.prefix, "_KingsKey_Lock02"), 0.2); });
    add("_KingsKey_Lock02", lock02);
    add("_KingsKey_Lock03", lock03);
    add("_KingsKey_Open01",
        [](GameManager& g, const FirstFloorRoom& room) { beginChain(g, name(room.prefix, "_KingsKey_Open02"), 0.2); });
    add("_KingsKey_Open02", open02);
    add("_KingsKey_Open03", open03);
    add("C_Use05Open01", use05Open01);
    add("C_Open_MoveON01", [](GameManager& g, const FirstFloorRoom&) { openMoveOn01(g); });
    add("C_EyeOpen_01", eyeOpen01);
    add("C_EyeOpen_02", eyeOpen02);
    add("C_EyeOpen_03", eyeOpen03);
    add("C_EyeClose_01", eyeClose01);
    add("C_EyeClose_02", eyeClose02);
    add("C_EyeClose_03", eyeClose03);
    add("_MoveU_check01", moveCheck);
    gm.registerMethod(std::string(r.inputOpener), [&gm, &r] { openLockInput(gm, r); });
  }
}

}  // namespace kk::chains
