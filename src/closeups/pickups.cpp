// Loose items picked up in close-ups, the key-box socket buttons that appear
// once a box is empty, and the two buttons that close every socket close-up
// and every wall close-up.
#include <array>
#include <optional>
#include <string_view>

#include "closeups/chain_common.h"

namespace kk::chains {
namespace {

namespace key = slot::key_socket;
namespace ff = slot::first_floor_closeup;
namespace gate = slot::gate_wall_closeup;
namespace sw = slot::switch_closeup;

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
    {"PushButton_CI_Item01AGat", ref::CI_Use05, key::BoxLoose(key::View[4]), &GameManager::flag_Item01A, nullptr,
     "PushButton_UI_Item01A_ON", BoxButton{"CI_Use05_5_ButtonON_01", key::BoxButton(key::View[4])}},
    {"PushButton_CI_Item02AGat", ref::CI_Use05, key::BoxLoose(key::View[1]), &GameManager::flag_Item02A, nullptr,
     "PushButton_UI_Item02A_ON", BoxButton{"CI_Use05_2_ButtonON_01", key::BoxButton(key::View[1])}},
    {"PushButton_CI_Item03AGat", ref::CI_Use05, key::BoxLoose(key::View[2]), &GameManager::flag_Item03A, nullptr,
     "PushButton_UI_Item03A_ON", BoxButton{"CI_Use05_3_ButtonON_01", key::BoxButton(key::View[2])}},
    {"PushButton_CI_Item04AGat", ref::CI_Use05, key::BoxLoose(key::View[3]), &GameManager::flag_Item04A, nullptr,
     "PushButton_UI_Item04A_ON", BoxButton{"CI_Use05_4_ButtonON_01", key::BoxButton(key::View[3])}},
    {"PushButton_CI_Item05BGat", ref::CI_map4, slot::switch_closeup::LooseKeyB, &GameManager::flag_Item05B,
     &GameManager::Map4_1_BoxL_Item05BGet, "PushButton_UI_Item05B_ON", std::nullopt},
    {"PushButton_CI_Item10AGat", ref::CI_map4, slot::switch_closeup::LooseItem10A, &GameManager::flag_Item10A, nullptr,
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
    {ref::CI_Use01, slot::closeup::Panel},  {ref::CI_Use01, slot::eye_closeup::View},
    {ref::CI_Use02, slot::closeup::Panel},  {ref::CI_Use02, slot::eye_closeup::View},
    {ref::CI_Use03, slot::closeup::Panel},  {ref::CI_Use03, slot::eye_closeup::View},
    {ref::CI_Use04, slot::closeup::Panel},  {ref::CI_Use04, slot::eye_closeup::View},
    {ref::CI_Use05, slot::closeup::Panel},
    {ref::CI_Use05, key::View[0]},
    {ref::CI_Use05, key::View[1]},
    {ref::CI_Use05, key::View[2]},
    {ref::CI_Use05, key::View[3]},
    {ref::CI_Use05, key::View[4]},
    {ref::CI_Use05, key::View[5]},
    {ref::CI_Use05, key::View[6]},
    {ref::CI_Use05, key::View[7]},
    {ref::CI_Use05, key::View[8]},
    {ref::CI_Use05, key::View[9]},
    {ref::CI_Use06, slot::closeup::Panel},  {ref::CI_Use06, slot::stand_closeup::View},
    {ref::CI_Use07, slot::closeup::Panel},  {ref::CI_Use07, slot::stand_closeup::View},
    {ref::CI_Use08, slot::closeup::Panel},  {ref::CI_Use08, slot::stand_closeup::View},
    {ref::CI_Use09, slot::closeup::Panel},  {ref::CI_Use09, slot::stand_closeup::View},
};

// Frames and views of the wall close-ups of the first floor, the gate rooms,
// the switch room and the great hall. The pickups inside them and the
// views not listed keep their state.
constexpr Slot kWallCloseups[] = {
    {ref::CI_map1, slot::closeup::Panel}, {ref::CI_map1, ff::TopView[0]}, {ref::CI_map1, ff::TopView[1]},
    {ref::CI_map1, ff::TopView[2]}, {ref::CI_map1, ff::TopView[3]}, {ref::CI_map1, ff::LeftView[0]},
    {ref::CI_map1, ff::LeftView[1]}, {ref::CI_map1, ff::LeftView[2]}, {ref::CI_map1, ff::LeftView[3]},
    {ref::CI_map1, ff::SocketView[0]}, {ref::CI_map1, ff::SocketView[1]}, {ref::CI_map1, ff::SocketView[2]},
    {ref::CI_map1, ff::SocketView[3]}, {ref::CI_map1, ff::QuestionView}, {ref::CI_map3, slot::closeup::Panel},
    {ref::CI_map3, gate::SideView[0]}, {ref::CI_map3, gate::CentreView[0]}, {ref::CI_map3, gate::SideView[1]},
    {ref::CI_map3, gate::CentreView[1]}, {ref::CI_map3, gate::SideView[2]}, {ref::CI_map3, gate::CentreView[2]},
    {ref::CI_map3, gate::SideView[3]}, {ref::CI_map3, gate::CentreView[3]}, {ref::CI_map4, slot::closeup::Panel},
    {ref::CI_map4, sw::TopView}, {ref::CI_map4, sw::LeftView}, {ref::CI_map4, sw::RightView},
    {ref::CI_map4, sw::LeftBox}, {ref::CI_map4, sw::RightBox}, {ref::CI_map4, sw::CentreBox},
    {ref::CI_map5, slot::closeup::Panel}, {ref::CI_map5, slot::hall_closeup::QuestionView},
    {ref::CI_map5, slot::hall_closeup::LeftMessage}, {ref::CI_map5, slot::hall_closeup::RightMessage},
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
