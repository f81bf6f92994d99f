// The three ending scenes share one controller shape: the opening fade, the
// ending music, a control back to the title (two in the perfect ending) and
// a control that opens the app's review page.
#include <string>

#include "escape/escape.h"

#include "core/room_slots.h"

namespace kk {

namespace {

struct Ending {
  std::string_view className;
  Group objects;  // [0] opening fade, [1] and [2] shown on leaving, [3] music
  Bank sounds;    // [0] the control sound
  std::string_view musicOn;
  std::string_view musicOff;
  bool restartControl;  // the perfect ending's second return control
};

constexpr Ending kEndings[3] = {
    {"End1Manager", Group{"Ending1obj"}, Bank{"SE_End1"}, "End01_BGMON", "End01_BGMOFF", false},
    {"End2Manager", Group{"Ending2obj"}, Bank{"SE_End2"}, "End02_BGMON", "End02_BGMOFF", false},
    {"End3Manager", Group{"Ending3obj"}, Bank{"SE_End3"}, "End03_BGMON", "End03_BGMOFF", true},
};

// The scene setting with the app's page in the store.
constexpr std::string_view kReviewSetting = "reviewUrl";

class EndManager final : public Controller {
 public:
  EndManager(const Ending& e, ScenePort& port, const SceneSettings& settings)
      : Controller(std::string(e.className), port), e_(e), reviewUrl_(settings.getString(kReviewSetting, "")) {
    registerMethod(std::string(e.musicOn), [this] { show(e_.objects, slot::ending::Music); });
    registerMethod(std::string(e.musicOff), [this] { hide(e_.objects, slot::ending::Music); });
    registerMethod("StartFade_Off", [this] { hide(e_.objects, slot::ending::Cover); });
    registerMethod("LoadTitleScene", [this] { this->port().switchScene("TitleScene"); });
    registerMethod("PushButton_Continue", [this] { leave(); });
    if (e.restartControl) registerMethod("PushButton_Restart", [this] { leave(); });
    registerMethod("PushButton_Review", [this] {
      sound(e_.sounds, se::Only);
      this->port().openLink(reviewUrl_);
    });
  }

  // The sound source of the controller's own object is the port's; there is
  // nothing to look up here.
  void start() override {
    schedule(e_.musicOn, 1);
    schedule("StartFade_Off", 10);
  }

 private:
  // Nothing guards a second tap: each schedules its own music stop and switch.
  void leave() {
    sound(e_.sounds, se::Only);
    show(e_.objects, slot::ending::LeaveFlash);
    schedule(e_.musicOff, 2);
    show(e_.objects, slot::ending::LeaveCover);
    schedule("LoadTitleScene", 3.5);
  }

  const Ending& e_;
  std::string reviewUrl_;
};

}  // namespace

std::unique_ptr<Controller> makeEndManager(int n, ScenePort& port, const SceneSettings& settings) {
  if (n < 1 || n > 3) return nullptr;
  return std::make_unique<EndManager>(kEndings[n - 1], port, settings);
}

}  // namespace kk
