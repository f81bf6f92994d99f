// The save loader on any bytes at the save's place. A file it refuses must
// be kept aside byte for byte, leave nothing at the save's place and load no
// value, so the game starts anew; a file it takes must give values the game
// can apply. Nothing may crash, hang or run away with memory.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/game_manager.h"
#include "platform/host.h"
#include "platform/save_store.h"

namespace fs = std::filesystem;

namespace {

const fs::path& folder() {
  static const fs::path dir = [] {
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path d = base / ("kk_fuzz_save_" + std::to_string(::getpid()));
    fs::create_directories(d);
    return d;
  }();
  return dir;
}

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

[[noreturn]] void broken(const char* rule) {
  std::fprintf(stderr, "save loader broke a rule: %s\n", rule);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const fs::path& dir = folder();
  for (const auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
  std::ofstream(dir / kk::kSaveFileName, std::ios::binary) << bytes;

  const kk::SaveStore store(dir);
  const kk::LoadResult r = store.load(kk::kSaveFileName);
  if (r.status == kk::LoadResult::Status::NoFile) broken("a file that is there was not seen");
  if (r.status == kk::LoadResult::Status::Corrupt) {
    if (!r.values.empty()) broken("a refused file gave values");
    if (r.message.empty()) broken("a refused file without a reason");
    if (fs::exists(dir / kk::kSaveFileName)) broken("a refused file left at the save's place");
    if (slurp(dir / "SaveFile.es3.bad") != bytes) broken("a refused file not kept byte for byte");
    return 0;
  }
  // Taken: the values go into a game's state record; refused values are
  // only logged, the rest set.
  struct Discard : std::streambuf {
    int overflow(int c) override { return c; }
  };
  static Discard discard;
  static std::ostream trace(&discard);
  static const kk::SceneCatalog none;
  static kk::Host host(kk::HostOptions{.saveDir = folder() / "unused"}, none, trace);
  kk::SceneSettings settings;
  kk::GameManager gm(host, settings, {});
  (void)gm.applySaved(r.values);
  return 0;
}
