// The advert controllers against the simulated advertising service.
#include <gtest/gtest.h>

#include "ads/ads.h"
#include "harness.h"

namespace kk {
namespace {

// Builds the settings as text, the form in which the controllers receive their switches. The three
// unit ids differ so that a trace line shows which advert a request was made for.
SceneSettings adSettings(bool banner1, bool banner2, bool interstitial) {
  SceneSettings s;
  s.set("AdMobBanner1ON", banner1 ? "true" : "false");
  s.set("AdMobBanner2ON", banner2 ? "true" : "false");
  s.set("AdMobInterstitialON", interstitial ? "true" : "false");
  s.set("banner1AdUnitId", "unit-top");
  s.set("banner2AdUnitId", "unit-bottom");
  s.set("interstitialAdUnitId", "unit-full");
  return s;
}

// Tests fill this by position, so the field order matters: {false, false, true, false} means no
// banners, the interstitial switched on and a service that has no advert to give.
struct AdScene {
  bool banner1 = true, banner2 = true, interstitial = true;
  bool fill = true;
};

test::GameOptions adScene(AdScene a) {
  test::GameOptions o;
  // Each factory below captures its own copy of these settings, because it runs after this
  // function has returned. The settings argument handed to the factory is ignored in favour of
  // that copy.
  const SceneSettings s = adSettings(a.banner1, a.banner2, a.interstitial);
  o.extraControllers.push_back({"AdmobStartUp", [s](ScenePort& p, const SceneSettings&) { return makeAdmobStartUp(p, s); }});
  o.extraControllers.push_back({"AdMobBanner1", [s](ScenePort& p, const SceneSettings&) { return makeAdMobBanner(1, p, s); }});
  o.extraControllers.push_back({"AdMobBanner2", [s](ScenePort& p, const SceneSettings&) { return makeAdMobBanner(2, p, s); }});
  o.extraControllers.push_back(
      {"AdMobInterstitial", [s](ScenePort& p, const SceneSettings&) { return makeAdMobInterstitial(p, s); }});
  o.extraControllers.push_back({"IDFA", [s](ScenePort& p, const SceneSettings&) { return makeIDFA(p, s); }});
  // With fill off the simulated service answers requests with the error "No fill", which is how
  // the load failures are provoked.
  o.host.adsFill = a.fill;
  return o;
}

TEST(Adverts, StartUpInitialisesTheServiceAndRequestsWhatTheSceneSwitchesOn) {
  struct Case {
    bool banner1, banner2;
    std::vector<std::string> bannerLines;
  };
  // The expected lines are in trace order: a banner's view is created before its load is
  // requested, and banner1 comes before banner2. A banner switched off leaves no line at all.
  const Case cases[] = {
      {true, true,
       {"0.000 ad banner banner1 unit-top top", "0.000 ad load banner1", "0.000 ad banner banner2 unit-bottom bottom",
        "0.000 ad load banner2"}},
      {false, true, {"0.000 ad banner banner2 unit-bottom bottom", "0.000 ad load banner2"}},
      {true, false, {"0.000 ad banner banner1 unit-top top", "0.000 ad load banner1"}},
      {false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.banner1) + std::to_string(c.banner2));
    test::TestGame g(adScene({c.banner1, c.banner2, true, true}));
    g.start();
    std::vector<std::string> banners;
    // The interstitial and the service's own start also write "ad " lines, so only those
    // mentioning a banner are kept for the comparison; the others are checked one by one below.
    for (const std::string& l : g.matching("ad ")) {
      if (l.find("banner") != std::string::npos) banners.push_back(l);
    }
    EXPECT_EQ(banners, c.bannerLines);
    EXPECT_TRUE(g.has("0.000 ad initialize"));
    EXPECT_TRUE(g.has("0.000 ad create interstitial unit-full"));
    EXPECT_TRUE(g.has("0.000 ad pause-while-fullscreen"));
    EXPECT_TRUE(g.has("0.000 schedule DelayIDFA 1"));
    // DelayIDFA was scheduled at 0.000 with a delay of 1 second, so 1.1 seconds carries the clock
    // past its run at 1.000. The fault check comes afterwards so that it covers the delayed call
    // too.
    g.wait(1.1);
    EXPECT_TRUE(g.has("1.000 run DelayIDFA"));
    EXPECT_TRUE(g.matching("fault").empty());
  }
}

TEST(Adverts, ABannerSwitchedOffInTheSceneWaitsForItsStartCall) {
  test::TestGame g(adScene({false, false, true, true}));
  g.start();
  g.call("Banner1Start");
  g.call("Banner2Start");
  // Both switches are off, so these two lines can only come from the explicit start calls, which
  // do not consult the switch.
  EXPECT_EQ(g.matching("ad banner"), (std::vector<std::string>{"0.000 ad banner banner1 unit-top top",
                                                               "0.000 ad banner banner2 unit-bottom bottom"}));
}

// Requesting again must not leave the old view on screen.
TEST(Adverts, RequestingABannerAgainDestroysTheOldViewFirst) {
  test::TestGame g(adScene({true, false, true, true}));
  g.start();
  // The mark leaves out the lines of the start itself, where banner1 was already requested once.
  const size_t m = g.mark();
  g.call("Banner1Start");
  EXPECT_EQ(g.linesSince(m), (std::vector<std::string>{"0.000 run Banner1Start", "0.000 ad destroy banner1",
                                                       "0.000 ad banner banner1 unit-top top", "0.000 ad load banner1"}));
  g.call("Banner1Destroy");
  g.call("Banner1Destroy");  // nothing left to destroy
  // The count runs over the whole trace: one destroy from the repeated Banner1Start and one from
  // the first Banner1Destroy. The second Banner1Destroy finds no view and adds nothing.
  EXPECT_EQ(g.matching("ad destroy banner1").size(), 2u);
}

TEST(Adverts, BannerSwitchesOnlyDecideTheNextStartUp) {
  test::TestGame g(adScene({true, true, true, true}));
  g.start();
  const size_t m = g.mark();
  g.tap("PushButton_Banner1ON");
  g.tap("PushButton_Banner2OFF");
  // The space before "ad" keeps longer words that end in those letters from matching.
  for (const std::string& l : g.linesSince(m)) EXPECT_EQ(l.find(" ad "), std::string::npos) << l;
  const std::string dump = g.host().dumpJson();
  // Both switches began as true. The tap on PushButton_Banner1ON leaves banner1's switch false,
  // and the one on PushButton_Banner2OFF leaves banner2's true. Both views are still held, so a
  // tap changes the stored switch and not the banner on screen.
  EXPECT_NE(dump.find("\"AdMobBanner1\":{\"AdMobBanner1ON\":false,\"bannerView\":true}"), std::string::npos) << dump;
  EXPECT_NE(dump.find("\"AdMobBanner2\":{\"AdMobBanner2ON\":true,\"bannerView\":true}"), std::string::npos) << dump;
}

TEST(Adverts, LoadFailuresAreLoggedAndNotRetried) {
  test::TestGame g(adScene({true, true, true, false}));
  g.start();
  // The answers arrive one frame after the requests, at 0.016; the rest of the second gives a
  // retry time to show up in the trace.
  g.wait(1);
  EXPECT_TRUE(g.has("0.016 log バナー読み込み失敗No fill"));
  EXPECT_EQ(g.matching("log バナー読み込み失敗").size(), 2u);  // one per banner
  EXPECT_TRUE(g.has("0.016 log インタースティシャル読み込み失敗No fill"));
  // Two banners and one interstitial make three loads at the start, and a retry would raise the
  // count.
  EXPECT_EQ(g.matching("ad load").size(), 3u);

  // An absent error adds nothing to the line.
  g.host().deliverAdEvent(AdKind::Interstitial, AdEvent::Failed, "");
  // The time 1.000 tells this hand-delivered failure from the one the service reported at 0.016.
  EXPECT_TRUE(g.has("1.000 log インタースティシャル読み込み失敗"));

  // A failed interstitial is never shown.
  g.call("ShowAdMobInterstitial");
  EXPECT_TRUE(g.matching("ad show").empty());
}

TEST(Adverts, TheInterstitialShowsOnlyWhenSwitchedOnAndLoaded) {
  struct Case {
    bool on, fill, shown;
  };
  // All four combinations are listed, and only a switched-on interstitial with a filled request is
  // shown.
  const Case cases[] = {{true, true, true}, {false, true, false}, {true, false, false}, {false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.on) + std::to_string(c.fill));
    test::TestGame g(adScene({false, false, c.on, c.fill}));
    g.start();
    // This early call must neither show anything nor be remembered for later: in the first case
    // either would make the count below 2 instead of 1.
    g.call("ShowAdMobInterstitial");  // not loaded yet: the service answers on the next frame
    g.wait(0.1);
    g.call("ShowAdMobInterstitial");
    EXPECT_EQ(g.matching("ad show interstitial").size(), c.shown ? 1u : 0u);
  }
}

