// The full-screen interstitial. Scenes wire ShowAdMobInterstitial and
// ShowAdMobInterstitial_END to their controls; a closed advert is replaced
// by a fresh request so that the next one is ready.
#include <string>

#include "ads/ads.h"
#include "core/json_writer.h"

namespace kk {

namespace {

class AdMobInterstitial final : public Controller {
 public:
  AdMobInterstitial(ScenePort& port, const SceneSettings& settings)
      : Controller("AdMobInterstitial", port),
        on_(settings.getBool("AdMobInterstitialON", false)),
        unit_(settings.getString("interstitialAdUnitId", "")) {
    registerMethod("RequestInterstitial", [this] { RequestInterstitial(); });
    registerMethod("ShowAdMobInterstitial", [this] { ShowAdMobInterstitial(); });
    registerMethod("ShowAdMobInterstitial_END", [this] { schedule("ShowAdMobInterstitial", 2); });
  }

  void start() override {
    RequestInterstitial();
    port().adSetPauseWhileFullscreen();
  }

  void dump(JsonWriter& out) const override {
    out.field("AdMobInterstitialON", on_);
    out.field("interstitial", interstitial_);
  }

  void onAdEvent(AdKind kind, AdEvent event, std::string_view error) override {
    if (kind != AdKind::Interstitial || !interstitial_) return;
    if (event == AdEvent::Failed) HandleOnAdFailedToLoad(error);
    if (event == AdEvent::Closed) HandleOnAdClosed();
  }

 private:
  void RequestInterstitial() {
    port().adCreate(AdKind::Interstitial, unit_);
    interstitial_ = true;
    port().adLoad(AdKind::Interstitial);
  }

  void ShowAdMobInterstitial() {
    if (on_ && interstitial_ && port().adIsLoaded(AdKind::Interstitial)) port().adShow(AdKind::Interstitial);
  }

  // A failed interstitial is not requested again until one is closed or the
  // controller starts anew.
  void HandleOnAdFailedToLoad(std::string_view error) { log("インタースティシャル読み込み失敗" + std::string(error)); }

  void HandleOnAdClosed() {
    port().adDestroy(AdKind::Interstitial);
    interstitial_ = false;
    RequestInterstitial();
  }

  bool on_;
  std::string unit_;
  bool interstitial_ = false;
};

}  // namespace

std::unique_ptr<Controller> makeAdMobInterstitial(ScenePort& port, const SceneSettings& settings) {
  return std::make_unique<AdMobInterstitial>(port, settings);
}

}  // namespace kk
