// The title scene's timeline and its start control.
#include <gtest/gtest.h>

#include <string_view>

#include "frontend_bench.h"

namespace kk {
namespace {

TEST(TitleScene, SplashMusicAndTitleFollowTheirTimeline) {
  test::TestGame g(test::frontendGame());
  g.load("TitleScene");
  g.wait(10);
  // The two steps due at 6 s run in the order they were scheduled: the
  // splash goes before the first title logo shows.
  std::vector<std::string> steps;  // the title's own steps, without the language controller's
  for (const std::string& l : g.lines()) {
    const std::string_view text = std::string_view(l).substr(l.find(' ') + 1);
    for (std::string_view verb : {"schedule ", "run ", "show ", "hide ", "clip "})
      if (text.starts_with(verb)) steps.push_back(l);
  }
  test::expectGolden(steps, "frontend/title_timeline");
  // The start control becomes reachable only with the finished title.
  EXPECT_EQ(g.matching("show Title_Obj[0]"), std::vector<std::string>{"9.000 show Title_Obj[0]"});
  EXPECT_TRUE(g.matching("switch").empty());
}

TEST(TitleScene, StartPartsTheCliffsStopsTheMusicAndLoadsTheGame) {
  test::TestGame g(test::frontendGame());
  g.load("TitleScene");
  g.wait(10);
  const size_t m = g.mark();
  g.tap("PushButton_StartGame");
  test::expectGolden(test::textSince(g, m), "frontend/title_start_tap");
  g.wait(2.9);
  EXPECT_TRUE(g.has("12.000 hide Title_SoundObj[0]"));
  EXPECT_EQ(g.host().sceneName(), "TitleScene");
  g.wait(0.2);
  EXPECT_TRUE(g.has("13.000 switch GameScene"));
  EXPECT_EQ(g.host().sceneName(), "GameScene");
}

// A second tap replays the sound and clips, but the game is loaded once,
// 3 s after the first tap: the switch ends the title's later calls.
TEST(TitleScene, ASecondTapDoesNotDelayOrRepeatTheSwitch) {
  test::TestGame g(test::frontendGame());
  g.load("TitleScene");
  g.tap("PushButton_StartGame");
  g.wait(1);
  g.tap("PushButton_StartGame");
  g.wait(5);
  EXPECT_EQ(g.matching("sound SE_UI[2]").size(), 2u);
  EXPECT_EQ(g.matching("clip Title_CliffL2_MoveStart01 Title_BG_CliffL2_End01"),
            (std::vector<std::string>{"0.000 clip Title_CliffL2_MoveStart01 Title_BG_CliffL2_End01",
                                      "1.000 clip Title_CliffL2_MoveStart01 Title_BG_CliffL2_End01"}));
  EXPECT_EQ(g.matching("switch"), std::vector<std::string>{"3.000 switch GameScene"});
  EXPECT_FALSE(g.has("4.000 run LoadGameScene"));
  // The splash steps scheduled at start-up died with the title too.
  EXPECT_FALSE(g.has("6.000 run ZervaLogo_OFF"));
}

}  // namespace
}  // namespace kk
