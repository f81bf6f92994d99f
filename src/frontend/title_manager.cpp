// The title scene: logo splash, then the title with its cliffs and music,
// and the start control that parts the cliffs and loads the game.
#include <array>

#include "core/room_slots.h"
#include "frontend/frontend.h"

namespace kk {

namespace {

namespace title = slot::title;

constexpr Group Loading_ZervaLogo{"Loading_ZervaLogo"};
constexpr Group Title_Obj{"Title_Obj"};
constexpr Group TitleLogo{"TitleLogo"};
constexpr Group TitleFade{"TitleFade"};
constexpr Group Title_SoundObj{"Title_SoundObj"};
constexpr Group Title_DemoObj{"Title_DemoObj"};
constexpr Bank SE_UI{"SE_UI"};

// The four cliffs, bound to Title_Obj[4] ... [7], and the clip each plays
// when the game starts.
struct Cliff {
  Anim handle;
  std::string_view endClip;
};
constexpr std::array<Cliff, 4> kCliffs{{
    {{"Title_CliffR1_MoveStart01"}, "Title_BG_CliffR1_End01"},
    {{"Title_CliffR2_MoveStart01"}, "Title_BG_CliffR2_End01"},
    {{"Title_CliffL1_MoveStart01"}, "Title_BG_CliffL1_End01"},
    {{"Title_CliffL2_MoveStart01"}, "Title_BG_CliffL2_End01"},
}};

class TitleManager final : public Controller {
 public:
  explicit TitleManager(ScenePort& port) : Controller("TitleManager", port) {
    registerMethod("TitleBGM01_Start01", [this] {
      show(Title_SoundObj, title::Music);
      for (const Cliff& c : kCliffs) clip(c.handle);
    });
    registerMethod("ZervaLogo_OFF", [this] { hide(Loading_ZervaLogo, title::Layer); });
    registerMethod("TitleLogo_ON", [this] {
      show(TitleLogo, title::Logo);
      show(Title_SoundObj, title::LogoSound);
      schedule("TitleLogo_ON02", 3);
    });
    registerMethod("TitleLogo_ON02", [this] {
      show(Title_Obj, title::Layer);
      hide(TitleLogo, title::Logo);
      show(TitleLogo, title::LogoGlow);
      show(TitleLogo, title::Ribbon);
    });
    registerMethod("TitleDemo_Start", [this] { show(Title_DemoObj, title::Layer); });
    registerMethod("PushButton_StartGame", [this] { startGame(); });
    registerMethod("SE_Ef_Stop", [this] { hide(Title_SoundObj, title::Music); });
    registerMethod("LoadGameScene", [this] { this->port().switchScene("GameScene"); });
  }

  // The sound source and the cliff handles are bound by the scene content
  // when it loads; what remains of start-up is the splash timeline.
  void start() override {
    schedule("TitleBGM01_Start01", 3);
    schedule("ZervaLogo_OFF", 6);
    schedule("TitleLogo_ON", 6);
  }

 private:
  // A second tap replays the sound and clips and schedules a second switch;
  // the first switch, 3 s after the first tap, ends the scene and with it
  // every later call.
  void startGame() {
    sound(SE_UI, se::ui::OpenPanel);
    hide(Title_Obj, title::Layer);
    show(TitleFade, title::Layer);
    for (const Cliff& c : kCliffs) clip(c.handle, c.endClip);
    tween("Title_BG_UP01");
    schedule("SE_Ef_Stop", 2);
    schedule("LoadGameScene", 3);
  }
};

}  // namespace

std::unique_ptr<Controller> makeTitleManager(ScenePort& port, const SceneSettings&) {
  return std::make_unique<TitleManager>(port);
}

}  // namespace kk
