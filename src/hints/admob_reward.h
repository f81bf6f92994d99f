#pragma once
// AdMobReward: the rewarded advert that pays for the hint board. It lives on
// the scene object "AdMobManager"; GameManager reaches it through admscript.
#include <atomic>
#include <string>
#include <string_view>

#include "core/controller.h"
#include "core/scene_settings.h"

namespace kk {

class AdMobReward final : public Controller {
 public:
  // The scene setting that holds the app's rewarded advert unit.
  static constexpr std::string_view kUnitSetting = "rewardedAdUnitId";

  AdMobReward(ScenePort& port, const SceneSettings& settings);

  // The service may report the earned reward from its own thread, so the two
  // hand-over flags are atomic; everything else runs on the game thread.
  std::atomic<bool> rewardeFlag{false};
  std::atomic<bool> reward{false};
  // The rewarded advert currently loaded or loading: created by the last
  // CreateAndLoadRewardedAd. The service holds the advert itself.
  bool rewardedAd = false;
  std::string adUnitId;

  void start() override;
  void update() override;
  void dump(JsonWriter& out) const override;
  void onAdEvent(AdKind kind, AdEvent event, std::string_view error) override;

  void ShowAdMobReward();
  void CreateAndLoadRewardedAd();
  void HandleRewardedAdLoaded() {}
  void HandleRewardedAdFailedToLoad() {}
  void HandleRewardedAdClosed();
  void HandleUserEarnedReward();

 private:
  std::string configuredUnit_;
};

}  // namespace kk
