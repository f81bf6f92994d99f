#pragma once
// A game scene with only the room tap targets, and helpers that turn one tap
// or one delayed step into the list of scene operations it performed.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "harness.h"
#include "rooms/rooms.h"

namespace kk::test {

using Steps = std::vector<std::string>;

inline std::string at(std::string_view group, int slot) {
  return std::string(group) + "[" + std::to_string(slot) + "]";
}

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

  bool& flag(std::string_view name) {
    bool* f = gm().flag(name);
    if (!f) throw std::logic_error("no flag " + std::string(name));
    return *f;
  }
  void set(std::initializer_list<std::string_view> names, bool value) {
    for (auto n : names) flag(n) = value;
  }

  // What a tap did: its trace lines without time stamps and without the tap
  // line itself.
  Steps tapSteps(const std::string& handler) { return stepsOf([&] { g.tap(handler); }); }
  Steps callSteps(const std::string& method) { return stepsOf([&] { g.call(method); }); }

  template <class F>
  Steps stepsOf(F&& act) {
    const size_t m = g.mark();
    act();
    Steps out;
    auto lines = g.linesSince(m);
    for (size_t i = 0; i < lines.size(); ++i) {
      std::string text = lines[i].substr(lines[i].find(' ') + 1);
      if (i == 0 && (text.starts_with("tap ") || text.starts_with("run "))) continue;
      out.push_back(std::move(text));
    }
    return out;
  }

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
