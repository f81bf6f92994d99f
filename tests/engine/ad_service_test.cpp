// The desktop advertising service answers from its own worker thread, as the
// mobile one does. Its callbacks must still reach the game's controllers
// only in the frame loop, on the game thread, and the worker must end
// promptly when the service goes, even with answers still due.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "engine/ad_service.h"
#include "harness.h"

namespace kk::engine {
namespace {

using namespace std::chrono_literals;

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

// Runs game frames until the recorder holds `count` callbacks or a few
// seconds of real time have passed.
void framesUntil(test::TestGame& g, const AdRecorder& r, size_t count) {
  const auto giveUp = std::chrono::steady_clock::now() + 10s;
  while (r.seen.size() < count && std::chrono::steady_clock::now() < giveUp) {
    g.wait(0.05);
    std::this_thread::sleep_for(10ms);
  }
}

TEST(AdService, LoadAnswersFromTheWorkerArriveOnTheGameThread) {
  struct Case {
    bool fill;
    AdEvent answer;
  };
  for (Case c : {Case{true, AdEvent::Loaded}, Case{false, AdEvent::Failed}}) {
    SCOPED_TRACE(c.fill ? "fill" : "no fill");
    test::TestGame g(recorderOptions());
    g.start();
    auto* rec = g.host().find<AdRecorder>();
    ASSERT_NE(rec, nullptr);
    rec->seen.clear();
    AdService ads(g.host(), c.fill);
    ads.request(AdKind::Rewarded, "load");
    ads.request(AdKind::Interstitial, "load");
    // The worker may already have answered, but nothing reaches the game
    // outside a frame.
    std::this_thread::sleep_for(400ms);
    EXPECT_TRUE(rec->seen.empty());
    framesUntil(g, *rec, 2);
    ASSERT_EQ(rec->seen.size(), 2u);
    for (const auto& s : rec->seen) {
      EXPECT_EQ(s.event, c.answer);
      EXPECT_EQ(s.thread, std::this_thread::get_id());
    }
    EXPECT_EQ(g.host().adIsLoaded(AdKind::Rewarded), c.fill);
  }
}

// A watched rewarded advert: the reward comes from the worker after the
// countdown, then the close control hands the game a close, in that order.
TEST(AdService, AWatchedRewardedAdvertRewardsThenCloses) {
  test::TestGame g(recorderOptions());
  g.start();
  auto* rec = g.host().find<AdRecorder>();
  rec->seen.clear();
  AdService ads(g.host(), true);
  ads.request(AdKind::Rewarded, "show");
  framesUntil(g, *rec, 1);
  ASSERT_EQ(rec->seen.size(), 1u);
  EXPECT_EQ(rec->seen[0].event, AdEvent::Reward);
  EXPECT_TRUE(ads.takesTaps()) << "the advert stays until it is closed";
  EXPECT_TRUE(ads.tap(880, 100, 1000, 1000));
  EXPECT_FALSE(ads.takesTaps());
  framesUntil(g, *rec, 2);
  ASSERT_EQ(rec->seen.size(), 2u);
  EXPECT_EQ(rec->seen[1].kind, AdKind::Rewarded);
  EXPECT_EQ(rec->seen[1].event, AdEvent::Closed);
  for (const auto& s : rec->seen) EXPECT_EQ(s.thread, std::this_thread::get_id());
}

TEST(AdService, EndsPromptlyWithAnAnswerStillDueAndPostsNothingAfter) {
  test::TestGame g(recorderOptions());
  g.start();
  auto* rec = g.host().find<AdRecorder>();
  rec->seen.clear();
  const auto before = std::chrono::steady_clock::now();
  {
    AdService ads(g.host(), true);
    // A rewarded advert reports its reward only after its countdown.
    ads.request(AdKind::Rewarded, "show");
    EXPECT_TRUE(ads.takesTaps());
    // A tap before the countdown ends is swallowed and closes nothing.
    EXPECT_TRUE(ads.tap(880, 100, 1000, 1000));
    EXPECT_TRUE(ads.takesTaps());
    // Let the worker settle into its wait for the reward's due time.
    std::this_thread::sleep_for(200ms);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - before,
            std::chrono::duration<double>(AdService::countdownSeconds(AdKind::Rewarded)));
  std::this_thread::sleep_for(100ms);
  g.wait(0.5);
  EXPECT_TRUE(rec->seen.empty());
}

}  // namespace
}  // namespace kk::engine
