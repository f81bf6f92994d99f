#pragma once
// What start-up's restore pass and the room display share: the rows of the
// rooms that are near copies of each other, and the parts both draw alike.
#include "core/room_rows.h"
#include "exploration/exploration_parts.h"

namespace kk::exploration {

// The four first-floor rooms and the four gate rooms (core/room_rows.h).
using room_rows::FirstFloorRoom;
using room_rows::GateRoom;
using room_rows::kFirstFloor;
using room_rows::kGateRooms;
using room_rows::wayUpOpen;

// The great hall's ten offering places, items 01 to 10 in order (the key's
// place is its tenth key socket); item n lies in map5_1[30 + n] as variant A
// and [40 + n] as variant B.
struct Offering {
  Flag a, b;
};
inline constexpr Offering kOfferings[] = {
    {&G::flag_Use01_2A, &G::flag_Use01_2B},  {&G::flag_Use02_2A, &G::flag_Use02_2B},
    {&G::flag_Use03_2A, &G::flag_Use03_2B},  {&G::flag_Use04_2A, &G::flag_Use04_2B},
    {&G::flag_Use05_10A, &G::flag_Use05_10B}, {&G::flag_Use06_2A, &G::flag_Use06_2B},
    {&G::flag_Use07_2A, &G::flag_Use07_2B},  {&G::flag_Use08_2A, &G::flag_Use08_2B},
    {&G::flag_Use09_2A, &G::flag_Use09_2B},  {&G::flag_Use10_2A, &G::flag_Use10_2B},
};

// The big wall of the great hall is drawn in four layers per side.
inline constexpr Anim kBigWallLeft[] = {ref::map5_1Wall_L01_Move, ref::map5_1Wall_L02_Move, ref::map5_1Wall_L03_Move,
                                        ref::map5_1Wall_L04_Move};
inline constexpr Anim kBigWallRight[] = {ref::map5_1Wall_R01_Move, ref::map5_1Wall_R02_Move, ref::map5_1Wall_R03_Move,
                                         ref::map5_1Wall_R04_Move};

// The big wall standing open: every layer in its open pose, the wall's inner
// looks shown, and the exit lock's looks from lock 15. Start-up and the room
// display draw it the same way.
void drawOpenBigWall(G& gm);

// The switch room's centre wall: open, with the key stand behind it, once
// both switches are on. Start-up and the room display draw it the same way.
void drawSwitchRoomWall(G& gm);

// A first-floor room's code lock once it is solved: the shut look gone (from
// the twin too), the open one shown. Start-up and the room display draw it
// the same way; an unsolved lock keeps its authored look.
void drawSolvedFirstFloorLock(G& gm, const FirstFloorRoom& r);

// The last gate room's box: open with its way up inside, or shut in its rest
// pose. The room display draws both; start-up draws only an open box, a shut
// one being the authored look.
void drawGateRoomBox(G& gm);

}  // namespace kk::exploration
