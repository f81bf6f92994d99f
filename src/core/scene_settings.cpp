/*
 * Turns the stored text into typed values on each read; a missing key, or text that is not wholly
 * of the asked type, gives the caller's fallback.
 */
#include "core/scene_settings.h"

#include <charconv>

namespace kk {

bool SceneSettings::getBool(std::string_view key, bool fallback) const {
  auto it = values_.find(std::string(key));
  if (it == values_.end()) return fallback;
  if (it->second == "true") return true;
  if (it->second == "false") return false;
  return fallback;
}

int SceneSettings::getInt(std::string_view key, int fallback) const {
  auto it = values_.find(std::string(key));
  if (it == values_.end()) return fallback;
  int v = 0;
  const std::string& s = it->second;
  // Parsing stops at the first non-digit, so "12px" leaves p short of the end and falls back; ec
  // catches overflow and empty text.
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) return fallback;
  return v;
}

std::string SceneSettings::getString(std::string_view key, std::string fallback) const {
  auto it = values_.find(std::string(key));
  return it == values_.end() ? fallback : it->second;
}

}  // namespace kk
