// The hint board: which pages it shows, the two ways of opening it (directly
// with adverts off, after a rewarded advert with adverts on), and the
// rewarded advert's life cycle.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "harness.h"
#include "hints/admob_reward.h"
#include "hints/hints.h"
#include "platform/scene_file.h"

namespace kk {
namespace {

using test::TestGame;

// The game scene with the hint board and, unless left out, the advert
// controller on "AdMobManager". Start-up here only does what the real
// start-up does for this module: it binds admscript by name.
test::GameOptions hintOptions(bool adverts, bool withAdController = true) {
  test::GameOptions o;
  o.modules = {registerHints};
  if (withAdController) o.extraControllers.push_back({"AdMobManager", makeAdMobReward});
  o.configure = [adverts](GameManager& gm) {
    gm.admob_ON = adverts;
    gm.startUp = [&gm] { gm.admscript = gm.port().findController("AdMobManager", "AdMobReward"); };
  };
  return o;
}

// The trace lines that show or hide a slot of one of the three hint boards,
// without their time stamps.
std::vector<std::string> boardLines(const std::vector<std::string>& lines) {
  std::vector<std::string> r;
  for (const auto& l : lines) {
    auto sp = l.find(' ');
    std::string rest = l.substr(sp + 1);
    if (rest.find(" HintCI_") != std::string::npos) r.push_back(rest);
  }
  return r;
}

// Seconds of a trace line's time stamp.
double timeOf(const std::string& line) { return std::stod(line.substr(0, line.find(' '))); }

struct BoardCase {
  const char* name;
  std::vector<const char*> flags;
  std::vector<std::string> shown;  // in order
};

TEST(HintBoard, ShowsThePageOfEverySetFlagBoardByBoard) {
  const BoardCase cases[] = {
      {"nothing set: a room, no close-up", {}, {}},
      {"one item", {"Hint_Item03"}, {"show HintCI_Items[0]", "show HintCI_Items[3]"}},
      {"last of each family",
       {"Hint_Ans15", "Hint_Use10", "Hint_Item10"},
       {"show HintCI_Items[0]", "show HintCI_Items[10]", "show HintCI_Use[0]", "show HintCI_Use[10]",
        "show HintCI_Ans[0]", "show HintCI_Ans[15]"}},
      // A lock close-up over an item close-up: both boards with their pages.
      {"lock and item together",
       {"Hint_Ans07", "Hint_Item05", "Hint_Ans02"},
       {"show HintCI_Items[0]", "show HintCI_Items[5]", "show HintCI_Ans[0]", "show HintCI_Ans[2]",
        "show HintCI_Ans[0]", "show HintCI_Ans[7]"}},
      {"first of the use family", {"Hint_Use01"}, {"show HintCI_Use[0]", "show HintCI_Use[1]"}},
  };
  for (const BoardCase& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame g(hintOptions(false));
    g.start();
    for (const char* f : c.flags) test::flagOf(g.gm(), f) = true;
    size_t m = g.mark();
    g.call("CI_HintOpen01");
    EXPECT_EQ(boardLines(g.linesSince(m)), c.shown);
  }
}

TEST(HintBoard, ClosingHidesEveryPageAndKeepsTheHintFlags) {
  TestGame g(hintOptions(false));
  g.start();
  g.gm().Hint_Item04 = true;
  g.gm().Hint_Ans11 = true;
  g.call("CI_HintOpen01");
  size_t m = g.mark();
  g.tap("PushButton_Close_CI_Hint");
  auto lines = g.linesSince(m);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1], "0.000 sound SE_UI[3]");
  std::vector<std::string> expected;
  for (auto [board, last] : {std::pair{"HintCI_Items", 10}, {"HintCI_Use", 10}, {"HintCI_Ans", 15}})
    for (int n = 0; n <= last; ++n) expected.push_back("hide " + std::string(board) + "[" + std::to_string(n) + "]");
  EXPECT_EQ(boardLines(lines), expected);
  EXPECT_TRUE(g.gm().Hint_Item04);
  EXPECT_TRUE(g.gm().Hint_Ans11);
  // Opening again shows the same pages: the flags still belong to the close-up.
  m = g.mark();
  g.call("CI_HintOpen01");
  EXPECT_EQ(boardLines(g.linesSince(m)), (std::vector<std::string>{"show HintCI_Items[0]", "show HintCI_Items[4]",
                                                                   "show HintCI_Ans[0]", "show HintCI_Ans[11]"}));
}

