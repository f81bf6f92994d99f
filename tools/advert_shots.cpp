// Draws the stand-in full-screen adverts for the contact sheet, which the
// headless runner does not draw: the interstitial (no control of the game
// shows one) and the rewarded advert, each while it counts down and once it
// can be closed, with the words of one language.
//
//   kk_advert_shots ASSETS LANGUAGE OUT_PREFIX
//
// writes OUT_PREFIX{interstitial,rewarded}{,_done}.png.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#include "app/catalog.h"
#include "engine/ad_service.h"
#include "engine/engine.h"
#include "platform/host.h"
#include "platform/script.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: kk_advert_shots ASSETS LANGUAGE OUT_PREFIX\n";
    return 2;
  }
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  namespace fs = std::filesystem;
  const fs::path saves = fs::temp_directory_path() / ("kk-advert-shots-" + std::to_string(::getpid()));
  kk::HostOptions ho;
  ho.assetsDir = argv[1];
  ho.deviceLanguage = argv[2];
  ho.saveDir = saves;
  const std::string out = argv[3];
  kk::SceneCatalog catalog = kk::makeCatalog();
  kk::engine::EngineOptions eo;
  eo.assetsDir = ho.assetsDir;
  int status = 0;
  {
    kk::engine::Engine engine(eo);
    std::ostringstream trace;
    kk::Host host(ho, catalog, trace, &engine);
    // The adverts' own worker is never handed the clock: nothing is
    // answered, the screens are only drawn.
    kk::engine::AdService ads(host, true);
    engine.attachAdService(&ads);
    std::string error;
    if (!host.loadScene("GameScene", &error)) {
      std::cerr << "kk_advert_shots: " << error << "\n";
      return 2;
    }
    auto run = [&](const std::string& lines) {
      std::istringstream in(lines);
      if (kk::runScript(host, in, std::cerr, "advert shots") != 0) status = 1;
    };
    run("wait 1\n");
    const std::pair<kk::AdKind, const char*> kinds[] = {{kk::AdKind::Interstitial, "interstitial"},
                                                        {kk::AdKind::Rewarded, "rewarded"}};
    for (auto [kind, name] : kinds) {
      ads.request(kind, kk::AdRequest::Show);
      const double countdown = kk::engine::AdService::countdownSeconds(kind);
      run("wait 1\nscreenshot " + out + name + ".png\nwait " + std::to_string(countdown) + "\nscreenshot " + out +
          name + "_done.png\n");
      ads.request(kind, kk::AdRequest::Destroy);
    }
    engine.attachAdService(nullptr);
  }
  fs::remove_all(saves);
  return status;
}
