/*
 * Turns the player's choices into a small JSON file and back. Loading starts from an empty set and
 * fills in each choice that passes its own check, so one bad entry does not cost the others.
 * Saving writes just the choices that are set, and runs the save folder hook once the new file is
 * in place.
 */
#include "platform/preferences.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/save_store.h"

namespace kk {

namespace {

// Codes of the language controller and the device names that select them.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"JPN", "Japanese"}, {"ENG", "English"}, {"TWA", "ChineseTraditional"}, {"CHN", "ChineseSimplified"},
    {"KOR", "Korean"},   {"RUS", "Russian"}, {"SPA", "Spanish"}};

}  // namespace

std::string Preferences::deviceNameOf(std::string_view code) {
  for (auto [c, name] : kLanguages)
    if (c == code) return std::string(name);
  return {};
}

Preferences Preferences::load(const std::filesystem::path& dir) {
  Preferences p;
  std::ifstream in(dir / kFileName, std::ios::binary);
  if (!in) return p;
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return p;
  // A code outside the table counts as no choice: "ENG" is kept, "XYZ" leaves language unset.
  if (auto it = doc.find("language"); it != doc.end() && it->is_string() && !deviceNameOf(it->get<std::string>()).empty())
    p.language = it->get<std::string>();
  if (auto it = doc.find("music"); it != doc.end() && it->is_boolean()) p.music = it->get<bool>();
  if (auto it = doc.find("sounds"); it != doc.end() && it->is_boolean()) p.sounds = it->get<bool>();
  return p;
}

bool Preferences::save(const std::filesystem::path& dir, std::string* error) const {
  nlohmann::json doc = nlohmann::json::object();
  if (language) doc["language"] = *language;
  if (music) doc["music"] = *music;
  if (sounds) doc["sounds"] = *sounds;
  const std::filesystem::path file = dir / kFileName;
  std::filesystem::path fresh = file;
  fresh += ".new";
  {
    // The inner block closes the stream before the rename below moves the file.
    std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
    out << doc.dump(1) << "\n";
    if (!out.flush()) {
      if (error) *error = "cannot write " + fresh.string();
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(fresh, file, ec);
  if (ec) {
    if (error) *error = "cannot replace " + file.string() + ": " + ec.message();
    // The message is built first because this call overwrites ec.
    std::filesystem::remove(fresh, ec);
    return false;
  }
  saveFolderChanged();
  return true;
}

}  // namespace kk
