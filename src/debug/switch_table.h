#pragma once
// The developer panel's switches, as one table of families. Each family
// member is a value of the state record with two indicator slots in
// CI_Debug (an off look and an on look), each of which is a control:
// PushButton_Xdebug_<key>OFF on the off look switches the value on,
// PushButton_Xdebug_<key>ON on the on look switches it off.
#include <string>
#include <string_view>
#include <vector>

namespace kk::debugpanel {

enum class Kind {
  Plain,           // the value alone
  Pair,            // variant A and B of one item or socket: switching one on clears the other
  CorrectButtons,  // also shows or hides the locks' correct-answer buttons
  FreeMove,        // also shows every direction control, or redraws the room
  Grade,           // one of the three grades: exclusive, with the badge of the upper bar
};

// Names carry "{nn}" for the member number in two digits or "{n}" for it
// plainly. Slots are the family's base plus the member number. A member's
// place in the panel's refresh is order + orderStep * member.
struct Family {
  Kind kind;
  int first, last;
  int order, orderStep;
  std::string_view key, flag;
  int off, on;
  // The other variant of a pair.
  std::string_view keyB = {}, flagB = {};
  int offB = 0, onB = 0;
};

inline constexpr Family kFamilies[] = {
    {Kind::Pair, 1, 10, 0, 1, "Item{nn}A", "flag_Item{nn}A", 0, 10, "Item{nn}B", "flag_Item{nn}B", 180, 190},
    // Sockets refresh item by item: socket 1, socket 2, then for item 05 its
    // key sockets 3 ... 10.
    {Kind::Pair, 1, 10, 1001, 100, "Use{nn}A", "flag_Use{nn}_1A", 30, 40, "Use{nn}B", "flag_Use{nn}_1B", 200, 210},
    {Kind::Pair, 1, 10, 1002, 100, "Use{nn}A2", "flag_Use{nn}_2A", 220, 230, "Use{nn}B2", "flag_Use{nn}_2B", 240, 250},
    {Kind::Pair, 3, 10, 1510, 1, "Use05A{n}", "flag_Use05_{n}A", 260, 270, "Use05B{n}", "flag_Use05_{n}B", 280, 290},
    {Kind::Plain, 1, 15, 3000, 1, "Ans{nn}", "flag_Ans{nn}", 50, 70},
    {Kind::CorrectButtons, 0, 0, 4000, 0, "CorrectAnsButton", "Debug_CorrectButtonON", 90, 91},
    {Kind::Plain, 0, 0, 4001, 0, "ADMob", "admob_ON", 94, 95},
    {Kind::FreeMove, 0, 0, 4002, 0, "FreeMove", "Debug_FreeMoveON", 92, 93},
    {Kind::Plain, 0, 0, 4003, 0, "Collect00", "flag_MedalStart", 110, 120},
    {Kind::Plain, 1, 9, 4010, 1, "Collect{nn}", "flag_Collect{nn}", 100, 110},
    {Kind::Plain, 1, 3, 4020, 1, "Epi{nn}", "flag_Epi{nn}", 130, 140},
    {Kind::Grade, 0, 0, 4031, 0, "Exit01", "Exit_NoTreasure", 151, 152},
    {Kind::Grade, 0, 0, 4032, 0, "Exit02", "Exit_GoodTreasure", 153, 154},
    {Kind::Grade, 0, 0, 4033, 0, "Exit03", "Exit_PerfectTreasure", 155, 156},
};

// One switch of the panel, expanded from its family.
struct Switch {
  std::string key;   // "Item01A"
  std::string flag;  // "flag_Item01A"
  int off = 0, on = 0;
  Kind kind = Kind::Plain;
  int partner = -1;  // index of the other variant of a pair
  int grade = 0;     // 1, 2, 3 for the grade switches
};

// Every switch, in the order the panel refreshes them.
const std::vector<Switch>& switches();

}  // namespace kk::debugpanel
