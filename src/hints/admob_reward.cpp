#include "hints/admob_reward.h"

#include "core/json_writer.h"
#include "hints/hints.h"

namespace kk {

AdMobReward::AdMobReward(ScenePort& port, const SceneSettings& settings)
    : Controller("AdMobReward", port), configuredUnit_(settings.getString(kUnitSetting, "")) {
  registerMethod("ShowAdMobReward", [this] { ShowAdMobReward(); });
  registerMethod("CreateAndLoadRewardedAd", [this] { CreateAndLoadRewardedAd(); });
  registerMethod("HandleRewardedAdLoaded", [this] { HandleRewardedAdLoaded(); });
  registerMethod("HandleRewardedAdFailedToLoad", [this] { HandleRewardedAdFailedToLoad(); });
  registerMethod("HandleRewardedAdClosed", [this] { HandleRewardedAdClosed(); });
  registerMethod("HandleUserEarnedReward", [this] { HandleUserEarnedReward(); });
}

void AdMobReward::start() {
  adUnitId = configuredUnit_;
  // On iOS the service pauses the app while the advert covers the screen.
  port().adSetPauseWhileFullscreen();
  CreateAndLoadRewardedAd();
}

void AdMobReward::update() {
  // exchange() so that a reward reported between the test and the clear is
  // never lost.
  if (rewardeFlag.exchange(false)) reward = true;
}

void AdMobReward::CreateAndLoadRewardedAd() {
  port().adCreate(AdKind::Rewarded, adUnitId);
  rewardedAd = true;
  // The request carries no options.
  port().adLoad(AdKind::Rewarded);
}

void AdMobReward::ShowAdMobReward() {
  // Without a loaded advert the watch control only closes the panel.
  if (port().adIsLoaded(AdKind::Rewarded)) port().adShow(AdKind::Rewarded);
}

void AdMobReward::HandleRewardedAdClosed() {
  // Load the next advert while the player plays on.
  CreateAndLoadRewardedAd();
}

void AdMobReward::HandleUserEarnedReward() { rewardeFlag = true; }

void AdMobReward::onAdEvent(AdKind kind, AdEvent event, std::string_view) {
  // The four callbacks belong to the advert that CreateAndLoadRewardedAd
  // made; before the first one exists nothing is registered.
  if (kind != AdKind::Rewarded || !rewardedAd) return;
  switch (event) {
    case AdEvent::Loaded: HandleRewardedAdLoaded(); break;
    case AdEvent::Failed: HandleRewardedAdFailedToLoad(); break;
    case AdEvent::Closed: HandleRewardedAdClosed(); break;
    case AdEvent::Reward: HandleUserEarnedReward(); break;
  }
}

void AdMobReward::dump(JsonWriter& out) const {
  out.field("rewardeFlag", rewardeFlag.load());
  out.field("reward", reward.load());
  out.field("rewardedAd", rewardedAd);
  out.field("adUnitId", adUnitId);
}

std::unique_ptr<Controller> makeAdMobReward(ScenePort& port, const SceneSettings& settings) {
  return std::make_unique<AdMobReward>(port, settings);
}

}  // namespace kk
