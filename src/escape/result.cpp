// The result room: the items carried out, one by one, then the grade, its
// music and the control that leaves for the ending of the grade.
#include <string>

#include "escape/escape_parts.h"

namespace kk::escape {

const Grade kGrades[3] = {
    {&GameManager::Exit_NoTreasure, slot::result_room::GradeNoTreasure, se::ui::Reveal, slot::music::EndNoTreasure,
     "End1Scene"},
    {&GameManager::Exit_GoodTreasure, slot::result_room::GradeGood, se::ui::Reveal, slot::music::EndGood, "End2Scene"},
    {&GameManager::Exit_PerfectTreasure, slot::result_room::GradePerfect, se::ui::Fanfare, slot::music::EndPerfect,
     "End3Scene"},
};

namespace {

// Item n of the list: its base and its two looks (slot::result_room).
struct ResultItem {
  Flag a;
  Flag b;
  Anim base;
};
constexpr ResultItem kItems[10] = {
    {&GameManager::flag_Item01A, &GameManager::flag_Item01B, ref::Result_NoItem01},
    {&GameManager::flag_Item02A, &GameManager::flag_Item02B, ref::Result_NoItem02},
    {&GameManager::flag_Item03A, &GameManager::flag_Item03B, ref::Result_NoItem03},
    {&GameManager::flag_Item04A, &GameManager::flag_Item04B, ref::Result_NoItem04},
    {&GameManager::flag_Item05A, &GameManager::flag_Item05B, ref::Result_NoItem05},
    {&GameManager::flag_Item06A, &GameManager::flag_Item06B, ref::Result_NoItem06},
    {&GameManager::flag_Item07A, &GameManager::flag_Item07B, ref::Result_NoItem07},
    {&GameManager::flag_Item08A, &GameManager::flag_Item08B, ref::Result_NoItem08},
    {&GameManager::flag_Item09A, &GameManager::flag_Item09B, ref::Result_NoItem09},
    {&GameManager::flag_Item10A, &GameManager::flag_Item10B, ref::Result_NoItem10},
};

std::string itemCheck(int n) { return "Result_Item" + std::string(n < 10 ? "0" : "") + std::to_string(n) + "Check"; }

void itemList(GameManager& gm) {
  gm.hide(ref::screenFade, slot::screen_cover::Result);
  gm.show(ref::map8_1, slot::result_room::ItemList);
  // Half a second apart, in order, whether the item is held or not.
  for (int n = 1; n <= 10; ++n) gm.schedule(itemCheck(n), 0.5 * n);
}

void checkItem(GameManager& gm, int n) {
  const ResultItem& it = kItems[n - 1];
  const bool a = gm.*it.a, b = gm.*it.b;
  if (a) {
    gm.show(ref::map8_1, slot::result_room::ItemA(n));
    gm.sound(ref::SE_UI, se::ui::PickUp);
  }
  if (b) {
    gm.show(ref::map8_1, slot::result_room::ItemB(n));
    gm.sound(ref::SE_UI, se::ui::PutB);
    gm.clip(it.base, "Result_ItemBase_OFF01");
  }
  if (!a && !b) {
    gm.clip(it.base, "Result_ItemBase_OFF01");
    gm.sound(ref::SE_UI, se::ui::Refuse);
  }
}

// An exit sets exactly one grade. A save file that holds more than one
// (edited by hand) is not corrected here: each grade that is set runs its
// own step, here and in gradeMusic and loadEnding, in the order no treasure,
// good, perfect.
void gradePicture(GameManager& gm) {
  for (const Grade& g : kGrades)
    if (gm.*g.flag) {
      gm.show(ref::map8_1, g.picture);
      gm.sound(ref::SE_UI, g.pictureSound);
    }
}

void gradeMusic(GameManager& gm) {
  gm.show(ref::map8_1, slot::result_room::Leave);
  for (const Grade& g : kGrades)
    if (gm.*g.flag) gm.show(ref::BGM_obj, g.music);
}

// Both leave controls end here. The engine's plain load and its load with
// a release of unused assets are one scene switch on the port. With more
// than one grade set each asks for its ending; the switch happens after the
// handler, so the last request (the best grade) is the scene that loads.
void loadEnding(GameManager& gm) {
  for (const Grade& g : kGrades)
    if (gm.*g.flag) gm.port().switchScene(g.endScene);
}

}  // namespace

void registerResult(GameManager& gm) {
  gm.registerMethod("Result_02ItemCheckON_01", [&gm] { itemList(gm); });
  for (int n = 1; n <= 10; ++n) gm.registerMethod(itemCheck(n), [&gm, n] { checkItem(gm, n); });
  gm.registerMethod("Result_03TreasureON_01", [&gm] { gradePicture(gm); });
  gm.registerMethod("Result_04BGMStart_01", [&gm] { gradeMusic(gm); });
  gm.registerMethod("PushButton_Close_Result", [&gm] {
    gm.hide(ref::map8_1, slot::result_room::Leave);
    gm.show(ref::screenFade, slot::screen_cover::ResultClose);
    gm.schedule("CloseResult01", 2.5);
  });
  gm.registerMethod("CloseResult01", [&gm] {
    gm.show(ref::BGM_obj, slot::music::ResultLeave);
    loadEnding(gm);
  });
  gm.registerMethod("PushButton_Result01_End01", [&gm] {
    gm.show(ref::CI_result, slot::closeup::Panel);
    gm.show(ref::screenFade, slot::screen_cover::Restart);
    gm.schedule("LoadEndScene01", 2);
  });
  gm.registerMethod("LoadEndScene01", [&gm] { loadEnding(gm); });
}

}  // namespace kk::escape
