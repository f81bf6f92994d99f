// kingskey: the game. With no arguments it opens the window and plays;
// `kingskey headless ...` runs it without a window for tests and tools;
// `kingskey check-content` validates the authored scenes against the logic.
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/catalog.h"
#include "platform/host.h"
#include "platform/save_store.h"
#include "platform/script.h"
#ifdef KK_HAVE_ENGINE
#include "engine/ad_service.h"
#include "app/content_check.h"
#include "engine/engine.h"
#include "engine/locale.h"
#include "engine/window.h"
#endif

namespace {

constexpr const char* kUsage =
    "usage: kingskey [--start-scene NAME] [--save-dir DIR] [--device-language LANG] [--ads fill|nofill] [--debug]\n"
    "                play in a window\n"
    "       kingskey headless [--start-scene NAME] [--save-dir DIR] [--script FILE]\n"
    "                         [--device-language LANG] [--ads fill|nofill] [--debug] [--no-content]\n"
    "       kingskey check-content      report what the scenes lack that the logic addresses\n"
    "       kingskey discover-content   print, as JSON, what the logic addresses in each scene\n";

std::string assetsDir() {
  if (const char* env = std::getenv("KINGSKEY_ASSETS"); env && *env) return env;
  return KK_ASSETS_DIR;
}

struct Options {
  kk::HostOptions host;
  std::string startScene = "TitleScene";
  std::string scriptFile;
  bool content = true;  // the real scenes through the engine (else the logic alone)
  double quitAfter = 0;
  std::string screenshotOnQuit;
};

bool parse(const std::vector<std::string>& args, Options& o, bool window) {
  o.host.saveDir = kk::defaultSaveDir();
  o.host.assetsDir = assetsDir();
  // Save points cost the game thread only the encoding; the host waits for
  // the writes when it ends.
  o.host.backgroundSaves = true;
#ifdef KK_HAVE_ENGINE
  if (window) o.host.deviceLanguage = kk::engine::systemLanguage();
#endif
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--start-scene" && value(v)) {
      o.startScene = v;
    } else if (a == "--save-dir" && value(v)) {
      o.host.saveDir = v;
    } else if (a == "--script" && value(v) && !window) {
      o.scriptFile = v;
    } else if (a == "--device-language" && value(v)) {
      o.host.deviceLanguage = v;
    } else if (a == "--ads" && value(v) && (v == "fill" || v == "nofill")) {
      o.host.adsFill = v == "fill";
    } else if (a == "--debug") {
      o.host.debug = true;
    } else if (a == "--no-content" && !window) {
      o.content = false;
    } else if (a == "--quit-after" && value(v) && window) {
      o.quitAfter = std::atof(v.c_str());
    } else if (a == "--screenshot-on-quit" && value(v) && window) {
      o.screenshotOnQuit = v;
    } else {
      std::cerr << "kingskey: bad option " << a << "\n" << kUsage;
      return false;
    }
  }
  return true;
}

int headless(const std::vector<std::string>& args) {
  Options o;
  if (!parse(args, o, false)) return 2;
  kk::SceneCatalog catalog = kk::makeCatalog();
  std::unique_ptr<kk::ContentBackend> backend;
#ifdef KK_HAVE_ENGINE
  // Screenshots render offscreen; no display is needed or touched.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  if (o.content) {
    kk::engine::EngineOptions eo;
    eo.assetsDir = o.host.assetsDir;
    backend = std::make_unique<kk::engine::Engine>(eo);
  }
#endif
  kk::Host host(o.host, catalog, std::cout, backend.get());
  std::string error;
  if (!host.loadScene(o.startScene, &error)) {
    std::cerr << "kingskey headless: " << error << "\n";
    return 2;
  }
  if (o.scriptFile.empty()) return kk::runScript(host, std::cin, std::cerr, "stdin");
  std::ifstream in(o.scriptFile);
  if (!in) {
    std::cerr << "kingskey headless: cannot read script " << o.scriptFile << "\n";
    return 2;
  }
  return kk::runScript(host, in, std::cerr, o.scriptFile);
}

#ifdef KK_HAVE_ENGINE
int windowed(const std::vector<std::string>& args) {
  Options o;
  if (!parse(args, o, true)) return 2;
  kk::SceneCatalog catalog = kk::makeCatalog();
  kk::engine::EngineOptions eo;
  eo.assetsDir = o.host.assetsDir;
  eo.audio = true;
  eo.openLinks = true;
  kk::engine::Engine engine(eo);
  // The trace still goes to standard error: it is the game's log.
  kk::Host host(o.host, catalog, std::cerr, &engine);
  kk::engine::AdService ads(host, o.host.adsFill);
  engine.attachAdService(&ads);
  std::string error;
  if (!host.loadScene(o.startScene, &error)) {
    std::cerr << "kingskey: " << error << "\n";
    return 2;
  }
  kk::engine::WindowOptions wo;
  wo.quitAfterSeconds = o.quitAfter;
  wo.screenshotOnQuit = o.screenshotOnQuit;
  int status = kk::engine::runWindow(host, engine, &ads, wo);
  engine.attachAdService(nullptr);
  return status;
}
#endif

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "headless") return headless({args.begin() + 1, args.end()});
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << kUsage;
    return 0;
  }
#ifdef KK_HAVE_ENGINE
  if (!args.empty() && args[0] == "check-content") {
    int problems = kk::tools::checkContent(kk::makeCatalog(), assetsDir(), std::cout);
    std::cout << (problems ? std::to_string(problems) + " problems in the scene content\n" : "the scene content is complete\n");
    return problems ? 1 : 0;
  }
  if (!args.empty() && args[0] == "discover-content") {
    kk::tools::writeDiscoveryJson(kk::tools::discoverContent(kk::makeCatalog(), assetsDir()), std::cout);
    return 0;
  }
  return windowed(args);
#else
  std::cerr << "kingskey: this build has no engine; use kingskey headless\n";
  return 2;
#endif
}
