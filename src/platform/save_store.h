#pragma once
// The save component: "SaveFile.es3" as UTF-8 JSON
//   {"format": "kingskey-save", "version": 1, "values": {...}}
// Writes are atomic (temporary file, flush, rename). Whatever lies at the
// save's place and cannot be read as a save (bad text, a folder, a pipe, a
// link to nothing) is moved aside, never destroyed: the first to
// "SaveFile.es3.bad", later ones to "SaveFile.es3.bad.1", ".bad.2" and so on,
// up to kMaxBadCopies copies; beyond that the oldest copy goes.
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
  // Refused files kept aside, oldest first: name.bad, name.bad.1, ...
  static constexpr int kMaxBadCopies = 8;
  static std::string badCopyName(const std::string& fileName, int index);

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
  // Moves a refused file aside; returns what the log should say about it.
  std::string keepAside(const std::string& fileName) const;

  std::filesystem::path dir_;
};

// The default save folder: $XDG_DATA_HOME/kingskey, else ~/.local/share/kingskey.
std::filesystem::path defaultSaveDir();

// Called after every change a store makes to its folder (a finished write, a
// removal, a file moved aside), on the thread that made it. The web build
// writes the folder through to the browser's storage from here.
void setSaveFolderChangedHook(void (*hook)());
// Runs that hook; for other files the game keeps in the save folder.
void saveFolderChanged();

}  // namespace kk
