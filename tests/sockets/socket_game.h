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
    for (std::string_view name : GameManager::savedFlagNames()) flagOf(gm, name) = false;
    for (const auto& [name, value] : flags) flagOf(gm, name) = value;
  };
  return o;
}

}  // namespace kk::test
