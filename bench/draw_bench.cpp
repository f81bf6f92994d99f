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
//                             button until the game has settled (a new game's
//                             save stands in room 1)
//   continue_room15_worst_X_ms  the same with a game saved in the great hall,
//                             which the game shows at once
//   back_to_title_frame_X_ms  the frame on which the game hands back to the
//                             title (the settings' way), or the title's first
//   back_to_title_worst_X_ms  the slowest frame from that tap until the title
//                             has shown for a second
//   restart_worst_X_ms        the slowest frame from the settings' restart
//                             (yes, delete the save) until the title has shown
//                             for a second
//   result_to_endN_worst_X_ms the slowest frame from the result screen's leave
//                             button until ending N (N = 1, 2, 3: the escape
//                             graded no treasure, good, perfect) has shown for
//                             a second
//   endN_to_title_worst_X_ms  the slowest frame from that ending's continue
//                             button until the title has shown for a second
//   room_change_worst_X_ms    the slowest painted frame of a round of room
//                             moves, each with its fade
// X is sw, or gl with --gl (the switches and the moves drawn in a window);
// each slowest frame of a switch in a window is given twice: gl on the
// clock, and gl_game_thread, the game thread's CPU only (Mesa draws on
// threads of its own). Offscreen, frames are the game thread's CPU time;
// they come at the game's pace of 60 a second. Each run is a fresh child
// process; the busiest room, the switches and the moves are the median of 3.
//     build/release/bench/kk_draw_bench [--gl | --room N [gl] | --switches [gl]
//                                        | --switch [gl] | --continue N [gl] | --back [gl]
//                                        | --restart [gl] | --ending N [gl]
//                                        | --moves [gl] [thread]
//                                        | --overdraw N [move]]
// The single switch modes run once in this process, for a profiler.
// KK_NO_COMPOSING=1 draws every step of every frame (the painter's composing
// of what stands still off), for comparison; KK_FRAME_LOG=1 prints the frames
// over 8 ms, KK_FRAME_LOG=all every frame, and either marks the switches;
// each frame's start is given on CLOCK_MONOTONIC, so that a profile taken
// on that clock (perf record -k mono) can be cut to one frame.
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
// Not inlined: GCC would otherwise see `new` meet `free` at the call sites and
// take it for a mismatch.
__attribute__((noinline)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete[](void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

namespace fs = std::filesystem;
bool useGl = false;

// A frame's time. Offscreen, the game thread's CPU: its cost on a busy
// machine without the time other processes took from it. In a window, the
// time on the clock, as Mesa draws on threads of its own, unless the game
// thread's own CPU is asked for.
bool gameThreadOnly = false;
bool onTheClock() { return useGl && !gameThreadOnly; }
double clockMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}
double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}
double threadMs() { return onTheClock() ? clockMs() : threadCpuMs(); }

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

// Named figures of one run, in the order they are printed.
using Figures = std::vector<std::pair<std::string, double>>;

