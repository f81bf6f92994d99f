// Room movement: the four movement controls and the room graph. A move is a
// fixed chain: sound and departure at the tap, the room flags cleared at
// 0.2 s, the target drawn at 0.5 s, and the cover taken away at 1 s by the
// display's MoveFadeOff. The only guard against a second move is that the
// controls vanish at the tap; a move once scheduled always arrives.
#include <string>

#include "core/room_slots.h"
#include "exploration/exploration_parts.h"

namespace kk::exploration {
namespace {

enum class Dir { Left, Right, Up, Down };

struct Clip {
  Anim handle;
  std::string_view name;
};

// One arrival step: where it leads, and the clip that ends the walk there.
struct Arrival {
  std::string_view name;
  int32_t to;
  Clip clip = {};
  bool hideExitShake = false;  // leaving the great hall stops showing its exit frame
};

constexpr Arrival kArrivals[] = {
    {"inMap1_1_Left01", 4},
    {"inMap1_2_Left01", 1},
    {"inMap1_3_Left01", 2},
    {"inMap1_4_Left01", 3},
    {"inMap1_1_Right01", 2},
    {"inMap1_2_Right01", 3},
    {"inMap1_3_Right01", 4},
    {"inMap1_4_Right01", 1},
    {"inMap1_1_Up01", 9, {ref::Map3_1_Move01, "Move_StopF01"}},
    {"inMap1_2_Up01", 10, {ref::Map3_2_Move01, "Move_StopF01"}},
    {"inMap1_3_Up01", 11, {ref::Map3_3_Move01, "Move_StopF01"}},
    {"inMap1_4_Up01", 12, {ref::Map3_4_Move01, "Move_StopF01"}},
    {"inMap2_1_Up01", 1},
    {"inMap2_2_Up01", 2},
    {"inMap2_3_Up01", 3},
    {"inMap2_4_Up01", 4},
    {"inMap3_4_Up01", 15, {ref::Map5_1_Move01, "Move_StopF01"}},
    {"inMap4_1_Up01", 5, {ref::Map2_1_Move01, "Move_StopB01"}},
    {"inMap1_1_Down01", 5},
    {"inMap1_2_Down01", 6},
    {"inMap1_3_Down01", 7},
    {"inMap1_4_Down01", 8},
    {"inMap2_1_Down01", 14, {ref::Map4_1_Move01, "Move_DownStop01"}},
    {"inMap3_1_Down01", 1, {ref::Map1_1_Move01, "Move_StopB01"}},
    {"inMap3_2_Down01", 2, {ref::Map1_2_Move01, "Move_StopB01"}},
    {"inMap3_3_Down01", 3, {ref::Map1_3_Move01, "Move_StopB01"}},
    {"inMap3_4_Down01", 4, {ref::Map1_4_Move01, "Move_StopB01"}},
    {"inMap5_1_Down01", 12, {ref::Map3_4_Move01, "Move_StopB01"}, true},
};

// One edge of the room graph, with the extras some moves carry.
struct Move {
  int32_t from;
  Dir dir;
  Bank bank;
  int sound;
  bool cover;          // show the move cover screenFade[1]
  Clip depart;
  std::string_view arrival;
  int hideWithAll = -1;   // MoveButton slot hidden together with [0]
  int hideAfterClip = -1; // MoveButton slot hidden after the departure clip
  bool eyeCheck = false;  // the box room below checks its eyes before it is drawn
  bool showExitShake = false;
};

constexpr Bank UI = ref::SE_UI;
constexpr Bank BG = ref::SE_BG;
using se::bg::Footsteps;
using se::ui::OpenView;
constexpr Anim Panel = ref::MapMove01;

constexpr Move kMoves[] = {
    // The first-floor ring: right goes forward, left goes back.
    {1, Dir::Left, UI, OpenView, false, {Panel, "Move_Map1_1_L"}, "inMap1_1_Left01"},
    {2, Dir::Left, UI, OpenView, false, {Panel, "Move_Map1_2_L"}, "inMap1_2_Left01"},
    {3, Dir::Left, UI, OpenView, false, {Panel, "Move_Map1_3_L"}, "inMap1_3_Left01"},
    {4, Dir::Left, UI, OpenView, false, {Panel, "Move_Map1_4_L"}, "inMap1_4_Left01"},
    {1, Dir::Right, UI, OpenView, false, {Panel, "Move_Map1_1_R"}, "inMap1_1_Right01"},
    {2, Dir::Right, UI, OpenView, false, {Panel, "Move_Map1_2_R"}, "inMap1_2_Right01"},
    {3, Dir::Right, UI, OpenView, false, {Panel, "Move_Map1_3_R"}, "inMap1_3_Right01"},
    {4, Dir::Right, UI, OpenView, false, {Panel, "Move_Map1_4_R"}, "inMap1_4_Right01"},
    // Up from the first floor to the gate room above.
    {1, Dir::Up, UI, OpenView, true, {ref::Map1_1_Move01, "Move_GoF01"}, "inMap1_1_Up01"},
    {2, Dir::Up, UI, OpenView, true, {ref::Map1_2_Move01, "Move_GoF01"}, "inMap1_2_Up01"},
    {3, Dir::Up, UI, OpenView, true, {ref::Map1_3_Move01, "Move_GoF01"}, "inMap1_3_Up01"},
    {4, Dir::Up, UI, OpenView, true, {ref::Map1_4_Move01, "Move_GoF01"}, "inMap1_4_Up01"},
    // Up from a box-room view to the first-floor room above it.
    {5, Dir::Up, UI, OpenView, false, {Panel, "Move_Map2_1_U"}, "inMap2_1_Up01", -1, slot::move::DownMarker},
    {6, Dir::Up, UI, OpenView, false, {Panel, "Move_Map2_2_U"}, "inMap2_2_Up01", -1, slot::move::DownMarker},
    {7, Dir::Up, UI, OpenView, false, {Panel, "Move_Map2_3_U"}, "inMap2_3_Up01", -1, slot::move::DownMarker},
    {8, Dir::Up, UI, OpenView, false, {Panel, "Move_Map2_4_U"}, "inMap2_4_Up01", -1, slot::move::DownMarker},
    {12, Dir::Up, UI, OpenView, true, {ref::Map3_4_Move01, "Move_GoF01"}, "inMap3_4_Up01"},
    {14, Dir::Up, BG, Footsteps, true, {ref::Map4_1_Move01, "Move_GoUp01"}, "inMap4_1_Up01", -1, -1, false, true},
    // Down from the first floor to the box-room view below.
    {1, Dir::Down, UI, OpenView, false, {Panel, "Move_Map1_1_D"}, "inMap1_1_Down01", slot::move::UpMarker, -1, true},
    {2, Dir::Down, UI, OpenView, false, {Panel, "Move_Map1_2_D"}, "inMap1_2_Down01", slot::move::UpMarker, -1, true},
    {3, Dir::Down, UI, OpenView, false, {Panel, "Move_Map1_3_D"}, "inMap1_3_Down01", slot::move::UpMarker, -1, true},
    {4, Dir::Down, UI, OpenView, false, {Panel, "Move_Map1_4_D"}, "inMap1_4_Down01", slot::move::UpMarker, -1, true},
    // Every box-room view leads down to the switch room the same way.
    {5, Dir::Down, BG, Footsteps, true, {ref::Map2_1_Move01, "Move_GoF02_Step"}, "inMap2_1_Down01"},
    {6, Dir::Down, BG, Footsteps, true, {ref::Map2_1_Move01, "Move_GoF02_Step"}, "inMap2_1_Down01"},
    {7, Dir::Down, BG, Footsteps, true, {ref::Map2_1_Move01, "Move_GoF02_Step"}, "inMap2_1_Down01"},
    {8, Dir::Down, BG, Footsteps, true, {ref::Map2_1_Move01, "Move_GoF02_Step"}, "inMap2_1_Down01"},
    {9, Dir::Down, UI, OpenView, true, {ref::Map3_1_Move01, "Move_GoB01"}, "inMap3_1_Down01"},
    {10, Dir::Down, UI, OpenView, true, {ref::Map3_2_Move01, "Move_GoB01"}, "inMap3_2_Down01"},
    {11, Dir::Down, UI, OpenView, true, {ref::Map3_3_Move01, "Move_GoB01"}, "inMap3_3_Down01"},
    {12, Dir::Down, UI, OpenView, true, {ref::Map3_4_Move01, "Move_GoB01"}, "inMap3_4_Down01"},
    {15, Dir::Down, UI, OpenView, true, {ref::Map5_1_Move01, "Move_GoB01"}, "inMap5_1_Down01"},
};

// Taps that lead nowhere. Rooms 14 and 15 ignore left and right, and with
// no room flag set (during a move, or in the escape) nothing answers.
struct Refusal {
  int32_t fromLo, fromHi;
  Dir dir;
  int sound;
  bool asksToLeave = false;  // the great hall's up control opens the exit confirmation
};
constexpr Refusal kRefusals[] = {
    {5, 12, Dir::Left, se::ui::Refuse}, {5, 12, Dir::Right, se::ui::Refuse}, {9, 11, Dir::Up, se::ui::Refuse},
    {14, 14, Dir::Down, se::ui::Refuse}, {15, 15, Dir::Up, se::ui::OpenPanel, true},
};

void depart(G& gm, const Move& m) {
  gm.sound(m.bank, m.sound);
  gm.hide(ref::MoveButton, slot::move::All);
  if (m.hideWithAll >= 0) gm.hide(ref::MoveButton, m.hideWithAll);
  gm.schedule("MapFlagOFF", 0.2);
  if (m.cover) gm.show(ref::screenFade, slot::screen_cover::Move);
  gm.clip(m.depart.handle, m.depart.name);
  if (m.hideAfterClip >= 0) gm.hide(ref::MoveButton, m.hideAfterClip);
  if (m.eyeCheck) gm.schedule("Map2_BoxEyeCheck", 0.1);
  gm.schedule(m.arrival, 0.5);
  if (m.showExitShake) gm.show(ref::map5_1, slot::great_hall::ExitShake);
}

void refuse(G& gm, const Refusal& r) {
  gm.sound(ref::SE_UI, r.sound);
  if (r.asksToLeave) gm.show(ref::CI_exitCheck, slot::closeup::Panel);
}

void tapDirection(G& gm, Dir dir) {
  for (const RoomFlag& room : kRoomFlags) {
    if (!(gm.*room.here)) continue;
    for (const Move& m : kMoves)
      if (m.from == room.no && m.dir == dir) depart(gm, m);
    for (const Refusal& r : kRefusals)
      if (room.no >= r.fromLo && room.no <= r.fromHi && r.dir == dir) refuse(gm, r);
  }
}

void arrive(G& gm, const Arrival& a) {
  gm.MapNo = a.to;
  displayMap(gm);
  if (!a.clip.name.empty()) gm.clip(a.clip.handle, a.clip.name);
  if (a.hideExitShake) gm.hide(ref::map5_1, slot::great_hall::ExitShake);
}

constexpr std::pair<std::string_view, Dir> kControls[] = {
    {"PushButton_MapMove_Left", Dir::Left},
    {"PushButton_MapMove_Right", Dir::Right},
    {"PushButton_MapMove_Up", Dir::Up},
    {"PushButton_MapMove_Down", Dir::Down},
};

}  // namespace

void registerMovement(G& gm) {
  for (const auto& [name, dir] : kControls) {
    const Dir d = dir;
    gm.registerMethod(std::string(name), [&gm, d] { tapDirection(gm, d); });
  }
  for (const Arrival& a : kArrivals) gm.registerMethod(std::string(a.name), [&gm, &a] { arrive(gm, a); });
  // The switch room has no way down; its step exists but nothing schedules it.
  gm.registerMethod("inMap4_1_Down01", [&gm] { gm.sound(ref::SE_UI, se::ui::Refuse); });
  gm.registerMethod("MapFlagOFF", [&gm] { clearRoomFlags(gm); });
  gm.registerMethod("MoveFadeOff", [&gm] {
    gm.hide(ref::screenFade, slot::screen_cover::Move);
    gm.hide(ref::screenFade, slot::screen_cover::RunFade);
  });
}

}  // namespace kk::exploration
