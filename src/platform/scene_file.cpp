/*
 * Reads a scene file's "settings" object into string settings and keeps the parsed result in a
 * cache shared by the process. A file whose time and size match its cached entry is not parsed
 * again. Either way the values are then copied one by one into the caller's settings.
 */
#include "platform/scene_file.h"

#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

namespace kk {

namespace {

// Scene files are large once they carry their content; a scene loaded again
// (back to the title, a restart) reuses the settings read before, as long as
// the file is unchanged.
struct CachedSettings {
  std::filesystem::file_time_type mtime;
  std::uintmax_t size = 0;
  SceneSettings settings;
};
std::mutex cacheMutex;
std::map<std::filesystem::path, CachedSettings> cache;

bool parseSceneSettings(const std::filesystem::path& file, SceneSettings& out, std::string& error);

}  // namespace

bool readSceneSettings(const std::filesystem::path& file, SceneSettings& out, std::string& error) {
  std::error_code ec;
  // A scene without a file is no error: out stays as the caller passed it.
  if (!std::filesystem::exists(file, ec)) return true;
  const auto mtime = std::filesystem::last_write_time(file, ec);
  const auto size = std::filesystem::file_size(file, ec);
  // Held through the parse as well, so threads asking for the same file take turns and a later one
  // can use the cached entry.
  std::lock_guard lock(cacheMutex);
  if (!ec) {
    auto it = cache.find(file);
    if (it != cache.end() && it->second.mtime == mtime && it->second.size == size) {
      for (const auto& [k, v] : it->second.settings.all()) out.set(k, v);
      return true;
    }
  }
  // Parsing into a separate object leaves out untouched on failure and keeps the caller's earlier
  // settings out of the cache.
  SceneSettings fresh;
  if (!parseSceneSettings(file, fresh, error)) return false;
  if (!ec) cache[file] = CachedSettings{mtime, size, fresh};
  for (const auto& [k, v] : fresh.all()) out.set(k, v);
  return true;
}

namespace {

bool parseSceneSettings(const std::filesystem::path& file, SceneSettings& out, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  auto doc = nlohmann::json::parse(ss.str(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = file.string() + ": not a JSON object";
    return false;
  }
  auto it = doc.find("settings");
  if (it == doc.end()) return true;
  if (!it->is_object()) {
    error = file.string() + ": settings: not an object";
    return false;
  }
  for (auto s = it->begin(); s != it->end(); ++s) {
    const auto& v = s.value();
    // Strings go in as they are, others as JSON text: true becomes "true", 12 becomes "12". A null
    // is skipped, and so is a value of another type, such as a list, under a key starting with
    // "//".
    if (v.is_string())
      out.set(s.key(), v.get<std::string>());
    else if (v.is_boolean() || v.is_number_integer())
      out.set(s.key(), v.dump());
    else if (!v.is_null() && !s.key().starts_with("//")) {
      error = file.string() + ": settings." + s.key() + ": must be a boolean, an integer or a string";
      return false;
    }
  }
  return true;
}

}  // namespace

}  // namespace kk