// Runs `f` in a child process three times and gives the median of each of
// its figures; a figure missing from a run counts as -1.
Figures median3(const std::function<Figures()>& f) {
  std::vector<Figures> runs;
  for (int r = 0; r < 3; ++r) {
    int fd[2];
    if (pipe(fd) != 0) return {};
    std::fflush(stdout);
    pid_t pid = fork();
    if (pid == 0) {
      close(fd[0]);
      std::string text;
      for (auto& [name, value] : f()) text += name + " " + std::to_string(value) + "\n";
      const ssize_t n = write(fd[1], text.data(), text.size());
      _exit(n == static_cast<ssize_t>(text.size()) ? 0 : 1);
    }
    close(fd[1]);
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = read(fd[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
    close(fd[0]);
    waitpid(pid, nullptr, 0);
    Figures run;
    std::istringstream in(text);
    std::string name;
    for (double v; in >> name >> v;) run.emplace_back(name, v);
    runs.push_back(std::move(run));
  }
  const Figures* names = &runs[0];
  for (const Figures& r : runs)
    if (r.size() > names->size()) names = &r;
  Figures out;
  for (const auto& [name, unused] : *names) {
    std::vector<double> v;
    for (const Figures& r : runs) {
      auto it = std::find_if(r.begin(), r.end(), [&](const auto& e) { return e.first == name; });
      v.push_back(it == r.end() ? -1 : it->second);
    }
    std::sort(v.begin(), v.end());
    out.emplace_back(name, v[1]);
  }
  return out;
}

void print(const Figures& figures) {
  for (const auto& [name, value] : figures) std::printf("%s %.2f ms\n", name.c_str(), value);
  std::fflush(stdout);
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
  explicit Game(int mapNo, bool gl = useGl, const std::string& moreValues = "")
      : Screen(gl),
        GameRig("kk-draw-bench", mapNo, renderer,
                windowLike(fs::temp_directory_path() / ("kk-draw-bench-" + std::to_string(getpid()))), moreValues) {
    if (painter && surface) painter->setScreenFormat(surface->format->format);
    if (painter && getenv("KK_NO_COMPOSING")) painter->setComposing(false);
  }
  // The window parses the other scenes ahead and readies the game's first
  // pictures during the title, in the room the save in `saveDir` goes on in.
  static kk::engine::EngineOptions windowLike(const fs::path& saveDir) {
    kk::engine::EngineOptions eo;
    eo.parseAhead = true;
    eo.nextScene = kk::likelyNextScenes();
    eo.panelAtStart = kk::savedRoomPanel(saveDir);
    eo.keepReady = kk::panelsKeptReady();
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
  // The last frame on the clock and on the game thread's CPU.
  double lastClock = 0, lastThread = 0;
  // One frame of the game thread: the host's frame, then the picture.
  double frame(int stepMs = 16) {
    if (paced && stepMs > 0) pace(stepMs);
    const double c0 = clockMs(), p0 = threadCpuMs();
    const double t0 = onTheClock() ? c0 : p0;
    host->advance(stepMs);
    const double t1 = threadMs();
    painter->draw(*engine);
    SDL_RenderPresent(renderer);
    engine->firstFrameShown();
    const double t2 = threadMs();
    lastClock = clockMs() - c0;
    lastThread = threadCpuMs() - p0;
    const char* log = getenv("KK_FRAME_LOG");
    if (log && (t2 - t0 > 8 || std::strcmp(log, "all") == 0))
      fprintf(stderr,
              "frame %s host %.2f draw %.2f clock %.2f thread %.2f (compositions %zu, %.2f screens composed, from "
              "them %zu steps%s) at %.6f s\n",
              host->sceneName().c_str(), t1 - t0, t2 - t1, lastClock, lastThread, painter->compositions(),
              painter->composedLastFrame(), painter->composedSteps(), painter->fadedAsOne() ? ", faded as one" : "",
              c0 / 1e3);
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

// The slowest frames of a stretch of play, on the clock and on the game
// thread's CPU.
struct Slowest {
  double clock = 0, thread = 0;
  void add(const Game& g) {
    clock = std::max(clock, g.lastClock);
    thread = std::max(thread, g.lastThread);
  }
};

// A figure of a frame as this run measures it: in a window on the clock,
// offscreen on the game thread.
double measured(double clock, double thread) { return useGl ? clock : thread; }

// The slowest frame under `name`: in a window on the clock and on the game
// thread, offscreen the game thread's.
void addSlowest(Figures& out, const std::string& name, const Slowest& s) {
  if (useGl) {
    out.emplace_back(name + "_gl_ms", s.clock);
    out.emplace_back(name + "_gl_game_thread_ms", s.thread);
  } else {
    out.emplace_back(name + "_sw_ms", s.thread);
  }
}

// Plays frames at the game's pace until the scene `from` has handed over to
// `to` and `to` has shown for `framesAfter` frames (at most `limit` frames in
// all): the slowest of them all, the slower of the frame on which the scene
// changes and the new scene's first, and the frames after those.
struct HandOver {
  bool done = false;
  Slowest worst, atSwitch;
  std::vector<double> after;
};
HandOver handOver(Game& g, const std::string& from, const std::string& to, int framesAfter, int limit = 1200) {
  HandOver h;
  g.paced = true;
  if (getenv("KK_FRAME_LOG")) fprintf(stderr, "hand-over %s -> %s: counted from the next frame\n", from.c_str(), to.c_str());
  for (int i = 0; i < limit && static_cast<int>(h.after.size()) < framesAfter; ++i) {
    const bool before = g.host->sceneName() == from;
    g.frame();
    h.worst.add(g);
    if (h.done) h.after.push_back(measured(g.lastClock, g.lastThread));
    if (before && g.host->sceneName() == to) {
      h.atSwitch.add(g);
      if (getenv("KK_FRAME_LOG")) {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);  // beside a trace of system calls
        fprintf(stderr, "switch %s -> %s on the frame above (it ended at %ld.%06ld s on the wall clock)\n",
                from.c_str(), to.c_str(), static_cast<long>(now.tv_sec), now.tv_nsec / 1000);
      }
      g.frame();  // the new scene's first frame
      h.worst.add(g);
      h.atSwitch.add(g);
      h.done = true;
    }
  }
  if (getenv("KK_FRAME_LOG"))
    fprintf(stderr, "hand-over %s -> %s: slowest frame %.2f ms on the clock, %.2f ms on the game thread\n",
            from.c_str(), to.c_str(), h.worst.clock, h.worst.thread);
  return h;
}

// Frames at the game's pace until the pictures near what is shown have been
// read (at least `least` frames, at most `most`).
void settle(Game& g, int least, int most) {
  g.paced = true;
  for (int i = 0; i < most && (i < least || g.painter->readingPictures()); ++i) g.frame();
}

// The title's hand-over to the game, the game saved in room `room` (room 1:
// a new game past its opening): the slower of the frame on which the scene
// changes and the game's first; how much longer that is than the game's
// ordinary frames of its fade-in (the median of the 60 after it); and the
// slowest of all frames from the start button until the game has faded in.
Figures sceneSwitch(int room) {
  Game g(room);
  g.host->loadScene("TitleScene");
  g.frame(0);
  g.host->advance(12000);  // the title's opening has played
  for (int i = 0; i < 30; ++i) g.frame();
  g.paced = true;
  g.host->tap("PushButton_StartGame");
  HandOver h = handOver(g, "TitleScene", "GameScene", 240);
  if (!h.done || h.after.size() < 60) return {};
  Figures out;
  const std::string name = room == 1 ? "scene_switch" : "continue_room" + std::to_string(room);
  if (room == 1) {
    std::vector<double> fadeIn(h.after.begin(), h.after.begin() + 60);
    std::sort(fadeIn.begin(), fadeIn.end());
    const double at = measured(h.atSwitch.clock, h.atSwitch.thread);
    const char* on = useGl ? "gl" : "sw";
    out.emplace_back(name + "_frame_" + on + "_ms", at);
    out.emplace_back(name + "_extra_" + on + "_ms", at - fadeIn[fadeIn.size() / 2]);
  }
  addSlowest(out, name + "_worst", h.worst);
  return out;
}

// A game in room 2 that has settled, with the settings panel open.
void inTheSettings(Game& g) {
  g.host->loadScene("GameScene");
  g.frame(0);
  g.host->advance(4000);
  settle(g, 240, 1200);  // the room's own pictures are all in
  g.host->tap("PushButton_UI_Setting");
  for (int i = 0; i < 40; ++i) g.frame();
}

// The game's hand-over back to the title (the settings' way there): the
// slower of the frame on which the scene changes and the title's first, and
// the slowest frame from the tap until the title has shown for a second.
Figures backToTitle() {
  Game g(2);
  inTheSettings(g);
  g.host->tap("PushButton_GotoTitle");
  HandOver h = handOver(g, "GameScene", "TitleScene", 60);
  if (!h.done) return {};
  Figures out;
  out.emplace_back(std::string("back_to_title_frame_") + (useGl ? "gl" : "sw") + "_ms",
                   measured(h.atSwitch.clock, h.atSwitch.thread));
  addSlowest(out, "back_to_title_worst", h.worst);
  return out;
}

// The settings' restart: the save deleted, the title after the restart's
// fade; the slowest frame from the confirmation until the title has shown
// for a second.
Figures restart() {
  Game g(2);
  inTheSettings(g);
  g.host->tap("PushButton_Restart");
  for (int i = 0; i < 30; ++i) g.frame();
  g.host->tap("PushButton_RestartCheck_Yes");
  HandOver h = handOver(g, "GameScene", "TitleScene", 60);
  if (!h.done) return {};
  Figures out;
  addSlowest(out, "restart_worst", h.worst);
  return out;
}

// The escape graded for ending `n` (1: no variant A carried, 2: some, 3: all
// ten), from a save in the great hall with its exit open: the result
// screen's hand-over to the ending, then the ending's back to the title.
Figures ending(int n) {
  std::string held = R"("Map5_1_ExitWall_Open": true)";
  for (int item = 1; item <= 10; ++item) {
    const bool a = n == 3 || (n == 2 && item % 2 == 1);
    char key[32];
    std::snprintf(key, sizeof key, "flag_Item%02d%c", item, a ? 'A' : 'B');
    held += std::string(", \"") + key + "\": true";
  }
  Game g(15, useGl, held);
  g.host->loadScene("GameScene");
  g.frame(0);
  g.host->advance(4000);
  settle(g, 30, 600);
  g.host->tap("PushButton_MapMove_Up");  // the exit asks whether to leave
  for (int i = 0; i < 20; ++i) g.frame();
  g.host->tap("PushButton_ExitCheck_Yes");
  // The escape run and the result's list play for 27.5 s; drawn half a
  // second at a time, they take a second here.
  g.paced = false;
  for (int i = 0; i < 55; ++i) g.frame(500);
  settle(g, 60, 300);
  const std::string end = "End" + std::to_string(n) + "Scene";
  if (g.host->sceneName() != "GameScene") return {};
  g.host->tap("PushButton_Close_Result");
  HandOver toEnd = handOver(g, "GameScene", end, 60);
  if (!toEnd.done) return {};
  settle(g, 60, 300);  // the ending's own pictures are in
  g.host->tap("PushButton_Continue");
  HandOver toTitle = handOver(g, end, "TitleScene", 60);
  if (!toTitle.done) return {};
  Figures out;
  addSlowest(out, "result_to_end" + std::to_string(n) + "_worst", toEnd.worst);
  addSlowest(out, "end" + std::to_string(n) + "_to_title_worst", toTitle.worst);
  return out;
}

// Every scene switch the game has, each the median of 3 runs.
void allSwitches() {
  print(median3([] { return sceneSwitch(1); }));
  print(median3([] { return sceneSwitch(15); }));
  print(median3(backToTitle));
  print(median3(restart));
  for (int n = 1; n <= 3; ++n) print(median3([n] { return ending(n); }));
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
  // One run of a switch in this process (for a profiler, or KK_FRAME_LOG).
  const int n = argc > 2 ? std::atoi(argv[2]) : 0;
  if (mode == "--switch") return print(sceneSwitch(1)), 0;
  if (mode == "--continue") return print(sceneSwitch(n > 1 ? n : 15)), 0;
  if (mode == "--back") return print(backToTitle()), 0;
  if (mode == "--restart") return print(restart()), 0;
  if (mode == "--ending" && n >= 1 && n <= 3) return print(ending(n)), 0;
  if (mode == "--switches") return allSwitches(), 0;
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
  allSwitches();
  const char* on = useGl ? "gl" : "sw";
  std::printf("room_change_worst_%s_ms %.2f ms\n", on, median3(roomChange));
  if (useGl) {
    gameThreadOnly = true;
    std::printf("room_change_worst_gl_game_thread_ms %.2f ms\n", median3(roomChange));
    gameThreadOnly = false;
  }
  std::fflush(stdout);
  return 0;
}
