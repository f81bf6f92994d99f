#pragma once
// A game scene with only the room tap targets, and helpers that turn one tap
// or one delayed step into the list of scene operations it performed.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "harness.h"
#include "rooms/rooms.h"

namespace kk::test {

class RoomBench : public ::testing::Test {
 protected:
  RoomBench() : g(options()) { g.start(); }

  // Methods of other modules that room steps schedule; stand-ins keep their
  // runs out of the fault lines so a trace shows only the rooms' own faults.
  static GameOptions options() {
    GameOptions o;
    o.modules = {registerRooms};
    o.configure = [](GameManager& gm) {
      gm.registerMethod("UIItemIcon_Update", [] {});
      for (int n = 6; n <= 9; ++n) gm.registerMethod("PushButton_UI_Item0" + std::to_string(n) + "B_ON", [] {});
    };
    return o;
  }

  GameManager& gm() { return g.gm(); }

  bool& flag(std::string_view name) { return flagOf(gm(), name); }
  void set(std::initializer_list<std::string_view> names, bool value) {
    for (auto n : names) flag(n) = value;
  }

  // What a tap did: its trace lines without time stamps and without the tap
  // line itself.
  Steps tapSteps(const std::string& handler) { return stepsOf(g, [&] { g.tap(handler); }); }
  Steps callSteps(const std::string& method) { return stepsOf(g, [&] { g.call(method); }); }

  // Trace lines from `mark` on whose text (after the time) starts with a prefix.
  Steps since(size_t mark, std::string_view prefix = "") {
    Steps out;
    for (auto& l : g.linesSince(mark))
      if (l.substr(l.find(' ') + 1).starts_with(prefix)) out.push_back(l);
    return out;
  }

  TestGame g;
};

}  // namespace kk::test
