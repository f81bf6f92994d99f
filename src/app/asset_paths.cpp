/*
 * Picks the game's data folder by trying candidate folders in a fixed order and taking the first
 * that holds the title scene's file. currentAssetSearch reads the process's surroundings into an
 * AssetSearch; findAssets works from that value and the disk, so it can be run on made-up inputs.
 * The result has either dir set or an error text, and its tried list feeds the message.
 */
#include "app/asset_paths.h"

#include <cstdlib>
#include <sstream>
#include <system_error>

namespace kk::app {

namespace fs = std::filesystem;

namespace {

bool holdsScenes(const fs::path& dir) {
  // Taking the error code keeps an unreadable folder from throwing; it counts as holding no
  // scenes.
  std::error_code ec;
  return fs::is_regular_file(dir / "scenes" / "TitleScene.json", ec);
}

}  // namespace

AssetLookup findAssets(const AssetSearch& search) {
  AssetLookup r;
  if (!search.overrideDir.empty()) {
    fs::path d = search.overrideDir;
    r.tried.push_back(d);
    if (holdsScenes(d))
      r.dir = d;
    else
      r.error = "KINGSKEY_ASSETS names " + d.string() + ", which holds no scenes/TitleScene.json";
    return r;
  }
  std::vector<fs::path> candidates;
  // For a program in /opt/game/bin this gives /opt/game/share/kingskey.
  if (!search.executableDir.empty()) candidates.push_back(search.executableDir.parent_path() / "share" / "kingskey");
  std::string dirs = search.dataDirs.empty() ? "/usr/local/share:/usr/share" : search.dataDirs;
  std::istringstream in(dirs);
  for (std::string d; std::getline(in, d, ':');)
    if (!d.empty() && fs::path(d).is_absolute()) candidates.push_back(fs::path(d) / "kingskey");
  std::error_code ec;
  // The checkout only for a program in its build tree, or one that cannot
  // tell where it lies (no /proc).
  if (!search.sourceAssets.empty() &&
      (search.executableDir.empty() || fs::is_regular_file(search.executableDir / "CMakeCache.txt", ec)))
    candidates.push_back(search.sourceAssets);
  for (const fs::path& c : candidates) {
    r.tried.push_back(c);
    if (holdsScenes(c)) {
      r.dir = c.lexically_normal();
      return r;
    }
  }
  r.error = "cannot find the game's data folder; looked in";
  for (const fs::path& t : r.tried) r.error += " " + t.string();
  r.error += " (KINGSKEY_ASSETS may name it)";
  return r;
}

AssetSearch currentAssetSearch(const fs::path& sourceAssets) {
  AssetSearch s;
  // A variable set to nothing counts as unset.
  if (const char* env = std::getenv("KINGSKEY_ASSETS"); env && *env) s.overrideDir = env;
  if (const char* env = std::getenv("XDG_DATA_DIRS"); env && *env) s.dataDirs = env;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // On failure executableDir stays empty, which findAssets takes as unknown and so admits
  // sourceAssets.
  if (!ec) s.executableDir = exe.parent_path();
  s.sourceAssets = sourceAssets;
  return s;
}

}  // namespace kk::app
