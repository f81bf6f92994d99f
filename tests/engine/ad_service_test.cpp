// The desktop advertising service answers from its own worker thread, as the
// mobile one does, on the host's clock. Its callbacks must still reach the
// game's controllers only in the frame loop, on the game thread, and the
// worker must end promptly when the service goes, even with answers still due.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "engine/ad_service.h"
#include "harness.h"

namespace kk::engine {
namespace {

// Records every advertising callback and the thread it arrived on.
class AdRecorder final : public Controller {
 public:
  explicit AdRecorder(ScenePort& port) : Controller("AdRecorder", port) {}
  struct Seen {
    AdKind kind;
    AdEvent event;
    std::thread::id thread;
  };
  std::vector<Seen> seen;
  void onAdEvent(AdKind kind, AdEvent event, std::string_view) override {
    seen.push_back({kind, event, std::this_thread::get_id()});
  }
};

test::GameOptions recorderOptions() {
  test::GameOptions o;
  o.extraControllers.push_back(
      {"AdRecorder", [](ScenePort& port, const SceneSettings&) { return std::make_unique<AdRecorder>(port); }});
  return o;
}

struct Bench {
  test::TestGame g{recorderOptions()};
  AdRecorder* rec = nullptr;
  Bench() {
    g.start();
    rec = g.host().find<AdRecorder>();
    rec->seen.clear();
  }
  // Plays `seconds` of game time, handing the service the clock as the
  // engine does every frame, and waits for its worker to hand over what is
  // due; returns the callbacks the frames delivered meanwhile.
  size_t play(AdService& ads, double seconds) {
    const size_t before = rec->seen.size();
    g.wait(seconds);
    ads.advanceTo(g.host().nowMs());
    ads.settle();
    return rec->seen.size() - before;
  }
};

TEST(AdService, LoadAnswersFromTheWorkerArriveOnTheGameThreadAfterTheirDelay) {
  struct Case {
    bool fill;
    AdEvent answer;
  };
  for (Case c : {Case{true, AdEvent::Loaded}, Case{false, AdEvent::Failed}}) {
    SCOPED_TRACE(c.fill ? "fill" : "no fill");
    Bench b;
    AdService ads(b.g.host(), c.fill);
    ads.request(AdKind::Rewarded, AdRequest::Load);
    ads.request(AdKind::Interstitial, AdRequest::Load);
    // Not due yet a quarter second on.
    EXPECT_EQ(b.play(ads, 0.25), 0u);
    // Due by now: the worker has posted them, but nothing reaches the game
    // outside a frame.
    EXPECT_EQ(b.play(ads, 0.1), 0u);
    EXPECT_TRUE(b.rec->seen.empty());
    EXPECT_EQ(b.play(ads, 0.02), 2u);
    for (const auto& s : b.rec->seen) {
      EXPECT_EQ(s.event, c.answer);
      EXPECT_EQ(s.thread, std::this_thread::get_id());
    }
    EXPECT_EQ(b.rec->seen[0].kind, AdKind::Rewarded);
    EXPECT_EQ(b.rec->seen[1].kind, AdKind::Interstitial);
    EXPECT_EQ(b.g.host().adIsLoaded(AdKind::Rewarded), c.fill);
  }
}

// A watched rewarded advert: the reward comes from the worker after the
// countdown, the close control works only then and hands the game a close.
TEST(AdService, AWatchedRewardedAdvertRewardsAfterItsCountdownThenCloses) {
  Bench b;
  AdService ads(b.g.host(), true);
  ads.request(AdKind::Rewarded, AdRequest::Show);
  const double countdown = AdService::countdownSeconds(AdKind::Rewarded);
  EXPECT_EQ(b.play(ads, countdown - 0.1), 0u);
  // A tap on the close control before the countdown ends is swallowed.
  EXPECT_TRUE(ads.tap(810, 215, 1000, 1000));
  EXPECT_TRUE(ads.takesTaps());
  b.play(ads, 0.1);
  EXPECT_EQ(b.play(ads, 0.02), 1u);
  EXPECT_EQ(b.rec->seen[0].event, AdEvent::Reward);
  EXPECT_TRUE(ads.takesTaps()) << "the advert stays until it is closed";
  // A tap beside the close control is taken but closes nothing.
  EXPECT_TRUE(ads.tap(100, 500, 1000, 1000));
  EXPECT_TRUE(ads.takesTaps());
  // Nor does one in the top strip a notch may cover, above the control.
  EXPECT_TRUE(ads.tap(880, 60, 1000, 1000));
  EXPECT_TRUE(ads.takesTaps());
  EXPECT_TRUE(ads.tap(810, 215, 1000, 1000));
  EXPECT_FALSE(ads.takesTaps());
  EXPECT_FALSE(ads.tap(810, 215, 1000, 1000)) << "with no advert up, taps go to the game";
  ads.advanceTo(b.g.host().nowMs());
  ads.settle();
  EXPECT_EQ(b.play(ads, 0.02), 1u);
  EXPECT_EQ(b.rec->seen[1].kind, AdKind::Rewarded);
  EXPECT_EQ(b.rec->seen[1].event, AdEvent::Closed);
  for (const auto& s : b.rec->seen) EXPECT_EQ(s.thread, std::this_thread::get_id());
}

TEST(AdService, EndsPromptlyWithAnAnswerStillDueAndPostsNothingAfter) {
  Bench b;
  const auto before = std::chrono::steady_clock::now();
  {
    AdService ads(b.g.host(), true);
    // A rewarded advert reports its reward only after its countdown.
    ads.request(AdKind::Rewarded, AdRequest::Show);
    EXPECT_TRUE(ads.takesTaps());
    b.play(ads, 1);
  }
  // The worker was waiting with the reward still due; ending the service
  // must not wait for it.
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2));
  b.g.wait(10);
  EXPECT_TRUE(b.rec->seen.empty());
}

}  // namespace
}  // namespace kk::engine
