#include "engine/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/ad_service.h"
#include "engine/engine.h"
#include "engine/keys.h"
#include "engine/painter.h"
#include "platform/game_clock.h"
#include "platform/host.h"

namespace kk::engine {

namespace {

bool samePlacements(const std::vector<Placement>& a, const std::vector<Placement>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const Placement &p = a[i], &q = b[i];
    if (p.visible != q.visible) return false;
    if (!p.visible) continue;
    if (p.cx != q.cx || p.cy != q.cy || p.left != q.left || p.top != q.top || p.width != q.width ||
        p.height != q.height || p.rotation != q.rotation || p.alpha != q.alpha)
      return false;
  }
  return true;
}

// One game thread: taps, the host's due calls and frames, then drawing.
struct Loop {
  Host& host;
  Engine& engine;
  AdService* ads;
  SDL_Window* window;
  SDL_Renderer* renderer;
  GameClock& clock;
  Painter& painter;
  bool fullscreen = false;
  bool dirty = true;  // the window needs drawing whatever the scene does

  void tapAt(float lx, float ly) {
    const SceneData& s = engine.scene();
    if (ads && ads->tap(lx, ly, s.width, s.height)) return;
    host.click(lx, ly);
  }

  void setFullscreen(bool on) {
    fullscreen = on;
    SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }

  void key(const SDL_KeyboardEvent& k) {
    if (k.keysym.sym == SDLK_F11 || (k.keysym.sym == SDLK_RETURN && (k.keysym.mod & KMOD_ALT))) {
      if (!k.repeat) setFullscreen(!fullscreen);
      return;
    }
    // A held key does not repeat its tap.
    if (k.repeat || clock.paused()) return;
    KeyAction a = keyActionOf(k.keysym.sym);
    if (a == KeyAction::None) return;
    if (auto t = keyTarget(engine, a)) {
      tapAt(static_cast<float>(t->x), static_cast<float>(t->y));
    } else if (a == KeyAction::Back && k.keysym.sym == SDLK_ESCAPE && fullscreen) {
      // Nothing open to close: Esc leaves fullscreen, as everywhere else.
      setFullscreen(false);
    }
  }

  void windowEvent(const SDL_WindowEvent& w, uint64_t now) {
    switch (w.event) {
      case SDL_WINDOWEVENT_FOCUS_LOST: clock.pause(PauseReason::Unfocused, now); break;
      case SDL_WINDOWEVENT_FOCUS_GAINED: clock.resume(PauseReason::Unfocused, now); break;
      case SDL_WINDOWEVENT_HIDDEN:
      case SDL_WINDOWEVENT_MINIMIZED: clock.pause(PauseReason::Hidden, now); break;
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
        clock.resume(PauseReason::Hidden, now);
        dirty = true;
        break;
      default: dirty = true; break;  // exposed, resized, moved: draw anew
    }
  }

