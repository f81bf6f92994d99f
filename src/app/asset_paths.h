#pragma once
// Where the game's data folder (scenes, sounds, words, pictures) is. The
// program carries no fixed path: it looks beside itself first, so the same
// binary plays from the build tree, from the install prefix and from an
// unpacked package wherever it was moved.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kk::app {

struct AssetSearch {
  std::string overrideDir;                 // KINGSKEY_ASSETS: used as is, never skipped
  std::filesystem::path executableDir;     // the folder the running program lies in
  std::string dataDirs;                    // XDG_DATA_DIRS (":"-separated); empty: /usr/local/share:/usr/share
  std::filesystem::path sourceAssets;      // the checkout's assets, only for a program inside its build tree
};

struct AssetLookup {
  std::optional<std::filesystem::path> dir;
  std::vector<std::filesystem::path> tried;  // every place looked at, in order, for the message
  std::string error;
};

// A data folder is one that holds scenes/TitleScene.json. Order: the
// override, EXE/../share/kingskey, EXE/../share/kingskey of each data dir
// (DIR/kingskey), and last the checkout when the program sits in a CMake
// build tree (a CMakeCache.txt beside it).
AssetLookup findAssets(const AssetSearch& search);

// The search as this process sees it: its environment and /proc/self/exe.
AssetSearch currentAssetSearch(const std::filesystem::path& sourceAssets);

}  // namespace kk::app
