#include "engine/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>

#include "engine/ad_service.h"
#include "engine/engine.h"
#include "engine/painter.h"
#include "platform/host.h"

namespace kk::engine {

namespace {

// One game thread: taps, the host's due calls and frames, then drawing.
struct Loop {
  Host& host;
  Engine& engine;
  AdService* ads;
  SDL_Window* window;
  SDL_Renderer* renderer;
  bool fullscreen = false;

  void tapAt(float lx, float ly) {
    const SceneData& s = engine.scene();
    if (ads && ads->tap(lx, ly, s.width, s.height)) return;
    host.click(lx, ly);
  }

  bool handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT: return false;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_F11 ||
            (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT))) {
          fullscreen = !fullscreen;
          SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        } else if (e.key.keysym.sym == SDLK_ESCAPE && fullscreen) {
          fullscreen = false;
          SDL_SetWindowFullscreen(window, 0);
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        // Touches also arrive as mouse events; those are taken as touches.
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          tapAt(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        break;
      case SDL_FINGERDOWN: {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        float lx = 0, ly = 0;
        SDL_RenderWindowToLogical(renderer, static_cast<int>(e.tfinger.x * ww), static_cast<int>(e.tfinger.y * wh),
                                  &lx, &ly);
        tapAt(lx, ly);
        break;
      }
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.pauseAudio(true);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.pauseAudio(false);
        break;
      default: break;
    }
    return true;
  }
};

}  // namespace

int runWindow(Host& host, Engine& engine, AdService* ads, const WindowOptions& options) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "kingskey: cannot open a window: %s\n", SDL_GetError());
    return 1;
  }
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
  int status = 0;
  {
    Painter painter(engine.options().assetsDir, renderer);
    Loop loop{host, engine, ads, window, renderer};
    Uint64 last = SDL_GetTicks64();
    const Uint64 started = last;
    for (bool running = true; running;) {
      // The logical screen follows the scene (all scenes are portrait).
      SDL_RenderSetLogicalSize(renderer, engine.scene().width, engine.scene().height);
      for (SDL_Event e; SDL_PollEvent(&e);) running = running && loop.handle(e);
      Uint64 now = SDL_GetTicks64();
      // A long stall (a dragged window) is not played back in one go.
      host.advance(static_cast<int64_t>(std::min<Uint64>(now - last, 250)));
      last = now;
      painter.draw(engine);
      SDL_RenderPresent(renderer);
      if (options.quitAfterSeconds > 0 && (now - started) / 1000.0 >= options.quitAfterSeconds) running = false;
      SDL_Delay(4);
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