TEST(HintButton, WithAdvertsOffOpensTheBoardHalfASecondLaterSilently) {
  TestGame g(hintOptions(false));
  g.start();
  g.gm().Hint_Use06 = true;
  g.wait(1);
  size_t m = g.mark();
  g.tap("PushButton_ADCheck_Hints");
  g.wait(0.499);
  EXPECT_EQ(g.linesSince(m), (std::vector<std::string>{"1.000 tap PushButton_ADCheck_Hints",
                                                       "1.000 schedule CI_HintOpen01 0.5"}));
  g.wait(0.001);
  EXPECT_TRUE(g.has("1.500 run CI_HintOpen01"));
  EXPECT_TRUE(g.has("1.500 show HintCI_Use[6]"));
  EXPECT_TRUE(g.matching("sound ").empty());
  EXPECT_TRUE(g.matching("show ADCheck").empty());
  EXPECT_TRUE(g.matching("ad show").empty());
}

TEST(HintButton, WithAdvertsOnAsksFirstAndBackClosesThePanel) {
  TestGame g(hintOptions(true));
  g.start();
  size_t m = g.mark();
  g.tap("PushButton_ADCheck_Hints");
  g.tap("PushButton_ADCheck_Bake");
  g.wait(3);
  EXPECT_EQ(g.linesSince(m),
            (std::vector<std::string>{"0.000 tap PushButton_ADCheck_Hints", "0.000 sound SE_UI[11]",
                                      "0.000 show ADCheck[0]", "0.000 tap PushButton_ADCheck_Bake",
                                      "0.000 sound SE_UI[3]", "0.000 hide ADCheck[0]"}));
}

TEST(RewardedAdvert, StartUpCreatesAndLoadsTheAdvertOfTheAppsUnit) {
  test::GameOptions o = hintOptions(true);
  TestGame g(o);
  g.start();
  auto* ad = g.host().find<AdMobReward>();
  ASSERT_NE(ad, nullptr);
  EXPECT_EQ(g.gm().admscript, ad);
  // The unit is the scene's setting.
  SceneSettings s;
  std::string error;
  ASSERT_TRUE(readSceneSettings(std::filesystem::path(KK_ASSETS_DIR) / "scenes" / "GameScene.json", s, error)) << error;
  const std::string unit = s.getString(AdMobReward::kUnitSetting, "");
  ASSERT_FALSE(unit.empty());
  EXPECT_EQ(ad->adUnitId, unit);
  const std::string create = "0.000 ad create rewarded " + unit;
  auto ads = g.matching("ad ");
  EXPECT_EQ(ads, (std::vector<std::string>{"0.000 ad pause-while-fullscreen", create, "0.000 ad load rewarded"}));
  g.wait(0.1);
  EXPECT_TRUE(g.host().adIsLoaded(AdKind::Rewarded));
}

// The whole paid path: confirmation, watch, the panel closing after 1 s
// while the advert plays, the reward reaching the board on the next frames.
TEST(RewardedAdvert, EarnedRewardOpensTheBoardOnTheNextFrames) {
  TestGame g(hintOptions(true));
  g.start();
  g.gm().Hint_Item07 = true;
  g.wait(0.5);  // the advert has loaded
  g.tap("PushButton_ADCheck_Hints");
  // The watch control answers both handlers.
  g.tap("PushButton_ADCheck_Watch");
  g.tap("ShowAdMobReward");
  EXPECT_TRUE(g.has("0.500 sound SE_UI[0]"));
  EXPECT_TRUE(g.has("0.500 schedule ADCheckYES 1"));
  EXPECT_TRUE(g.has("0.500 ad show rewarded"));
  g.wait(1);
  EXPECT_TRUE(g.has("1.500 run ADCheckYES"));
  EXPECT_TRUE(g.has("1.500 hide ADCheck[0]"));
  EXPECT_TRUE(g.matching("schedule CI_HintOpen01").empty());

  // The service reports the reward between frames.
  g.host().deliverAdEvent(AdKind::Rewarded, AdEvent::Reward);
  auto* ad = g.host().find<AdMobReward>();
  EXPECT_TRUE(ad->rewardeFlag);
  EXPECT_NE(g.host().dumpJson().find("\"rewardeFlag\":true"), std::string::npos);
  EXPECT_TRUE(g.matching("schedule CI_HintOpen01").empty()) << "the board never starts inside the callback";
  g.wait(0.1);
  auto scheduled = g.matching("schedule CI_HintOpen01 0.01");
  ASSERT_EQ(scheduled.size(), 1u);
  const double t = timeOf(scheduled[0]);
  EXPECT_GT(t, 1.5);
  EXPECT_LE(t, 1.5 + 2.0 / 60 + 0.001);
  auto runs = g.matching("run CI_HintOpen01");
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_NEAR(timeOf(runs[0]) - t, 0.01, 1e-9);
  EXPECT_EQ(g.matching("show HintCI_Items[7]").size(), 1u);
  EXPECT_FALSE(ad->rewardeFlag);
  EXPECT_FALSE(ad->reward);
  // Consumed once: later frames open nothing more.
  g.wait(1);
  EXPECT_EQ(g.matching("run CI_HintOpen01").size(), 1u);

  // Closing the advert loads the next one while the player plays on.
  size_t m = g.mark();
  g.host().deliverAdEvent(AdKind::Rewarded, AdEvent::Closed);
  auto after = g.linesSince(m);
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[0].substr(after[0].find(' ') + 1), "ad create rewarded " + ad->adUnitId);
  EXPECT_EQ(after[1].substr(after[1].find(' ') + 1), "ad load rewarded");
}

