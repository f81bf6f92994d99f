// The two banners: one implementation, two name sets. Banner 1 sits at the
// top of the screen, banner 2 at the bottom.
#include <array>
#include <string>

#include "ads/ads.h"
#include "core/json_writer.h"

namespace kk {

namespace {

struct BannerNames {
  std::string_view className;
  std::string_view onSetting;  // the scene's switch: request at start-up
  std::string_view unitSetting;
  AdKind kind;
  BannerPosition position;
  std::string_view startMethod;
  std::string_view destroyMethod;
  std::string_view onLook;
  std::string_view offLook;
};
constexpr std::array<BannerNames, 2> kBanners{{
    {"AdMobBanner1", "AdMobBanner1ON", "banner1AdUnitId", AdKind::Banner1, BannerPosition::Top, "Banner1Start",
     "Banner1Destroy", "PushButton_Banner1ON", "PushButton_Banner1OFF"},
    {"AdMobBanner2", "AdMobBanner2ON", "banner2AdUnitId", AdKind::Banner2, BannerPosition::Bottom, "Banner2Start",
     "Banner2Destroy", "PushButton_Banner2ON", "PushButton_Banner2OFF"},
}};

class AdMobBanner final : public Controller {
 public:
  AdMobBanner(const BannerNames& n, ScenePort& port, const SceneSettings& settings)
      : Controller(std::string(n.className), port),
        n_(n),
        on_(settings.getBool(n.onSetting, false)),
        unit_(settings.getString(n.unitSetting, "")) {
    registerMethod("RequestBanner", [this] { RequestBanner(); });
    registerMethod(std::string(n.startMethod), [this] { RequestBanner(); });
    registerMethod(std::string(n.destroyMethod), [this] { destroy(); });
    // The switch looks only decide what the next start-up does; the banner
    // on screen stays as it is.
    registerMethod(std::string(n.onLook), [this] { on_ = false; });
    registerMethod(std::string(n.offLook), [this] { on_ = true; });
  }

  void start() override {
    if (on_) RequestBanner();
  }

  void dump(JsonWriter& out) const override {
    out.field(n_.onSetting, on_);
    out.field("bannerView", bannerView_);
  }

  // Callbacks are registered on the view, so they arrive only while one exists.
  void onAdEvent(AdKind kind, AdEvent event, std::string_view error) override {
    if (kind != n_.kind || !bannerView_) return;
    if (event == AdEvent::Failed) HandleAdFailedToLoad(error);
  }

 private:
  // Replaces any banner on screen. The service sizes the view as an anchored
  // adaptive banner at the full screen width for the current orientation.
  void RequestBanner() {
    destroy();
    port().adCreateBanner(n_.kind, unit_, n_.position);
    bannerView_ = true;
    port().adLoad(n_.kind);
  }

  void destroy() {
    if (!bannerView_) return;
    port().adDestroy(n_.kind);
    bannerView_ = false;
  }

  // A failed banner is not retried.
  void HandleAdFailedToLoad(std::string_view error) { log("バナー読み込み失敗" + std::string(error)); }

  const BannerNames& n_;
  bool on_;
  std::string unit_;
  bool bannerView_ = false;
};

}  // namespace

std::unique_ptr<Controller> makeAdMobBanner(int n, ScenePort& port, const SceneSettings& settings) {
  if (n < 1 || n > static_cast<int>(kBanners.size())) return nullptr;
  return std::make_unique<AdMobBanner>(kBanners[static_cast<size_t>(n - 1)], port, settings);
}

}  // namespace kk
