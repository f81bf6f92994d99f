// Timings of the game thread on the real scenes, headless: cold start to the
// title, one frame of the busiest game-scene view (drawn with SDL's software
// renderer on a 1080 x 1920 surface, and the logic alone), a save point,
// the largest save the loader takes, the timer queue with 10 000 pending
// calls, and the peak memory of a fresh process playing the busiest view.
// bench/at_the_floor.sh measures the whole program from outside, beside a
// bare SDL2 program and LOVE.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "app/catalog.h"
#include "core/game_manager.h"
#include "engine/engine.h"
#include "bench_game.h"
#include "engine/painter.h"
#include "platform/host.h"
#include "platform/save_store.h"
#include "platform/timer_queue.h"

namespace {

namespace fs = std::filesystem;

using Screen = kk::bench::SoftScreen;

// The game without a picture: the logic's side of a frame.
struct Game : kk::bench::GameRig {
  explicit Game(int mapNo) : GameRig("kk-bench", mapNo, nullptr) {}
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
// One frame as the window runs it: the host's frame, then the picture.
void GameFrameGreatHall(benchmark::State& state) {
  Game g(15);
  Screen screen;
  kk::engine::Painter painter(KK_ASSETS_DIR, screen.renderer);
  painter.setScreenFormat(screen.surface->format->format);
  g.host->loadScene("GameScene");
  g.host->advance(2000);
  painter.draw(*g.engine);  // the pictures are loaded before the timing
  std::vector<double> us;
  int n = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    g.host->advance(16);
    painter.draw(*g.engine);
    SDL_RenderPresent(screen.renderer);
    if (++n % 30 == 0) g.host->tap("PushButton_Map5_1_Use02_2");  // a socket press now and then keeps chains running
    us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
  }
  std::sort(us.begin(), us.end());
  state.counters["p99_us"] = us.empty() ? 0 : us[us.size() * 99 / 100];
}
BENCHMARK(GameFrameGreatHall)->Unit(benchmark::kMicrosecond);

// The same frame without the picture: what the logic and the engine's
// scene state cost.
void GameFrameGreatHallLogic(benchmark::State& state) {
  Game g(15);
  g.host->loadScene("GameScene");
  g.host->advance(2000);
  std::vector<double> us;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    g.host->advance(16);
    benchmark::DoNotOptimize(g.engine->placements().data());
    g.host->tap("PushButton_Map5_1_Use02_2");
    us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
  }
  std::sort(us.begin(), us.end());
  state.counters["p99_us"] = us.empty() ? 0 : us[us.size() * 99 / 100];
}
BENCHMARK(GameFrameGreatHallLogic)->Unit(benchmark::kMicrosecond);

// The largest save the loader takes: the game's values and unknown keys up
// to the size limit, about 59 000 keys.
void LoadLargestSave(benchmark::State& state) {
  std::string text = R"({"format": "kingskey-save", "version": 1, "values": {"MapNo": 1, "OpningDemo": true)";
  for (int i = 0;; ++i) {
    std::string more = ", \"k" + std::to_string(i) + "\": true";
    if (text.size() + more.size() + 3 > kk::SaveStore::kMaxFileBytes) break;
    text += more;
  }
  text += "}}\n";
  size_t keys = 0;
  for (auto _ : state) {
    kk::LoadResult r = kk::SaveStore::decode(text);
    keys = r.values.size();
    benchmark::DoNotOptimize(r.values.data());
  }
  state.counters["keys"] = static_cast<double>(keys);
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(LoadLargestSave)->Unit(benchmark::kMillisecond);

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

// The high-water mark of this process's memory (VmHWM), in MB. Unlike the
// peak getrusage() reports, it is this program's own even right after an
// exec: the kernel carries the peak of the process that exec'd over.
double ownPeakMb() {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  return -1;
}

// What PeakMemory measures, in a process of its own: the great hall played
// and drawn for 300 frames.
int peakMemoryChild() {
  {
    Game g(15);
    Screen screen;
    kk::engine::Painter painter(KK_ASSETS_DIR, screen.renderer);
    painter.setScreenFormat(screen.surface->format->format);
    g.host->loadScene("GameScene");
    for (int i = 0; i < 300; ++i) {
      g.host->advance(16);
      painter.draw(*g.engine);
      SDL_RenderPresent(screen.renderer);
    }
  }
  std::printf("%.2f\n", ownPeakMb());
  return 0;
}

// The peak memory of a fresh process (this program started again), so that
// the benchmarks run before it do not count.
void PeakMemory(benchmark::State& state) {
  double mb = -1;
  for (auto _ : state) {
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    FILE* child = popen(("exec '" + self + "' --peak-memory-child").c_str(), "r");
    if (!child) {
      state.SkipWithError("cannot start the measuring process");
      return;
    }
    if (std::fscanf(child, "%lf", &mb) != 1) mb = -1;
    if (pclose(child) != 0 || mb <= 0) {
      state.SkipWithError("the measuring process failed");
      return;
    }
  }
  state.counters["peak_MB"] = mb;
}
BENCHMARK(PeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// Google Benchmark's CSV reporter takes its columns from the first
// benchmark and stops the program when a later one has a counter of its
// own. This one writes every run at the end, with a column for each counter
// any benchmark has (empty where one has none).
class CsvReporter : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      runs_.push_back(r);
      for (const auto& [name, c] : r.counters) counters_.insert(name);
    }
  }
  void Finalize() override {
    std::ostream& out = GetOutputStream();
    out << "name,iterations,real_time,cpu_time,time_unit,error_occurred,error_message";
    for (const std::string& c : counters_) out << ",\"" << c << "\"";
    out << "\n";
    for (const Run& r : runs_) {
      out << '"' << r.benchmark_name() << "\"," << r.iterations << ",";
      if (r.error_occurred) {
        out << ",,,true,\"" << r.error_message << "\"";
      } else {
        out << r.GetAdjustedRealTime() << "," << r.GetAdjustedCPUTime() << "," << benchmark::GetTimeUnitString(r.time_unit)
            << ",,";
      }
      for (const std::string& c : counters_) {
        out << ",";
        if (auto it = r.counters.find(c); it != r.counters.end()) out << it->second.value;
      }
      out << "\n";
    }
  }

 private:
  std::vector<Run> runs_;
  std::set<std::string> counters_;
};

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);  // everything is drawn offscreen
  if (argc == 2 && std::strcmp(argv[1], "--peak-memory-child") == 0) return peakMemoryChild();
  // --benchmark_format=csv goes to the reporter above.
  bool csv = false;
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--benchmark_format=csv") == 0) {
      csv = true;
      continue;
    }
    args.push_back(argv[i]);
  }
  int n = static_cast<int>(args.size());
  benchmark::Initialize(&n, args.data());
  if (benchmark::ReportUnrecognizedArguments(n, args.data())) return 1;
  if (csv) {
    CsvReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
  } else {
    benchmark::RunSpecifiedBenchmarks();
  }
  benchmark::Shutdown();
  return 0;
}
