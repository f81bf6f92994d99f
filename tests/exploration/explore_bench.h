#pragma once
// A game scene with the exploration and inventory modules, started from a
// clean record (every saved flag clear) plus what a test sets, and helpers
// that turn trace lines into comparable step lists.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "exploration/exploration.h"
#include "harness.h"
#include "inventory/inventory.h"

namespace kk::test {

using Steps = std::vector<std::string>;
using Configure = std::function<void(GameManager&)>;

inline std::string at(std::string_view group, int slot) {
  return std::string(group) + "[" + std::to_string(slot) + "]";
}

inline bool& flagOf(GameManager& gm, std::string_view name) {
  bool* f = gm.flag(name);
  if (!f) throw std::logic_error("no flag " + std::string(name));
  return *f;
}

// Counts of the stand-ins for steps other modules own.
struct Others {
  int collectRefreshes = 0;
  int eyeChecks = 0;
};

// newGame: keep the authored scene's starting values (the variants lying in
// their sockets); otherwise every saved flag starts clear.
inline GameOptions exploreOptions(Configure setup, Others* others, bool newGame = false) {
  GameOptions o;
  o.modules = {registerExploration, registerInventory};
  o.configure = [setup, others, newGame](GameManager& gm) {
    if (!newGame)
      for (std::string_view n : GameManager::savedFlagNames()) flagOf(gm, n) = false;
    gm.registerMethod("CollectIcon_Update", [others] { ++others->collectRefreshes; });
    gm.registerMethod("Map2_BoxEyeCheck", [others] { ++others->eyeChecks; });
    gm.registerMethod("Map2_BoxDoor_Open01", [] {});
    gm.registerMethod("Map2_BoxDoor_Close01", [] {});
    if (setup) setup(gm);
  };
  return o;
}

// Trace lines from `mark` on, without the time stamp.
inline Steps textSince(const TestGame& g, size_t mark) {
  Steps out;
  for (const auto& l : g.linesSince(mark)) out.push_back(l.substr(l.find(' ') + 1));
  return out;
}

// Only the lines whose text starts with one of the prefixes.
inline Steps only(const Steps& steps, std::initializer_list<std::string_view> prefixes) {
  Steps out;
  for (const auto& s : steps)
    for (auto p : prefixes)
      if (s.starts_with(p)) {
        out.push_back(s);
        break;
      }
  return out;
}

inline nlohmann::json savedValues(const TestGame& g) {
  std::ifstream in(g.saveDir() / "SaveFile.es3");
  return nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}))["values"];
}

// A resumed game standing in `room` with every delayed call of the resume
// already run; `setup` sets the flags.
class ExploreBench : public ::testing::Test {
 protected:
  void begin(Configure setup = {}, int32_t room = 0) {
    game = std::make_unique<TestGame>(exploreOptions(
        [setup, room](GameManager& gm) {
          gm.OpningDemo = true;
          gm.MapNo = room;
          if (setup) setup(gm);
        },
        &others));
    game->start();
    game->wait(1.0);
  }
  TestGame& g() { return *game; }
  GameManager& gm() { return game->gm(); }
  bool& flag(std::string_view name) { return flagOf(gm(), name); }

  // What one tap or call did, without its own tap or run line.
  template <class F>
  Steps stepsOf(F&& act) {
    const size_t m = game->mark();
    act();
    Steps out = textSince(*game, m);
    if (!out.empty() && (out.front().starts_with("tap ") || out.front().starts_with("run "))) out.erase(out.begin());
    return out;
  }
  // Draws room `room` now, as an arrival would: the move before it has
  // cleared every room flag.
  Steps draw(int32_t room) {
    for (std::string_view n : GameManager::sceneFlagNames())
      if (n.starts_with("inMap")) flag(n) = false;
    gm().MapNo = room;
    return stepsOf([&] { game->call("DisplayMap"); });
  }

  Others others;
  std::unique_ptr<TestGame> game;
};

}  // namespace kk::test
