#include "engine/ad_service.h"

#include <algorithm>
#include <cmath>

#include "engine/painter.h"
#include "platform/host.h"

namespace kk::engine {

namespace {
constexpr auto kLoadAnswer = std::chrono::milliseconds(300);
constexpr float kBannerHeight = 120;
SDL_FRect closeBox(int width) { return {float(width) - 220, 60, 180, 110}; }
}  // namespace

AdService::AdService(Host& host, bool fill) : host_(host), fill_(fill), thread_([this] { worker(); }) {}

AdService::~AdService() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void AdService::post(AdKind kind, AdEvent event, Clock::duration after) {
  {
    std::lock_guard lock(mutex_);
    pending_.push_back({Clock::now() + after, kind, event});
  }
  wake_.notify_all();
}

void AdService::worker() {
  std::unique_lock lock(mutex_);
  while (!stop_) {
    if (pending_.empty()) {
      wake_.wait(lock);
      continue;
    }
    auto next = std::min_element(pending_.begin(), pending_.end(),
                                 [](const Pending& a, const Pending& b) { return a.due < b.due; });
    if (next->due > Clock::now()) {
      wake_.wait_until(lock, next->due);
      continue;
    }
    Pending p = *next;
    pending_.erase(next);
    lock.unlock();
    host_.postAdEvent(p.kind, p.event, p.event == AdEvent::Failed ? "No fill" : "");
    lock.lock();
  }
}

void AdService::request(AdKind kind, std::string_view operation) {
  if (operation == "banner top" || operation == "banner bottom") {
    banners_[kind] = operation == "banner top" ? "top" : "bottom";
  } else if (operation == "load") {
    post(kind, fill_ ? AdEvent::Loaded : AdEvent::Failed, kLoadAnswer);
  } else if (operation == "show") {
    if (kind == AdKind::Banner1 || kind == AdKind::Banner2) return;
    showing_ = true;
    showingKind_ = kind;
    shownAt_ = Clock::now();
    if (kind == AdKind::Rewarded)
      post(kind, AdEvent::Reward, std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(countdownSeconds(kind))));
  } else if (operation == "destroy") {
    banners_.erase(kind);
    if (showing_ && showingKind_ == kind) showing_ = false;
  }
}

bool AdService::takesTaps() const { return showing_; }

bool AdService::tap(double x, double y, int width, int /*height*/) {
  if (!showing_) return false;
  double left = std::chrono::duration<double>(Clock::now() - shownAt_).count();
  SDL_FRect b = closeBox(width);
  if (left >= countdownSeconds(showingKind_) && x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h) {
    showing_ = false;
    post(showingKind_, AdEvent::Closed, Clock::duration::zero());
  }
  return true;
}

void AdService::draw(Painter& painter, int width, int height) {
  for (auto& [kind, where] : banners_) {
    float y = where == "top" ? 0.f : float(height) - kBannerHeight;
    SDL_FRect r{0, y, float(width), kBannerHeight};
    painter.fill(r, {250, 210, 60, 235});
    painter.outline(r, {40, 40, 40, 255});
    painter.text(std::string("Test advert – ") + (kind == AdKind::Banner1 ? "banner 1" : "banner 2"), 34,
                 {30, 30, 30, 255}, r);
  }
  if (!showing_) return;
  SDL_FRect all{0, 0, float(width), float(height)};
  painter.fill(all, {30, 60, 120, 250});
  painter.text(showingKind_ == AdKind::Rewarded ? "Test advert – rewarded" : "Test advert – interstitial", 60,
               {255, 255, 255, 255}, {0, float(height) / 2 - 200, float(width), 120});
  double left = countdownSeconds(showingKind_) - std::chrono::duration<double>(Clock::now() - shownAt_).count();
  SDL_FRect b = closeBox(width);
  if (left > 0) {
    painter.text("Closes in " + std::to_string(static_cast<int>(std::ceil(left))) + " s", 44, {220, 220, 220, 255},
                 {0, float(height) / 2, float(width), 100});
    painter.outline(b, {120, 120, 120, 255});
  } else {
    painter.fill(b, {240, 240, 240, 255});
    painter.text("Close ×", 44, {20, 20, 20, 255}, b);
  }
}

}  // namespace kk::engine
