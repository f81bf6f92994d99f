// The room display: DisplayMap draws room MapNo. It moves the room panel,
// sets the room flag, chooses the movement controls and sets the room's
// looks from the saved flags. Apart from the repair rule it runs, it only
// reads flags, so a room can be left and entered again any number of times.
#include <climits>

#include "core/room_slots.h"
#include "exploration/exploration.h"
#include "exploration/exploration_parts.h"
#include "exploration/room_tables.h"

namespace kk::exploration {
namespace {

enum class Family { FirstFloor, BoxView, GateRoom, SwitchRoom, GreatHall, Escape };

struct Room {
  int32_t no;
  Flag here;
  double x, y;
  Family family;
  int k;                     // index within the family
  std::string_view boxPose;  // clip on MapMove02 on arrival, or empty
};

constexpr Room kRooms[] = {
    {1, &G::inMap1_1, 0, 0, Family::FirstFloor, 0, "Stop_Map2_1"},
    {2, &G::inMap1_2, -1500, 0, Family::FirstFloor, 1, "Stop_Map2_2"},
    {3, &G::inMap1_3, -3000, 0, Family::FirstFloor, 2, "Stop_Map2_3"},
    {4, &G::inMap1_4, -4500, 0, Family::FirstFloor, 3, "Stop_Map2_4"},
    {5, &G::inMap2_1, 0, 2000, Family::BoxView, 0, {}},
    {6, &G::inMap2_2, -1500, 2000, Family::BoxView, 1, {}},
    {7, &G::inMap2_3, -3000, 2000, Family::BoxView, 2, {}},
    {8, &G::inMap2_4, -4500, 2000, Family::BoxView, 3, {}},
    {9, &G::inMap3_1, 0, -2000, Family::GateRoom, 0, {}},
    {10, &G::inMap3_2, -1500, -2000, Family::GateRoom, 1, {}},
    {11, &G::inMap3_3, -3000, -2000, Family::GateRoom, 2, {}},
    {12, &G::inMap3_4, -4500, -2000, Family::GateRoom, 3, {}},
    {14, &G::inMap4_1, 0, 4000, Family::SwitchRoom, 0, "Stop_Map2_1"},
    {15, &G::inMap5_1, 0, -4000, Family::GreatHall, 0, {}},
    {16, &G::inMap6_1, -3000, -4000, Family::Escape, 0, {}},
    {17, &G::inMap7_1, -6000, -4000, Family::Escape, 1, {}},
    {18, &G::inMap8_1, 3000, -4000, Family::Escape, 2, {}},
};

const Room* findRoom(int32_t no) {
  for (const Room& r : kRooms)
    if (r.no == no) return &r;
  return nullptr;
}

void showIf(G& gm, bool cond, Group g, int slot) {
  if (cond)
    gm.show(g, slot);
  else
    gm.hide(g, slot);
}

// Movement controls: [0] all movement, [1] left, [2] right, [3] up,
// [4] down; [11] goes with the up control on the first floor and [12] with
// the down control in the box-room views.
void setControls(G& gm, const Room& r) {
  constexpr Group mb = ref::MoveButton;
  gm.show(mb, slot::move::All);
  switch (r.family) {
    case Family::FirstFloor: {
      gm.show(mb, slot::move::Left);
      gm.show(mb, slot::move::Right);
      const bool up = wayUpOpen(gm, kFirstFloor[r.k]);
      if (!up) {
        gm.hide(mb, slot::move::Up);
        gm.hide(mb, slot::move::UpMarker);
      }
      if (up) {
        gm.show(mb, slot::move::Up);
        gm.show(mb, slot::move::UpMarker);
      }
      gm.show(mb, slot::move::Down);
      break;
    }
    case Family::BoxView: {
      gm.hide(mb, slot::move::Left);
      gm.hide(mb, slot::move::Right);
      gm.show(mb, slot::move::Up);
      gm.hide(mb, slot::move::UpMarker);
      // The way down is the risen box, which only stands up while item 10
      // lies in its socket; the box is put straight into its pose.
      const bool risen = gm.flag_Use10_1A || gm.flag_Use10_1B;
      showIf(gm, risen, mb, slot::move::Down);
      showIf(gm, risen, mb, slot::move::DownMarker);
      gm.clip(ref::map2_Box_Move, risen ? "Map2_Box_OpenStop" : "Map2_Box_Stop");
      break;
    }
    case Family::GateRoom:
      gm.hide(mb, slot::move::Left);
      gm.hide(mb, slot::move::Right);
      // Only the last gate room leads on up, through its opened box.
      showIf(gm, r.no == G::MAP_3_4 && gm.Map3_4_BoxGateOpen, mb, slot::move::Up);
      gm.hide(mb, slot::move::UpMarker);
      gm.show(mb, slot::move::Down);
      break;
    case Family::SwitchRoom:
      gm.hide(mb, slot::move::Left);
      gm.hide(mb, slot::move::Right);
      gm.show(mb, slot::move::Up);
      gm.hide(mb, slot::move::UpMarker);
      gm.hide(mb, slot::move::Down);
      break;
    case Family::GreatHall:
      gm.hide(mb, slot::move::Left);
      gm.hide(mb, slot::move::Right);
      // Up asks to leave, and only once the exit wall stands open.
      showIf(gm, !gm.Map5_1_ExitWall_Open, ref::map5_1, slot::great_hall::ExitShut);
      showIf(gm, gm.Map5_1_ExitWall_Open, ref::map5_1, slot::great_hall::ExitOpen);
      showIf(gm, gm.Map5_1_ExitWall_Open, mb, slot::move::Up);
      gm.show(mb, slot::move::Down);
      break;
    case Family::Escape: break;
  }
}

void roomRules(G& gm, const Room& r) {
  switch (r.family) {
    case Family::FirstFloor: firstFloorRules(gm, r.k); break;
    case Family::BoxView: boxViewRules(gm); break;
    case Family::GateRoom: gateRoomRules(gm, r.k); break;
    case Family::SwitchRoom: switchRoomRules(gm); break;
    case Family::GreatHall: greatHallRules(gm); break;
    case Family::Escape: break;
  }
}

// The escape sequence's three screens are steps of the escape rather than
// rooms: no music choice, no repair, no movement controls.
constexpr Op kEscape16[] = {
    hide(ref::MoveButton, slot::move::All),   hide(ref::UpperUI, slot::upper_bar::Bar),
    hide(ref::UpperUI, slot::upper_bar::BarControls),      show(ref::BGM_obj, slot::music::EscapeRun1),
    defaultClip(ref::Map6_1_Move01), show(ref::map6_1, slot::escape_rooms::Run1),
    show(ref::screenFade, slot::screen_cover::Run1),   schedule("EscDemo1_Rock01_Fall", 1.3),
    schedule("EscDemo1_Rock02_Fall", 1.8), schedule("EscDemo1_4Sisters_ON", 2.5),
    schedule("Move_toMap7_01", 5),
};
constexpr Op kEscape17[] = {
    hide(ref::BGM_obj, slot::music::EscapeRun1),
    hide(ref::BGM_obj, slot::music::Escape),
    stop(ref::Map6_1_Move01),
    hide(ref::map6_1, slot::escape_rooms::Run1),
    hide(ref::screenFade, slot::screen_cover::Run1),
    hide(ref::MoveButton, slot::move::All),
    hide(ref::UpperUI, slot::upper_bar::Bar),
    hide(ref::UpperUI, slot::upper_bar::BarControls),
    show(ref::screenFade, slot::screen_cover::Run2A),
    show(ref::screenFade, slot::screen_cover::Run2B),
    show(ref::BGM_obj, slot::music::Result),
    show(ref::map7_1, slot::escape_rooms::Run2),
    schedule("EscDemo2_4Sisters_ON01", 5),
    schedule("Move_toMap8_01", 12),
};
// The result screen clears the second escape scene's covers twice over, as
// the escape has always done; hiding is idempotent.
constexpr Op kEscape18[] = {
    hide(ref::screenFade, slot::screen_cover::Run2A),
    hide(ref::screenFade, slot::screen_cover::Run2B),
    hide(ref::map7_1, slot::escape_rooms::Run2),
    hide(ref::screenFade, slot::screen_cover::Run2A),
    hide(ref::screenFade, slot::screen_cover::Run2B),
    hide(ref::BGM_obj, slot::music::Silent),
    hide(ref::BGM_obj, slot::music::Result),
    hide(ref::MoveButton, slot::move::All),
    hide(ref::UpperUI, slot::upper_bar::Bar),
    hide(ref::UpperUI, slot::upper_bar::BarControls),
    defaultClip(ref::Map8_1_Move01),
    show(ref::screenFade, slot::screen_cover::Result),
    show(ref::BGM_obj, slot::music::ResultLeave),
    schedule("Result_01SuccessON_01", 1),
    schedule("Result_02ItemCheckON_01", 2),
    schedule("Result_03TreasureON_01", 7.5),
    schedule("Result_04BGMStart_01", 8.5),
};
constexpr std::span<const Op> kEscapeScreens[] = {kEscape16, kEscape17, kEscape18};

}  // namespace

void freeMove(G& gm) {
  for (int arrow : {slot::move::Left, slot::move::Right, slot::move::Up, slot::move::Down})
    gm.show(ref::MoveButton, arrow);
}

void displayMap(G& gm) {
  const Room* r = findRoom(gm.MapNo);
  if (!r) return;  // 13, 0, negative or beyond the last room: nothing to draw
  gm.panel(r->x, r->y, 0);
  gm.*r->here = true;
  if (r->family == Family::Escape) {
    gm.schedule("MoveFadeOff", 0.5);
    play(gm, kEscapeScreens[r->k]);
    return;
  }
  if (r->family != Family::BoxView) gm.schedule("BGMCtrl", 0.1);
  gm.schedule("MoveFadeOff", 0.5);
  if (!r->boxPose.empty()) gm.clip(ref::MapMove02, r->boxPose);
  gm.invoke("ItemFlag_A_B_Check");
  setControls(gm, *r);
  if (gm.Debug_FreeMoveON) freeMove(gm);
  roomRules(gm, *r);
}

std::optional<std::pair<double, double>> resumedRoomPanel(const std::vector<LoadedValue>& saved) {
  bool seen = false;  // the opening was played: the game goes on where it was saved
  long long n = 0;
  for (const LoadedValue& v : saved) {
    if (v.name == "OpningDemo" && v.kind == LoadedValue::Kind::Bool) seen = v.boolValue;
    if (v.name == "MapNo" && v.kind == LoadedValue::Kind::Int) n = v.intValue;
  }
  if (!seen || n <= 0 || n > INT32_MAX) return std::nullopt;
  const std::optional<int32_t> room = resumedRoom(static_cast<int32_t>(n));  // as start-up resumes
  const Room* r = room ? findRoom(*room) : nullptr;
  if (!r || (r->x == 0 && r->y == 0)) return std::nullopt;
  return std::make_pair(r->x, r->y);
}

void registerRoomDisplay(G& gm) {
  gm.registerMethod("DisplayMap", [&gm] { displayMap(gm); });
  gm.registerMethod("FreeMove01", [&gm] { freeMove(gm); });
}

}  // namespace kk::exploration
