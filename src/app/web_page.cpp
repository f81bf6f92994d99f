#include "app/web_page.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/painter.h"
#include "platform/host.h"
#include "platform/save_store.h"

// web/library.js: brings in the page helpers SDL's audio calls.
extern "C" void kingskey_web_helpers();

namespace kk::web {

namespace {
Host* theHost = nullptr;
engine::Engine* theEngine = nullptr;
std::string answer;
}  // namespace

void attach(Host& host, engine::Engine& engine) {
  kingskey_web_helpers();
  theHost = &host;
  theEngine = &engine;
  // Every finished write, deletion or file moved aside goes through to the
  // page's storage (web/pre.js).
  setSaveFolderChangedHook([] { EM_ASM(Module.kingskeyPersist();); });
}

}  // namespace kk::web

extern "C" {

// The game's state as the headless runner's `dump` prints it.
EMSCRIPTEN_KEEPALIVE const char* kingskey_dump() {
  using namespace kk::web;
  answer = theHost ? theHost->dumpJson() : "{}";
  return answer.c_str();
}

// "WIDTH HEIGHT LEFT TOP W H": the logical screen and the topmost visible
// control that runs `handler`, in logical coordinates; "WIDTH HEIGHT" alone
// when no visible control runs it.
EMSCRIPTEN_KEEPALIVE const char* kingskey_control(const char* handler) {
  using namespace kk::web;
  answer.clear();
  if (!theEngine) return answer.c_str();
  const kk::engine::SceneData& s = theEngine->scene();
  answer = std::to_string(s.width) + " " + std::to_string(s.height);
  const auto& place = theEngine->placements();
  for (size_t i = s.objects.size(); i-- > 0;) {
    const auto& taps = s.objects[i].onTap;
    if (std::find(taps.begin(), taps.end(), handler) == taps.end() || !place[i].visible) continue;
    const auto& p = place[i];
    for (double v : {p.left, p.top, p.width, p.height}) answer += " " + std::to_string(v);
    break;
  }
  return answer.c_str();
}

// Game-thread cost of `frames` frames of 16 ms from here on: the host's
// frame (timers, players, tweens) and the layout, and with `draw` also the
// drawing into the window's renderer. Answers "MEAN_US P99_US". For the
// measuring script; it moves the game's clock on.
EMSCRIPTEN_KEEPALIVE const char* kingskey_frame_cost(int frames, int draw) {
  using namespace kk::web;
  answer = "0 0";
  if (!theHost || !theEngine || frames <= 0) return answer.c_str();
  SDL_Renderer* renderer = draw ? SDL_GetRenderer(SDL_GetWindowFromID(1)) : nullptr;
  std::unique_ptr<kk::engine::Painter> painter;
  if (renderer) painter = std::make_unique<kk::engine::Painter>(theEngine->options().assetsDir, renderer);
  // The browser's clock ticks in 0.1 ms steps: the mean comes from the
  // whole run, the 99th percentile is only as fine as those steps.
  std::vector<double> us;
  double began = 0;
  for (int i = -10; i < frames; ++i) {  // ten frames to warm the caches up
    if (i == 0) began = emscripten_get_now();
    double t0 = emscripten_get_now();
    theHost->advance(16);
    theEngine->placements();
    if (painter) painter->draw(*theEngine);
    if (i >= 0) us.push_back((emscripten_get_now() - t0) * 1000.0);
  }
  double mean = (emscripten_get_now() - began) * 1000.0 / frames;
  std::sort(us.begin(), us.end());
  answer = std::to_string(mean) + " " + std::to_string(us[us.size() * 99 / 100]);
  return answer.c_str();
}

}  // extern "C"
