// The headless runner's script reader on any text, played against the game
// scene on the logic. A script runs to its end (0) or stops at its first bad
// line (2) with one message naming the source and the line; nothing may
// crash, and no line may keep the runner busy for long (the longest wait is
// a million virtual seconds, played at one frame a second here).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/catalog.h"
#include "platform/host.h"
#include "platform/script.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void broken(const char* rule, const std::string& message) {
  std::fprintf(stderr, "script reader broke a rule: %s\nmessage: %s\n", rule, message.c_str());
  std::abort();
}

struct Discard : std::streambuf {
  int overflow(int c) override { return c; }
};

kk::Host& game() {
  static Discard discard;
  static std::ostream trace(&discard);
  static const kk::SceneCatalog catalog = kk::makeCatalog();
  static kk::Host* host = [] {
    kk::HostOptions o;
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    o.saveDir = base / "kk_fuzz_script";
    o.assetsDir = KK_ASSETS_DIR;
    o.framesPerSecond = 1;
    auto* h = new kk::Host(o, catalog, trace);
    h->loadScene("GameScene");
    return h;
  }();
  return *host;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return -1;  // a script of a few lines is what the reader sees
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream err;
  kk::Host& host = game();
  const int status = kk::runScript(host, in, err, "fuzz");
  const std::string message = err.str();
  if (status == 0 && !message.empty()) broken("a message from a script that ran", message);
  if (status != 0 && status != 2) broken("a status other than 0 or 2", message);
  if (status == 2) {
    if (message.rfind("fuzz:", 0) != 0) broken("the message does not name the source and line", message);
    if (message.find('\n') != message.size() - 1) broken("more than one line of message", message);
  }
  // Every run starts again in the game scene, whatever the script did.
  if (host.sceneName() != "GameScene") host.loadScene("GameScene");
  return 0;
}
