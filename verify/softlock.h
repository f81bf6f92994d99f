#pragma once
// The softlock search: from a new game, every moment the player can reach
// and, for each, whether an escape (an ending) can still be reached from it.
//
// What a "moment" is: the game at rest (every delayed call has run) with its
// whole state record and the set of controls a finger could reach on the
// authored scene. Two moments with the same record (hint flags aside) and
// the same reachable controls are one. What a "move" is: a tap on one
// reachable control, then waiting until the game is at rest again. Left out
// are the controls that cannot change the way out: the settings panel (its
// restart is exactly the loss the search looks for), the developer panel,
// the hint board and adverts, the collection and medals, and the views of
// the item bar. The wheels and switches of the code locks are not single
// taps here: one move enters a lock's code, a tap at a time, as a player
// who knows it would. Taps made while a chain is still running are not
// explored.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/game_manager.h"

namespace kk::verify {

struct SearchOptions {
  std::filesystem::path assetsDir;
  // Stop exploring after this many moments (the result then says so).
  size_t maxStates = 2000000;
  // Start from this save file instead of a new game.
  std::filesystem::path startSave;
  // Changes the new game before the search starts (tests of the search).
  std::function<void(GameManager&)> configure;
  // Progress lines while searching; empty for none.
  std::function<void(const std::string&)> progress;
};

struct SearchResult {
  size_t states = 0;      // moments reached
  size_t moves = 0;       // moves tried
  size_t endings = 0;     // moments from which the escape has begun
  size_t unsettled = 0;   // moves after which calls were still pending
  size_t itemChecks = 0;  // searches of an item's own game from a moment (one per distinct spread)
  bool complete = false;  // every reached moment was explored
  // Moments from which no ending can be reached, and the shortest way from
  // the start to the first of them (one move a line). At every moment each
  // item's own game (below) is also searched from there; if it finds the
  // item's great-hall sockets out of reach for good, the moment is dead (that
  // game gives the player more than the real one, every socket and loose
  // variant within reach, so its dead ends are real ones).
  size_t dead = 0;
  std::vector<std::string> pathToDead;
  std::string deadState;
  // Explored moments by room, and by the number of code locks open.
  std::map<int, size_t> byRoom, byLocksOpen;  // what the player holds and where, at that moment
};

SearchResult searchSoftlocks(const SearchOptions& options);

// The items' own game, searched in full: for one item, every way its two
// variants can be spread over the player's hands and the item's sockets,
// starting from a new game, when every socket of the item and every loose
// variant are within reach (each loose variant can be picked up once). A
// configuration is dead when none of the item's sockets in the great hall
// can be filled from it any more: the hall's big wall, its exit socket or
// its key socket then stays shut, and the game cannot be won.
struct ItemSearchResult {
  int item = 0;
  size_t configurations = 0;
  size_t presses = 0;
  size_t dead = 0;
  bool startDead = false;  // the configuration the search started from is dead
  std::vector<std::string> pathToDead;  // from the new game, shortest first
  std::string deadState;
};
std::vector<ItemSearchResult> searchItemDeadEnds(const SearchOptions& options);

}  // namespace kk::verify
