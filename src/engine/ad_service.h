#pragma once
// A stand-in for the mobile advertising service on the desktop: banners are
// marked strips at the top or bottom of the screen, interstitial and
// rewarded adverts are full-screen test adverts with a countdown and a close
// control. Like the real service it answers from another thread: a worker
// delivers every callback through Host::postAdEvent, and the host hands them
// to the controllers in the frame loop. Its time is the host's clock, which
// the game thread hands it every frame (advanceTo): an answer is due a
// number of game milliseconds after its request.
#include <condition_variable>
#include <cstdint>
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
class Locale;

class AdService {
 public:
  AdService(Host& host, bool fill);
  ~AdService();
  AdService(const AdService&) = delete;
  AdService& operator=(const AdService&) = delete;

  // A request from the game thread.
  void request(AdKind kind, AdRequest request);
  // The host's time has reached `nowMs` (the game thread, every frame): the
  // worker hands over every answer due by then.
  void advanceTo(int64_t nowMs);
  // Waits until the worker has handed over every answer due by the last
  // advanceTo, so a test knows the next frame delivers them.
  void settle();
  // True while a full-screen advert covers the game.
  bool takesTaps() const;
  // A tap at logical coordinates; true when the advert took it.
  bool tap(double x, double y, int width, int height);
  // Draws the banners and the full-screen advert with the words of `words`.
  void draw(Painter& painter, int width, int height, const Locale& words);
  // The locale keys of every word the simulated adverts show.
  static constexpr const char* kWords[] = {"ad.banner", "ad.interstitial", "ad.rewarded", "ad.closes_in", "ad.close"};
  // Seconds a full-screen advert counts down before it can be closed.
  static double countdownSeconds(AdKind kind) { return kind == AdKind::Rewarded ? 5.0 : 3.0; }

 private:
  struct Pending {
    int64_t dueMs;
    AdKind kind;
    AdEvent event;
  };
  void post(AdKind kind, AdEvent event, int64_t afterMs);
  bool anyDue() const;  // with mutex_ held
  void worker();
  double secondsShown() const;

  Host& host_;
  bool fill_;
  std::map<AdKind, BannerPosition> banners_;
  bool showing_ = false;
  AdKind showingKind_ = AdKind::Interstitial;
  int64_t shownAtMs_ = 0;
  std::mutex mutex_;
  std::condition_variable wake_;     // the worker waits here for due answers
  std::condition_variable settled_;  // settle() waits here for the worker
  std::deque<Pending> pending_;
  int64_t nowMs_ = 0;  // the host's time as last handed over
  bool handing_ = false;  // the worker is posting an answer
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace kk::engine
