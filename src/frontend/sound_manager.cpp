// The sound controller: the music and effect switches of the settings panel
// drive two mixer levels, and three cues play sounds for the scenes'
// animations. Nothing here is saved; the mixer keeps its levels while the
// app runs.
#include <array>

#include "frontend/frontend.h"

namespace kk {

namespace {

constexpr Bank SE_UI{"SE_UI"};
constexpr Bank SE_BG{"SE_BG"};
constexpr Bank SE_Title{"SE_Title"};
constexpr Group Button_BGM{"Button_BGM"};
constexpr Group Button_SE{"Button_SE"};

// Mixer levels in decibels: a channel plays at 0 dB and is muted at -80 dB.
constexpr double kOnDb = 0;
constexpr double kMutedDb = -80;

// One row per switch look. Slot 0 of a switch group is the muted look, slot 1
// the playing look; the ON look is the one tapped to mute. `showFirst` keeps
// each row's own order of the two look changes.
struct Switch {
  std::string_view handler;
  Group looks;
  bool mute;
  bool showFirst;
  std::string_view mixerParameter;
  std::string_view tweenId;
};
constexpr std::array<Switch, 4> kSwitches{{
    {"PushButton_BGM_ON", Button_BGM, true, true, "BGMVol", "BGMOFFIcon_Tap01"},
    {"PushButton_BGM_OFF", Button_BGM, false, true, "BGMVol", "BGMONIcon_Tap01"},
    {"PushButton_SE_ON", Button_SE, true, false, "SEVol", "SEOFFIcon_Tap01"},
    {"PushButton_SE_OFF", Button_SE, false, true, "SEVol", "SEONIcon_Tap01"},
}};

struct Cue {
  std::string_view name;
  Bank bank;
  int index;
};
constexpr std::array<Cue, 3> kCues{{
    {"ZervaLogo01", SE_Title, se::Only},               // the maker-logo jingle of the title
    {"EscDemo1_RockFall01", SE_BG, se::bg::RockFall},  // rock fall of the escape run
    {"CI_MedalGetSE01", SE_UI, se::ui::Medal},         // a medal is picked up
}};

class SoundManager final : public Controller {
 public:
  explicit SoundManager(ScenePort& port) : Controller("SoundManager", port) {
    for (const Switch& s : kSwitches) registerMethod(std::string(s.handler), [this, &s] { flip(s); });
    for (const Cue& c : kCues) registerMethod(std::string(c.name), [this, &c] { sound(c.bank, c.index); });
  }

 private:
  void flip(const Switch& s) {
    sound(SE_UI, se::ui::Tap);
    const int shown = s.mute ? 0 : 1;
    const int hidden = 1 - shown;
    if (s.showFirst) {
      show(s.looks, shown);
      hide(s.looks, hidden);
    } else {
      hide(s.looks, hidden);
      show(s.looks, shown);
    }
    port().setMixerLevel(s.mixerParameter, s.mute ? kMutedDb : kOnDb);
    tween(s.tweenId);
  }
};

}  // namespace

std::unique_ptr<Controller> makeSoundManager(ScenePort& port, const SceneSettings&) {
  return std::make_unique<SoundManager>(port);
}

}  // namespace kk
