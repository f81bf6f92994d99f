#include "app/web_page.h"

#include <emscripten.h>

#include <algorithm>
#include <string>

#include "engine/engine.h"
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

}  // extern "C"
