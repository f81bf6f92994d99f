#pragma once
// The clues of the fifteen locks as the rooms show them
// (tools/data/clues.json), read the way a player reads them. The walkthrough
// sets every lock from what it reads here and knows no code of its own, so
// a clue that says anything but the lock's code leaves that lock shut.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace kk::walk {

// The whole clue file; a file that cannot be read fails the test at once.
const nlohmann::json& clueData();
// Lock `lock`'s entry ("01" ... "15").
const nlohmann::json& clueLock(int lock);

// The positions the wheels of symbol-wheel lock `lock` must show, read from
// its clues: one entry per wheel, each an index into the lock's symbols.
// A clue that cannot be read fails the test and gives an empty list.
std::vector<int> readWheels(int lock);
// How many pictures each wheel of `lock` runs through.
int wheelPositions(int lock);
// Lock 13: which of the nine switches the lamps ask to be on.
std::vector<bool> readSwitches();

// Reads one lock's clue entry (the form kept in clues.json) without the
// file, for tests of the reading itself. Problems go to `problem`.
std::vector<int> readWheelsFrom(const nlohmann::json& lock, std::string& problem);

}  // namespace kk::walk
