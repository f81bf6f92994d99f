// The whole game as the program builds it: every module together.
#include <gtest/gtest.h>

#include <sstream>

#include "app/catalog.h"
#include "platform/host.h"
#include "harness.h"

namespace kk {
namespace {

// Two modules registering one name would make the game fail at start-up;
// building every scene catches it.
TEST(FullGame, EverySceneBuildsWithAllModules) {
  SceneCatalog catalog = makeCatalog();
  test::TempDir dir;
  for (const std::string& scene : catalog.names()) {
    std::ostringstream trace;
    HostOptions o;
    o.saveDir = dir.path();
    o.assetsDir = KK_ASSETS_DIR;
    Host host(o, catalog, trace);
    std::string error;
    EXPECT_NO_THROW({ EXPECT_TRUE(host.loadScene(scene, &error)) << error; }) << scene;
  }
}

}  // namespace
}  // namespace kk
