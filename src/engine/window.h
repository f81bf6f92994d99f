#pragma once
// The windowed game: a resizable, high-DPI aware window showing the portrait
// logical screen letterboxed; mouse and touch taps; Esc or the back key
// closes the topmost close-up or panel, the arrow keys move between rooms;
// F11 or Alt+Enter toggles fullscreen. The game clock follows real time
// frame by frame and stands still, with the sound, while the window is
// hidden or has lost the focus. A frame is drawn only when something on the
// screen changed, at most once per display refresh.
#include <cstdint>
#include <functional>
#include <string>

namespace kk {
class Host;
}

namespace kk::engine {

class Engine;
class AdService;

struct WindowOptions {
  int width = 540, height = 960;  // initial window size in screen points
  // Stop after this many seconds (0: run until the window closes); for tests
  // and tools that drive a real window.
  double quitAfterSeconds = 0;
  std::string screenshotOnQuit;  // a PNG of the last frame, when set
  // Draw every frame, changed or not (to measure what drawing costs).
  bool drawEveryFrame = false;
  // Lines of the game's trace so far: a new line may have changed the screen.
  std::function<uint64_t()> traceLines;
};

// Runs until the window is closed. Returns the process exit status.
int runWindow(Host& host, Engine& engine, AdService* ads, const WindowOptions& options);

}  // namespace kk::engine
