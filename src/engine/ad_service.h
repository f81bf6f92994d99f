#pragma once
// A stand-in for the mobile advertising service on the desktop: banners are
// marked strips at the top or bottom of the screen, interstitial and
// rewarded adverts are full-screen test adverts with a countdown and a close
// control. Like the real service it answers from another thread: a worker
// delivers every callback through Host::postAdEvent, and the host hands them
// to the controllers in the frame loop.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "core/ads.h"

namespace kk {
class Host;
}

namespace kk::engine {

class Painter;

class AdService {
 public:
  using Clock = std::chrono::steady_clock;
  AdService(Host& host, bool fill);
  ~AdService();
  AdService(const AdService&) = delete;
  AdService& operator=(const AdService&) = delete;

  // Requests from the game thread: "banner top", "banner bottom", "create",
  // "load", "show", "destroy".
  void request(AdKind kind, std::string_view operation);
  // True while a full-screen advert covers the game.
  bool takesTaps() const;
  // A tap at logical coordinates; true when the advert took it.
  bool tap(double x, double y, int width, int height);
  void draw(Painter& painter, int width, int height);
  // Seconds a full-screen advert counts down before it can be closed.
  static double countdownSeconds(AdKind kind) { return kind == AdKind::Rewarded ? 5.0 : 3.0; }

 private:
  struct Pending {
    Clock::time_point due;
    AdKind kind;
    AdEvent event;
  };
  void post(AdKind kind, AdEvent event, Clock::duration after);
  void worker();

  Host& host_;
  bool fill_;
  std::map<AdKind, std::string> banners_;  // banner -> "top" / "bottom"
  bool showing_ = false;
  AdKind showingKind_ = AdKind::Interstitial;
  Clock::time_point shownAt_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Pending> pending_;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace kk::engine
