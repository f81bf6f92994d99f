// The drawing path and the scene switch, painted with SDL's software
// renderer on a 1080 x 1920 surface (no display needed), or with --gl in a
// real window's renderer as well (needs a display; Xvfb gives Mesa's GL).
// Prints one "name value unit" line per figure:
//   frame_sw_<room>_ms        CPU of the whole process per painted frame
//                             (host frame, drawing, present) in a room
//   frame_sw_busiest_room_ms  the largest of those
//   frame_gl_busiest_room_ms  the same room in a window (with --gl)
//   frame_allocs              heap allocations per painted frame in that room
//   scene_switch_worst_ms     the slowest painted frame from the title's start
//                             button until the game has settled
//   room_change_worst_ms      the slowest painted frame of a round of room
//                             moves, each with its fade
// Each run is a fresh child process; the busiest room, the switch and the
// room moves are the median of three runs.
//     build/release/bench/kk_draw_bench [--gl | --room N]
#include <SDL.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "app/catalog.h"
#include "engine/engine.h"
#include "engine/painter.h"
#include "platform/host.h"

// Every heap allocation of the process is counted, so a frame can be held to
// allocating nothing.
namespace {
std::atomic<uint64_t> allocations{0};
}
void* operator new(std::size_t n) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

double cpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Runs `f` in a child process and returns the number it writes.
double inChild(const std::function<double()>& f) {
  int fd[2];
  if (pipe(fd) != 0) return -1;
  pid_t pid = fork();
  if (pid == 0) {
    close(fd[0]);
    double v = f();
    if (write(fd[1], &v, sizeof v) != sizeof v) _exit(1);
    _exit(0);
  }
  close(fd[1]);
  double v = -1;
  if (read(fd[0], &v, sizeof v) != sizeof v) v = -1;
  close(fd[0]);
  waitpid(pid, nullptr, 0);
  return v;
}

double median3(const std::function<double()>& f) {
  std::vector<double> v;
  for (int i = 0; i < 3; ++i) v.push_back(inChild(f));
  std::sort(v.begin(), v.end());
  return v[1];
}

// Where the game is drawn: an offscreen surface, or a window.
struct Screen {
  SDL_Surface* surface = nullptr;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  explicit Screen(bool gl) {
    SDL_Init(SDL_INIT_VIDEO);
    if (gl) {
      window = SDL_CreateWindow("bench", 0, 0, 540, 960, SDL_WINDOW_HIDDEN);
      renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
      if (renderer) SDL_RenderSetLogicalSize(renderer, 1080, 1920);
    } else {
      surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32);
      renderer = SDL_CreateSoftwareRenderer(surface);
    }
  }
  ~Screen() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (surface) SDL_FreeSurface(surface);
  }
};

struct Game {
  fs::path dir = fs::temp_directory_path() / ("kk-draw-bench-" + std::to_string(::getpid()));
  kk::SceneCatalog catalog = kk::makeCatalog();
  std::ostringstream trace;
  Screen screen;
  std::unique_ptr<kk::engine::Engine> engine;
  std::unique_ptr<kk::engine::Painter> painter;
  std::unique_ptr<kk::Host> host;
  Game(int mapNo, bool gl = false) : screen(gl) {
    fs::create_directories(dir);
    if (mapNo > 0)
      std::ofstream(dir / "SaveFile.es3") << R"({"format": "kingskey-save", "version": 1, "values": {"MapNo": )"
                                          << mapNo << R"(, "OpningDemo": true, "BGMStart": true}})";
    kk::engine::EngineOptions eo;
    eo.assetsDir = KK_ASSETS_DIR;
    engine = std::make_unique<kk::engine::Engine>(eo);
    painter = std::make_unique<kk::engine::Painter>(eo.assetsDir, screen.renderer);
    kk::HostOptions ho;
    ho.assetsDir = KK_ASSETS_DIR;
    ho.saveDir = dir;
    ho.backgroundSaves = true;
    host = std::make_unique<kk::Host>(ho, catalog, trace, engine.get());
  }
  ~Game() {
    host.reset();
    fs::remove_all(dir);
  }
  // One frame of the game thread: the host's frame, then the picture.
  double frame(int stepMs = 16) {
    auto t0 = Clock::now();
    host->advance(stepMs);
    painter->draw(*engine);
    SDL_RenderPresent(screen.renderer);
    return ms(t0, Clock::now());
  }
};

