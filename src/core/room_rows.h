#pragma once
// The rooms that are near copies of each other, one row per room, with the
// flags that say how far each has been opened. The room display, start-up's
// restore pass and the close-up chains that move a room's walls all read
// these rows, so a room's flags are written down once.
#include <string_view>

#include "core/game_manager.h"

namespace kk::room_rows {

using G = GameManager;
using Flag = bool GameManager::*;

// The four first-floor rooms. Rooms 1 and 4 carry a second group that
// repeats part of the room (its "twin"); the others leave it empty.
struct FirstFloorRoom {
  Group g;
  Group twin;
  Flag lock;           // the room's first code lock (01 to 04)
  Flag useA, useB;     // the eye socket Use0k_1
  Flag leftA, leftB;   // the left-wall socket
  Flag wallC, gate, wallL, wallR;
  Flag gateLock;       // the centre gate's code lock (07 to 10)
  bool leftWallShowsSix;  // only room 1 shows its left wall's open look with the wall
};

inline constexpr FirstFloorRoom kFirstFloor[] = {
    {ref::map1_1, ref::map1_1a, &G::flag_Ans01, &G::flag_Use01_1A, &G::flag_Use01_1B, &G::Map1_1L_Item01A_ON,
     &G::Map1_1L_Item01B_ON, &G::Map1_1WallC_Open, &G::Map1_1C_GateOpen, &G::Map1_1WallL_Open, &G::Map1_1WallR_Open,
     &G::flag_Ans07, true},
    {ref::map1_2, {}, &G::flag_Ans02, &G::flag_Use02_1A, &G::flag_Use02_1B, &G::Map1_2L_Item02A_ON,
     &G::Map1_2L_Item02B_ON, &G::Map1_2WallC_Open, &G::Map1_2C_GateOpen, &G::Map1_2WallL_Open, &G::Map1_2WallR_Open,
     &G::flag_Ans08, false},
    {ref::map1_3, {}, &G::flag_Ans03, &G::flag_Use03_1A, &G::flag_Use03_1B, &G::Map1_3L_Item03A_ON,
     &G::Map1_3L_Item03B_ON, &G::Map1_3WallC_Open, &G::Map1_3C_GateOpen, &G::Map1_3WallL_Open, &G::Map1_3WallR_Open,
     &G::flag_Ans09, false},
    {ref::map1_4, ref::map1_4a, &G::flag_Ans04, &G::flag_Use04_1A, &G::flag_Use04_1B, &G::Map1_4L_Item04A_ON,
     &G::Map1_4L_Item04B_ON, &G::Map1_4WallC_Open, &G::Map1_4C_GateOpen, &G::Map1_4WallL_Open, &G::Map1_4WallR_Open,
     &G::flag_Ans10, false},
};

// The up control of a first-floor room needs its gate lock solved and both
// its centre wall and centre gate open.
inline bool wayUpOpen(const G& gm, const FirstFloorRoom& r) { return gm.*r.gateLock && gm.*r.wallC && gm.*r.gate; }

// The four gate rooms above the first floor, each with its own item 06 to 09.
struct GateRoom {
  Group g;
  Flag standOn, wallOpen, gateOpen, itemBGet;
  Flag keyA, keyB;          // the key socket Use05_6 ... Use05_9
  Flag standA, standB;      // the box-stand socket Use06_1 ... Use09_1
  Flag wallItemA, wallItemB;  // the centre-wall socket
  std::string_view standTween;
  Flag lock;                // the room's code lock (11 to 14)
};

inline constexpr GateRoom kGateRooms[] = {
    {ref::map3_1, &G::Map3_1_Use06BoxStandON, &G::Map3_1_WallC_Open, &G::Map3_1_Use06Gate_Open, &G::Map3_1_Item06BGet,
     &G::flag_Use05_6A, &G::flag_Use05_6B, &G::flag_Use06_1A, &G::flag_Use06_1B, &G::Map3_1WallC_Item06A_ON,
     &G::Map3_1WallC_Item06B_ON, "Map3_1_Box_Use06_1ON", &G::flag_Ans11},
    {ref::map3_2, &G::Map3_2_Use07BoxStandON, &G::Map3_2_WallC_Open, &G::Map3_2_Use07Gate_Open, &G::Map3_2_Item07BGet,
     &G::flag_Use05_7A, &G::flag_Use05_7B, &G::flag_Use07_1A, &G::flag_Use07_1B, &G::Map3_2WallC_Item07A_ON,
     &G::Map3_2WallC_Item07B_ON, "Map3_2_Box_Use07_1ON", &G::flag_Ans12},
    {ref::map3_3, &G::Map3_3_Use08BoxStandON, &G::Map3_3_WallC_Open, &G::Map3_3_Use08Gate_Open, &G::Map3_3_Item08BGet,
     &G::flag_Use05_8A, &G::flag_Use05_8B, &G::flag_Use08_1A, &G::flag_Use08_1B, &G::Map3_3WallC_Item08A_ON,
     &G::Map3_3WallC_Item08B_ON, "Map3_3_Box_Use08_1ON", &G::flag_Ans13},
    {ref::map3_4, &G::Map3_4_Use09BoxStandON, &G::Map3_4_WallC_Open, &G::Map3_4_Use09Gate_Open, &G::Map3_4_Item09BGet,
     &G::flag_Use05_9A, &G::flag_Use05_9B, &G::flag_Use09_1A, &G::flag_Use09_1B, &G::Map3_4WallC_Item09A_ON,
     &G::Map3_4WallC_Item09B_ON, "Map3_4_Box_Use09_1ON", &G::flag_Ans14},
};

}  // namespace kk::room_rows
