// The host's timing and fault rules, seen through the trace.
#include "platform/host.h"

#include <gtest/gtest.h>

#include "core/content_fault.h"
#include "harness.h"

namespace kk {
namespace {

// A module that exposes a few methods to drive the host.
void probeModule(GameManager& gm) {
  gm.registerMethod("Probe_A", [&gm] { gm.show(ref::map1_1, 1); });
  gm.registerMethod("Probe_Twice", [&gm] {
    // Two entries with the same method and delay, so a queue that merged or replaced duplicates
    // would show one run instead of two.
    gm.schedule("Probe_A", 0.3);
    gm.schedule("Probe_A", 0.3);
  });
  gm.registerMethod("Probe_FaultMidway", [&gm] {
    // Scheduled before the throw, so the call is already queued when the fault ends the handler.
    gm.schedule("Probe_A", 1);
    gm.show(ref::map1_1, 2);
    throw ContentFault("map1_1[99] does not exist");
  });
  gm.registerMethod("Probe_Missing", [&gm] { gm.schedule("NoSuchMethod", 0.5); });
  gm.registerMethod("Probe_Order", [&gm] {
    // Equal delays leave scheduling order as the only thing that can put Probe_B ahead of Probe_C.
    gm.schedule("Probe_B", 0.2);
    gm.schedule("Probe_C", 0.2);
  });
  gm.registerMethod("Probe_B", [&gm] { gm.show(ref::map1_2, 1); });
  gm.registerMethod("Probe_C", [&gm] { gm.show(ref::map1_3, 1); });
  gm.registerMethod("Probe_Switch", [&gm] {
    // Queued ahead of the switch, so it is still pending when the old scene ends.
    gm.schedule("Probe_A", 0.1);
    gm.port().switchScene("OtherScene");
  });
}

test::GameOptions probeOptions() {
  test::GameOptions o;
  o.modules = {probeModule};
  o.moreScenes = [](SceneCatalog& c) {
    // The scene has no controllers, so nothing in it can schedule calls of its own and blur the
    // pending count.
    c.add("OtherScene", [](ScenePort&, const SceneSettings&) { return std::vector<ControllerSlot>{}; });
  };
  return o;
}

TEST(DelayedCalls, AMethodScheduledTwiceRunsTwice) {
  test::TestGame g(probeOptions());
  g.start();
  g.call("Probe_Twice");
  g.wait(0.3);
  EXPECT_EQ(g.matching("run Probe_A").size(), 2u);
  EXPECT_EQ(g.matching("show map1_1[1]").size(), 2u);
  EXPECT_TRUE(g.has("0.300 run Probe_A"));
}

TEST(DelayedCalls, CallsDueTogetherRunInSchedulingOrder) {
  test::TestGame g(probeOptions());
  g.start();
  g.call("Probe_Order");
  g.wait(1);
  auto runs = g.matching("run Probe_");
  // The direct call is traced as a run too: runs[0] is Probe_Order itself, and the two delayed
  // calls follow it, 1 + 2 = 3.
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[1], "0.200 run Probe_B");
  EXPECT_EQ(runs[2], "0.200 run Probe_C");
}

TEST(DelayedCalls, ScheduleLineShowsTheShortestDelay) {
  test::TestGame g(probeOptions());
  g.start();
  g.call("Probe_FaultMidway");
  g.call("Probe_Twice");
  // No time passes before these checks, so the stamp is the moment of scheduling, and the delay
  // follows the method name.
  EXPECT_TRUE(g.has("0.000 schedule Probe_A 1"));
  EXPECT_TRUE(g.has("0.000 schedule Probe_A 0.3"));
}

TEST(DelayedCalls, ACallScheduledBeforeASceneSwitchNeverRuns) {
  test::TestGame g(probeOptions());
  g.start();
  g.call("Probe_Switch");
  g.wait(1);
  EXPECT_TRUE(g.has("0.000 switch OtherScene"));
  EXPECT_TRUE(g.has("0.000 scene OtherScene"));
  EXPECT_TRUE(g.matching("run Probe_A").empty());
  // An empty queue shows the call was dropped, not merely held back past the one second waited.
  EXPECT_EQ(g.host().pendingCalls(), 0u);
}

TEST(ContentFaults, AFaultStopsTheHandlerButEarlierSchedulesStillRun) {
  test::TestGame g(probeOptions());
  g.start();
  g.call("Probe_FaultMidway");
  EXPECT_TRUE(g.has("0.000 fault map1_1[99] does not exist"));
  g.wait(1);
  EXPECT_TRUE(g.has("1.000 run Probe_A"));
}

TEST(ContentFaults, AMissingMethodFaultsWhenItComesDue) {
  test::TestGame g(probeOptions());
  g.start();
  g.call("Probe_Missing");
  // 0.4 s stops short of the 0.5 s delay, which shows that scheduling an unknown name does not
  // fault by itself.
  g.wait(0.4);
  EXPECT_TRUE(g.matching("fault").empty());
  g.wait(0.2);
  // The clock has reached 0.6 s by now, yet the line carries the due time 0.500.
  EXPECT_TRUE(g.has("0.500 run NoSuchMethod"));
  EXPECT_EQ(g.matching("fault").size(), 1u);
  // An unknown method called directly and an unknown control tapped each add one fault to the
  // delayed one, giving 3.
  g.call("NoSuchMethodEither");
  g.tap("PushButton_NoSuchControl");
  EXPECT_EQ(g.matching("fault").size(), 3u);
}

TEST(TimerQueue, DelaysBecomeWholeMilliseconds) {
  EXPECT_EQ(TimerQueue::delayToMs(0.3), 300);
  EXPECT_EQ(TimerQueue::delayToMs(0.01), 10);
  EXPECT_EQ(TimerQueue::delayToMs(7.5), 7500);
  // A negative delay is clamped to zero, not passed on as a time in the past.
  EXPECT_EQ(TimerQueue::delayToMs(-1), 0);
  // formatTime takes milliseconds and keeps three decimals, while formatDelay takes seconds and
  // drops trailing zeros.
  EXPECT_EQ(Host::formatTime(27300), "27.300");
  EXPECT_EQ(Host::formatDelay(0.3), "0.3");
  EXPECT_EQ(Host::formatDelay(1), "1");
  EXPECT_EQ(Host::formatDelay(2.2), "2.2");
}

}  // namespace
}  // namespace kk
