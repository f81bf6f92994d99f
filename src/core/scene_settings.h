#pragma once
// Per-build settings of an authored scene (starting values, advert switches
// and unit identifiers, outside addresses). Read from the scene's data file.
#include <map>
#include <string>
#include <string_view>

namespace kk {

class SceneSettings {
 public:
  // Values are kept as the text of a JSON scalar: "true", "false", "12", or a string.
  void set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }
  bool has(std::string_view key) const { return values_.find(std::string(key)) != values_.end(); }
  bool getBool(std::string_view key, bool fallback) const;
  int getInt(std::string_view key, int fallback) const;
  std::string getString(std::string_view key, std::string fallback) const;
  const std::map<std::string, std::string>& all() const { return values_; }

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace kk
