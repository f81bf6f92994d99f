// The hint board of GameManager: the hint button, the advert confirmation
// panel, and the board that shows the page of every subject whose hint flag
// is set when it opens.
#include "hints/admob_reward.h"
#include "hints/hints.h"

namespace kk {

namespace {

using Flag = bool GameManager::*;

// One board per family of subjects: slot 0 is the board, slot n the page of
// subject n, shown while hint flag n is set.
struct HintFamily {
  Group board;
  const Flag* flags;
  int count;
};

constexpr Flag kItemHints[] = {
    &GameManager::Hint_Item01, &GameManager::Hint_Item02, &GameManager::Hint_Item03, &GameManager::Hint_Item04,
    &GameManager::Hint_Item05, &GameManager::Hint_Item06, &GameManager::Hint_Item07, &GameManager::Hint_Item08,
    &GameManager::Hint_Item09, &GameManager::Hint_Item10};
constexpr Flag kUseHints[] = {
    &GameManager::Hint_Use01, &GameManager::Hint_Use02, &GameManager::Hint_Use03, &GameManager::Hint_Use04,
    &GameManager::Hint_Use05, &GameManager::Hint_Use06, &GameManager::Hint_Use07, &GameManager::Hint_Use08,
    &GameManager::Hint_Use09, &GameManager::Hint_Use10};
constexpr Flag kAnsHints[] = {
    &GameManager::Hint_Ans01, &GameManager::Hint_Ans02, &GameManager::Hint_Ans03, &GameManager::Hint_Ans04,
    &GameManager::Hint_Ans05, &GameManager::Hint_Ans06, &GameManager::Hint_Ans07, &GameManager::Hint_Ans08,
    &GameManager::Hint_Ans09, &GameManager::Hint_Ans10, &GameManager::Hint_Ans11, &GameManager::Hint_Ans12,
    &GameManager::Hint_Ans13, &GameManager::Hint_Ans14, &GameManager::Hint_Ans15};

constexpr HintFamily kFamilies[] = {
    {ref::HintCI_Items, kItemHints, 10},
    {ref::HintCI_Use, kUseHints, 10},
    {ref::HintCI_Ans, kAnsHints, 15},
};

// GameManager knows the advert controller only as a Controller; the start-up
// binding leaves it empty when the scene has no "AdMobManager".
AdMobReward* rewardController(GameManager& gm) { return dynamic_cast<AdMobReward*>(gm.admscript); }

void hintButton(GameManager& gm) {
  if (!gm.admob_ON) {
    gm.schedule("CI_HintOpen01", 0.5);
    return;
  }
  gm.sound(ref::SE_UI, se::ui::AdvertQuestion);
  gm.show(ref::ADCheck, slot::closeup::Panel);
}

void openBoard(GameManager& gm) {
  // The board only shows: pages whose flag is clear keep whatever look they had.
  for (const HintFamily& f : kFamilies)
    for (int n = 1; n <= f.count; ++n)
      if (gm.*f.flags[n - 1]) {
        gm.show(f.board, slot::closeup::Panel);
        gm.show(f.board, n);
      }
  if (AdMobReward* ad = rewardController(gm)) ad->reward = false;
}

void closeBoard(GameManager& gm) {
  // The hint flags stay as they are: they belong to the close-ups.
  gm.sound(ref::SE_UI, se::ui::Close);
  for (const HintFamily& f : kFamilies)
    for (int n = 0; n <= f.count; ++n) gm.hide(f.board, n);
}

// The advert controller turns the service's callback into `reward` on the
// game thread; the board itself is started as a delayed call so that every
// change to the scene happens between frames.
void frameUpdate(GameManager& gm) {
  AdMobReward* ad = rewardController(gm);
  if (ad && ad->reward.exchange(false)) gm.schedule("CI_HintOpen01", 0.01);
}

}  // namespace

void registerHints(GameManager& gm) {
  gm.registerMethod("PushButton_ADCheck_Hints", [&gm] { hintButton(gm); });
  gm.registerMethod("PushButton_ADCheck_Bake", [&gm] {
    gm.sound(ref::SE_UI, se::ui::Close);
    gm.hide(ref::ADCheck, slot::closeup::Panel);
  });
  // The same control also runs AdMobReward's ShowAdMobReward (scene wiring).
  gm.registerMethod("PushButton_ADCheck_Watch", [&gm] {
    gm.sound(ref::SE_UI, se::ui::Tap);
    gm.schedule("ADCheckYES", 1);
  });
  gm.registerMethod("ADCheckYES", [&gm] { gm.hide(ref::ADCheck, slot::closeup::Panel); });
  gm.registerMethod("CI_HintOpen01", [&gm] { openBoard(gm); });
  gm.registerMethod("PushButton_Close_CI_Hint", [&gm] { closeBoard(gm); });
  gm.frameUpdates.push_back([&gm] { frameUpdate(gm); });
}

}  // namespace kk
