// Loose items picked up in close-ups, the key-box socket buttons that appear
// once a box is empty, and the two buttons that close every socket close-up
// and every wall close-up.
#include <array>
#include <optional>
#include <string_view>

#include "closeups/chain_common.h"

namespace kk::chains {
namespace {

// A key box in a first-floor room holds one loose item; once it is taken the
// box's socket button for the king's key is uncovered.
struct BoxButton {
  std::string_view method;  // the delayed call that shows the button
  int slot;                 // the button in CI_Use05
};

struct Pickup {
  std::string_view handler;
  Group group;
  int slot;                        // the loose item, hidden as it is taken
  bool GameManager::* held;        // the variant now in the player's hands
  bool GameManager::* record;      // a pickup that must never be offered again, or null
  std::string_view itemCloseup;    // the item close-up opened over the box
  std::optional<BoxButton> boxButton;
};

constexpr std::array<Pickup, 6> kPickups{{
    {"PushButton_CI_Item01AGat", ref::CI_Use05, 51, &GameManager::flag_Item01A, nullptr,
     "PushButton_UI_Item01A_ON", BoxButton{"CI_Use05_5_ButtonON_01", 52}},
    {"PushButton_CI_Item02AGat", ref::CI_Use05, 21, &GameManager::flag_Item02A, nullptr,
     "PushButton_UI_Item02A_ON", BoxButton{"CI_Use05_2_ButtonON_01", 22}},
    {"PushButton_CI_Item03AGat", ref::CI_Use05, 31, &GameManager::flag_Item03A, nullptr,
     "PushButton_UI_Item03A_ON", BoxButton{"CI_Use05_3_ButtonON_01", 32}},
    {"PushButton_CI_Item04AGat", ref::CI_Use05, 41, &GameManager::flag_Item04A, nullptr,
     "PushButton_UI_Item04A_ON", BoxButton{"CI_Use05_4_ButtonON_01", 42}},
    {"PushButton_CI_Item05BGat", ref::CI_map4, 10, &GameManager::flag_Item05B, &GameManager::Map4_1_BoxL_Item05BGet,
     "PushButton_UI_Item05B_ON", std::nullopt},
    {"PushButton_CI_Item10AGat", ref::CI_map4, 15, &GameManager::flag_Item10A, nullptr,
     "PushButton_UI_Item10A_ON", std::nullopt},
}};

// The opener alone decides whether the pickup is visible, so the pickup
// reads no flag; hiding its own button at once keeps it from being taken
// twice.
void pickUp(GameManager& gm, const Pickup& p) {
  gm.sound(ref::SE_UI, se::ui::PickUp);
  gm.hide(p.group, p.slot);
  gm.*p.held = true;
  if (p.record) gm.*p.record = true;
  gm.schedule("UIItemIcon_Update", 0.1);
  gm.schedule(p.itemCloseup, 0.2);
  if (p.boxButton) gm.schedule(p.boxButton->method, 0.3);
}

struct Slot {
  Group group;
  int slot;
};

// The eye-socket, key-socket and box-stand close-ups. The box room's socket,
// the code locks and the item close-up have close buttons of their own.
constexpr Slot kSocketCloseups[] = {
    {ref::CI_Use01, 0},  {ref::CI_Use01, 1},  {ref::CI_Use02, 0},  {ref::CI_Use02, 1},  {ref::CI_Use03, 0},
    {ref::CI_Use03, 1},  {ref::CI_Use04, 0},  {ref::CI_Use04, 1},  {ref::CI_Use05, 0},  {ref::CI_Use05, 10},
    {ref::CI_Use05, 20}, {ref::CI_Use05, 30}, {ref::CI_Use05, 40}, {ref::CI_Use05, 50}, {ref::CI_Use05, 60},
    {ref::CI_Use05, 70}, {ref::CI_Use05, 80}, {ref::CI_Use05, 90}, {ref::CI_Use05, 100}, {ref::CI_Use06, 0},
    {ref::CI_Use06, 1},  {ref::CI_Use07, 0},  {ref::CI_Use07, 1},  {ref::CI_Use08, 0},  {ref::CI_Use08, 1},
    {ref::CI_Use09, 0},  {ref::CI_Use09, 1},
};

// Frames and views of the wall close-ups of the first floor, the gate rooms,
// the switch room and the great hall. The pickups inside them and the
// views not listed keep their state.
constexpr Slot kWallCloseups[] = {
    {ref::CI_map1, 0},  {ref::CI_map1, 1},  {ref::CI_map1, 2},  {ref::CI_map1, 3},  {ref::CI_map1, 4},
    {ref::CI_map1, 5},  {ref::CI_map1, 6},  {ref::CI_map1, 7},  {ref::CI_map1, 8},  {ref::CI_map1, 10},
    {ref::CI_map1, 15}, {ref::CI_map1, 20}, {ref::CI_map1, 25}, {ref::CI_map1, 32}, {ref::CI_map3, 0},
    {ref::CI_map3, 2},  {ref::CI_map3, 3},  {ref::CI_map3, 12}, {ref::CI_map3, 13}, {ref::CI_map3, 22},
    {ref::CI_map3, 23}, {ref::CI_map3, 32}, {ref::CI_map3, 33}, {ref::CI_map4, 0},  {ref::CI_map4, 1},
    {ref::CI_map4, 2},  {ref::CI_map4, 3},  {ref::CI_map4, 5},  {ref::CI_map4, 6},  {ref::CI_map4, 7},
    {ref::CI_map5, 0},  {ref::CI_map5, 1},  {ref::CI_map5, 2},  {ref::CI_map5, 3},
};

constexpr bool GameManager::* kItemHints[] = {
    &GameManager::Hint_Item01, &GameManager::Hint_Item02, &GameManager::Hint_Item03, &GameManager::Hint_Item04,
    &GameManager::Hint_Item05, &GameManager::Hint_Item06, &GameManager::Hint_Item07, &GameManager::Hint_Item08,
    &GameManager::Hint_Item09, &GameManager::Hint_Item10,
};

}  // namespace

void closeSocketCloseups(GameManager& gm) {
  gm.sound(ref::SE_UI, se::ui::Close);
  for (const Slot& s : kSocketCloseups) gm.hide(s.group, s.slot);
  // Every socket close-up belongs to an item's hint pages, so closing them
  // leaves no item hint standing, whichever close-up was open.
  for (bool GameManager::* hint : kItemHints) gm.*hint = false;
}

void closeWallCloseups(GameManager& gm) {
  gm.sound(ref::SE_UI, se::ui::Close);
  for (const Slot& s : kWallCloseups) gm.hide(s.group, s.slot);
}

void registerPickupsAndCloseButtons(GameManager& gm) {
  for (const Pickup& p : kPickups) {
    gm.registerMethod(std::string(p.handler), [&gm, &p] { pickUp(gm, p); });
    if (p.boxButton) {
      const BoxButton& b = *p.boxButton;
      gm.registerMethod(std::string(b.method), [&gm, &b] { gm.show(ref::CI_Use05, b.slot); });
    }
  }
  gm.registerMethod(kCloseSocketCloseups, [&gm] { closeSocketCloseups(gm); });
  gm.registerMethod(kCloseWallCloseups, [&gm] { closeWallCloseups(gm); });
}

}  // namespace kk::chains
