// The hint gate in the whole game as the program builds it: the close
// controls of the close-ups clear the hint families the board reads.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/catalog.h"
#include "harness.h"
#include "platform/host.h"

namespace kk {
namespace {

// The hint gate's clearing column in the whole game: each close control
// clears every flag of its families and nothing else; the board's own close
// control clears none.
TEST(WholeGameHintGate, CloseControlsClearTheirFamilies) {
  struct Row {
    const char* control;
    bool items, uses, locks;  // cleared
  };
  const Row rows[] = {
      {"PushButton_Close_ItemsCI", true, true, false},
      {"PushButton_Close_UseCI", true, false, false},
      {"PushButton_Close_AnsCI", false, false, true},
      {"PushButton_Close_CI_Hint", false, false, false},
  };
  const std::pair<const char*, int> families[] = {{"Hint_Item", 10}, {"Hint_Use", 10}, {"Hint_Ans", 15}};
  SceneCatalog catalog = makeCatalog();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.control);
    test::TempDir dir;
    std::ostringstream trace;
    HostOptions o;
    o.saveDir = dir.path();
    o.assetsDir = KK_ASSETS_DIR;
    Host host(o, catalog, trace);
    ASSERT_TRUE(host.loadScene("GameScene"));
    host.advance(8000);  // past the opening
    auto* gm = host.find<GameManager>();
    ASSERT_NE(gm, nullptr);
    gm->BGMStart = true;
    auto name = [](const char* stem, int n) { return stem + std::string(n < 10 ? "0" : "") + std::to_string(n); };
    for (auto [stem, count] : families)
      for (int n = 1; n <= count; ++n) *gm->flag(name(stem, n)) = true;
    host.tap(r.control);
    const bool cleared[] = {r.items, r.uses, r.locks};
    for (int f = 0; f < 3; ++f)
      for (int n = 1; n <= families[f].second; ++n)
        EXPECT_EQ(*gm->flag(name(families[f].first, n)), !cleared[f]) << name(families[f].first, n);
    EXPECT_EQ(trace.str().find(" fault "), std::string::npos) << trace.str();
  }
}

}  // namespace
}  // namespace kk
