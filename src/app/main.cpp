// kingskey: the game. `kingskey headless ...` runs it without a window.
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/catalog.h"
#include "platform/host.h"
#include "platform/save_store.h"
#include "platform/script.h"

namespace {

constexpr const char* kUsage =
    "usage: kingskey headless [--start-scene NAME] [--save-dir DIR] [--script FILE]\n"
    "                         [--device-language LANG] [--ads fill|nofill] [--debug]\n";

std::string assetsDir() {
  if (const char* env = std::getenv("KINGSKEY_ASSETS"); env && *env) return env;
  return KK_ASSETS_DIR;
}

int headless(const std::vector<std::string>& args) {
  kk::HostOptions opt;
  opt.saveDir = kk::defaultSaveDir();
  opt.assetsDir = assetsDir();
  std::string startScene = "TitleScene";
  std::string scriptFile;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--start-scene" && value(v)) {
      startScene = v;
    } else if (a == "--save-dir" && value(v)) {
      opt.saveDir = v;
    } else if (a == "--script" && value(v)) {
      scriptFile = v;
    } else if (a == "--device-language" && value(v)) {
      opt.deviceLanguage = v;
    } else if (a == "--ads" && value(v) && (v == "fill" || v == "nofill")) {
      opt.adsFill = v == "fill";
    } else if (a == "--debug") {
      opt.debug = true;
    } else {
      std::cerr << "kingskey headless: bad option " << a << "\n" << kUsage;
      return 2;
    }
  }
  kk::SceneCatalog catalog = kk::makeCatalog();
  kk::Host host(opt, catalog, std::cout);
  std::string error;
  if (!host.loadScene(startScene, &error)) {
    std::cerr << "kingskey headless: " << error << "\n";
    return 2;
  }
  if (scriptFile.empty()) return kk::runScript(host, std::cin, std::cerr, "stdin");
  std::ifstream in(scriptFile);
  if (!in) {
    std::cerr << "kingskey headless: cannot read script " << scriptFile << "\n";
    return 2;
  }
  return kk::runScript(host, in, std::cerr, scriptFile);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "headless") return headless({args.begin() + 1, args.end()});
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << "usage: kingskey            play in a window\n" << kUsage;
    return 0;
  }
  // FIXME: the windowed game arrives with the engine runtime; until then the
  // game is played through the headless runner on the terminal.
  std::cerr << "kingskey: no window yet; running the game scene headless, commands from the terminal\n";
  return headless({"--start-scene", "GameScene"});
}
