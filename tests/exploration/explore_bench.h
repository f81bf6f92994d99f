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
#include <string>
#include <string_view>
#include <vector>

#include "exploration/exploration.h"
#include "harness.h"
#include "inventory/inventory.h"

namespace kk::test {

using Configure = std::function<void(GameManager&)>;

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
    return test::stepsOf(*game, std::forward<F>(act));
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
