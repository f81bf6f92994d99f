#pragma once
// The whole game as the program builds it: the real catalogue of every scene
// on the recording host, with a private save folder and the trace.
//
// Header only on purpose: the shared bench is linked into every test
// program, the catalogue only into those built with every module
// (kk_test(NAME MODULES all)), and only those include this.
#include <functional>
#include <sstream>

#include "app/catalog.h"
#include "core/game_manager.h"
#include "harness.h"
#include "platform/host.h"

namespace kk::test {

struct RealGame {
  // `adjust` changes the host's options (a developer build, another frame
  // rate) before the host is made. No scene is loaded yet: a test may write
  // a save file into `dir` first.
  explicit RealGame(const std::function<void(HostOptions&)>& adjust = {}) : host(options(dir, adjust), catalog, trace) {}

  // The game manager of the loaded scene, or null outside the game scene.
  GameManager* gm() { return host.find<GameManager>(); }

  TempDir dir;
  SceneCatalog catalog = makeCatalog();
  std::ostringstream trace;
  Host host;

 private:
  static HostOptions options(const TempDir& saves, const std::function<void(HostOptions&)>& adjust) {
    HostOptions o;
    o.saveDir = saves.path();
    o.assetsDir = KK_ASSETS_DIR;
    if (adjust) adjust(o);
    return o;
  }
};

}  // namespace kk::test
