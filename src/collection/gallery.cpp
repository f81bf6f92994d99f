// The three-page gallery: page 1 lists the medals and opens a picture for
// each; pages 2 and 3 hold nine further pictures each. A picture view has
// arrows that step through the nine pictures of its page, wrapping around.
#include <string>

#include "collection/collection_parts.h"

namespace kk::collection {

namespace {

namespace gallery = slot::gallery;

// A page of the gallery (its slots in slot::gallery); `open` says the page
// has been opened.
struct Page {
  Group group;
  Flag open;
  std::string_view menu;  // the page entry
  std::string_view pictureStem;  // picture n is pictureStem + "0n"
  // Page 1 plays a named clip on the medal's entry; pages 2 and 3 the
  // default clip of the picture entry.
  Anim entries[9];
};

constexpr Page kPages[3] = {
    {ref::CI_Gallery01, &GameManager::inGallery01, "PushButton_Gallery01Menu", "PushButton_Gallery01_",
     {ref::CI_Medal01_ON, ref::CI_Medal02_ON, ref::CI_Medal03_ON, ref::CI_Medal04_ON, ref::CI_Medal05_ON,
      ref::CI_Medal06_ON, ref::CI_Medal07_ON, ref::CI_Medal08_ON, ref::CI_Medal09_ON}},
    {ref::CI_Gallery02, &GameManager::inGallery02, "PushButton_Gallery02Menu", "PushButton_Gallery02_",
     {ref::CI_Gallery2_Medal01_Tap, ref::CI_Gallery2_Medal02_Tap, ref::CI_Gallery2_Medal03_Tap,
      ref::CI_Gallery2_Medal04_Tap, ref::CI_Gallery2_Medal05_Tap, ref::CI_Gallery2_Medal06_Tap,
      ref::CI_Gallery2_Medal07_Tap, ref::CI_Gallery2_Medal08_Tap, ref::CI_Gallery2_Medal09_Tap}},
    {ref::CI_Gallery03, &GameManager::inGallery03, "PushButton_Gallery03Menu", "PushButton_Gallery03_",
     {ref::CI_Gallery3_Medal01_Tap, ref::CI_Gallery3_Medal02_Tap, ref::CI_Gallery3_Medal03_Tap,
      ref::CI_Gallery3_Medal04_Tap, ref::CI_Gallery3_Medal05_Tap, ref::CI_Gallery3_Medal06_Tap,
      ref::CI_Gallery3_Medal07_Tap, ref::CI_Gallery3_Medal08_Tap, ref::CI_Gallery3_Medal09_Tap}},
};

constexpr Flag kDisplayed[9] = {&GameManager::inDisplay01, &GameManager::inDisplay02, &GameManager::inDisplay03,
                                &GameManager::inDisplay04, &GameManager::inDisplay05, &GameManager::inDisplay06,
                                &GameManager::inDisplay07, &GameManager::inDisplay08, &GameManager::inDisplay09};

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
std::string pictureHandler(const Page& p, int n) { return std::string(p.pictureStem) + twoDigits(n); }
std::string displayCall(int n) { return "GalleryDisplay" + twoDigits(n); }

void openPage(GameManager& gm, const Page& p) {
  gm.sound(ref::SE_UI, se::ui::OpenPanel);
  gm.show(p.group, slot::closeup::Panel);
  gm.show(p.group, gallery::List);
  gm.*p.open = true;
}

void showPicture(GameManager& gm, int page, int n) {
  const Page& p = kPages[page - 1];
  if (page == 1) {
    gm.sound(ref::SE_UI, se::ui::OpenPanel);
    gm.clip(p.entries[n - 1], "CI_Medal_Tap01");
    gm.hide(p.group, gallery::List);
    gm.show(p.group, gallery::PictureView);
    // The two extra elements of the picture view reward the full set.
    if (gm.flag_MedalFull) {
      gm.show(p.group, gallery::FullSetA);
      gm.show(p.group, gallery::FullSetB);
    } else {
      gm.hide(p.group, gallery::FullSetA);
      gm.hide(p.group, gallery::FullSetB);
    }
  } else {
    gm.clip(p.entries[n - 1]);
    gm.sound(ref::SE_UI, se::ui::OpenPanel);
    gm.hide(p.group, gallery::List);
    gm.show(p.group, gallery::PictureView);
  }
  gm.show(p.group, gallery::Picture(n));
  gm.schedule(displayCall(n), 0.01);
}

void display(GameManager& gm, int n) {
  for (int i = 1; i <= 9; ++i) gm.*kDisplayed[i - 1] = (i == n);
}

enum class Arrow { Right, Left };

// Every open page whose picture n is displayed steps to its neighbour; the
// step is the neighbour's own picture handler, 0.1 s later.
void arrow(GameManager& gm, Arrow dir) {
  if (dir == Arrow::Right || gm.inGallery01) gm.sound(ref::SE_UI, se::ui::Tap);
  for (const Page& p : kPages) {
    if (!(gm.*p.open)) continue;
    for (int n = 1; n <= 9; ++n) {
      if (!(gm.*kDisplayed[n - 1])) continue;
      gm.hide(p.group, gallery::Picture(n));
      const int next = dir == Arrow::Right ? n % 9 + 1 : (n + 7) % 9 + 1;
      gm.schedule(pictureHandler(p, next), 0.1);
    }
  }
}

void closePicture(GameManager& gm) {
  gm.sound(ref::SE_UI, se::ui::Close);
  for (const Page& p : kPages)
    for (int s = gallery::Picture(1); s <= gallery::PictureView; ++s) gm.hide(p.group, s);
  for (const Page& p : kPages) gm.show(p.group, gallery::List);
  collectIconUpdate(gm);
}

void closeGallery(GameManager& gm) {
  gm.sound(ref::SE_UI, se::ui::Close);
  for (const Page& p : kPages) gm.hide(p.group, slot::closeup::Panel);
  for (Flag f : kDisplayed) gm.*f = false;
  for (const Page& p : kPages) gm.*p.open = false;
  // Opened from the collection button: the settings panel goes too.
  if (gm.flag_inCollect01) {
    gm.hide(ref::CI_Setting, slot::closeup::Panel);
    gm.schedule("inCollect01", 0.1);
  }
}

}  // namespace

void openPage1(GameManager& gm) {
  openPage(gm, kPages[0]);
  for (int n = 1; n <= 9; ++n) {
    if (gm.*kMedalFlags[n - 1]) {
      gm.hide(ref::CI_Gallery01, gallery::MedalLocked(n));
      gm.show(ref::CI_Gallery01, gallery::MedalFound(n));
    } else {
      gm.show(ref::CI_Gallery01, gallery::MedalLocked(n));
      gm.hide(ref::CI_Gallery01, gallery::MedalFound(n));
    }
  }
  medalFullCheck(gm);
}

void registerGallery(GameManager& gm) {
  gm.registerMethod(std::string(kPages[0].menu), [&gm] { openPage1(gm); });
  for (int page = 2; page <= 3; ++page)
    gm.registerMethod(std::string(kPages[page - 1].menu), [&gm, page] { openPage(gm, kPages[page - 1]); });
  for (int page = 1; page <= 3; ++page)
    for (int n = 1; n <= 9; ++n)
      gm.registerMethod(pictureHandler(kPages[page - 1], n), [&gm, page, n] { showPicture(gm, page, n); });
  for (int n = 1; n <= 9; ++n) gm.registerMethod(displayCall(n), [&gm, n] { display(gm, n); });
  gm.registerMethod("PushButton_Gallery0_MoveButton_R", [&gm] { arrow(gm, Arrow::Right); });
  gm.registerMethod("PushButton_Gallery0_MoveButton_L", [&gm] { arrow(gm, Arrow::Left); });
  gm.registerMethod("PushButton_Close_GalleryImages", [&gm] { closePicture(gm); });
  gm.registerMethod("PushButton_Close_CI_Gallery", [&gm] { closeGallery(gm); });
  gm.registerMethod("inCollect01", [&gm] { gm.flag_inCollect01 = false; });
  gm.registerMethod("PushButton_Gallery00_NoMedal", [&gm] { gm.sound(ref::SE_UI, se::ui::Refuse); });
}

}  // namespace kk::collection
