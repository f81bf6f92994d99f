#pragma once
// Pieces shared by the exploration files: a small list-of-steps player for
// the fixed sequences (the opening, the escape rooms), and the entries of
// start-up, room display and movement.
#include <optional>
#include <span>
#include <string_view>

#include "core/game_manager.h"

namespace kk::exploration {

using G = GameManager;
using Flag = bool GameManager::*;

// One scene operation of a fixed sequence.
struct Op {
  enum class Kind { Show, Hide, Sound, DefaultClip, Stop, Schedule };
  Kind kind;
  std::string_view target;  // group, sound bank, animation handle or method
  int slot = 0;             // group slot or sound index
  double delay = 0;         // for Schedule
};

constexpr Op show(Group g, int slot) { return {Op::Kind::Show, g.name, slot}; }
constexpr Op hide(Group g, int slot) { return {Op::Kind::Hide, g.name, slot}; }
constexpr Op sound(Bank b, int index) { return {Op::Kind::Sound, b.name, index}; }
constexpr Op defaultClip(Anim h) { return {Op::Kind::DefaultClip, h.name}; }
constexpr Op stop(Anim h) { return {Op::Kind::Stop, h.name}; }
constexpr Op schedule(std::string_view method, double delay) { return {Op::Kind::Schedule, method, 0, delay}; }

void play(G& gm, std::span<const Op> ops);

// Where a saved room number resumes. The box-room views and any unknown
// number above the last room go back to room 1, the escape sequence back to
// the great hall; 0, 13 and negative numbers name no room: nothing.
constexpr std::optional<int32_t> resumedRoom(int32_t n) {
  if (n <= 0 || n == 13) return std::nullopt;
  if ((n >= G::MAP_2_1 && n <= G::MAP_2_4) || n > G::MAP_8_1) return G::MAP_1_1;
  if (n >= G::MAP_5_1) return G::MAP_5_1;
  return n;
}

// Room flags in the fixed order the movement handlers and the music test
// them, one per room number (13 has none).
struct RoomFlag {
  int32_t no;
  Flag here;
};
inline constexpr RoomFlag kRoomFlags[] = {
    {1, &G::inMap1_1},   {2, &G::inMap1_2},   {3, &G::inMap1_3},   {4, &G::inMap1_4},   {5, &G::inMap2_1},
    {6, &G::inMap2_2},   {7, &G::inMap2_3},   {8, &G::inMap2_4},   {9, &G::inMap3_1},   {10, &G::inMap3_2},
    {11, &G::inMap3_3},  {12, &G::inMap3_4},  {14, &G::inMap4_1},  {15, &G::inMap5_1},  {16, &G::inMap6_1},
    {17, &G::inMap7_1},  {18, &G::inMap8_1},
};

void clearRoomFlags(G& gm);

// The room display of room MapNo, and free movement (every direction shown).
void displayMap(G& gm);
void freeMove(G& gm);

// Start-up's pass that puts every room into the look its saved flags call for.
void restorePass(G& gm);

// Room rules of the room display, one per family of rooms; k counts from 0
// within the family.
void firstFloorRules(G& gm, int k);
void boxViewRules(G& gm);
void gateRoomRules(G& gm, int k);
void switchRoomRules(G& gm);
void greatHallRules(G& gm);

void registerStartUp(G& gm);
void registerRoomDisplay(G& gm);
void registerMovement(G& gm);

}  // namespace kk::exploration
