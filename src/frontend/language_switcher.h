#pragma once
// The language controller: picks the display language from the device at
// start and on request, and hands it to the localisation service. It lives
// from its first start-up to the end of the app.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/controller.h"

namespace kk {

// The scene object that carries the language controller.
inline constexpr std::string_view kLanguageSwitcherObject = "LanguageSwitcher";

enum class Language : int32_t { JPN = 0, ENG = 1, TWA = 2, CHN = 3, KOR = 4, RUS = 5, SPA = 6 };

std::string_view languageCode(Language l);  // "JPN", "ENG", ...

class LanguageSwitcher final : public Controller {
 public:
  explicit LanguageSwitcher(ScenePort& port);

  // The language last asked for, whether or not the service has it.
  Language currentLanguage = Language::ENG;
  // The names the localisation service knows the seven languages by.
  std::map<Language, std::string> languageStrDict;

  void start() override;
  void update() override;
  void dump(JsonWriter& out) const override;
  bool persistent() const override { return true; }

  void ChangeBySystemLanguage();
  void ChangeLanguage(Language language);

 private:
  // The name this controller last made the service's language. The service
  // is told again only when that changes, so the per-frame re-apply costs
  // one lookup while nothing changes.
  std::string applied_;
  // The language whose name applied_ is; empty until the service has taken
  // one and after each change asked for, so that update() need not look
  // the name up again every frame.
  std::optional<Language> appliedLanguage_;
};

}  // namespace kk
