// A scene switch requested by one controller ends every controller of the
// old scene at once. Whatever the host was walking through at that moment
// (the controllers' frame updates, an advertising callback, the bindings of
// a tapped control) must stop there instead of reaching a controller that
// no longer exists or one of the new scene.
#include <gtest/gtest.h>

#include <sstream>

#include "core/controller.h"
#include "platform/host.h"
#include "harness.h"
#include "null_content.h"

namespace kk {
namespace {

struct Seen {
  int afterSwitch = 0;  // calls that reached the second controller after the switch
  bool switched = false;
};

// Switches to "Next" from its frame update, its advert callback or its tap.
class Switcher : public Controller {
 public:
  Switcher(ScenePort& port, Seen& seen) : Controller("Switcher", port), seen_(seen) {
    registerMethod("PushButton_Go", [this] { go(); });
  }
  void update() override {
    if (armed) go();
  }
  void onAdEvent(AdKind, AdEvent, std::string_view) override { go(); }
  bool armed = false;

 private:
  void go() {
    seen_.switched = true;
    port().switchScene("Next");
  }
  Seen& seen_;
};

// Counts what reaches it once the switch has been asked for.
class Witness : public Controller {
 public:
  Witness(ScenePort& port, Seen& seen) : Controller("Witness", port), seen_(seen) {
    registerMethod("PushButton_Second", [this] { note(); });
  }
  void update() override { note(); }
  void onAdEvent(AdKind, AdEvent, std::string_view) override { note(); }

 private:
  void note() {
    if (seen_.switched) ++seen_.afterSwitch;
  }
  Seen& seen_;
};

// A stand-in content backend whose only control carries two bindings.
class TwoBindings : public test::NullContent {
 public:
  std::optional<std::vector<std::string>> visibleBinding(std::string_view handler) override {
    if (handler != "PushButton_Go") return std::nullopt;
    return std::vector<std::string>{"PushButton_Go", "PushButton_Second"};
  }
};

struct Bench {
  Seen seen;
  SceneCatalog catalog;
  test::TempDir dir;
  std::ostringstream trace;
  TwoBindings content;
  std::unique_ptr<Host> host;
  Switcher* switcher = nullptr;

  explicit Bench(bool withContent) {
    catalog.add("First", [this](ScenePort& port, const SceneSettings&) {
      std::vector<ControllerSlot> out;
      auto s = std::make_unique<Switcher>(port, seen);
      switcher = s.get();
      out.push_back({"Switcher", std::move(s)});
      out.push_back({"Witness", std::make_unique<Witness>(port, seen)});
      return out;
    });
    // The next scene has a witness of its own: a binding of the old control
    // must not reach it either.
    catalog.add("Next", [this](ScenePort& port, const SceneSettings&) {
      std::vector<ControllerSlot> out;
      out.push_back({"Witness", std::make_unique<Witness>(port, seen)});
      return out;
    });
    HostOptions o;
    o.saveDir = dir.path();
    host = std::make_unique<Host>(o, catalog, trace, withContent ? &content : nullptr);
    EXPECT_TRUE(host->loadScene("First"));
  }
};

TEST(SceneSwitch, AFrameUpdateThatSwitchesEndsTheFrame) {
  Bench b(false);
  b.switcher->armed = true;
  b.host->advance(20);
  EXPECT_EQ(b.host->sceneName(), "Next");
  EXPECT_EQ(b.seen.afterSwitch, 0);
}

TEST(SceneSwitch, AnAdvertCallbackThatSwitchesReachesNoOtherController) {
  Bench b(false);
  b.host->deliverAdEvent(AdKind::Interstitial, AdEvent::Closed);
  EXPECT_EQ(b.host->sceneName(), "Next");
  EXPECT_EQ(b.seen.afterSwitch, 0);
}

TEST(SceneSwitch, AControlWhoseFirstBindingSwitchesRunsNoFurtherBinding) {
  Bench b(true);
  b.host->tap("PushButton_Go");
  EXPECT_EQ(b.host->sceneName(), "Next");
  EXPECT_EQ(b.seen.afterSwitch, 0);
  EXPECT_EQ(b.trace.str().find("tap PushButton_Second"), std::string::npos);
}

}  // namespace
}  // namespace kk