constexpr int kRooms[] = {1, 2, 3, 4, 9, 10, 11, 12, 14, 15};

// CPU per painted frame in a room that has settled; `allocs` gets the heap
// allocations per frame instead when set.
double roomFrame(int room, bool gl, bool allocs) {
  Game g(room, gl);
  if (!g.screen.renderer) return -1;
  g.host->loadScene("GameScene");
  g.frame(0);
  g.host->advance(4000);  // past the start-up fade
  for (int i = 0; i < 30; ++i) g.frame();
  const int n = 100;
  uint64_t a0 = allocations.load();
  double c0 = cpuMs();
  for (int i = 0; i < n; ++i) g.frame();
  double c1 = cpuMs();
  uint64_t a1 = allocations.load();
  return allocs ? double(a1 - a0) / n : (c1 - c0) / n;
}

double sceneSwitch() {
  Game g(1);
  g.host->loadScene("TitleScene");
  g.frame(0);
  g.host->advance(12000);  // the title's opening has played
  for (int i = 0; i < 30; ++i) g.frame();
  g.host->tap("PushButton_StartGame");
  // The title's fade, the switch at its end and the game's own fade-in.
  double worst = 0;
  for (int i = 0; i < 320; ++i) worst = std::max(worst, g.frame());
  if (g.host->sceneName() != "GameScene") return -1;
  return worst;
}

double roomChange() {
  Game g(1);
  g.host->loadScene("GameScene");
  g.frame(0);
  g.host->advance(4000);
  for (int i = 0; i < 30; ++i) g.frame();
  const char* moves[] = {"PushButton_MapMove_Right", "PushButton_MapMove_Right", "PushButton_MapMove_Right",
                         "PushButton_MapMove_Right", "PushButton_MapMove_Down",  "PushButton_MapMove_Right",
                         "PushButton_MapMove_Right", "PushButton_MapMove_Right", "PushButton_MapMove_Right",
                         "PushButton_MapMove_Up"};
  double worst = 0;
  for (const char* m : moves) {
    auto t0 = Clock::now();
    g.host->tap(m);
    g.painter->draw(*g.engine);
    SDL_RenderPresent(g.screen.renderer);
    worst = std::max(worst, ms(t0, Clock::now()));
    for (int i = 0; i < 60; ++i) worst = std::max(worst, g.frame());
  }
  return worst;
}

}  // namespace

int main(int argc, char** argv) {
  bool gl = argc > 1 && std::strcmp(argv[1], "--gl") == 0;
  if (!gl) setenv("SDL_VIDEODRIVER", "dummy", 0);
  if (argc > 2 && std::strcmp(argv[1], "--room") == 0) {
    // One room's frames in this process, for a profiler.
    std::printf("frame_sw_room%02d_ms %.3f ms\n", std::atoi(argv[2]), roomFrame(std::atoi(argv[2]), false, false));
    return 0;
  }
  int busiest = kRooms[0];
  double most = 0;
  for (int room : kRooms) {
    double f = inChild([room] { return roomFrame(room, false, false); });
    std::printf("frame_sw_room%02d_ms %.3f ms\n", room, f);
    if (f > most) {
      most = f;
      busiest = room;
    }
  }
  most = median3([busiest] { return roomFrame(busiest, false, false); });
  std::printf("frame_sw_busiest_room_ms %.3f ms (room %d, median of 3)\n", most, busiest);
  if (gl) std::printf("frame_gl_busiest_room_ms %.3f ms\n", median3([busiest] { return roomFrame(busiest, true, false); }));
  std::printf("frame_allocs %.1f per frame\n", inChild([busiest] { return roomFrame(busiest, false, true); }));
  std::printf("scene_switch_worst_ms %.2f ms\n", median3(sceneSwitch));
  std::printf("room_change_worst_ms %.2f ms\n", median3(roomChange));
  std::fflush(stdout);
  return 0;
}
