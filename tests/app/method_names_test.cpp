// Every by-name call between the game's modules must land on a method that
// exists: a misspelt or missing name would only show as a fault line when
// the player reaches that step. Each method of the game scene is run on a
// fresh game, and everything it schedules is followed for half a minute.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "real_game.h"

namespace kk {
namespace {

std::set<std::string> missingMethods(const std::string& trace) {
  std::set<std::string> missing;
  std::istringstream in(trace);
  for (std::string line; std::getline(in, line);) {
    auto at = line.find(" has no method ");
    if (at == std::string::npos) at = line.find(" has the method ");
    if (line.find(" fault ") == std::string::npos || at == std::string::npos) continue;
    missing.insert(line.substr(line.rfind(' ') + 1));
  }
  return missing;
}

// Sharded so that the test runner can spread the work over several cores.
class MethodNames : public ::testing::TestWithParam<int> {};
constexpr int kShards = 8;

TEST_P(MethodNames, EveryScheduledOrInvokedNameExists) {
  std::vector<std::string> methods;
  {
    test::RealGame g;
    ASSERT_TRUE(g.host.loadScene("GameScene"));
    for (auto& [name, fn] : g.gm()->methods()) methods.push_back(name);
  }
  ASSERT_FALSE(methods.empty());
  std::map<std::string, std::set<std::string>> missingBy;  // missing name -> methods that led to it
  for (size_t i = static_cast<size_t>(GetParam()); i < methods.size(); i += kShards) {
    const std::string& m = methods[i];
    test::RealGame g([](HostOptions& o) { o.debug = true; });
    ASSERT_TRUE(g.host.loadScene("GameScene"));
    g.host.advance(8000);  // past the opening sequence
    g.host.call(m);
    g.host.advance(30000);
    for (const std::string& name : missingMethods(g.trace.str())) missingBy[name].insert(m);
  }
  for (const auto& [name, callers] : missingBy) {
    std::string from;
    for (const auto& c : callers) from += (from.empty() ? "" : ", ") + c;
    ADD_FAILURE() << "no method " << name << " (reached from " << from.substr(0, 300) << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, MethodNames, ::testing::Range(0, kShards));

}  // namespace
}  // namespace kk
