#pragma once
// The ten items, one row each: the two held flags, every place a variant
// can lie (the sockets the repair rule consults), and the two hint flags
// its close-ups raise.
#include <array>
#include <string>

#include "core/game_manager.h"

namespace kk::inventory {

using G = GameManager;
using Flag = bool GameManager::*;

// Item 05, the king's key, has ten key sockets; every other item has at
// most three places, and the rest of its list is empty.
inline constexpr int kMaxPlaces = 10;
using Places = std::array<Flag, kMaxPlaces>;

struct Item {
  Flag heldA, heldB;
  Places placesA, placesB;
  Flag hintItem;  // raised by the empty look's close-up
  Flag hintUse;   // raised by both variant close-ups
};

inline constexpr Item kItems[] = {
    {&G::flag_Item01A, &G::flag_Item01B,
     {&G::flag_Use01_1A, &G::flag_Use01_2A, &G::Map1_1L_Item01A_ON},
     {&G::flag_Use01_1B, &G::flag_Use01_2B, &G::Map1_1L_Item01B_ON}, &G::Hint_Item01, &G::Hint_Use01},
    {&G::flag_Item02A, &G::flag_Item02B,
     {&G::flag_Use02_1A, &G::flag_Use02_2A, &G::Map1_2L_Item02A_ON},
     {&G::flag_Use02_1B, &G::flag_Use02_2B, &G::Map1_2L_Item02B_ON}, &G::Hint_Item02, &G::Hint_Use02},
    {&G::flag_Item03A, &G::flag_Item03B,
     {&G::flag_Use03_1A, &G::flag_Use03_2A, &G::Map1_3L_Item03A_ON},
     {&G::flag_Use03_1B, &G::flag_Use03_2B, &G::Map1_3L_Item03B_ON}, &G::Hint_Item03, &G::Hint_Use03},
    {&G::flag_Item04A, &G::flag_Item04B,
     {&G::flag_Use04_1A, &G::flag_Use04_2A, &G::Map1_4L_Item04A_ON},
     {&G::flag_Use04_1B, &G::flag_Use04_2B, &G::Map1_4L_Item04B_ON}, &G::Hint_Item04, &G::Hint_Use04},
    {&G::flag_Item05A, &G::flag_Item05B,
     {&G::flag_Use05_1A, &G::flag_Use05_2A, &G::flag_Use05_3A, &G::flag_Use05_4A, &G::flag_Use05_5A,
      &G::flag_Use05_6A, &G::flag_Use05_7A, &G::flag_Use05_8A, &G::flag_Use05_9A, &G::flag_Use05_10A},
     {&G::flag_Use05_1B, &G::flag_Use05_2B, &G::flag_Use05_3B, &G::flag_Use05_4B, &G::flag_Use05_5B,
      &G::flag_Use05_6B, &G::flag_Use05_7B, &G::flag_Use05_8B, &G::flag_Use05_9B, &G::flag_Use05_10B},
     &G::Hint_Item05, &G::Hint_Use05},
    {&G::flag_Item06A, &G::flag_Item06B,
     {&G::flag_Use06_1A, &G::Map3_1WallC_Item06A_ON, &G::flag_Use06_2A},
     {&G::flag_Use06_1B, &G::Map3_1WallC_Item06B_ON, &G::flag_Use06_2B}, &G::Hint_Item06, &G::Hint_Use06},
    {&G::flag_Item07A, &G::flag_Item07B,
     {&G::flag_Use07_1A, &G::Map3_2WallC_Item07A_ON, &G::flag_Use07_2A},
     {&G::flag_Use07_1B, &G::Map3_2WallC_Item07B_ON, &G::flag_Use07_2B}, &G::Hint_Item07, &G::Hint_Use07},
    {&G::flag_Item08A, &G::flag_Item08B,
     {&G::flag_Use08_1A, &G::Map3_3WallC_Item08A_ON, &G::flag_Use08_2A},
     {&G::flag_Use08_1B, &G::Map3_3WallC_Item08B_ON, &G::flag_Use08_2B}, &G::Hint_Item08, &G::Hint_Use08},
    {&G::flag_Item09A, &G::flag_Item09B,
     {&G::flag_Use09_1A, &G::Map3_4WallC_Item09A_ON, &G::flag_Use09_2A},
     {&G::flag_Use09_1B, &G::Map3_4WallC_Item09B_ON, &G::flag_Use09_2B}, &G::Hint_Item09, &G::Hint_Use09},
    {&G::flag_Item10A, &G::flag_Item10B, {&G::flag_Use10_1A, &G::flag_Use10_2A},
     {&G::flag_Use10_1B, &G::flag_Use10_2B}, &G::Hint_Item10, &G::Hint_Use10},
};
static_assert(std::size(kItems) == 10);

// "01" ... "10": items are named by two digits in every method, tween and flag.
inline std::string itemNumber(int index) {
  const int n = index + 1;
  return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
}

void registerItemBar(G& gm);
void registerRepair(G& gm);

}  // namespace kk::inventory
