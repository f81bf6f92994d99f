// The drawing path and the scene switch, painted with SDL's software
// renderer on a 1080 x 1920 surface (no display needed), or with --gl in a
// real window's renderer as well (needs a display; Xvfb gives Mesa's GL).
// Prints one "name value unit" line per figure:
//   frame_sw_<room>_ms        CPU of the whole process per painted frame
//                             (host frame, drawing, present) in a room
//   frame_sw_busiest_room_ms  the largest of those
//   frame_gl_busiest_room_ms  the same room in a window (with --gl)
//   frame_allocs              heap allocations per painted frame in that room,
//                             once the pictures near it have been read
//   scene_switch_frame_X_ms   the frame on which the title hands over to the
//                             game, or the game's first frame if slower
//   scene_switch_extra_X_ms   how much longer that frame is than the game's
//                             ordinary frames as it fades in
//   scene_switch_worst_X_ms   the slowest painted frame from the title's start
//                             button until the game has settled
//   back_to_title_frame_X_ms  the frame on which the game hands back to the
//                             title (the settings' way), or the title's first
//   back_to_title_worst_X_ms  the slowest frame from that tap until the title
//                             has shown for a second
//   room_change_worst_X_ms    the slowest painted frame of a round of room
//                             moves, each with its fade
//   room_change_worst_gl_game_thread_ms  the same in a window, counting the
//                             game thread's CPU only (with --gl)
// X is sw, or gl with --gl (the switch and the moves drawn in a window).
// Frames of the switch and the moves are the game thread's CPU time
// offscreen, the time on the clock in a window; they come at the game's
// pace of 60 a second. Each run is a fresh child
// process; the busiest room, the switch and the moves are the median of 3.
//     build/release/bench/kk_draw_bench [--gl | --room N [gl] | --switch [gl] | --back [gl]
//                                        | --moves [gl] [thread]
//                                        | --overdraw N [move]]
// KK_NO_COMPOSING=1 draws every step of every frame (the painter's composing
// of what stands still off), for comparison; KK_FRAME_LOG=1 prints the frames
// over 8 ms, KK_FRAME_LOG=all every frame.
#include <SDL.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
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

#include "bench_game.h"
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
bool useGl = false;

// A frame's time. Offscreen, the game thread's CPU: its cost on a busy
// machine without the time other processes took from it. In a window, the
// time on the clock, as Mesa draws on threads of its own, unless the game
// thread's own CPU is asked for.
bool gameThreadOnly = false;
double threadMs() {
  timespec t{};
  clock_gettime(useGl && !gameThreadOnly ? CLOCK_MONOTONIC : CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double cpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Runs `f` in a child process and returns the number it writes.
double inChild(const std::function<double()>& f) {
  int fd[2];
  if (pipe(fd) != 0) return -1;
  // The child must not inherit lines not yet written: a library in it may
  // flush them again on its way out.
  std::fflush(stdout);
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
      // The pixel format of a window's surface (SDL's X11 and dummy video
      // drivers), which the software renderer draws into in the game.
      surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGB888);
      renderer = SDL_CreateSoftwareRenderer(surface);
    }
  }
  ~Screen() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (surface) SDL_FreeSurface(surface);
  }
};

// The screen first, so the painter's textures go before their renderer.
struct Game : Screen, kk::bench::GameRig {
  Game(int mapNo, bool gl = useGl) : Screen(gl), GameRig("kk-draw-bench", mapNo, renderer, windowLike()) {
    if (painter && surface) painter->setScreenFormat(surface->format->format);
    if (painter && getenv("KK_NO_COMPOSING")) painter->setComposing(false);
  }
  // The window parses the other scenes ahead and readies the game's first pictures during the title.
  static kk::engine::EngineOptions windowLike() {
    kk::engine::EngineOptions eo;
    eo.parseAhead = true;
    eo.nextScene = kk::likelyNextScenes();
    return eo;
  }
  // Frames come at the game's pace (the window waits for the display, or
  // for 1/60 s), so workers that read pictures get the time they get in the
  // game; a frame that runs late is not made up for.
  bool paced = false;
  double due = 0;
  void pace(int stepMs) {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    const double now = t.tv_sec * 1e3 + t.tv_nsec / 1e6;
    due = std::max(due + stepMs, now);
    const double wait = due - now;
    if (wait > 0) {
      const timespec d{static_cast<time_t>(wait / 1e3), static_cast<long>(std::fmod(wait, 1e3) * 1e6)};
      nanosleep(&d, nullptr);
    }
  }
  // One frame of the game thread: the host's frame, then the picture.
  double frame(int stepMs = 16) {
    if (paced && stepMs > 0) pace(stepMs);
    const double t0 = threadMs();
    host->advance(stepMs);
    const double t1 = threadMs();
    painter->draw(*engine);
    SDL_RenderPresent(renderer);
    engine->firstFrameShown();
    const double t2 = threadMs();
    const char* log = getenv("KK_FRAME_LOG");
    if (log && (t2 - t0 > 8 || std::strcmp(log, "all") == 0))
      fprintf(stderr, "frame host %.2f draw %.2f (compositions %zu, %.2f screens composed, from them %zu steps%s)\n",
              t1 - t0, t2 - t1, painter->compositions(), painter->composedLastFrame(), painter->composedSteps(),
              painter->fadedAsOne() ? ", faded as one" : "");
    return t2 - t0;
  }
};

