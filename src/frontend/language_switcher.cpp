#include "frontend/language_switcher.h"

#include <array>

#include "core/json_writer.h"
#include "frontend/frontend.h"

namespace kk {

namespace {

struct LanguageRow {
  Language language;
  std::string_view code;
  std::string_view serviceName;   // the localisation service's name
  std::string_view deviceName;    // the device language that selects it
  std::string_view deviceLog;     // logged when the device language selects it
  std::string_view buttonLog;     // logged when its button is tapped
};
constexpr std::array<LanguageRow, 7> kLanguages{{
    {Language::JPN, "JPN", "Japanese", "Japanese", "日本語", "日本語選択"},
    {Language::ENG, "ENG", "English", "English", "英語", "英語選択"},
    {Language::TWA, "TWA", "ChineseTraditional", "ChineseTraditional", "台湾語", "台湾語選択"},
    {Language::CHN, "CHN", "Chinese", "ChineseSimplified", "中国語", "中国語選択"},
    {Language::KOR, "KOR", "Korean", "Korean", "韓国語", "韓国語選択"},
    {Language::RUS, "RUS", "Russian", "Russian", "ロシア語", "ロシア語選択"},
    {Language::SPA, "SPA", "Spanish", "Spanish", "スペイン語", "スペイン語選択"},
}};

const LanguageRow& row(Language l) {
  for (const LanguageRow& r : kLanguages)
    if (r.language == l) return r;
  return kLanguages[1];
}

}  // namespace

std::string_view languageCode(Language l) { return row(l).code; }

LanguageSwitcher::LanguageSwitcher(ScenePort& port) : Controller("LanguageSwitcher", port) {
  for (const LanguageRow& r : kLanguages) languageStrDict.emplace(r.language, std::string(r.serviceName));
  registerMethod("ChangeBySystemLanguage", [this] { ChangeBySystemLanguage(); });
  for (const LanguageRow& r : kLanguages) {
    registerMethod("PushButton_ChangeLanguag_" + std::string(r.code), [this, &r] {
      ChangeLanguage(r.language);
      log(r.buttonLog);
    });
  }
}

// persistent() keeps the controller across scene switches.
void LanguageSwitcher::start() { ChangeBySystemLanguage(); }

// While the language asked for is the one applied, re-applying it would
// change nothing: the frame costs one comparison.
void LanguageSwitcher::update() {
  if (appliedLanguage_ && *appliedLanguage_ == currentLanguage) return;
  ChangeLanguage(currentLanguage);
}

// A device language outside the seven falls back to English and logs nothing.
void LanguageSwitcher::ChangeBySystemLanguage() {
  const std::string device = port().deviceLanguage();
  for (const LanguageRow& r : kLanguages) {
    if (r.deviceName == device) {
      ChangeLanguage(r.language);
      log(r.deviceLog);
      return;
    }
  }
  ChangeLanguage(Language::ENG);
}

// The choice is kept even when the service lacks the language; the
// per-frame update then tries again every frame, and the shown language
// stays as it was until the service has it.
void LanguageSwitcher::ChangeLanguage(Language language) {
  currentLanguage = language;
  appliedLanguage_.reset();
  const std::string& name = languageStrDict.at(language);
  if (!port().hasLanguage(name)) return;
  if (name != applied_) {
    port().setLanguage(name);
    applied_ = name;
  }
  appliedLanguage_ = language;
}

void LanguageSwitcher::dump(JsonWriter& out) const { out.field("currentLanguage", languageCode(currentLanguage)); }

// The controller outlives scene switches. When one is already running it
// keeps the player's choice, so a later scene builds no second one.
std::unique_ptr<Controller> makeLanguageSwitcher(ScenePort& port, const SceneSettings&) {
  if (port.findController(kLanguageSwitcherObject, "LanguageSwitcher")) return nullptr;
  return std::make_unique<LanguageSwitcher>(port);
}

}  // namespace kk
