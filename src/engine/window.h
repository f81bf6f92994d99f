#pragma once
// The windowed game: a resizable, high-DPI aware window showing the portrait
// logical screen letterboxed; mouse and touch taps; F11 or Alt+Enter toggles
// fullscreen; the host's clock follows real time frame by frame.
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
};

// Runs until the window is closed. Returns the process exit status.
int runWindow(Host& host, Engine& engine, AdService* ads, const WindowOptions& options);

}  // namespace kk::engine
