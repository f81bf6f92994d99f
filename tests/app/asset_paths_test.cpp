// Finding the data folder: beside the program, in the system's data
// folders, or where KINGSKEY_ASSETS says, never a folder without scenes.
#include "app/asset_paths.h"

#include <gtest/gtest.h>

#include <fstream>

#include "harness.h"

namespace kk::app {
namespace {

namespace fs = std::filesystem;

struct Tree {
  test::TempDir root;
  // Makes DIR/scenes/TitleScene.json under the root; returns DIR.
  fs::path data(const std::string& dir) {
    fs::path d = root.path() / dir;
    fs::create_directories(d / "scenes");
    std::ofstream(d / "scenes" / "TitleScene.json") << "{}";
    return d;
  }
  fs::path folder(const std::string& dir) {
    fs::create_directories(root.path() / dir);
    return root.path() / dir;
  }
};

TEST(AssetPaths, TheFirstPlaceHoldingScenesWins) {
  Tree t;
  fs::path installed = t.data("usr/share/kingskey");
  fs::path system = t.data("sys/share/kingskey");
  fs::path checkout = t.data("checkout/assets");
  fs::path bin = t.folder("usr/bin");
  fs::path build = t.folder("build/dev");
  std::ofstream(build / "CMakeCache.txt") << "";
  fs::path elsewhere = t.folder("opt/bin");
  const std::string sysDirs = (t.root.path() / "nowhere").string() + ":" + (t.root.path() / "sys/share").string();

  struct Case {
    const char* what;
    AssetSearch search;
    fs::path expected;
  };
  const Case cases[] = {
      {"installed: beside the program", {"", bin, sysDirs, checkout}, installed},
      {"the override wins over everything", {checkout.string(), bin, sysDirs, checkout}, checkout},
      {"moved program: the system's data folders", {"", elsewhere, sysDirs, checkout}, system},
      {"a build tree: the checkout, after the system", {"", build, "relative/ignored", checkout}, checkout},
      {"no /proc: the build-time folder", {"", {}, "relative/ignored", checkout}, checkout},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AssetLookup r = findAssets(c.search);
    ASSERT_TRUE(r.dir) << r.error;
    EXPECT_EQ(fs::weakly_canonical(*r.dir), fs::weakly_canonical(c.expected));
  }
}

TEST(AssetPaths, NothingFoundNamesEveryPlaceTried) {
  Tree t;
  fs::path checkout = t.data("checkout/assets");
  fs::path bin = t.folder("opt/bin");
  fs::path empty = t.folder("opt/share/kingskey");  // a folder, but no scenes in it
  // Outside a build tree the checkout is not looked at: an installed program
  // must not quietly play from the developer's sources.
  AssetLookup r = findAssets({"", bin, (t.root.path() / "none").string(), checkout});
  EXPECT_FALSE(r.dir);
  EXPECT_NE(r.error.find(empty.string()), std::string::npos) << r.error;
  EXPECT_NE(r.error.find((t.root.path() / "none" / "kingskey").string()), std::string::npos) << r.error;
  EXPECT_NE(r.error.find("KINGSKEY_ASSETS"), std::string::npos);

  // An override naming a wrong folder is an error, not a reason to look elsewhere.
  fs::path installed = t.data("usr/share/kingskey");
  AssetLookup o = findAssets({empty.string(), t.folder("usr/bin"), "", checkout});
  EXPECT_FALSE(o.dir);
  EXPECT_NE(o.error.find(empty.string()), std::string::npos) << o.error;
}

}  // namespace
}  // namespace kk::app
