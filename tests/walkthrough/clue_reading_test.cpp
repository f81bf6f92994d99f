// The reading of the clues: a clue that a player could not read to one code
// (a numeral missing, a gem the chart does not name, a footprint that jumps)
// is refused rather than read to some code by accident.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "clues.h"

namespace kk::walk {
namespace {

using nlohmann::json;

// Makes a lock in the shape of the clue data's own entries, with real wheel symbols but a single
// made-up clue. The name in `set` must be one of the data's symbol sets, or at() throws. Keys in
// `extra` are merged last and replace any of the same name.
json lockWith(const char* set, int wheels, json clue, json read, json extra = json::object()) {
  json symbols = clueData().at("symbol_sets").at(set);
  // json::array keeps the one clue wrapped in a list, since bare braces round a single json value
  // may be taken as a copy of that value.
  json lock = {{"wheels", wheels}, {"symbols", symbols}, {"clues", json::array({clue})}, {"read", read}};
  lock.update(extra);
  return lock;
}

TEST(ClueReading, EveryLockReadsToOnePositionPerWheel) {
  for (auto& [id, lock] : clueData().at("locks").items()) {
    SCOPED_TRACE("lock " + id);
    if (!lock.contains("wheels")) continue;  // the switches
    std::string problem;
    std::vector<int> wheels = readWheelsFrom(lock, problem);
    EXPECT_EQ(problem, "");
    // Fatal for the whole test, so a lock with the wrong number of positions also ends the check
    // of the locks after it.
    ASSERT_EQ(wheels.size(), lock.at("wheels").get<size_t>());
    // A position is an index into the lock's symbols, so it has to stay below their count.
    for (int w : wheels) EXPECT_LT(w, static_cast<int>(lock.at("symbols").size()));
  }
}

// Refusal has two signs, and each case must show both: no positions come back, and `problem` says
// why.
TEST(ClueReading, UnreadableCluesAreRefused) {
  const json compass = {{"id", "c"},
                        {"flags", {{{"mark", "roman_1"}, {"point", 2}}, {{"mark", "roman_3"}, {"point", 4}}}}};
  const json gems = {{"id", "c"}, {"symbols", {"gem_red", "gem_blue"}}};
  const json chart = {{"id", "k"}, {"pairs", {{"gem_red", "digit_1"}}}};
  // From (0,0) to (1,1) is one square diagonally, but from (1,1) to (3,1) is two squares across,
  // which no single arrow stands for.
  const json tracks = {{"id", "c"}, {"points", {{0, 0}, {1, 1}, {3, 1}}}};
  // Both lengths are 2, so sorting by length cannot say which gem comes first.
  const json banners = {{"id", "c"}, {"banners", {{{"mark", "gem_red"}, {"length", 2}}, {{"mark", "gem_blue"}, {"length", 2}}}}};
  // A numbered window is readable when its neighbours are two phases apart, as 0 and 2 leave only
  // 1. Here they are 0 and 3, so both 1 and 2 would fit.
  const json ring = {{"id", "c"}, {"ring", {"moon_0", "roman_1", "moon_3", "moon_4"}}};
  struct Case {
    const char* what;
    json lock;
  } cases[] = {
      {"numerals skip", lockWith("arrow", 2, compass, {{"how", "compass"}, {"clue", "c"}})},
      {"gem not in chart",
       [&] {
         // lockWith takes one clue, so the chart this reading also refers to is appended
         // afterwards.
         json l = lockWith("digit", 2, gems, {{"how", "chart"}, {"clue", "c"}, {"chart", "k"}});
         l["clues"].push_back(chart);
         return l;
       }()},
      {"footprint jumps", lockWith("arrow", 2, tracks, {{"how", "path"}, {"clue", "c"}})},
      {"banners as long", lockWith("gem", 2, banners, {{"how", "by_length"}, {"clue", "c"}})},
      {"gap between phases three apart", lockWith("moon", 1, ring, {{"how", "ring"}, {"clue", "c"}})},
      {"symbol not on the wheels", lockWith("digit", 2, gems, {{"how", "sequence"}, {"clue", "c"}})},
      {"too few wheels", lockWith("gem", 3, gems, {{"how", "sequence"}, {"clue", "c"}})},
      {"unknown reading", lockWith("gem", 2, gems, {{"how", "guess"}, {"clue", "c"}})},
  };
  for (const Case& c : cases) {
    // Declared afresh for each case, so a message left by an earlier one cannot satisfy the check
    // below.
    std::string problem;
    EXPECT_TRUE(readWheelsFrom(c.lock, problem).empty()) << c.what;
    EXPECT_NE(problem, "") << c.what;
  }
}

TEST(ClueReading, CountsAndLookUpsFollowThePanelsMarks) {
  const json tapestry = {{"id", "c"}, {"symbols", {"shape_sun", "shape_moon", "shape_sun", "shape_star"}}};
  json counted = lockWith("digit", 3, tapestry, {{"how", "count"}, {"clue", "c"}},
                          {{"panel_marks", {"shape_star", "shape_sun", "shape_heart"}}});
  std::string problem;
  // The digits follow the order of the panel's marks, not of the tapestry: one star, two suns, no
  // heart. A mark that never appears counts as 0 and is not refused, and the moon, which the panel
  // does not ask for, is ignored.
  EXPECT_EQ(readWheelsFrom(counted, problem), std::vector<int>({1, 2, 0})) << problem;

  const json jars = {{"id", "c"},
                     {"groups", {{{"mark", "shape_square"}, {"count", 4}}, {{"mark", "shape_circle"}, {"count", 7}}}}};
  json tallied = lockWith("digit", 2, jars, {{"how", "tally"}, {"clue", "c"}},
                          {{"panel_marks", {"shape_circle", "shape_square"}}});
  // The jars are listed square first, but the panel asks for the circle first, so 7 comes before
  // 4.
  EXPECT_EQ(readWheelsFrom(tallied, problem), std::vector<int>({7, 4})) << problem;
}

// Every symbol a wheel or a clue shows is one the art library draws, so a
// renamed or dropped picture cannot leave a clue without its symbols.
TEST(ClueReading, EverySymbolTheLocksAndCluesShowIsInTheArtLibrary) {
  std::ifstream in(std::string(KK_ASSETS_DIR) + "/art/src/catalog.json");
  // With exceptions turned off, a missing or broken catalogue yields a discarded value, which the
  // is_object check below turns into a plain test failure.
  json catalog = json::parse(in, nullptr, false);
  ASSERT_TRUE(catalog.is_object());
  std::set<std::string> shown;
  auto add = [&](const json& v) {
    // Symbol names are told from other values by their underscore, as in "gem_red". The null that
    // stands for an absent key is no string and is dropped here too, so the callers below need not
    // test for keys.
    if (v.is_string() && v.get<std::string>().find('_') != std::string::npos) shown.insert(v.get<std::string>());
  };
  for (auto& [id, lock] : clueData().at("locks").items()) {
    // Locks without wheels are visited as well, so both lists may be absent and default to empty;
    // "clues" is required of every lock.
    for (const json& s : lock.value("symbols", json::array())) add(s);
    for (const json& s : lock.value("panel_marks", json::array())) add(s);
    for (const json& clue : lock.at("clues")) {
      for (const char* list : {"symbols", "ring"})
        for (const json& s : clue.value(list, json::array())) add(s);
      for (const char* list : {"groups", "flags", "lines", "banners", "statues", "hands"})
        for (const json& e : clue.value(list, json::array())) {
          // Entries of the different lists keep their symbol under different keys, so all three
          // are tried on each entry.
          add(e.value("mark", json()));
          add(e.value("symbol", json()));
          add(e.value("answer", json()));
        }
      for (const json& pair : clue.value("pairs", json::array()))
        for (const json& s : pair) add(s);
      add(clue.value("start", json()));
      add(clue.value("end", json()));
    }
  }
  // If the data's keys changed and nothing were collected, the loop below would check nothing and
  // pass.
  ASSERT_FALSE(shown.empty());
  for (const std::string& s : shown) EXPECT_TRUE(catalog.contains(s)) << s << " is not in the art library";
}

}  // namespace
}  // namespace kk::walk
