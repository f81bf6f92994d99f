// Timings of the game thread on the real scenes, headless: cold start to the
// title, one frame of the busiest game-scene view, a save point, the timer
// queue with 10 000 pending calls, and the peak memory of the process.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/catalog.h"
#include "core/game_manager.h"
#include "engine/engine.h"
#include "platform/host.h"
#include "platform/timer_queue.h"

namespace {

namespace fs = std::filesystem;

struct Game {
  fs::path dir = fs::temp_directory_path() / ("kk-bench-" + std::to_string(::getpid()));
  kk::SceneCatalog catalog = kk::makeCatalog();
  std::ostringstream trace;
  std::unique_ptr<kk::engine::Engine> engine;
  std::unique_ptr<kk::Host> host;
  explicit Game(int mapNo) {
    fs::create_directories(dir);
    if (mapNo > 0)
      std::ofstream(dir / "SaveFile.es3") << R"({"format": "kingskey-save", "version": 1, "values": {"MapNo": )"
                                          << mapNo << R"(, "OpningDemo": true, "BGMStart": true}})";
    kk::engine::EngineOptions eo;
    eo.assetsDir = KK_ASSETS_DIR;
    engine = std::make_unique<kk::engine::Engine>(eo);
    kk::HostOptions ho;
    ho.assetsDir = KK_ASSETS_DIR;
    ho.saveDir = dir;
    ho.backgroundSaves = true;  // as the game runs
    host = std::make_unique<kk::Host>(ho, catalog, trace, engine.get());
  }
  ~Game() {
    host.reset();  // its save writer finishes before the folder goes
    fs::remove_all(dir);
  }
};

void ColdStartToTitle(benchmark::State& state) {
  for (auto _ : state) {
    Game g(0);
    g.host->loadScene("TitleScene");
    benchmark::DoNotOptimize(g.engine->placements().size());
  }
}
BENCHMARK(ColdStartToTitle)->Unit(benchmark::kMillisecond);

// The great hall holds the most objects, players and sockets of any view.
void GameFrameGreatHall(benchmark::State& state) {
  Game g(15);
  g.host->loadScene("GameScene");
  g.host->advance(2000);
  std::vector<double> us;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    g.host->advance(16);
    benchmark::DoNotOptimize(g.engine->placements().data());
    g.host->tap("PushButton_Map5_1_Use02_2");  // a socket press now and then keeps chains running
    us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
  }
  std::sort(us.begin(), us.end());
  state.counters["p99_us"] = us.empty() ? 0 : us[us.size() * 99 / 100];
}
BENCHMARK(GameFrameGreatHall)->Unit(benchmark::kMicrosecond);

void SavePoint(benchmark::State& state) {
  Game g(1);
  g.host->loadScene("GameScene");
  auto* gm = g.host->find<kk::GameManager>();
  for (auto _ : state) gm->MakeSavePoint();
}
BENCHMARK(SavePoint)->Unit(benchmark::kMicrosecond);

void TimerQueue10k(benchmark::State& state) {
  for (auto _ : state) {
    kk::TimerQueue q;
    for (int i = 0; i < 10000; ++i) q.push((i * 7919) % 20000, nullptr, "MoveFadeOff");
    int64_t n = 0;
    while (auto e = q.popDue(1 << 30)) n += e->dueMs;
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(TimerQueue10k)->Unit(benchmark::kMicrosecond);

void PeakMemory(benchmark::State& state) {
  Game g(15);
  g.host->loadScene("GameScene");
  for (auto _ : state) g.host->advance(16);
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  state.counters["peak_MB"] = u.ru_maxrss / 1024.0;
}
BENCHMARK(PeakMemory)->Iterations(100);

}  // namespace

BENCHMARK_MAIN();