constexpr int kRooms[] = {1, 2, 3, 4, 9, 10, 11, 12, 14, 15};

// CPU per painted frame in a room that has settled; `allocs` gets the heap
// allocations per frame instead when set.
double roomFrame(int room, bool gl, bool allocs) {
  Game g(room, gl);
  if (!g.renderer) return -1;
  g.host->loadScene("GameScene");
  g.frame(0);
  g.host->advance(4000);  // past the start-up fade
  for (int i = 0; i < 30; ++i) g.frame();
  // The pictures near the room (the rooms one move away) are read on a
  // worker in the room's first frames; a settled room has them all.
  for (int i = 0; i < 1200 && g.painter->readingPictures(); ++i) {
    g.frame();
    usleep(2000);
  }
  const int n = 100;
  uint64_t a0 = allocations.load();
  double c0 = cpuMs();
  for (int i = 0; i < n; ++i) g.frame();
  double c1 = cpuMs();
  uint64_t a1 = allocations.load();
  return allocs ? double(a1 - a0) / n : (c1 - c0) / n;
}

// Pixels painted per pixel of the screen in a settled room: every shown
// picture, shape and text box clipped to the screen. With `list` the
// largest ones are printed.
double overdraw(int room, bool list, bool moving = false) {
  Game g(room);
  g.host->loadScene("GameScene");
  g.frame(0);
  g.host->advance(4000);
  for (int i = 0; i < 30; ++i) g.frame();
  if (moving) {  // a tenth of a second into a move to the next room
    g.host->tap("PushButton_MapMove_Right");
    for (int i = 0; i < 6; ++i) g.frame();
  }
  const kk::engine::SceneData& scene = g.engine->scene();
  const auto& place = g.engine->placements();
  double painted = 0;
  std::vector<std::pair<double, std::string>> big;
  for (size_t i = 0; i < scene.objects.size(); ++i) {
    const auto& p = place[i];
    const auto& o = scene.objects[i];
    const auto& v = g.engine->live(static_cast<int>(i)).picture ? *g.engine->live(static_cast<int>(i)).picture : o.visual;
    if (!p.visible || p.alpha <= 0.004 || v.kind == kk::engine::Visual::Kind::None) continue;
    double w = std::max(0.0, std::min<double>(p.left + p.width, scene.width) - std::max(0.0, p.left));
    double h = std::max(0.0, std::min<double>(p.top + p.height, scene.height) - std::max(0.0, p.top));
    painted += w * h;
    if (w * h > 0.05 * scene.width * scene.height)
      big.emplace_back(w * h, o.name + " " + v.file + " alpha " + std::to_string(p.alpha));
  }
  if (list) {
    std::sort(big.rbegin(), big.rend());
    for (auto& [a, n] : big) std::printf("  %5.2f screens  %s\n", a / (scene.width * scene.height), n.c_str());
    // What the painter itself painted on the screen in the last frame: the
    // copy of what it keeps composed and the steps drawn over it.
    std::printf("  painted on the screen by the last frame: %.2f screens\n", g.painter->filledLastFrame());
  }
  return painted / (double(scene.width) * scene.height);
}

enum class Switch { Frame, Extra, Worst };

// The frames of the title's hand-over to the game: the slower of the frame
// on which the scene changes and the game's first; how much longer that is
// than the game's ordinary frames of its fade-in (the median of the 60
// after it); or the slowest of all frames from the start button until the
// game has faded in.
double sceneSwitch(Switch which) {
  Game g(1);
  g.host->loadScene("TitleScene");
  g.frame(0);
  g.host->advance(12000);  // the title's opening has played
  for (int i = 0; i < 30; ++i) g.frame();
  g.paced = true;
  g.host->tap("PushButton_StartGame");
  double worst = 0, atSwitch = -1;
  std::vector<double> after;
  for (int i = 0; i < 320; ++i) {
    const bool before = g.host->sceneName() == "TitleScene";
    double f = g.frame();
    worst = std::max(worst, f);
    if (atSwitch >= 0 && after.size() < 60) after.push_back(f);
    if (before && g.host->sceneName() == "GameScene") {
      const double first = g.frame();  // the game's first frame
      worst = std::max(worst, first);
      atSwitch = std::max(f, first);
    }
  }
  if (g.host->sceneName() != "GameScene" || after.empty()) return -1;
  std::sort(after.begin(), after.end());
  switch (which) {
    case Switch::Frame: return atSwitch;
    case Switch::Extra: return atSwitch - after[after.size() / 2];
    case Switch::Worst: return worst;
  }
  return -1;
}

