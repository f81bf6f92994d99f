#include "engine/ad_service.h"

#include <algorithm>
#include <cmath>

#include "engine/locale.h"
#include "engine/painter.h"
#include "platform/host.h"

namespace kk::engine {

namespace {
constexpr int64_t kLoadAnswerMs = 300;
constexpr float kBannerHeight = 120;
// The close control of a full-screen advert: top right, inside the drawn
// frame and below the strip a notch may cover, large enough for a thumb.
SDL_FRect closeBox(int width) { return {float(width) - 330, 130, 250, 170}; }
}  // namespace

#ifdef __EMSCRIPTEN__
// The browser build runs without worker threads: the answers due by the
// host's time are handed over in advanceTo itself, on the game thread, and
// still reach the controllers through Host::postAdEvent at the next frame.
AdService::AdService(Host& host, bool fill) : host_(host), fill_(fill), nowMs_(host.nowMs()) {}

AdService::~AdService() { stop_ = true; }

void AdService::post(AdKind kind, AdEvent event, int64_t afterMs) {
  pending_.push_back({host_.nowMs() + afterMs, kind, event});
}

void AdService::advanceTo(int64_t nowMs) {
  nowMs_ = nowMs;
  for (;;) {
    // The earliest due answer first; answers due at once keep their order.
    auto next = pending_.end();
    for (auto it = pending_.begin(); it != pending_.end(); ++it)
      if (it->dueMs <= nowMs_ && (next == pending_.end() || it->dueMs < next->dueMs)) next = it;
    if (next == pending_.end()) break;
    Pending p = *next;
    pending_.erase(next);
    handing_ = true;
    host_.postAdEvent(p.kind, p.event, p.event == AdEvent::Failed ? "No fill" : "");
    handing_ = false;
  }
}

void AdService::settle() {}
#else
AdService::AdService(Host& host, bool fill)
    : host_(host), fill_(fill), nowMs_(host.nowMs()), thread_([this] { worker(); }) {}

AdService::~AdService() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void AdService::post(AdKind kind, AdEvent event, int64_t afterMs) {
  {
    std::lock_guard lock(mutex_);
    pending_.push_back({host_.nowMs() + afterMs, kind, event});
  }
  wake_.notify_all();
}

void AdService::advanceTo(int64_t nowMs) {
  {
    std::lock_guard lock(mutex_);
    nowMs_ = nowMs;
  }
  wake_.notify_all();
}

bool AdService::anyDue() const {
  return std::any_of(pending_.begin(), pending_.end(), [this](const Pending& p) { return p.dueMs <= nowMs_; });
}

void AdService::settle() {
  std::unique_lock lock(mutex_);
  settled_.wait(lock, [this] { return stop_ || (!handing_ && !anyDue()); });
}

void AdService::worker() {
  std::unique_lock lock(mutex_);
  while (!stop_) {
    // The earliest due answer first; answers due at once keep their order.
    auto next = pending_.end();
    for (auto it = pending_.begin(); it != pending_.end(); ++it)
      if (it->dueMs <= nowMs_ && (next == pending_.end() || it->dueMs < next->dueMs)) next = it;
    if (next == pending_.end()) {
      settled_.notify_all();
      wake_.wait(lock);
      continue;
    }
    Pending p = *next;
    pending_.erase(next);
    handing_ = true;
    lock.unlock();
    host_.postAdEvent(p.kind, p.event, p.event == AdEvent::Failed ? "No fill" : "");
    lock.lock();
    handing_ = false;
  }
  settled_.notify_all();
}
#endif

double AdService::secondsShown() const { return static_cast<double>(host_.nowMs() - shownAtMs_) / 1000.0; }

void AdService::request(AdKind kind, AdRequest request) {
  switch (request) {
    case AdRequest::BannerTop:
    case AdRequest::BannerBottom:
      banners_[kind] = request == AdRequest::BannerTop ? BannerPosition::Top : BannerPosition::Bottom;
      break;
    case AdRequest::Create: break;
    case AdRequest::Load: post(kind, fill_ ? AdEvent::Loaded : AdEvent::Failed, kLoadAnswerMs); break;
    case AdRequest::Show:
      if (kind == AdKind::Banner1 || kind == AdKind::Banner2) return;
      showing_ = true;
      showingKind_ = kind;
      shownAtMs_ = host_.nowMs();
      if (kind == AdKind::Rewarded)
        post(kind, AdEvent::Reward, static_cast<int64_t>(countdownSeconds(kind) * 1000));
      break;
    case AdRequest::Destroy:
      banners_.erase(kind);
      if (showing_ && showingKind_ == kind) showing_ = false;
      break;
  }
}

bool AdService::takesTaps() const { return showing_; }

bool AdService::tap(double x, double y, int width, int /*height*/) {
  if (!showing_) return false;
  SDL_FRect b = closeBox(width);
  if (secondsShown() >= countdownSeconds(showingKind_) && x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h) {
    showing_ = false;
    post(showingKind_, AdEvent::Closed, 0);
  }
  return true;
}

void AdService::draw(Painter& painter, int width, int height, const Locale& words) {
  for (auto& [kind, where] : banners_) {
    float y = where == BannerPosition::Top ? 0.f : float(height) - kBannerHeight;
    SDL_FRect r{0, y, float(width), kBannerHeight};
    // The drawn stand-in (hazard stripes round a plate for the words), or a
    // plain strip when the art is not there.
    if (painter.image("art/png/ads/test_banner.png", r)) {
      painter.text(words.text("ad.banner"), 34, {250, 240, 210, 255}, r);
    } else {
      painter.fill(r, {250, 210, 60, 235});
      painter.outline(r, {40, 40, 40, 255});
      painter.text(words.text("ad.banner"), 34, {30, 30, 30, 255}, r);
    }
  }
  if (!showing_) return;
  SDL_FRect all{0, 0, float(width), float(height)};
  if (!painter.image(showingKind_ == AdKind::Rewarded ? "art/png/ads/test_rewarded.png"
                                                      : "art/png/ads/test_interstitial.png",
                     all))
    painter.fill(all, {30, 60, 120, 250});
  // The words on a dark band, legible over any picture.
  painter.fill({0, float(height) / 2 - 230, float(width), 360}, {10, 10, 20, 200});
  // Inside the frame's side stripes, a long title wrapping in two lines.
  painter.text(words.text(showingKind_ == AdKind::Rewarded ? "ad.rewarded" : "ad.interstitial"), 60,
               {255, 255, 255, 255}, {90, float(height) / 2 - 200, float(width) - 180, 120});
  double left = countdownSeconds(showingKind_) - secondsShown();
  SDL_FRect b = closeBox(width);
  if (left > 0) {
    std::string countdown = words.text("ad.closes_in");
    if (auto at = countdown.find("{n}"); at != std::string::npos)
      countdown.replace(at, 3, std::to_string(static_cast<int>(std::ceil(left))));
    painter.text(countdown, 44, {220, 220, 220, 255}, {0, float(height) / 2, float(width), 100});
    // The close control's place, dimmed until it works.
    painter.fill(b, {50, 50, 58, 230});
    painter.outline(b, {150, 150, 150, 255});
    painter.text("×", 72, {150, 150, 150, 255}, b);
  } else {
    painter.fill(b, {240, 240, 240, 255});
    painter.text(words.text("ad.close"), 40, {20, 20, 20, 255}, b);
  }
}

}  // namespace kk::engine
