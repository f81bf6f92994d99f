// The developer panel: shows and switches the flags of the state record,
// free movement, the locks' correct-answer buttons and the advert gate of
// the hints. It opens only in developer runs (started with --debug, which
// the port reports as debugBuild()); elsewhere its opening control does
// nothing, and its switches stay out of reach inside the closed panel.
#include "debug/debug_panel.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "debug/switch_table.h"

namespace kk {

namespace {

using debugpanel::Kind;
using debugpanel::Switch;
using ref::CI_Debug;
using ref::SE_UI;

constexpr int kFirstCorrectButton = 161, kLastCorrectButton = 175;

constexpr bool GameManager::* kAllMedals[] = {
    &GameManager::flag_Collect01, &GameManager::flag_Collect02, &GameManager::flag_Collect03,
    &GameManager::flag_Collect04, &GameManager::flag_Collect05, &GameManager::flag_Collect06,
    &GameManager::flag_Collect07, &GameManager::flag_Collect08, &GameManager::flag_Collect09,
    &GameManager::flag_MedalStart, &GameManager::flag_MedalFull};

// The switches bound to one GameManager's fields.
struct Panel {
  GameManager& gm;
  std::vector<bool*> values;  // values[i] is the field of switches()[i]
  std::vector<int> grades;    // indices of the three grade switches, in grade order

  explicit Panel(GameManager& g) : gm(g) {
    const auto& all = debugpanel::switches();
    for (size_t i = 0; i < all.size(); ++i) {
      bool* v = gm.flag(all[i].flag);
      if (!v) throw std::logic_error("developer panel: the state record has no flag " + all[i].flag);
      values.push_back(v);
      if (all[i].kind == Kind::Grade) grades.push_back(static_cast<int>(i));
    }
  }

  const Switch& sw(int i) const { return debugpanel::switches()[static_cast<size_t>(i)]; }
  bool& value(int i) { return *values[static_cast<size_t>(i)]; }

  void look(int i, bool set) {
    const Switch& s = sw(i);
    if (set) {
      gm.hide(CI_Debug, s.off);
      gm.show(CI_Debug, s.on);
    } else {
      gm.show(CI_Debug, s.off);
      gm.hide(CI_Debug, s.on);
    }
  }

  // The correct-answer buttons keep whatever look they had.
  void open() {
    if (!gm.port().debugBuild()) return;
    gm.sound(SE_UI, se::ui::Tap);
    gm.show(CI_Debug, slot::closeup::Panel);
    for (int i = 0; i < static_cast<int>(values.size()); ++i) look(i, value(i));
  }

  void close() {
    gm.sound(SE_UI, se::ui::Close);
    gm.hide(CI_Debug, slot::closeup::Panel);
    gm.invoke("UIItemIcon_Update");
    gm.invoke("CollectIcon_Update");
  }

  // The control on the off look.
  void switchOn(int i) {
    const Switch& s = sw(i);
    gm.sound(SE_UI, se::ui::Tap);
    look(i, true);
    value(i) = true;
    switch (s.kind) {
      case Kind::Plain: break;
      case Kind::Pair:
        look(s.partner, false);
        value(s.partner) = false;
        break;
      case Kind::CorrectButtons:
        for (int slot = kFirstCorrectButton; slot <= kLastCorrectButton; ++slot) gm.show(CI_Debug, slot);
        break;
      case Kind::FreeMove: gm.invoke("FreeMove01"); break;
      case Kind::Grade: grantGrade(s.grade); break;
    }
  }

  // The control on the on look.
  void switchOff(int i) {
    const Switch& s = sw(i);
    gm.sound(SE_UI, se::ui::Tap);
    look(i, false);
    value(i) = false;
    switch (s.kind) {
      case Kind::Plain:
      case Kind::Pair: break;
      case Kind::CorrectButtons:
        for (int slot = kFirstCorrectButton; slot <= kLastCorrectButton; ++slot) gm.hide(CI_Debug, slot);
        break;
      case Kind::FreeMove: gm.invoke("DisplayMap"); break;
      case Kind::Grade:
        for (int badge : slot::upper_bar::Badges) gm.hide(ref::UpperUI, badge);
        break;
    }
  }

  // Grade g (1 no treasure, 2 good, 3 perfect) is already set: the other two
  // are cleared, their off looks shown first and their on looks hidden
  // after, and the upper bar shows the badge of g. Only the no-treasure
  // grade also grants every medal.
  void grantGrade(int g) {
    for (int k = 1; k <= 3; ++k)
      if (k != g) value(grades[static_cast<size_t>(k - 1)]) = false;
    for (int k = 1; k <= 3; ++k)
      if (k != g) gm.show(CI_Debug, sw(grades[static_cast<size_t>(k - 1)]).off);
    for (int k = 1; k <= 3; ++k)
      if (k != g) gm.hide(CI_Debug, sw(grades[static_cast<size_t>(k - 1)]).on);
    for (int k = 1; k <= 3; ++k) {
      const int badge = slot::upper_bar::Badges[k - 1];
      k == g ? gm.show(ref::UpperUI, badge) : gm.hide(ref::UpperUI, badge);
    }
    if (g != 1) return;
    for (bool GameManager::* medal : kAllMedals) gm.*medal = true;
    gm.invoke("CollectIcon_Update");
  }
};

}  // namespace

void registerDebug(GameManager& gm) {
  auto panel = std::make_shared<Panel>(gm);
  gm.registerMethod("PushButton_CI_Debug", [panel] { panel->open(); });
  gm.registerMethod("PushButton_Close_DebugCI", [panel] { panel->close(); });
  const auto& all = debugpanel::switches();
  for (int i = 0; i < static_cast<int>(all.size()); ++i) {
    const std::string base = "PushButton_Xdebug_" + all[static_cast<size_t>(i)].key;
    gm.registerMethod(base + "OFF", [panel, i] { panel->switchOn(i); });
    gm.registerMethod(base + "ON", [panel, i] { panel->switchOff(i); });
  }
}

}  // namespace kk
