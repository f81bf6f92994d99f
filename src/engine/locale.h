#pragma once
// The localisation service: one table of translated texts per language,
// assets/locale/NAME.json ({"key": "text", ...}), for the seven languages
// the game offers. Names are matched without regard to case or a region
// part ("english", "English-GB" and "English (UK)" all find "English").
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kk::engine {

class Locale {
 public:
  static constexpr std::string_view kLanguages[] = {"Japanese", "English", "ChineseTraditional", "Chinese",
                                                    "Korean",   "Russian", "Spanish"};

  // Takes the tables from `localeDir`. Each is read when first needed (the
  // game needs its own language and English, not all seven at start); with
  // `problems` every table is read now, and one that cannot be read is left
  // out and named there.
  void load(const std::filesystem::path& localeDir, std::vector<std::string>* problems = nullptr);
  // The table's own name for `name`, or empty if there is none.
  std::string resolve(std::string_view name) const;
  bool has(std::string_view name) const { return !resolve(name).empty(); }
  bool set(std::string_view name);
  const std::string& current() const { return current_; }
  // The text of `key` in the current language, else English, else the key itself.
  const std::string& text(const std::string& key) const;
  // Bumped whenever the language changes, so drawn texts know to re-render.
  int generation() const { return generation_; }
  // Every table there is (all are read first).
  const std::map<std::string, std::map<std::string, std::string>, std::less<>>& tables() const;

 private:
  using Table = std::map<std::string, std::string>;
  // The table of one of kLanguages, read on first use; null if it is not
  // there or cannot be read.
  const Table* table(std::string_view lang, std::vector<std::string>* problems = nullptr) const;

  std::filesystem::path dir_;
  mutable std::map<std::string, Table, std::less<>> tables_;
  mutable std::map<std::string, bool, std::less<>> tried_;  // language: read (or found unreadable)
  std::string current_ = "English";
  int generation_ = 0;
};

// The device's language, the first of the player's preferred locales as SDL
// reports them (LANG, then LANGUAGE, on Linux; the browser's languages on
// the web), in the names the game's language controller expects
// (engine/device.cpp).
std::string systemLanguage();

}  // namespace kk::engine
