#include "platform/scene_file.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace kk {

bool readSceneSettings(const std::filesystem::path& file, SceneSettings& out, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return true;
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

}  // namespace kk