TEST(RewardedAdvert, ClosedWithoutTheRewardOpensNoBoardButReloads) {
  TestGame g(hintOptions(true));
  g.start();
  g.gm().Hint_Ans03 = true;
  g.wait(0.5);
  g.tap("PushButton_ADCheck_Watch");
  g.tap("ShowAdMobReward");
  g.wait(0.5);
  g.host().deliverAdEvent(AdKind::Rewarded, AdEvent::Closed);
  g.wait(3);
  EXPECT_TRUE(g.matching("run CI_HintOpen01").empty());
  EXPECT_EQ(g.matching("ad load rewarded").size(), 2u);
  EXPECT_TRUE(g.host().adIsLoaded(AdKind::Rewarded));
}

TEST(RewardedAdvert, AFailedLoadOnlyClosesThePanelAfterOneSecond) {
  test::GameOptions o = hintOptions(true);
  o.host.adsFill = false;
  TestGame g(o);
  g.start();
  g.gm().Hint_Item01 = true;
  g.wait(0.5);
  EXPECT_FALSE(g.host().adIsLoaded(AdKind::Rewarded));
  g.tap("PushButton_ADCheck_Hints");
  g.tap("PushButton_ADCheck_Watch");
  g.tap("ShowAdMobReward");
  g.wait(0.999);
  EXPECT_TRUE(g.matching("hide ADCheck[0]").empty());
  g.wait(5);
  EXPECT_TRUE(g.has("1.500 hide ADCheck[0]"));
  EXPECT_TRUE(g.matching("ad show").empty());
  EXPECT_TRUE(g.matching("run CI_HintOpen01").empty());
  EXPECT_TRUE(g.matching("show HintCI_").empty());
  // No new request after a failure: only the one from start-up.
  EXPECT_EQ(g.matching("ad load rewarded").size(), 1u);
}

// The service may call the earned-reward callback from its own thread; the
// board still opens from the frame loop.
TEST(RewardedAdvert, RewardFromAnotherThreadReachesTheBoard) {
  TestGame g(hintOptions(true));
  g.start();
  g.gm().Hint_Use02 = true;
  g.wait(0.5);
  auto* ad = g.host().find<AdMobReward>();
  std::thread service([ad] { ad->HandleUserEarnedReward(); });
  service.join();
  g.wait(0.2);
  EXPECT_EQ(g.matching("show HintCI_Use[2]").size(), 1u);
}

// A game scene without "AdMobManager" leaves admscript empty: frames, the
// board and the hint button must all work without it.
TEST(HintBoard, WorksWithoutTheAdvertController) {
  TestGame g(hintOptions(true, /*withAdController=*/false));
  g.start();
  EXPECT_EQ(g.gm().admscript, nullptr);
  g.gm().Hint_Item09 = true;
  g.call("CI_HintOpen01");
  g.wait(1);
  EXPECT_EQ(g.matching("show HintCI_Items[9]").size(), 1u);
  EXPECT_TRUE(g.matching("fault").empty());
}

}  // namespace
}  // namespace kk
