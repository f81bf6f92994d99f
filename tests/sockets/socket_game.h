#pragma once
// A game scene with the sockets alone: the chains, the item bar and the
// item close-ups they schedule are other modules, so their runs show up as
// faults in the trace, which is all these tests need of them.
#include <map>
#include <string>
#include <vector>

#include "closeups/sockets.h"
#include "harness.h"

namespace kk::test {

// Starting flags by name, so that the expected values of a test are written
// independently of the socket table they check. Every saved flag starts
// clear (the scene's own starting values put variants into sockets), so a
// test sees only the flags it names.
inline GameOptions socketGame(std::map<std::string, bool> flags) {
  GameOptions o;
  o.modules = {registerSockets};
  o.configure = [flags](GameManager& gm) {
    for (std::string_view name : GameManager::savedFlagNames()) *gm.flag(name) = false;
    for (const auto& [name, value] : flags) {
      bool* f = gm.flag(name);
      if (!f) throw std::runtime_error("no flag " + name);
      *f = value;
    }
  };
  return o;
}

inline bool flagOf(TestGame& g, const std::string& name) {
  bool* f = g.gm().flag(name);
  if (!f) throw std::runtime_error("no flag " + name);
  return *f;
}

// The lines written at one instant, without their time stamp.
inline std::vector<std::string> at(const std::vector<std::string>& lines, const std::string& time) {
  std::vector<std::string> r;
  for (const auto& l : lines)
    if (l.rfind(time + " ", 0) == 0) r.push_back(l.substr(time.size() + 1));
  return r;
}

}  // namespace kk::test