TEST(Adverts, TheEndingShowCallWaitsTwoSeconds) {
  test::TestGame g(adScene({false, false, true, true}));
  g.start();
  // Lets the advert finish loading and puts the clock at 0.100, from which the two seconds are
  // counted.
  g.wait(0.1);
  g.call("ShowAdMobInterstitial_END");
  EXPECT_TRUE(g.has("0.100 schedule ShowAdMobInterstitial 2"));
  // This brings the clock to 2.000, just short of the show due at 0.100 + 2 = 2.100; the next 0.1
  // seconds reach it.
  g.wait(1.9);
  EXPECT_TRUE(g.matching("ad show").empty());
  g.wait(0.1);
  EXPECT_EQ(g.matching("ad show"), std::vector<std::string>{"2.100 ad show interstitial"});
}

TEST(Adverts, AClosedInterstitialIsReplacedByAFreshRequest) {
  test::TestGame g(adScene({false, false, true, true}));
  g.start();
  g.wait(0.1);
  const size_t m = g.mark();
  // The close event is delivered directly, without showing the advert first, so the single show
  // counted below belongs to the replacement.
  g.host().deliverAdEvent(AdKind::Interstitial, AdEvent::Closed);
  EXPECT_EQ(g.linesSince(m), (std::vector<std::string>{"0.100 ad destroy interstitial",
                                                       "0.100 ad create interstitial unit-full",
                                                       "0.100 ad load interstitial"}));
  // The replacement has to load like the first one, so its answer is awaited before the show call.
  g.wait(0.1);
  g.call("ShowAdMobInterstitial");
  EXPECT_EQ(g.matching("ad show interstitial").size(), 1u);
  EXPECT_NE(g.host().dumpJson().find("\"AdMobInterstitial\":{\"AdMobInterstitialON\":true,\"interstitial\":true}"),
            std::string::npos);
}

}  // namespace
}  // namespace kk
