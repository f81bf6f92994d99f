// Reading a save was once quadratic in its number of keys: a file of many
// unknown keys under the size limit (about 59 000 of them) held the start of
// the game for seconds. The largest file the loader accepts must start the
// game within a few times a normal start, both measured here on the real
// scenes through the engine, best of four each. The factor is generous (the
// largest save takes about 2.5 times a normal start in an optimised build,
// up to 5 times in a debug build on a busy machine), so that load on the
// machine does not fail the test; a quadratic reader took 300 times.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>

#include "app/catalog.h"
#include "core/game_manager.h"
#include "engine/engine.h"
#include "harness.h"
#include "platform/host.h"
#include "platform/save_store.h"

namespace kk::engine {
namespace {

namespace fs = std::filesystem;

struct Start {
  double ms = 0;
  int mapNo = -1;
  bool ans07 = false;
  std::string trace;
};

// The game scene started as the program starts it, with `save` in place.
Start startWith(const std::string& save) {
  test::TempDir dir;
  if (!save.empty()) std::ofstream(dir.path() / kSaveFileName, std::ios::binary) << save;
  SceneCatalog catalog = makeCatalog();
  std::ostringstream trace;
  const auto t0 = std::chrono::steady_clock::now();
  EngineOptions eo;
  eo.assetsDir = KK_ASSETS_DIR;
  Engine engine(eo);
  HostOptions ho;
  ho.assetsDir = KK_ASSETS_DIR;
  ho.saveDir = dir.path();
  Host host(ho, catalog, trace, &engine);
  std::string error;
  EXPECT_TRUE(host.loadScene("GameScene", &error)) << error;
  Start s;
  s.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  if (auto* gm = host.find<GameManager>()) {
    s.mapNo = gm->MapNo;
    s.ans07 = gm->flag_Ans07;
    if (save.empty()) {
      gm->MapNo = 9;
      gm->OpningDemo = true;  // past the opening, so the room is kept
      gm->flag_Ans07 = true;
      gm->MakeSavePoint();
    }
  }
  s.trace = trace.str();
  if (save.empty()) s.trace = test::readFile(dir.path() / kSaveFileName);  // the game's own save
  return s;
}

TEST(SaveSize, TheLargestAcceptedSaveStartsWithinAFewNormalStarts) {
  const std::string normal = startWith("").trace;
  ASSERT_NE(normal.find("\"MapNo\": 9"), std::string::npos);
  // The game's own values, then unknown keys up to the size limit.
  std::string values = normal.substr(0, normal.rfind("}}"));
  for (int i = 0;; ++i) {
    std::string more = ", \"k" + std::to_string(i) + "\": true";
    if (values.size() + more.size() + 3 > SaveStore::kMaxFileBytes) break;
    values += more;
  }
  const std::string largest = values + "}}\n";
  ASSERT_LE(largest.size(), SaveStore::kMaxFileBytes);
  ASSERT_GT(largest.size(), SaveStore::kMaxFileBytes - 32);

  // Taken in turns, so that a burst of load on the machine falls on both.
  double normalMs = 1e12, largestMs = 1e12;
  for (int run = 0; run < 4; ++run) {
    for (const std::string* save : {&normal, &largest}) {
      Start s = startWith(*save);
      EXPECT_EQ(s.mapNo, 9);
      EXPECT_TRUE(s.ans07);
      EXPECT_NE(s.trace.find("load SaveFile.es3"), std::string::npos);
      EXPECT_EQ(s.trace.find("log save file"), std::string::npos) << "no value refused";
      EXPECT_EQ(s.trace.find("log SaveFile.es3"), std::string::npos) << "the file not refused";
      double& best = save == &normal ? normalMs : largestMs;
      best = std::min(best, s.ms);
    }
  }
  RecordProperty("normal_start_ms", std::to_string(normalMs));
  RecordProperty("largest_save_start_ms", std::to_string(largestMs));
  EXPECT_LT(largestMs, 10 * normalMs) << "a normal start takes " << normalMs << " ms";
}

}  // namespace
}  // namespace kk::engine
