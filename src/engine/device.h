#pragma once
// What the game asks of the device, through SDL so that the same calls serve
// the desktop, the browser and phones: the player's language and the folder
// the game saves in.
#include <filesystem>
#include <string>
#include <string_view>

namespace kk::engine {

// The game's name for a locale given as a language code and an optional
// region or script ("ja", "zh" + "TW", "zh" + "Hant", "en" + "GB"); a
// language outside the seven comes back as its code, for the language
// controller to fall back from.
std::string languageForLocale(std::string_view language, std::string_view region);

// The save folder: SDL's folder for the game's own data. On the desktop that
// is $XDG_DATA_HOME/kingskey, else ~/.local/share/kingskey; in the browser a
// folder that lives in the page's storage.
std::filesystem::path saveFolder();

}  // namespace kk::engine
