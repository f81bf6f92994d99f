#pragma once
// Vocabulary of the advertising service as the logic sees it.
#include <string_view>

namespace kk {

enum class AdKind { Rewarded, Interstitial, Banner1, Banner2 };
enum class AdEvent { Loaded, Failed, Closed, Reward };
enum class BannerPosition { Top, Bottom };
// What the logic asks of the advertising service, as the host hands it on.
enum class AdRequest { BannerTop, BannerBottom, Create, Load, Show, Destroy };

constexpr AdKind kAdKinds[] = {AdKind::Rewarded, AdKind::Interstitial, AdKind::Banner1, AdKind::Banner2};
constexpr AdEvent kAdEvents[] = {AdEvent::Loaded, AdEvent::Failed, AdEvent::Closed, AdEvent::Reward};

constexpr std::string_view adKindName(AdKind k) {
  switch (k) {
    case AdKind::Rewarded: return "rewarded";
    case AdKind::Interstitial: return "interstitial";
    case AdKind::Banner1: return "banner1";
    case AdKind::Banner2: return "banner2";
  }
  return "?";
}

constexpr std::string_view adEventName(AdEvent e) {
  switch (e) {
    case AdEvent::Loaded: return "loaded";
    case AdEvent::Failed: return "failed";
    case AdEvent::Closed: return "closed";
    case AdEvent::Reward: return "reward";
  }
  return "?";
}

}  // namespace kk
