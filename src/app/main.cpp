// kingskey: the game. With no arguments it opens the window and plays;
// `kingskey headless ...` runs it without a window for tests and tools;
// `kingskey check-content` validates the authored scenes against the logic.
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/asset_paths.h"
#include "app/catalog.h"
#include "app/command_line.h"
#include "app/crash_log.h"
#include "platform/host.h"
#include "platform/save_store.h"
#include "platform/script.h"
#ifdef KK_HAVE_ENGINE
#include "engine/ad_service.h"
#include "app/content_check.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "engine/locale.h"
#include "engine/window.h"
#endif
#ifdef __EMSCRIPTEN__
#include "app/web_page.h"
#endif

namespace {

std::filesystem::path g_assets;

struct Options {
  kk::HostOptions host;
  std::string startScene = "TitleScene";
  std::string scriptFile;
  bool content = true;  // the real scenes through the engine (else the logic alone)
  double quitAfter = 0;
  std::string screenshotOnQuit;
};

// The options of the window and the headless runner from a command line
// that has been checked.
void fill(const kk::app::CommandLine& cl, Options& o, bool window) {
  o.host.assetsDir = g_assets;
  // Save points cost the game thread only the encoding; the host waits for
  // the writes when it ends. The browser build has no worker threads.
#ifndef __EMSCRIPTEN__
  o.host.backgroundSaves = true;
#endif
#ifdef KK_HAVE_ENGINE
  if (window) o.host.deviceLanguage = kk::engine::systemLanguage();
#endif
  o.startScene = cl.value("--start-scene", o.startScene);
  if (cl.has("--save-dir")) {
    o.host.saveDir = cl.value("--save-dir");
  } else {
#ifdef KK_HAVE_ENGINE
    o.host.saveDir = kk::engine::saveFolder();
#else
    o.host.saveDir = kk::defaultSaveDir();
#endif
  }
  o.scriptFile = cl.value("--script");
  o.host.deviceLanguage = cl.value("--device-language", o.host.deviceLanguage);
  if (cl.has("--ads")) o.host.adsFill = cl.value("--ads") == "fill";
  o.host.debug = cl.has("--debug");
  o.content = !cl.has("--no-content");
  o.quitAfter = std::atof(cl.value("--quit-after", "0").c_str());
  o.screenshotOnQuit = cl.value("--screenshot-on-quit");
}

// The trace of a run passes through a tail that a crash log can show.
struct CrashGuard {
  kk::app::TraceTail tail;
  std::ostream trace;
  CrashGuard(std::ostream& out, int fd, const std::filesystem::path& saveDir) : tail(out, fd), trace(&tail) {
    std::string notice = kk::app::takeCrashNotice(saveDir);
    if (!notice.empty()) std::cerr << notice << "\n";
    kk::app::installCrashLog(saveDir, KK_VERSION, &tail);
  }
};

int headless(const kk::app::CommandLine& cl) {
  Options o;
  fill(cl, o, false);
  kk::SceneCatalog catalog = kk::makeCatalog();
  std::unique_ptr<kk::ContentBackend> backend;
#ifdef KK_HAVE_ENGINE
  // Screenshots render offscreen; no display is needed or touched.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  if (o.content) {
    kk::engine::EngineOptions eo;
    eo.assetsDir = o.host.assetsDir;
    eo.debugNames = o.host.debug;
    backend = std::make_unique<kk::engine::Engine>(eo);
  }
#endif
  CrashGuard guard(std::cout, STDOUT_FILENO, o.host.saveDir);
  kk::Host host(o.host, catalog, guard.trace, backend.get());
  std::string error;
  if (!host.loadScene(o.startScene, &error)) {
    std::cerr << "kingskey headless: " << error << "\n";
    return 2;
  }
  int status = 0;
  if (o.scriptFile.empty()) {
    status = kk::runScript(host, std::cin, std::cerr, "stdin");
  } else {
    std::ifstream in(o.scriptFile);
    if (!in) {
      std::cerr << "kingskey headless: cannot read script " << o.scriptFile << "\n";
      return 2;
    }
    status = kk::runScript(host, in, std::cerr, o.scriptFile);
  }
  guard.trace.flush();
  kk::app::crashIfAsked();
  return status;
}

