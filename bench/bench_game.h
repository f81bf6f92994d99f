// The pieces the benchmarks share: a 1080 x 1920 screen drawn offscreen by
// SDL's software renderer, and the game as the benches run it (its own save
// folder, optionally holding a save in a given room; the engine; a painter
// when there is a renderer; the host with background saves, as the game runs).
#pragma once

#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/catalog.h"
#include "engine/engine.h"
#include "engine/painter.h"
#include "platform/host.h"

namespace kk::bench {

// No display needed: the pixels live in the process's memory.
struct SoftScreen {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  SoftScreen() {
    SDL_Init(SDL_INIT_VIDEO);
    surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = SDL_CreateSoftwareRenderer(surface);
  }
  ~SoftScreen() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
  SoftScreen(const SoftScreen&) = delete;
  SoftScreen& operator=(const SoftScreen&) = delete;
};

struct GameRig {
  std::filesystem::path dir;
  kk::SceneCatalog catalog = kk::makeCatalog();
  std::ostringstream trace;
  std::unique_ptr<kk::engine::Engine> engine;
  std::unique_ptr<kk::engine::Painter> painter;  // none without a renderer
  std::unique_ptr<kk::Host> host;

  // `folder` names the save folder (the process id is added); with mapNo > 0
  // the game starts from a save in that room, past the opening, holding also
  // `moreValues` (save entries such as `"flag_Item01A": true`, comma-separated).
  GameRig(const std::string& folder, int mapNo, SDL_Renderer* renderer, kk::engine::EngineOptions eo = {},
          const std::string& moreValues = "")
      : dir(std::filesystem::temp_directory_path() / (folder + "-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir);
    if (mapNo > 0)
      std::ofstream(dir / "SaveFile.es3") << R"({"format": "kingskey-save", "version": 1, "values": {"MapNo": )"
                                          << mapNo << R"(, "OpningDemo": true, "BGMStart": true)"
                                          << (moreValues.empty() ? "" : ", " + moreValues) << "}}";
    eo.assetsDir = KK_ASSETS_DIR;
    engine = std::make_unique<kk::engine::Engine>(eo);
    if (renderer) painter = std::make_unique<kk::engine::Painter>(eo.assetsDir, renderer);
    kk::HostOptions ho;
    ho.assetsDir = KK_ASSETS_DIR;
    ho.saveDir = dir;
    ho.backgroundSaves = true;
    host = std::make_unique<kk::Host>(ho, catalog, trace, engine.get());
  }
  ~GameRig() {
    host.reset();  // its save writer finishes before the folder goes
    std::filesystem::remove_all(dir);
  }
  GameRig(const GameRig&) = delete;
  GameRig& operator=(const GameRig&) = delete;
};

}  // namespace kk::bench
