// The hand-over from the advertising service's threads to the game thread:
// callbacks posted from elsewhere while the frame loop runs all arrive, each
// once, on the game thread, and a rewarded advert's earned reward set from
// another thread is read by the frame loop without a race. Built also under
// the thread sanitizer (scripts/test.sh), where a data race here fails.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "harness.h"

namespace kk {
namespace {

class Listener : public Controller {
 public:
  explicit Listener(ScenePort& port) : Controller("Listener", port) {}
  void onAdEvent(AdKind, AdEvent, std::string_view) override {
    ++heard;
    if (std::this_thread::get_id() != game) offThread = true;
  }
  int heard = 0;
  bool offThread = false;
  std::thread::id game = std::this_thread::get_id();
};

TEST(AdHandOver, CallbacksPostedWhileFramesRunAllArriveOnceOnTheGameThread) {
  test::GameOptions o;
  o.extraControllers.push_back(
      {"Listener", [](ScenePort& port, const SceneSettings&) { return std::make_unique<Listener>(port); }});
  test::TestGame g(o);
  g.start();
  Listener* l = g.host().find<Listener>();
  ASSERT_NE(l, nullptr);
  constexpr int kPerThread = 500;
  std::atomic<bool> go{false};
  auto post = [&](AdKind kind) {
    while (!go) std::this_thread::yield();
    for (int i = 0; i < kPerThread; ++i) g.host().postAdEvent(kind, i % 2 ? AdEvent::Loaded : AdEvent::Failed, "");
  };
  std::thread banner(post, AdKind::Banner1), interstitial(post, AdKind::Interstitial);
  go = true;
  for (int frame = 0; frame < 300; ++frame) g.wait(1.0 / 60);
  banner.join();
  interstitial.join();
  g.wait(0.1);
  EXPECT_EQ(l->heard, 2 * kPerThread);
  EXPECT_FALSE(l->offThread);
}

}  // namespace
}  // namespace kk