#ifdef KK_HAVE_ENGINE
int windowed(const kk::app::CommandLine& cl) {
  Options o;
  fill(cl, o, true);
  kk::SceneCatalog catalog = kk::makeCatalog();
  kk::engine::EngineOptions eo;
  eo.assetsDir = o.host.assetsDir;
  eo.debugNames = o.host.debug;
  eo.audio = true;
  eo.openLinks = true;
#ifndef __EMSCRIPTEN__
  // The next scene is parsed and its pictures read while the title shows,
  // so the switch to the game costs no frames (the web build has no threads);
  // the title's pictures are read back once the fade that leads to it starts
  // (the settings' ways to the title, an ending's continue), and the
  // ending's once the result screen's leave fade starts.
  eo.parseAhead = true;
  eo.nextScene = kk::likelyNextScenes();
  // A saved game goes on in its room: the title readies that room's pictures.
  eo.panelAtStart = kk::savedRoomPanel(o.host.saveDir);
  eo.keepReady = kk::panelsKeptReady();
#endif
  kk::engine::Engine engine(eo);
  // The trace still goes to standard error: it is the game's log.
  CrashGuard guard(std::cerr, STDERR_FILENO, o.host.saveDir);
  kk::Host host(o.host, catalog, guard.trace, &engine);
  kk::engine::AdService ads(host, o.host.adsFill);
  engine.attachAdService(&ads);
#ifdef __EMSCRIPTEN__
  kk::web::attach(host, engine);
#endif
  std::string error;
  if (!host.loadScene(o.startScene, &error)) {
    std::cerr << "kingskey: " << error << "\n";
    return 2;
  }
  kk::engine::WindowOptions wo;
  wo.quitAfterSeconds = o.quitAfter;
  if (auto size = kk::app::windowSize(cl.value("--window-size"))) std::tie(wo.width, wo.height) = *size;
  wo.drawEveryFrame = cl.has("--draw-every-frame");
  wo.screenshotOnQuit = o.screenshotOnQuit;
  wo.traceLines = [&guard] { return guard.tail.lines(); };
  int status = kk::engine::runWindow(host, engine, &ads, wo);
  engine.attachAdService(nullptr);
  return status;
}
#endif

}  // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // Pictures are decoded into large blocks that come and go with the
  // scenes; taken from and given back to the system whole, they leave no
  // pages behind in the heap once freed.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  using kk::app::Command;
  kk::app::CommandLine cl = kk::app::parseCommandLine({argv + 1, argv + argc});
  if (!cl.error.empty()) {
    std::cerr << cl.error << "\n";
    return 2;
  }
  if (cl.help) {
    std::cout << kk::app::usage(cl.command);
    return 0;
  }
  if (cl.version) {
    std::cout << "kingskey " << KK_VERSION << "\n";
    return 0;
  }
  kk::app::AssetLookup assets = kk::app::findAssets(kk::app::currentAssetSearch(KK_ASSETS_DIR));
  if (!assets.dir && !(cl.command == Command::Headless && cl.has("--no-content"))) {
    std::cerr << "kingskey: " << assets.error << "\n";
    return 1;
  }
  if (assets.dir) g_assets = *assets.dir;
  if (cl.command == Command::Headless) return headless(cl);
#ifdef KK_HAVE_ENGINE
  if (cl.command == Command::CheckContent) {
    int problems = kk::tools::checkContent(kk::makeCatalog(), g_assets, std::cout);
    std::cout << (problems ? std::to_string(problems) + " problems in the scene content\n" : "the scene content is complete\n");
    return problems ? 1 : 0;
  }
  if (cl.command == Command::DiscoverContent) {
    kk::tools::writeDiscoveryJson(kk::tools::discoverContent(kk::makeCatalog(), g_assets), std::cout);
    return 0;
  }
  return windowed(cl);
#else
  std::cerr << "kingskey: this build has no engine; use kingskey headless\n";
  return 2;
#endif
}
