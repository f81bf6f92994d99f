/*
 * Turns a lock's JSON entry into the wheel positions that open it. The entry's "read" object names
 * a kind of reading and a clue, and read() picks the branch for that kind, collects one symbol per
 * wheel and looks each up in the lock's symbols. The helpers throw on anything inconsistent.
 * readWheelsFrom() turns those exceptions into a message, and readWheels() turns the message into
 * a test failure. The parsed file is held in one static shared by the functions that take a lock
 * number.
 */
#include "clues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <stdexcept>

namespace kk::walk {
namespace {

using nlohmann::json;

// Pads to the two-digit form of the lock keys: 4 gives "04", 13 stays "13".
std::string two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// "roman_4" -> 4; anything else is no numeral.
int numeral(const std::string& mark) {
  if (!mark.starts_with("roman_")) throw std::runtime_error("'" + mark + "' is no numeral");
  return std::stoi(mark.substr(6));
}

// The result refers into `lock`, so it is valid only as long as that JSON lives.
const json& clueById(const json& lock, const std::string& id) {
  for (const json& c : lock.at("clues"))
    if (c.at("id") == id) return c;
  throw std::runtime_error("no clue " + id);
}

// Position of `symbol` on the lock's wheels.
int position(const json& lock, const std::string& symbol) {
  const json& symbols = lock.at("symbols");
  for (size_t i = 0; i < symbols.size(); ++i)
    if (symbols[i] == symbol) return static_cast<int>(i);
  throw std::runtime_error("'" + symbol + "' is not on the wheels");
}

// Entries of `list` ordered by their numeral `mark`, which must run I, II, III ...
std::vector<json> byNumeral(const json& list) {
  std::vector<json> out(list.begin(), list.end());
  std::stable_sort(out.begin(), out.end(),
                   [](const json& a, const json& b) { return numeral(a.at("mark")) < numeral(b.at("mark")); });
  // Once sorted, entry i must carry numeral i + 1. Marks 1, 2, 4 fail at i = 2, and 1, 1, 2 fail
  // at i = 1; an empty list passes.
  for (size_t i = 0; i < out.size(); ++i)
    if (numeral(out[i].at("mark")) != static_cast<int>(i) + 1) throw std::runtime_error("the numerals skip or repeat");
  return out;
}

int moonPhase(const std::string& s) {
  if (!s.starts_with("moon_")) throw std::runtime_error("'" + s + "' is no moon");
  return std::stoi(s.substr(5));
}

// Gives wheel positions in wheel order, or throws. Missing keys and wrong JSON types throw from
// the library, so callers need to catch more than the runtime_errors raised here.
std::vector<int> read(const json& lock) {
  const json& how = lock.at("read");
  const std::string kind = how.at("how");
  const json& clue = clueById(lock, how.at("clue"));
  std::vector<int> out;
  // A digit is not itself a position: 7 becomes "digit_7", and the result is wherever that symbol
  // stands on the wheels.
  auto digit = [&](int n) { return position(lock, "digit_" + std::to_string(n)); };
  if (kind == "sequence") {
    for (const json& s : clue.at("symbols")) out.push_back(position(lock, s));
  } else if (kind == "numerals") {
    // Here the numeral's value is the digit, and the wheel order is the order of the list.
    for (const json& s : clue.at("symbols")) out.push_back(digit(numeral(s)));
  } else if (kind == "chart") {
    std::map<std::string, std::string> chart;
    // If a symbol is paired twice, the later pair replaces the earlier.
    for (const json& p : clueById(lock, how.at("chart")).at("pairs")) chart[p.at(0)] = p.at(1);
    for (const json& s : clue.at("symbols")) {
      auto it = chart.find(s);
      if (it == chart.end()) throw std::runtime_error("the chart has no " + s.get<std::string>());
      out.push_back(position(lock, it->second));
    }
  } else if (kind == "tally") {
    // Each wheel's mark names a group; its count is the digit.
    for (const json& mark : lock.at("panel_marks")) {
      // -1 means no match yet, which keeps a group with a count of 0 valid.
      int found = -1;
      for (const json& g : clue.at("groups"))
        if (g.at("mark") == mark) found = g.at("count");
      if (found < 0) throw std::runtime_error("no group is marked " + mark.get<std::string>());
      out.push_back(digit(found));
    }
  } else if (kind == "count") {
    // A mark that never occurs counts as 0, so the wheels then need a "digit_0".
    for (const json& mark : lock.at("panel_marks"))
      out.push_back(digit(static_cast<int>(std::count(clue.at("symbols").begin(), clue.at("symbols").end(), mark))));
  } else if (kind == "compass") {
    for (const json& f : byNumeral(clue.at("flags"))) out.push_back(position(lock, "arrow_" + std::to_string(int(f.at("point")))));
  } else if (kind == "riddle") {
    for (const json& l : byNumeral(clue.at("lines"))) out.push_back(position(lock, l.at("answer")));
  } else if (kind == "by_mark") {
    for (const json& s : byNumeral(clue.at("statues"))) out.push_back(position(lock, s.at("symbol")));
  } else if (kind == "clock") {
    for (const json& h : byNumeral(clue.at("hands"))) out.push_back(position(lock, "clock_" + std::to_string(int(h.at("hour")))));
  } else if (kind == "by_length") {
    std::vector<json> b(clue.at("banners").begin(), clue.at("banners").end());
    std::stable_sort(b.begin(), b.end(), [](const json& x, const json& y) { return x.at("length") < y.at("length"); });
    // Equal lengths would leave the order undecided; after sorting they are neighbours, so
    // comparing adjacent banners finds them.
    for (size_t i = 1; i < b.size(); ++i)
      if (b[i].at("length") == b[i - 1].at("length")) throw std::runtime_error("two banners are as long");
    for (const json& x : b) out.push_back(position(lock, x.at("mark")));
  } else if (kind == "ring") {
    // The moon's round in order; each numbered gap is the phase between its
    // painted neighbours.
    const json& ring = clue.at("ring");
    const int n = static_cast<int>(ring.size());
    std::vector<std::pair<int, int>> gaps;  // numeral, phase
    for (int i = 0; i < n; ++i) {
      const std::string s = ring[i];
      if (!s.starts_with("roman_")) continue;
      // Adding n before the modulo keeps the index from going negative: at i = 0 the left
      // neighbour is entry n - 1.
      int before = moonPhase(ring[(i + n - 1) % n]), after = moonPhase(ring[(i + 1) % n]);
      // Phases wrap at 8: moon_7 before a gap requires moon_1 after it, and the gap itself is
      // phase 0.
      if ((before + 2) % 8 != after) throw std::runtime_error("a gap's neighbours are not two phases apart");
      gaps.push_back({numeral(s), (before + 1) % 8});
    }
    // Pairs compare by numeral first, so this puts the phases in wheel order.
    std::sort(gaps.begin(), gaps.end());
    for (auto& [mark, phase] : gaps) out.push_back(position(lock, "moon_" + std::to_string(phase)));
  } else if (kind == "path") {
    // Keys are the change in the first and second coordinate. From (2,3) to (3,2) the step is
    // (1,-1), giving "arrow_3". A path of n points yields n - 1 wheels.
    static const std::map<std::pair<int, int>, int> kDirection = {{{0, 1}, 0},  {{1, 1}, 1},   {{1, 0}, 2},  {{1, -1}, 3},
                                                                  {{0, -1}, 4}, {{-1, -1}, 5}, {{-1, 0}, 6}, {{-1, 1}, 7}};
    const json& pts = clue.at("points");
    for (size_t i = 1; i < pts.size(); ++i) {
      auto step = std::make_pair(int(pts[i].at(0)) - int(pts[i - 1].at(0)), int(pts[i].at(1)) - int(pts[i - 1].at(1)));
      auto it = kDirection.find(step);
      if (it == kDirection.end()) throw std::runtime_error("a footprint is not next to the one before");
      out.push_back(position(lock, "arrow_" + std::to_string(it->second)));
    }
  } else {
    throw std::runtime_error("no reading called " + kind);
  }
  // Catches clues that read cleanly but are too short or too long for the lock.
  if (out.size() != lock.at("wheels").get<size_t>()) throw std::runtime_error("the clue gives a different number of wheels");
  return out;
}

}  // namespace

const json& clueData() {
  static const json data = [] {
    std::ifstream in(KK_CLUES_FILE);
    // With exceptions off, bad or missing input yields a discarded value. The static is set up
    // once, so the failure is recorded only in the test that first asks for the data.
    json d = json::parse(in, nullptr, false);
    if (d.is_discarded()) ADD_FAILURE() << "cannot read " << KK_CLUES_FILE;
    return d;
  }();
  return data;
}

const json& clueLock(int lock) { return clueData().at("locks").at(two(lock)); }

// `problem` is written only on failure and never cleared, so pass it in empty to tell the outcomes
// apart.
std::vector<int> readWheelsFrom(const json& lock, std::string& problem) {
  try {
    return read(lock);
  } catch (const std::exception& e) {
    problem = e.what();
    return {};
  }
}

std::vector<int> readWheels(int lock) {
  std::string problem;
  std::vector<int> out = readWheelsFrom(clueLock(lock), problem);
  if (!problem.empty()) ADD_FAILURE() << "lock " << two(lock) << ": " << problem;
  return out;
}

int wheelPositions(int lock) { return static_cast<int>(clueLock(lock).at("symbols").size()); }

// Keeps the order of the clue's lamps; an entry that is not a JSON boolean throws.
std::vector<bool> readSwitches() {
  const json& lock = clueLock(13);
  std::vector<bool> on;
  for (const json& l : clueById(lock, lock.at("read").at("clue")).at("lamps")) on.push_back(l.get<bool>());
  return on;
}

}  // namespace kk::walk
