// Start-up's restore pass: every room, and the upper bar, put into the look
// that the saved flags call for. The room display later redraws the room the
// player enters; this pass is what every other room shows until then.
// Rows run in a fixed order, and where two rows touch one slot the later
// one decides.
#include "core/room_looks.h"
#include "core/room_slots.h"
#include "core/variant_looks.h"
#include "exploration/room_tables.h"

namespace kk::exploration {
namespace {

namespace first_floor = slot::first_floor;
namespace gate_room = slot::gate_room;
namespace great_hall = slot::great_hall;

// A socket's two variant looks, shown while that variant lies there. A few
// sockets are drawn twice (the twin groups of rooms 1 and 4); the box room's
// socket also puts the box into its raised pose.
struct SocketLook {
  // The two flags are tested independently: with both set both looks are shown, and with neither
  // set the row does nothing.
  Flag a, b;
  Group g;
  int slotA, slotB;
  // An empty group name means the socket is drawn once. A twin is drawn with the same slot number,
  // so both groups must number these looks alike.
  Group twin = {};
  Anim pose = {};
  // Empty for a socket that moves nothing; pose is used only when a clip is named here.
  std::string_view poseClip = {};
};

constexpr SocketLook kSocketLooks[] = {
    {&G::flag_Use01_1A, &G::flag_Use01_1B, ref::map1_1, first_floor::EyeA, first_floor::EyeB, ref::map1_1a},
    {&G::flag_Use01_2A, &G::flag_Use01_2B, ref::map5_1, great_hall::OfferingA(1), great_hall::OfferingB(1)},
    {&G::flag_Use02_1A, &G::flag_Use02_1B, ref::map1_2, first_floor::EyeA, first_floor::EyeB},
    {&G::flag_Use02_2A, &G::flag_Use02_2B, ref::map5_1, great_hall::OfferingA(2), great_hall::OfferingB(2)},
    {&G::flag_Use03_1A, &G::flag_Use03_1B, ref::map1_3, first_floor::EyeA, first_floor::EyeB},
    {&G::flag_Use03_2A, &G::flag_Use03_2B, ref::map5_1, great_hall::OfferingA(3), great_hall::OfferingB(3)},
    {&G::flag_Use04_1A, &G::flag_Use04_1B, ref::map1_4, first_floor::EyeA, first_floor::EyeB, ref::map1_4a},
    {&G::flag_Use04_2A, &G::flag_Use04_2B, ref::map5_1, great_hall::OfferingA(4), great_hall::OfferingB(4)},
    {&G::flag_Use05_1A, &G::flag_Use05_1B, ref::map4_1, slot::switch_room::KeyA, slot::switch_room::KeyB},
    {&G::flag_Use05_6A, &G::flag_Use05_6B, ref::map3_1, gate_room::KeyA, gate_room::KeyB},
    {&G::flag_Use05_7A, &G::flag_Use05_7B, ref::map3_2, gate_room::KeyA, gate_room::KeyB},
    {&G::flag_Use05_8A, &G::flag_Use05_8B, ref::map3_3, gate_room::KeyA, gate_room::KeyB},
    {&G::flag_Use05_9A, &G::flag_Use05_9B, ref::map3_4, gate_room::KeyA, gate_room::KeyB},
    {&G::flag_Use05_10A, &G::flag_Use05_10B, ref::map5_1, great_hall::OfferingA(5), great_hall::OfferingB(5)},
    {&G::flag_Use06_1A, &G::flag_Use06_1B, ref::map3_1, gate_room::StandA, gate_room::StandB},
    {&G::flag_Use07_1A, &G::flag_Use07_1B, ref::map3_2, gate_room::StandA, gate_room::StandB},
    {&G::flag_Use08_1A, &G::flag_Use08_1B, ref::map3_3, gate_room::StandA, gate_room::StandB},
    {&G::flag_Use09_1A, &G::flag_Use09_1B, ref::map3_4, gate_room::StandA, gate_room::StandB},
    {&G::flag_Use06_2A, &G::flag_Use06_2B, ref::map5_1, great_hall::OfferingA(6), great_hall::OfferingB(6)},
    {&G::flag_Use07_2A, &G::flag_Use07_2B, ref::map5_1, great_hall::OfferingA(7), great_hall::OfferingB(7)},
    {&G::flag_Use08_2A, &G::flag_Use08_2B, ref::map5_1, great_hall::OfferingA(8), great_hall::OfferingB(8)},
    {&G::flag_Use09_2A, &G::flag_Use09_2B, ref::map5_1, great_hall::OfferingA(9), great_hall::OfferingB(9)},
    {&G::flag_Use10_1A,
     &G::flag_Use10_1B,
     ref::map2_1,
     slot::box_room::SocketA,
     slot::box_room::SocketB,
     {},
     ref::map2_Box_Move,
     "Map2_Box_OpenStop"},
    {&G::flag_Use10_2A, &G::flag_Use10_2B, ref::map5_1, great_hall::OfferingA(10), great_hall::OfferingB(10)},
};

void showLook(G& gm, const SocketLook& s, int slot) {
  gm.show(s.g, slot);
  if (!s.twin.name.empty()) gm.show(s.twin, slot);
  if (!s.poseClip.empty()) gm.clip(s.pose, s.poseClip);
}

// The switch room's solved locks take their shut looks away.
struct SolvedLock {
  Flag solved;
  int shutSlot;
};

constexpr SolvedLock kSwitchRoomLocks[] = {
    {&G::flag_Ans05, slot::switch_room::Lock05Shut},
    {&G::flag_Ans06, slot::switch_room::Lock06Shut},
};

// Only shows, never hides: an empty socket keeps whatever the scene already has. With
// flag_Use01_1A set, for example, the first row shows EyeA in map1_1 and again in map1_1a.
void restoreSockets(G& gm) {
  for (const SocketLook& s : kSocketLooks) {
    if (gm.*s.a) showLook(gm, s, s.slotA);
    if (gm.*s.b) showLook(gm, s, s.slotB);
  }
}

// An unsolved lock is left untouched. The lock 15 looks are set here whether or not the big wall
// is open; when it is open, drawOpenBigWall sets them again later in the pass from the same flag,
// so the two places must agree.
void restoreLocks(G& gm) {
  for (const FirstFloorRoom& r : kFirstFloor) drawSolvedFirstFloorLock(gm, r);
  for (const SolvedLock& l : kSwitchRoomLocks)
    if (gm.*l.solved) gm.hide(ref::map4_1, l.shutSlot);
  if (gm.flag_Ans15) {
    gm.show(ref::map5_1, great_hall::ExitSocketButton);
    gm.show(ref::map5_1, great_hall::Lock15OpenLook);
  }
}

// Hides apply to the twin group too; of the shows only the left-wall
// socket's looks are repeated there.
void restoreFirstFloor(G& gm) {
  using namespace slot::first_floor;
  for (const FirstFloorRoom& r : kFirstFloor) {
    const Looks both{gm, r.g, r.twin};
    if (gm.*r.gate) first_floor_looks::gate(both, true);
    if (gm.*r.wallC) first_floor_looks::doors(both, true);
    // The shut look has to go from both groups, but the open look belongs to the main group alone,
    // so this wall cannot use a single call on both.
    if (gm.*r.wallL) {
      both.hide(LeftShut);
      gm.show(r.g, LeftOpenLook);
    }
    if (gm.*r.wallR) first_floor_looks::rightWall(both, true);
    if (gm.*r.leftA) both.show(LeftSocketA);
    if (gm.*r.leftB) both.show(LeftSocketB);
  }
  // The box doors belong to no first-floor row, so they are handled once, after the loop.
  if (gm.Map2_BoxDoor_Open) {
    gm.show(ref::map2_1, slot::box_room::SocketButton);
    gm.hide(ref::map2_1, slot::box_room::DoorsShut);
  }
}

void restoreGateRooms(G& gm) {
  using namespace slot::gate_room;
  for (const GateRoom& r : kGateRooms) {
    const Looks d{gm, r.g};
    if (gm.*r.wallItemA) d.show(WallItemA);
    if (gm.*r.wallItemB) d.show(WallItemB);
    // The hides run only when neither variant is there. With one flag set, the other variant's
    // slot is not touched.
    if (!(gm.*r.wallItemA) && !(gm.*r.wallItemB)) {
      d.hide(WallItemA);
      d.hide(WallItemB);
    }
    if (gm.*r.wallOpen) {
      // Both slots follow the same flag, so the loose item's look and its pick-up control appear
      // and disappear together. While the wall is shut neither slot is set here.
      gate_room_looks::centreWall(d, true);
      // Variant B lies loose behind the wall until it is picked up.
      d.shown(ItemBPickUp, !(gm.*r.itemBGet));
      d.shown(ItemBLook, !(gm.*r.itemBGet));
    }
    if (gm.*r.gateOpen) gate_room_looks::innerGate(d, true);
    if (gm.*r.standOn) {
      d.show(StandRaised);
      gm.tween(r.standTween);
      d.show(StandRaisedLook);
    }
  }
  // The test keeps the closed branch of drawGateRoomBox out of this pass: a box that was never
  // opened stays as the scene has it.
  if (gm.Map3_4_BoxGateOpen) drawGateRoomBox(gm);
}

// Called without a test, unlike the box and the big wall, because the function draws the shut wall
// as well as the open one.
void restoreSwitchRoom(G& gm) { drawSwitchRoomWall(gm); }

void restoreGreatHall(G& gm) {
  // Three separate flags, each adding its own part: an open big wall does not imply an open exit,
  // and the shaking frame depends on neither.
  if (gm.Map5_1_BigWall_Open) drawOpenBigWall(gm);
  if (gm.Map5_1_ExitWall_Open) {
    gm.hide(ref::map5_1, great_hall::ExitShut);
    gm.show(ref::map5_1, great_hall::ExitOpen);
  }
  if (gm.Map5_1_ShakeStart) {
    gm.show(ref::map5_1, great_hall::ExitShake);
    gm.clip(ref::map5_1ExitShake);
  }
}

// The grade of the last escape shows as its badge in the upper bar. Once the game has been escaped with any grade,
// the whole medal collection is open on every later start.
struct Grade {
  Flag flag;
  int badge;
};
// The order matters if more than one flag is set: each set grade redraws all the badges, so the
// last one in the table keeps its badge, perfect before good before no treasure.
constexpr Grade kGrades[] = {
    {&G::Exit_NoTreasure, slot::upper_bar::BadgeNoTreasure},
    {&G::Exit_GoodTreasure, slot::upper_bar::BadgeGood},
    {&G::Exit_PerfectTreasure, slot::upper_bar::BadgePerfect}};

constexpr Flag kMedalFlags[] = {&G::flag_Collect01, &G::flag_Collect02, &G::flag_Collect03, &G::flag_Collect04,
                                &G::flag_Collect05, &G::flag_Collect06, &G::flag_Collect07, &G::flag_Collect08,
                                &G::flag_Collect09, &G::flag_MedalStart, &G::flag_MedalFull};

// With no grade set, neither the badges nor the medal flags are touched. With only
// Exit_GoodTreasure set, the inner loop shows BadgeGood and hides every other entry of Badges.
void restoreGrade(G& gm) {
  for (const Grade& grade : kGrades) {
    if (!(gm.*grade.flag)) continue;
    for (int badge : slot::upper_bar::Badges) {
      if (badge == grade.badge)
        gm.show(ref::UpperUI, badge);
      else
        gm.hide(ref::UpperUI, badge);
    }
    // This changes game state, not just looks, and it must come before CollectIcon_Update so that
    // the update finds the flags already set.
    for (Flag m : kMedalFlags) gm.*m = true;
    gm.invoke("CollectIcon_Update");
  }
}

}  // namespace

// Draws either state in full, so it can be called at any time. Both switches are needed: with only
// the left one on, the wall is still drawn shut. The key looks are chosen only while the wall is
// open; a shut wall leaves their slots as they were.
void drawSwitchRoomWall(G& gm) {
  using namespace slot::switch_room;
  const Looks d{gm, ref::map4_1};
  if (gm.Map4_1_BoxL_SwitchON && gm.Map4_1_BoxR_SwitchON) {
    d.hide(WallShut);
    d.show(BehindWall);
    variantLookInTurn(d, gm.flag_Use05_1A, gm.flag_Use05_1B, KeyA, KeyB);
  } else {
    d.show(WallShut);
    d.hide(BehindWall);
  }
}

// Does nothing for an unsolved lock, so callers need not test first. The shut look is hidden in
// the room's group and its twin, while the open look is shown in the main group only.
void drawSolvedFirstFloorLock(G& gm, const FirstFloorRoom& r) {
  if (!(gm.*r.lock)) return;
  Looks{gm, r.g, r.twin}.hide(first_floor::LockShut);
  gm.show(r.g, first_floor::LockOpen);
}

// Sets the box from Map3_4_BoxGateOpen in both directions. BoxDoorShut and BoxOpenLook are always
// set as opposites, so a repeated call cannot leave the two on screen together.
void drawGateRoomBox(G& gm) {
  using namespace slot::gate_room;
  const Looks box{gm, ref::map3_4};
  box.show(BoxShut);
  if (gm.Map3_4_BoxGateOpen) {
    box.hide(BoxDoorShut);
    gm.clip(ref::map3_4_BoxT_Move, "Map3_4_Box_OpenStop");
    box.show(BoxOpenLook);
  } else {
    box.show(BoxDoorShut);
    gm.clip(ref::map3_4_BoxT_Move, "Map3_4_Box_CloseStop");
    gm.clip(ref::map3_4_BoxF_Move, "Map3_4_BoxF_CloseStop");
    box.hide(BoxOpenLook);
  }
}

// Does not test Map5_1_BigWall_Open itself; the caller must, or a shut wall is drawn open. The
// layers of each side all get the same clip, so that they stand open together.
void drawOpenBigWall(G& gm) {
  for (Anim layer : kBigWallLeft) gm.clip(layer, "Map5_1WallL01_OpenStop");
  for (Anim layer : kBigWallRight) gm.clip(layer, "Map5_1WallR01_OpenStop");
  gm.show(ref::map5_1, great_hall::BeyondWall1);
  gm.show(ref::map5_1, great_hall::BeyondWall2);
  gm.show(ref::map5_1, great_hall::ExitSocketFrame);
  // Each branch sets all three slots, which overrides whatever an earlier step left there. A
  // solved lock 15 swaps the locked socket for its button and open look; the frame around it is
  // shown either way.
  if (gm.flag_Ans15) {
    gm.hide(ref::map5_1, great_hall::ExitSocketLocked);
    gm.show(ref::map5_1, great_hall::ExitSocketButton);
    gm.show(ref::map5_1, great_hall::Lock15OpenLook);
  } else {
    gm.show(ref::map5_1, great_hall::ExitSocketLocked);
    gm.hide(ref::map5_1, great_hall::ExitSocketButton);
    gm.hide(ref::map5_1, great_hall::Lock15OpenLook);
  }
}

// Later steps build on earlier ones: the key looks shown by restoreSockets are settled again by
// restoreSwitchRoom when that wall is open, and the lock 15 looks from restoreLocks by
// restoreGreatHall. Check such shared slots before moving a step.
void restorePass(G& gm) {
  restoreSockets(gm);
  restoreLocks(gm);
  restoreFirstFloor(gm);
  restoreGateRooms(gm);
  restoreSwitchRoom(gm);
  restoreGreatHall(gm);
  restoreGrade(gm);
}

}  // namespace kk::exploration