// The game's hand-over back to the title (the settings' way there): the
// slower of the frame on which the scene changes and the title's first, or
// the slowest frame from the tap until the title has shown for a second.
double backToTitle(bool worstOfAll) {
  Game g(2);
  g.host->loadScene("GameScene");
  g.frame(0);
  g.host->advance(4000);
  for (int i = 0; i < 240; ++i) g.frame();  // the room's own pictures are all in
  g.paced = true;
  g.host->tap("PushButton_UI_Setting");
  for (int i = 0; i < 40; ++i) g.frame();
  g.host->tap("PushButton_GotoTitle");
  double worst = 0, atSwitch = -1;
  int afterSwitch = -1;
  for (int i = 0; i < 400 && afterSwitch < 60; ++i) {
    const bool before = g.host->sceneName() == "GameScene";
    const double f = g.frame();
    worst = std::max(worst, f);
    if (afterSwitch >= 0) ++afterSwitch;
    if (before && g.host->sceneName() == "TitleScene") {
      const double first = g.frame();
      worst = std::max(worst, first);
      atSwitch = std::max(f, first);
      afterSwitch = 0;
    }
  }
  if (atSwitch < 0) return -1;
  return worstOfAll ? worst : atSwitch;
}

double roomChange() {
  Game g(1);
  g.paced = true;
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
    g.pace(16);
    const double t0 = threadMs();
    g.host->tap(m);
    g.painter->draw(*g.engine);
    SDL_RenderPresent(g.renderer);
    const double tap = threadMs() - t0;
    if (getenv("KK_FRAME_LOG") && (tap > 8 || std::strcmp(getenv("KK_FRAME_LOG"), "all") == 0))
      fprintf(stderr, "tap %s %.2f\n", m, tap);
    worst = std::max(worst, tap);
    for (int i = 0; i < 60; ++i) worst = std::max(worst, g.frame());
  }
  return worst;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  bool window = mode == "--gl";
  for (int i = 2; i < argc; ++i) window = window || std::strcmp(argv[i], "gl") == 0;
  useGl = window;
  if (!window) setenv("SDL_VIDEODRIVER", "dummy", 0);
  // Single figures in this process, for a profiler.
  if (mode == "--room" && argc > 2) {
    const bool gl = argc > 3 && std::strcmp(argv[3], "gl") == 0;
    useGl = false;  // CPU time per frame either way
    std::printf("frame_%s_room%02d_ms %.3f ms\n", gl ? "gl" : "sw", std::atoi(argv[2]),
                roomFrame(std::atoi(argv[2]), gl, false));
    return 0;
  }
  if (mode == "--overdraw" && argc > 2) {
    const bool moving = argc > 3 && std::strcmp(argv[3], "move") == 0;
    std::printf("overdraw_room%02d%s %.2f screens\n", std::atoi(argv[2]), moving ? "_moving" : "",
                overdraw(std::atoi(argv[2]), true, moving));
    return 0;
  }
  if (mode == "--switch") {
    std::printf("scene_switch_frame_ms %.2f ms\n", sceneSwitch(Switch::Frame));
    std::printf("scene_switch_worst_ms %.2f ms\n", sceneSwitch(Switch::Worst));
    return 0;
  }
  if (mode == "--back") {
    std::printf("back_to_title_frame_ms %.2f ms\n", backToTitle(false));
    std::printf("back_to_title_worst_ms %.2f ms\n", backToTitle(true));
    return 0;
  }
  if (mode == "--moves") {
    for (int i = 2; i < argc; ++i) gameThreadOnly = gameThreadOnly || std::strcmp(argv[i], "thread") == 0;
    std::printf("room_change_worst%s_ms %.2f ms\n", gameThreadOnly ? "_game_thread" : "", roomChange());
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
  if (useGl)
    std::printf("frame_gl_busiest_room_ms %.3f ms\n", median3([busiest] { return roomFrame(busiest, true, false); }));
  std::printf("frame_allocs %.1f per frame\n", inChild([busiest] { return roomFrame(busiest, false, true); }));
  const char* on = useGl ? "gl" : "sw";
  std::printf("scene_switch_frame_%s_ms %.2f ms\n", on, median3([] { return sceneSwitch(Switch::Frame); }));
  std::printf("scene_switch_extra_%s_ms %.2f ms\n", on, median3([] { return sceneSwitch(Switch::Extra); }));
  std::printf("scene_switch_worst_%s_ms %.2f ms\n", on, median3([] { return sceneSwitch(Switch::Worst); }));
  std::printf("back_to_title_frame_%s_ms %.2f ms\n", on, median3([] { return backToTitle(false); }));
  std::printf("back_to_title_worst_%s_ms %.2f ms\n", on, median3([] { return backToTitle(true); }));
  std::printf("room_change_worst_%s_ms %.2f ms\n", on, median3(roomChange));
  if (useGl) {
    gameThreadOnly = true;
    std::printf("room_change_worst_gl_game_thread_ms %.2f ms\n", median3(roomChange));
    gameThreadOnly = false;
  }
  std::fflush(stdout);
  return 0;
}
