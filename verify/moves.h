#pragma once
// The moves a player has at a quiet moment of the game scene, shared by the
// softlock search and the random player.
#include <string>
#include <string_view>
#include <vector>

#include "verify/session.h"

namespace kk::verify {

struct Move {
  std::string handler;  // the tap, or the first wheel of a lock whose code is entered
  int lock = 0;         // > 0: enter this lock's code, a press at a time
  bool operator==(const Move&) const = default;
};

// Handlers whose controls cannot change the way out of the game (settings,
// developer panel, hints and adverts, collection, the item bar's views).
bool asideFromTheWayOut(std::string_view handler);

// Reachable controls, one move per distinct binding, in drawing order; the
// wheels and switches of a lock not yet open become one code move.
std::vector<Move> movesAt(Session& s);

// Plays a move (without waiting afterwards).
void play(Session& s, const Move& m);

std::string describe(const Move& m);

}  // namespace kk::verify
