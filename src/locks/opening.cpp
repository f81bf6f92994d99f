#include "locks/opening.h"

#include <cstdio>

#include "core/room_looks.h"
#include "core/room_slots.h"

namespace kk::locks {

namespace {

using Flag = bool GameManager::*;

// What a lock guards decides the shape of its reveal chain.
enum class Guards {
  Box,       // a box in a first-floor room or the switch room: lid or door opens
  RoomGate,  // the centre gate of a first-floor room
  WallGate,  // the wall gate of a gate room, with the item stand behind it
  Hall,      // the objects behind the great hall's lock
};

// Delays of the reveal chain by what the lock guards: first step to second,
// second to third (0 where the chain has no third step).
struct ChainTiming {
  double toSecond;
  double toThird;
};
constexpr ChainTiming timing(Guards g) {
  switch (g) {
    case Guards::Box:
      return {0.5, 1};
    case Guards::RoomGate:
      return {0.6, 0};
    case Guards::WallGate:
      return {0.6, 2.2};
    case Guards::Hall:
      return {0.5, 0};
  }
  return {0, 0};
}

constexpr Group kNone{""};
constexpr Anim kNoAnim{""};

struct LockRow {
  int lock;
  Group closeup;
  Flag solved;
  Flag hint;
  Flag roomGate;  // set together with the solved flag (locks 07-10), else nullptr
  Guards guards;
  Group room;       // the room group the reveal changes
  Group roomExtra;  // the room's second group (map1_1a, map1_4a) where the reveal touches it
  // Box lids: the lid's move and fade tweens. Wall gates: the stand's tween.
  std::string_view tweenA = {};
  std::string_view tweenB = {};
  // Box doors: the door. Wall gates: the top and bottom halves of the gate.
  Anim animA = kNoAnim;
  Anim animB = kNoAnim;
  // Boxes: the closed look hidden and the open look shown at the end.
  int closedSlot = 0;
  int openSlot = 0;
  std::string_view moveCheck = {};  // room gates: the room's move check, run at once
  Flag wallOpen = nullptr;          // wall gates
  Flag standOn = nullptr;
};

using GM = GameManager;
using namespace slot;
constexpr LockRow kLocks[15] = {
    {1, ref::CI_Ans01, &GM::flag_Ans01, &GM::Hint_Ans01, nullptr, Guards::Box, ref::map1_1, ref::map1_1a,
     "Map1_1_BoxOpen_Move", "Map1_1_BoxOpen_Fade", kNoAnim, kNoAnim, first_floor::LockShut, first_floor::LockOpen},
    {2, ref::CI_Ans02, &GM::flag_Ans02, &GM::Hint_Ans02, nullptr, Guards::Box, ref::map1_2, kNone,
     "Map1_2_BoxOpen_Move", "Map1_2_BoxOpen_Fade", kNoAnim, kNoAnim, first_floor::LockShut, first_floor::LockOpen},
    {3, ref::CI_Ans03, &GM::flag_Ans03, &GM::Hint_Ans03, nullptr, Guards::Box, ref::map1_3, kNone,
     "Map1_3_BoxOpen_Move", "Map1_3_BoxOpen_Fade", kNoAnim, kNoAnim, first_floor::LockShut, first_floor::LockOpen},
    {4, ref::CI_Ans04, &GM::flag_Ans04, &GM::Hint_Ans04, nullptr, Guards::Box, ref::map1_4, ref::map1_4a,
     "Map1_4_BoxOpen_Move", "Map1_4_BoxOpen_Fade", kNoAnim, kNoAnim, first_floor::LockShut, first_floor::LockOpen},
    {5, ref::CI_Ans05, &GM::flag_Ans05, &GM::Hint_Ans05, nullptr, Guards::Box, ref::map4_1, kNone, "", "",
     ref::map4_BoxDoorL_Open, kNoAnim, switch_room::Lock05Shut, switch_room::SwitchButtonL},
    {6, ref::CI_Ans06, &GM::flag_Ans06, &GM::Hint_Ans06, nullptr, Guards::Box, ref::map4_1, kNone, "", "",
     ref::map4_BoxDoorR_Open, kNoAnim, switch_room::Lock06Shut, switch_room::SwitchButtonR},
    {7, ref::CI_Ans07, &GM::flag_Ans07, &GM::Hint_Ans07, &GM::Map1_1C_GateOpen, Guards::RoomGate, ref::map1_1,
     ref::map1_1a, "", "", kNoAnim, kNoAnim, 0, 0, "Map1_1_MoveU_check01"},
    {8, ref::CI_Ans08, &GM::flag_Ans08, &GM::Hint_Ans08, &GM::Map1_2C_GateOpen, Guards::RoomGate, ref::map1_2, kNone,
     "", "", kNoAnim, kNoAnim, 0, 0, "Map1_2_MoveU_check01"},
    {9, ref::CI_Ans09, &GM::flag_Ans09, &GM::Hint_Ans09, &GM::Map1_3C_GateOpen, Guards::RoomGate, ref::map1_3, kNone,
     "", "", kNoAnim, kNoAnim, 0, 0, "Map1_3_MoveU_check01"},
    {10, ref::CI_Ans10, &GM::flag_Ans10, &GM::Hint_Ans10, &GM::Map1_4C_GateOpen, Guards::RoomGate, ref::map1_4,
     ref::map1_4a, "", "", kNoAnim, kNoAnim, 0, 0, "Map1_4_MoveU_check01"},
    {11, ref::CI_Ans11, &GM::flag_Ans11, &GM::Hint_Ans11, nullptr, Guards::WallGate, ref::map3_1, kNone,
     "Map3_1_Box_Use06_1ON", "", ref::map3_1C_Gate_Top, ref::map3_1C_Gate_Bottom, 0, 0, "", &GM::Map3_1_WallC_Open,
     &GM::Map3_1_Use06BoxStandON},
    {12, ref::CI_Ans12, &GM::flag_Ans12, &GM::Hint_Ans12, nullptr, Guards::WallGate, ref::map3_2, kNone,
     "Map3_2_Box_Use07_1ON", "", ref::map3_2C_Gate_Top, ref::map3_2C_Gate_Bottom, 0, 0, "", &GM::Map3_2_WallC_Open,
     &GM::Map3_2_Use07BoxStandON},
    {13, ref::CI_Ans13, &GM::flag_Ans13, &GM::Hint_Ans13, nullptr, Guards::WallGate, ref::map3_3, kNone,
     "Map3_3_Box_Use08_1ON", "", ref::map3_3C_Gate_Top, ref::map3_3C_Gate_Bottom, 0, 0, "", &GM::Map3_3_WallC_Open,
     &GM::Map3_3_Use08BoxStandON},
    {14, ref::CI_Ans14, &GM::flag_Ans14, &GM::Hint_Ans14, nullptr, Guards::WallGate, ref::map3_4, kNone,
     "Map3_4_Box_Use09_1ON", "", ref::map3_4C_Gate_Top, ref::map3_4C_Gate_Bottom, 0, 0, "", &GM::Map3_4_WallC_Open,
     &GM::Map3_4_Use09BoxStandON},
    {15, ref::CI_Ans15, &GM::flag_Ans15, &GM::Hint_Ans15, nullptr, Guards::Hall, ref::map5_1, kNone},
};

constexpr bool rowsInOrder() {
  for (int i = 0; i < 15; ++i)
    if (kLocks[i].lock != i + 1) return false;
  return true;
}
static_assert(rowsInOrder(), "row i describes lock i + 1");

std::string stepName(int lock, int step) { return "CorrectAns" + twoDigits(lock) + "_0" + std::to_string(step); }

// First step, all locks: the close-up goes away before anything moves.
void revealFirst(GameManager& gm, const LockRow& r) {
  gm.hide(r.closeup, slot::closeup::Panel);
  gm.hide(r.closeup, slot::lock_closeup::View);
  gm.schedule(stepName(r.lock, 2), timing(r.guards).toSecond);
}

void revealSecond(GameManager& gm, const LockRow& r) {
  switch (r.guards) {
    case Guards::Box:
      gm.sound(ref::SE_UI, se::ui::Reveal);
      if (!r.tweenA.empty()) {
        gm.tween(r.tweenA);
        gm.tween(r.tweenB);
      }
      if (!r.animA.name.empty()) gm.clip(r.animA);
      gm.sound(ref::SE_BG, se::bg::HeavyGate);
      if (!r.roomExtra.name.empty()) gm.hide(r.roomExtra, first_floor::LockShut);
      gm.schedule(stepName(r.lock, 3), timing(r.guards).toThird);
      break;
    case Guards::RoomGate:
      gm.sound(ref::SE_UI, se::ui::Reveal);
      gm.hide(r.room, first_floor::GateShut);
      if (!r.roomExtra.name.empty()) gm.hide(r.roomExtra, first_floor::GateShut);
      gm.sound(ref::SE_BG, se::bg::Settle);
      // With the gate gone the room may now allow a move up.
      gm.invoke(r.moveCheck);
      break;
    case Guards::WallGate:
      gm.clip(r.animA, "Map3_WallC_Top_Open");
      gm.clip(r.animB, "Map3_WallC_Bott_Open");
      gm.*r.wallOpen = true;
      gm.sound(ref::SE_BG, se::bg::HeavyGate);
      gm.schedule(stepName(r.lock, 3), timing(r.guards).toThird);
      break;
    case Guards::Hall:
      gm.sound(ref::SE_UI, se::ui::Reveal);
      gm.show(r.room, great_hall::ExitSocketButton);
      gm.show(r.room, great_hall::Lock15OpenLook);
      break;
  }
}

void revealThird(GameManager& gm, const LockRow& r) {
  if (r.guards == Guards::Box) {
    gm.hide(r.room, r.closedSlot);
    gm.show(r.room, r.openSlot);
    return;
  }
  // Wall gate: the gate halves are put away and the item stand comes out.
  gm.sound(ref::SE_UI, se::ui::Reveal);
  gate_room_looks::centreWall(Looks{gm, r.room}, true);
  gm.show(r.room, gate_room::ItemBLook);
  gm.show(r.room, gate_room::ItemBPickUp);
  gm.show(r.room, gate_room::StandRaised);
  gm.tween(r.tweenA);
  gm.sound(ref::SE_BG, se::bg::HeavyGate);
  gm.*r.standOn = true;
  gm.show(r.room, gate_room::StandRaisedLook);
}

}  // namespace

std::string twoDigits(int lock) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", lock);
  return buf;
}

void openLock(GameManager& gm, int lock) {
  const LockRow& r = kLocks[lock - 1];
  gm.sound(ref::SE_UI, se::ui::Unlock);
  gm.hide(r.closeup, slot::lock_closeup::ShutLook);
  gm.show(r.closeup, slot::lock_closeup::OpenLook);
  gm.*r.solved = true;
  gm.*r.hint = false;
  if (r.roomGate) gm.*r.roomGate = true;
  gm.schedule(stepName(lock, 1), 1);
  gm.schedule("MakeSavePoint", 0.1);
}

void registerOpenings(GameManager& gm) {
  for (const LockRow& r : kLocks) {
    gm.registerMethod("PushButton_Ans" + twoDigits(r.lock) + "_DebugCorrect",
                      [&gm, lock = r.lock] { openLock(gm, lock); });
    gm.registerMethod(stepName(r.lock, 1), [&gm, &r] { revealFirst(gm, r); });
    gm.registerMethod(stepName(r.lock, 2), [&gm, &r] { revealSecond(gm, r); });
    if (timing(r.guards).toThird > 0) gm.registerMethod(stepName(r.lock, 3), [&gm, &r] { revealThird(gm, r); });
  }
}

}  // namespace kk::locks
