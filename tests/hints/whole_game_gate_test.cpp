// The hint gate in the whole game as the program builds it: the close
// controls of the close-ups clear the hint families the board reads.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "real_game.h"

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
  for (const Row& r : rows) {
    SCOPED_TRACE(r.control);
    test::RealGame g;
    ASSERT_TRUE(g.host.loadScene("GameScene"));
    g.host.advance(8000);  // past the opening
    auto* gm = g.gm();
    ASSERT_NE(gm, nullptr);
    gm->BGMStart = true;
    auto name = [](const char* stem, int n) { return stem + std::string(n < 10 ? "0" : "") + std::to_string(n); };
    for (auto [stem, count] : families)
      for (int n = 1; n <= count; ++n) test::flagOf(*gm, name(stem, n)) = true;
    g.host.tap(r.control);
    const bool cleared[] = {r.items, r.uses, r.locks};
    for (int f = 0; f < 3; ++f)
      for (int n = 1; n <= families[f].second; ++n)
        EXPECT_EQ(test::flagOf(*gm, name(families[f].first, n)), !cleared[f]) << name(families[f].first, n);
    EXPECT_EQ(g.trace.str().find(" fault "), std::string::npos) << g.trace.str();
  }
}

// In the game scene as built, AdMobReward updates after GameManager: a
// reward earned between two frames becomes `reward` on the next frame and
// starts the board on the frame after that, never inside the callback.
TEST(WholeGameHintGate, EarnedRewardStartsTheBoardOnTheSecondFrame) {
  test::RealGame g([](HostOptions& o) { o.framesPerSecond = 60; });
  ASSERT_TRUE(g.host.loadScene("GameScene"));
  g.host.advance(8000);  // past the opening; a frame ran at 8.000
  auto* gm = g.gm();
  ASSERT_NE(gm, nullptr);
  gm->Hint_Ans04 = true;
  const size_t before = g.trace.str().size();
  g.host.deliverAdEvent(AdKind::Rewarded, AdEvent::Reward);
  g.host.advance(100);
  const std::string after = g.trace.str().substr(before);
  // Frames at 8.016 and 8.033: the second one schedules the board.
  EXPECT_EQ(after.find("8.016 schedule CI_HintOpen01"), std::string::npos) << after;
  EXPECT_NE(after.find("8.033 schedule CI_HintOpen01 0.01\n"), std::string::npos) << after;
  EXPECT_NE(after.find("8.043 show HintCI_Ans[4]\n"), std::string::npos) << after;
  EXPECT_EQ(after.find(" fault "), std::string::npos) << after;
}

}  // namespace
}  // namespace kk
