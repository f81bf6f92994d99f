/*
 * Answers two questions about the device through SDL: which of the game's languages suits the
 * player, and which folder holds the saves. systemLanguage passes the first preferred locale to
 * languageForLocale, and both queries have a fixed answer for when SDL gives none.
 */
#include "engine/device.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>

#include "engine/locale.h"
#include "platform/save_store.h"

namespace kk::engine {

namespace {

std::string lower(std::string_view s) {
  std::string out;
  // tolower is undefined for negative values, so a byte above 127 must go through unsigned char
  // first.
  for (char c : s) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::string languageForLocale(std::string_view language, std::string_view region) {
  const std::string lang = lower(language), reg = lower(region);
  if (lang == "ja") return "Japanese";
  if (lang == "ko") return "Korean";
  if (lang == "ru") return "Russian";
  if (lang == "es") return "Spanish";
  // The region is already lower case here: "zh" with "TW" gives ChineseTraditional, "zh" with "CN"
  // or no region ChineseSimplified.
  if (lang == "zh")
    return reg == "tw" || reg == "hk" || reg == "mo" || reg == "hant" ? "ChineseTraditional" : "ChineseSimplified";
  if (lang == "en" || lang.empty() || lang == "c" || lang == "posix") return "English";
  return std::string(language);
}

std::string systemLanguage() {
  std::string out = "English";
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    // SDL lists the locales by preference, and country may be null.
    if (locales[0].language) out = languageForLocale(locales[0].language, locales[0].country ? locales[0].country : "");
    SDL_free(locales);
  }
  return out;
}

std::filesystem::path saveFolder() {
  // An empty XDG_DATA_HOME counts as unset, as the base directory rules say;
  // SDL would take it as the root folder.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && !*xdg) return defaultSaveDir();
  char* path = SDL_GetPrefPath("", "kingskey");
  if (!path) return defaultSaveDir();
  std::filesystem::path dir = std::filesystem::path(path).parent_path();  // drops the trailing slash
  SDL_free(path);
  return dir;
}

}  // namespace kk::engine
