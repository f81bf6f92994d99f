#pragma once
// The player's own choices that outlast the program: the display language
// and the music and sound switches. They live in their own small file
// beside the save file, never in it (the save keeps exactly its values), so
// a restart from scratch, which deletes the save, keeps them too. A missing
// or unreadable file means the player has chosen nothing, and the device
// language and the scenes' own switch looks apply as before.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kk {

struct Preferences {
  static constexpr std::string_view kFileName = "Preferences.json";

  // The language the player picked, as the language controller names it
  // ("JPN", "ENG", "TWA", "CHN", "KOR", "RUS", "SPA").
  std::optional<std::string> language;
  std::optional<bool> music;
  std::optional<bool> sounds;

  bool empty() const { return !language && !music && !sounds; }

  // Reads the file in `dir`; anything it cannot use is left unset.
  static Preferences load(const std::filesystem::path& dir);
  // Writes the file in `dir` (a new file moved over the old, so a crash
  // leaves one or the other). False, with a message, when it cannot.
  bool save(const std::filesystem::path& dir, std::string* error = nullptr) const;

  // The device-language name that makes the language controller pick
  // `code`, or empty for a code it does not know.
  static std::string deviceNameOf(std::string_view code);
};

}  // namespace kk
