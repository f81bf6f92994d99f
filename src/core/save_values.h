#pragma once
// The named, typed values the save component writes and reads.
#include <string>
#include <vector>

namespace kk {

struct SaveValue {
  enum class Type { Int, Bool };
  std::string name;
  Type type = Type::Bool;
  int value = 0;  // for Bool: 0 or 1
};

using SaveList = std::vector<SaveValue>;

inline constexpr const char* kSaveFileName = "SaveFile.es3";

}  // namespace kk

namespace kk {

// One value as read back from the save file, before it is checked against
// the field it is meant for.
struct LoadedValue {
  enum class Kind { Bool, Int, Other };
  std::string name;
  Kind kind = Kind::Other;
  bool boolValue = false;
  long long intValue = 0;  // for Kind::Int; may be out of the field's range
};

}  // namespace kk
