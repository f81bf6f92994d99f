// The nine medals hidden in close-ups: picking one up, the collection button
// in the upper bar, and the checks that mark the whole set.
#include "collection/collection.h"
#include "collection/collection_parts.h"
#include "core/settings_grade.h"

namespace kk::collection {

const Flag kMedalFlags[9] = {&GameManager::flag_Collect01, &GameManager::flag_Collect02, &GameManager::flag_Collect03,
                             &GameManager::flag_Collect04, &GameManager::flag_Collect05, &GameManager::flag_Collect06,
                             &GameManager::flag_Collect07, &GameManager::flag_Collect08, &GameManager::flag_Collect09};

namespace {

// Where medal n lies: the object in the close-up that the room handler shows
// while the medal is still there. Page 1 of the gallery lists it with its
// locked entry and its collected entry (slot::gallery).
struct Medal {
  std::string_view pickup;
  Group closeUp;
  int object;
  Anim onClip;  // the collected entry's animation on page 1
};

constexpr Medal kMedals[9] = {
    {"PushButton_Collect01_Get01", ref::CI_map1, slot::first_floor_closeup::Medal[0], ref::CI_Medal01_ON},
    {"PushButton_Collect02_Get01", ref::CI_map1, slot::first_floor_closeup::Medal[1], ref::CI_Medal02_ON},
    {"PushButton_Collect03_Get01", ref::CI_map1, slot::first_floor_closeup::Medal[2], ref::CI_Medal03_ON},
    {"PushButton_Collect04_Get01", ref::CI_map1, slot::first_floor_closeup::Medal[3], ref::CI_Medal04_ON},
    {"PushButton_Collect05_Get01", ref::CI_map1, slot::first_floor_closeup::Medal[4], ref::CI_Medal05_ON},
    {"PushButton_Collect06_Get01", ref::CI_map1, slot::first_floor_closeup::Medal[5], ref::CI_Medal06_ON},
    {"PushButton_Collect07_Get01", ref::CI_map1, slot::first_floor_closeup::Medal[6], ref::CI_Medal07_ON},
    {"PushButton_Collect08_Get01", ref::CI_map4, slot::switch_closeup::Medal8, ref::CI_Medal08_ON},
    {"PushButton_Collect09_Get01", ref::CI_map4, slot::switch_closeup::Medal9, ref::CI_Medal09_ON},
};

void pickUp(GameManager& gm, int n) {
  const Medal& m = kMedals[n - 1];
  gm.flag_MedalStart = true;
  gm.*kMedalFlags[n - 1] = true;
  gm.hide(m.closeUp, m.object);
  // The gallery opens at once so that the player sees the medal arrive.
  gm.schedule("PushButton_UI_CollectON", 0.1);
  gm.hide(ref::CI_Gallery01, slot::gallery::MedalLocked(n));
  gm.show(ref::CI_Gallery01, slot::gallery::MedalFound(n));
  gm.clip(m.onClip, "CI_Medal_ON01");
  gm.schedule("MakeSavePoint", 0.2);
}

void collectionButton(GameManager& gm) {
  if (!gm.flag_MedalStart) {
    gm.sound(ref::SE_UI, se::ui::Refuse);
    return;
  }
  gm.flag_inCollect01 = true;
  gm.show(ref::CI_Setting, slot::closeup::Panel);
  // The panel's icon tweens are looked up here in the engine; the lookup
  // itself changes nothing on screen, so the port has no call for it.
  showSettingsGrade(gm);
  openPage1(gm);
}

void exitMedalFull(GameManager& gm) {
  for (Flag f : kMedalFlags) gm.*f = true;
  gm.flag_MedalStart = true;
  gm.flag_MedalFull = true;
  collectIconUpdate(gm);
}

}  // namespace

// The set is marked complete only when page 1 opens, never on the pickup.
void medalFullCheck(GameManager& gm) {
  for (Flag f : kMedalFlags)
    if (!(gm.*f)) return;
  gm.flag_MedalFull = true;
}

void collectIconUpdate(GameManager& gm) {
  if (gm.flag_MedalStart) gm.show(ref::UpperUI, slot::upper_bar::Collection);
}

void registerMedals(GameManager& gm) {
  for (int n = 1; n <= 9; ++n) gm.registerMethod(std::string(kMedals[n - 1].pickup), [&gm, n] { pickUp(gm, n); });
  gm.registerMethod("PushButton_UI_CollectON", [&gm] { collectionButton(gm); });
  gm.registerMethod("Medal_FullCheck", [&gm] { medalFullCheck(gm); });
  gm.registerMethod("CollectIcon_Update", [&gm] { collectIconUpdate(gm); });
  gm.registerMethod("Exit_MedalFull01", [&gm] { exitMedalFull(gm); });
}

}  // namespace kk::collection

namespace kk {

void registerCollection(GameManager& gm) {
  collection::registerMedals(gm);
  collection::registerGallery(gm);
}

}  // namespace kk
