// The whole game on the real, generated scenes through the engine backend,
// as the headless runner plays it, for the tests that drive it by taps,
// clicks and keys.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "app/catalog.h"
#include "engine/engine.h"
#include "harness.h"
#include "platform/script.h"

namespace kk::engine::test_scene {

struct Game {
  test::TempDir save;
  SceneCatalog catalog = makeCatalog();
  std::ostringstream trace;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<Host> host;

  // Starts `scene`, with a save file resuming in `mapNo` when it is above 0.
  explicit Game(const std::string& scene, int mapNo = 0, bool developer = false, EngineOptions eo = {}) {
    if (mapNo > 0)
      std::ofstream(save.path() / "SaveFile.es3")
          << R"({"format": "kingskey-save", "version": 1, "values": {"MapNo": )" << mapNo
          << R"(, "OpningDemo": true, "BGMStart": true}})";
    eo.assetsDir = KK_ASSETS_DIR;
    engine = std::make_unique<Engine>(eo);
    HostOptions ho;
    ho.assetsDir = KK_ASSETS_DIR;
    ho.saveDir = save.path();
    ho.debug = developer;
    host = std::make_unique<Host>(ho, catalog, trace, engine.get());
    std::string error;
    EXPECT_TRUE(host->loadScene(scene, &error)) << error;
  }
  void script(const std::string& text) {
    std::istringstream in(text);
    std::ostringstream err;
    EXPECT_EQ(runScript(*host, in, err), 0) << err.str();
  }
  bool has(const std::string& needle) const { return trace.str().find(needle) != std::string::npos; }
};

}  // namespace kk::engine::test_scene