  bool handle(const SDL_Event& e) {
    const uint64_t now = SDL_GetTicks64();
    switch (e.type) {
      case SDL_QUIT: return false;
      case SDL_KEYDOWN: key(e.key); break;
      case SDL_MOUSEBUTTONDOWN:
        // Touches also arrive as mouse events; those are taken as touches.
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          tapAt(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        break;
      case SDL_FINGERDOWN: {
        // SDL's renderer has already mapped the finger onto the logical
        // screen (0 to 1 across it) and clamped a touch on the letterbox
        // bands to its edge; those touches miss the game.
        const SceneData& s = engine.scene();
        if (e.tfinger.x > 0 && e.tfinger.x < 1 && e.tfinger.y > 0 && e.tfinger.y < 1)
          tapAt(e.tfinger.x * static_cast<float>(s.width), e.tfinger.y * static_cast<float>(s.height));
        break;
      }
      case SDL_WINDOWEVENT: windowEvent(e.window, now); break;
      case SDL_APP_WILLENTERBACKGROUND:
      case SDL_APP_DIDENTERBACKGROUND: clock.pause(PauseReason::Background, now); break;
      case SDL_APP_DIDENTERFOREGROUND:
        clock.resume(PauseReason::Background, now);
        dirty = true;
        break;
      case SDL_RENDER_TARGETS_RESET:
        painter.targetsLost();
        dirty = true;
        break;
      case SDL_RENDER_DEVICE_RESET:
        painter.deviceLost();
        dirty = true;
        break;
      default: break;
    }
    return true;
  }
};

// Frames a second: the display's refresh with vsync, else 60.
double frameRate(SDL_Window* window, bool vsync) {
  SDL_DisplayMode mode{};
  int display = SDL_GetWindowDisplayIndex(window);
  if (vsync && display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate >= 30 &&
      mode.refresh_rate <= 360)
    return mode.refresh_rate;
  return 60;
}

}  // namespace

int runWindow(Host& host, Engine& engine, AdService* ads, const WindowOptions& options) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "kingskey: cannot open a window: %s\n", SDL_GetError());
    return 1;
  }
  // The renderer draws flat pictures in order and never tests depth: a GL
  // window without the depth buffer SDL asks for by default holds one
  // screen-sized buffer less (4 MB at 1080 x 1920 with a software GL).
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window = SDL_CreateWindow("King's Key", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                        options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    std::fprintf(stderr, "kingskey: cannot open a window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    std::fprintf(stderr, "kingskey: cannot draw in the window: %s\n", SDL_GetError());
    SDL_DestroyWindow(window);
    return 1;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) && !(info.flags & SDL_RENDERER_SOFTWARE);
  const double frameMs = 1000.0 / frameRate(window, vsync);
  int status = 0;
  {
    Painter painter(engine.options().assetsDir, renderer);
    GameClock clock(host, SDL_GetTicks64(), [&engine](bool paused) { engine.pauseAudio(paused); });
    Loop loop{host, engine, ads, window, renderer, clock, painter};
    const uint64_t started = SDL_GetTicks64();
    const double tick = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;  // counts a millisecond
    auto msNow = [tick] { return static_cast<double>(SDL_GetPerformanceCounter()) / tick; };
    double due = msNow();  // the next frame's time
    // Drivers with no event source (the offscreen ones) cannot wait for
    // input: SDL would look for it every millisecond until the frame is due,
    // so there the loop sleeps to the frame instead.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool canWait = !driver || (std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0);
    std::vector<Placement> shown;
    uint64_t tracedLines = 0;
    int logicalW = 0, logicalH = 0;
    for (bool running = true; running;) {
      // Input is taken as it comes; frames wait for their time. A paused
      // game looks for input a few times a second only.
      // The wait is rounded up to whole milliseconds: cut down, it would
      // leave the loop looking at the clock and the event queue for the
      // rest of the frame's last millisecond, every frame.
      const double wait = clock.paused() ? 100.0 : due - msNow();
      if (wait > 0) {
        const int ms = static_cast<int>(std::ceil(wait));
        if (canWait)
          SDL_WaitEventTimeout(nullptr, ms);
        else
          SDL_Delay(static_cast<Uint32>(ms));
      }
      for (SDL_Event e; SDL_PollEvent(&e);) running = running && loop.handle(e);
      const double t = msNow();
      if (t < due && !clock.paused()) continue;
      due = std::max(due + frameMs, t);  // never more than one frame late
      const uint64_t now = SDL_GetTicks64();
      clock.frame(now);
      if (options.quitAfterSeconds > 0 && (now - started) / 1000.0 >= options.quitAfterSeconds) running = false;
      // The logical screen follows the scene (all scenes are portrait); SDL
      // keeps it fitted to the window as the window is resized.
      if (engine.scene().width != logicalW || engine.scene().height != logicalH) {
        logicalW = engine.scene().width;
        logicalH = engine.scene().height;
        SDL_RenderSetLogicalSize(renderer, logicalW, logicalH);
      }
      // Drawn only when something changed: an event of the game (each one is
      // a trace line), a moving clip or tween, a full-screen advert counting
      // down, or the window itself.
      bool draw = loop.dirty || options.drawEveryFrame || (ads && ads->takesTaps());
      if (options.traceLines) {
        uint64_t lines = options.traceLines();
        draw = draw || lines != tracedLines;
        tracedLines = lines;
      } else {
        draw = true;
      }
      const std::vector<Placement>& placed = engine.placements();
      if (!samePlacements(placed, shown)) {
        shown = placed;
        draw = true;
      }
      if (draw) {
        painter.draw(engine);
        SDL_RenderPresent(renderer);
        loop.dirty = false;
        // The sound device opens, and the other scenes are read, once the
        // first frame is on the screen.
        engine.firstFrameShown();
      }
    }
    if (!options.screenshotOnQuit.empty()) {
      std::string error;
      if (!engine.screenshot(options.screenshotOnQuit, error)) std::fprintf(stderr, "kingskey: %s\n", error.c_str());
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  return status;
}

}  // namespace kk::engine
