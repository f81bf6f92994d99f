#pragma once
// The save component: "SaveFile.es3" as UTF-8 JSON
//   {"format": "kingskey-save", "version": 1, "values": {...}}
// Writes are atomic (temporary file, flush, rename). A file that cannot be
// read as a save is moved aside to "SaveFile.es3.bad", never destroyed.
#include <filesystem>
#include <string>
#include <vector>

#include "core/save_values.h"

namespace kk {

struct LoadResult {
  enum class Status { NoFile, Loaded, Corrupt };
  Status status = Status::NoFile;
  std::vector<LoadedValue> values;
  std::string message;  // why a file was refused (Corrupt)
};

class SaveStore {
 public:
  explicit SaveStore(std::filesystem::path dir) : dir_(std::move(dir)) {}

  // Largest file read as a save; anything bigger is treated as corrupt.
  static constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

  bool save(const std::string& fileName, const SaveList& values, std::string* error = nullptr) const;
  // Writes contents already encoded by encode().
  bool saveEncoded(const std::string& fileName, const std::string& data, std::string* error = nullptr) const;
  LoadResult load(const std::string& fileName) const;
  bool remove(const std::string& fileName) const;
  const std::filesystem::path& dir() const { return dir_; }

  static std::string encode(const SaveList& values);
  // Parses file text; Status::Corrupt with a message if it is not a save.
  static LoadResult decode(const std::string& text);

 private:
  std::filesystem::path dir_;
};

// The default save folder: $XDG_DATA_HOME/kingskey, else ~/.local/share/kingskey.
std::filesystem::path defaultSaveDir();

}  // namespace kk
