// The item bar and the item close-up. The bar is a pure function of the
// twenty held flags, redrawn whole on every refresh, and every refresh is a
// save point: the pickups and sockets that change the flags all schedule it.
#include <string>

#include "inventory/items.h"

namespace kk::inventory {
namespace {

namespace items = slot::items;

// The three looks of an item's bar slot: not held, A and B. The close-up
// CI_Items numbers its views the same way (slot::items).
struct Look {
  int (*slot)(int item);
  std::string_view handler;  // PushButton_UI_ItemNN + this
  std::string_view tween;    // UI_ItemNN + this
  bool variant;              // the variant looks raise the item's use hint
};
constexpr Look kLooks[] = {
    {items::NotHeld, "OFF", "OFFIcon_Tap", false},
    {items::HeldA, "A_ON", "AONIcon_Tap", true},
    {items::HeldB, "B_ON", "BONIcon_Tap", true},
};

void refresh(G& gm) {
  for (int i = 0; i < 10; ++i) {
    const Item& item = kItems[i];
    const int n = i + 1;
    const bool a = gm.*item.heldA;
    const bool b = gm.*item.heldB;
    if (a) gm.show(ref::UI_Item, items::HeldA(n)); else gm.hide(ref::UI_Item, items::HeldA(n));
    if (b) gm.show(ref::UI_Item, items::HeldB(n)); else gm.hide(ref::UI_Item, items::HeldB(n));
    if (!a && !b) gm.show(ref::UI_Item, items::NotHeld(n)); else gm.hide(ref::UI_Item, items::NotHeld(n));
  }
  gm.MakeSavePoint();
}

// A tap on any look opens that look's view. It does not look at the held
// flags: other modules schedule these taps to show what was just obtained,
// and the view opens even if the flags moved on meanwhile.
void openView(G& gm, const std::string& tween, int view, Flag hint) {
  gm.tween(tween);
  gm.sound(ref::SE_UI, se::ui::OpenPanel);
  gm.show(ref::CI_Items, slot::closeup::Panel);
  gm.show(ref::CI_Items, view);
  gm.*hint = true;
}

// Several views can be open at once when delayed taps overlap, so closing
// hides every one of them. The first close-up the player ever closes is the
// one the opening leaves open, and closing it starts the game music.
void close(G& gm) {
  gm.sound(ref::SE_UI, se::ui::Close);
  gm.hide(ref::CI_Items, slot::closeup::Panel);
  for (int view = items::NotHeld(1); view <= items::LastView; ++view) gm.hide(ref::CI_Items, view);
  for (const Item& item : kItems) {
    gm.*item.hintItem = false;
    gm.*item.hintUse = false;
  }
  if (!gm.BGMStart) gm.invoke("BGM_Start01");
}

}  // namespace

void registerItemBar(G& gm) {
  gm.registerMethod("UIItemIcon_Update", [&gm] { refresh(gm); });
  for (int i = 0; i < 10; ++i) {
    const std::string nn = itemNumber(i);
    for (const Look& look : kLooks) {
      const std::string tween = "UI_Item" + nn + std::string(look.tween);
      const int view = look.slot(i + 1);
      const Flag hint = look.variant ? kItems[i].hintUse : kItems[i].hintItem;
      gm.registerMethod("PushButton_UI_Item" + nn + std::string(look.handler),
                        [&gm, tween, view, hint] { openView(gm, tween, view, hint); });
    }
  }
  gm.registerMethod("PushButton_Close_ItemsCI", [&gm] { close(gm); });
}

}  // namespace kk::inventory
