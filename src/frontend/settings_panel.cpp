// The settings panel of the game scene: grade of the last escape, back to
// the title, restart from scratch, the three outside pages and the language
// marks. The language change itself is the language controller's; each
// language button of the panel is wired to both.
#include <array>
#include <string>
#include <string_view>

#include "core/settings_grade.h"
#include "core/content_fault.h"
#include "frontend/frontend.h"

namespace kk {

namespace {

using ref::CI_Setting;
using ref::SE_UI;

// One row per outside page: the control, its icon tween and the scene
// setting that holds the address for this build.
struct OutsidePage {
  std::string_view control;
  std::string_view tweenId;
  std::string_view addressSetting;
};
constexpr std::array<OutsidePage, 3> kOutsidePages{{
    {"PushButton_Twitter", "TwitterIcon_Tap01", "twitterUrl"},
    {"PushButton_PlayZerva", "GamesIcon_Tap01", "gamesUrl"},
    {"PushButton_ReviewStar", "ReviewIcon_Tap01", "reviewUrl"},
}};

// Language marks of the language panel: the first slot of a pair shows while
// the language is not selected, the second while it is.
struct LanguageMark {
  std::string_view code;
  int notSelected;
  int selected;
};
constexpr std::array<LanguageMark, 7> kLanguageMarks{{
    {"JPN", slot::settings::LanguageOff[0], slot::settings::LanguageOn[0]},
    {"ENG", slot::settings::LanguageOff[1], slot::settings::LanguageOn[1]},
    {"KOR", slot::settings::LanguageOff[2], slot::settings::LanguageOn[2]},
    {"TWA", slot::settings::LanguageOff[3], slot::settings::LanguageOn[3]},
    {"CHN", slot::settings::LanguageOff[4], slot::settings::LanguageOn[4]},
    {"RUS", slot::settings::LanguageOff[5], slot::settings::LanguageOn[5]},
    {"SPA", slot::settings::LanguageOff[6], slot::settings::LanguageOn[6]},
}};

void openPanel(GameManager& gm) {
  gm.sound(SE_UI, se::ui::OpenPanel);
  gm.show(CI_Setting, slot::closeup::Panel);
  // The six icon tweens are looked up again each time the panel opens; the
  // lookup itself has no effect on the scene, each control restarts its own.
  // Grade slots 3 ... 8, shared with the collection that opens over the panel.
  showSettingsGrade(gm);
}

void gotoTitle(GameManager& gm) {
  gm.sound(SE_UI, se::ui::Tap);
  gm.tween("goTitleIcon_Tap01");
  gm.hide(CI_Setting, slot::closeup::Panel);
  gm.schedule("LoadTitle01", 1);
  gm.schedule("LoadTitle_BGMOFF", 0.5);
  gm.show(ref::screenFade, slot::screen_cover::ToTitle);
  gm.MakeSavePoint();
}

void confirmRestart(GameManager& gm) {
  gm.sound(SE_UI, se::ui::Tap);
  gm.hide(CI_Setting, slot::closeup::Panel);
  gm.hide(CI_Setting, slot::settings::RestartCheck);
  gm.show(ref::screenFade, slot::screen_cover::Restart);
  gm.schedule("Restert01", 2);
  gm.port().deleteFile(kSaveFileName);
}

// The title is requested first, but the switch happens only once this call
// has returned, so the second deletion still runs in the game scene and
// removes anything saved while the restart was waiting.
void restart(GameManager& gm) {
  gm.port().switchScene("TitleScene");
  gm.port().deleteFile(kSaveFileName);
}

void openOutsidePage(GameManager& gm, const OutsidePage& page) {
  gm.tween(page.tweenId);
  gm.sound(SE_UI, se::ui::Tap);
  const std::string address = gm.sceneSettings.getString(page.addressSetting, "");
  if (address.empty())
    throw ContentFault("GameScene has no address in its setting " + std::string(page.addressSetting));
  // The address goes to the platform as data; it is never handed to a shell.
  gm.port().openLink(address);
}

void markLanguage(GameManager& gm, const LanguageMark& chosen) {
  gm.sound(SE_UI, se::ui::Tap);
  gm.hide(CI_Setting, chosen.notSelected);
  gm.show(CI_Setting, chosen.selected);
  for (const LanguageMark& m : kLanguageMarks) {
    if (m.code == chosen.code) continue;
    gm.show(CI_Setting, m.notSelected);
    gm.hide(CI_Setting, m.selected);
  }
}

}  // namespace

void registerFrontend(GameManager& gm) {
  gm.registerMethod("PushButton_UI_Setting", [&gm] { openPanel(gm); });
  gm.registerMethod("PushButton_Close_SettingCI", [&gm] {
    gm.sound(SE_UI, se::ui::Close);
    gm.hide(CI_Setting, slot::closeup::Panel);
  });
  gm.registerMethod("PushButton_GotoTitle", [&gm] { gotoTitle(gm); });
  gm.registerMethod("LoadTitle_BGMOFF", [&gm] {
    gm.hide(ref::BGM_obj, slot::music::Bed);
    gm.hide(ref::BGM_obj, slot::music::FirstFloor);
  });
  gm.registerMethod("LoadTitle01", [&gm] { gm.port().switchScene("TitleScene"); });

  gm.registerMethod("PushButton_Restart", [&gm] {
    gm.sound(SE_UI, se::ui::OpenPanel);
    gm.tween("reStartIcon_Tap01");
    gm.show(CI_Setting, slot::settings::RestartCheck);
  });
  gm.registerMethod("PushButton_RestartCheck_No", [&gm] {
    gm.sound(SE_UI, se::ui::Close);
    gm.hide(CI_Setting, slot::settings::RestartCheck);
  });
  gm.registerMethod("PushButton_RestartCheck_Yes", [&gm] { confirmRestart(gm); });
  gm.registerMethod("Restert01", [&gm] { restart(gm); });

  for (const OutsidePage& page : kOutsidePages)
    gm.registerMethod(std::string(page.control), [&gm, &page] { openOutsidePage(gm, page); });

  gm.registerMethod("PushButton_LanguageSetting", [&gm] {
    gm.show(CI_Setting, slot::settings::LanguagePage);
    gm.sound(SE_UI, se::ui::PageTurn);
    gm.tween("KotobaIcon_Tap01");
  });
  gm.registerMethod("PushButton_Close_LanguageCI", [&gm] {
    gm.sound(SE_UI, se::ui::Close);
    gm.hide(CI_Setting, slot::settings::LanguagePage);
  });
  for (const LanguageMark& mark : kLanguageMarks)
    gm.registerMethod("PushButton_Languag_" + std::string(mark.code) + "ON", [&gm, &mark] { markLanguage(gm, mark); });
}

}  // namespace kk
