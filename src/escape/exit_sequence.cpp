// The exit of the great hall: the confirmation panel, the grade, and the
// fixed escape run through rooms 16 and 17 up to the result room.
#include <array>

#include "core/room_slots.h"
#include "escape/escape.h"
#include "escape/escape_parts.h"

namespace kk::escape {

namespace {

constexpr std::array<Flag, 10> kVariantA = {
    &GameManager::flag_Item01A, &GameManager::flag_Item02A, &GameManager::flag_Item03A, &GameManager::flag_Item04A,
    &GameManager::flag_Item05A, &GameManager::flag_Item06A, &GameManager::flag_Item07A, &GameManager::flag_Item08A,
    &GameManager::flag_Item09A, &GameManager::flag_Item10A};

// Only variant A is treasure: all ten is perfect, none is no treasure
// (however many variants B are held), any mix is good.
void grade(GameManager& gm) {
  int held = 0;
  for (Flag f : kVariantA) held += (gm.*f) ? 1 : 0;
  gm.Exit_PerfectTreasure = held == 10;
  gm.Exit_NoTreasure = held == 0;
  gm.Exit_GoodTreasure = held > 0 && held < 10;
}

void exitYes(GameManager& gm) {
  gm.sound(ref::SE_UI, se::ui::Leave);
  gm.schedule("ExitDemo01_01", 0.3);
  grade(gm);
}

void exitDemo01(GameManager& gm) {
  // From here on the run cannot be interrupted: no movement, no upper bar.
  gm.hide(ref::MoveButton, slot::move::All);
  gm.hide(ref::UpperUI, slot::upper_bar::Bar);
  gm.hide(ref::CI_exitCheck, slot::closeup::Panel);
  gm.hide(ref::map5_1, slot::great_hall::ExitOpen);
  gm.clip(ref::Map5_1_Move01, "Move_Map5_1_Esc01");
  gm.hide(ref::BGM_obj, slot::music::GreatHall);
  gm.show(ref::BGM_obj, slot::music::Escape);
  // The grade is saved while MapNo is still the great hall's, so a later
  // start resumes there.
  gm.schedule("MakeSavePoint", 0.1);
  gm.schedule("EscDemo1_Fado01", 1.3);
  gm.schedule("ExitDemo01_02", 1.5);
}

// A step of the run that moves on to the next escape room; the room display
// draws it and schedules that room's own steps.
struct RoomStep {
  std::string_view name;
  Flag leaving;
  int32_t next;
};
constexpr RoomStep kRoomSteps[] = {
    {"ExitDemo01_02", &GameManager::inMap5_1, GameManager::MAP_6_1},
    {"Move_toMap7_01", &GameManager::inMap6_1, GameManager::MAP_7_1},
    {"Move_toMap8_01", &GameManager::inMap7_1, GameManager::MAP_8_1},
};

// Steps of the run that only bring one element on screen.
struct ShowStep {
  std::string_view name;
  Group group;
  int slot;
};
constexpr ShowStep kShowSteps[] = {
    {"EscDemo1_Fado01", ref::screenFade, slot::screen_cover::RunFade},
    {"EscDemo1_Rock01_Fall", ref::map6_1, slot::escape_rooms::Run1Rock1},
    {"EscDemo1_Rock02_Fall", ref::map6_1, slot::escape_rooms::Run1Rock2},
    {"EscDemo1_4Sisters_ON", ref::map6_1, slot::escape_rooms::Run1Sisters},
    {"EscDemo2_4Sisters_ON01", ref::map7_1, slot::escape_rooms::Run2Sisters},
    {"Result_01SuccessON_01", ref::map8_1, slot::result_room::Success},
};

}  // namespace

void registerExit(GameManager& gm) {
  gm.registerMethod("PushButton_ExitCheck_No", [&gm] {
    gm.sound(ref::SE_UI, se::ui::Close);
    gm.hide(ref::CI_exitCheck, slot::closeup::Panel);
  });
  gm.registerMethod("PushButton_ExitCheck_Yes", [&gm] { exitYes(gm); });
  gm.registerMethod("ExitDemo01_01", [&gm] { exitDemo01(gm); });
  for (const RoomStep& s : kRoomSteps)
    gm.registerMethod(std::string(s.name), [&gm, &s] {
      gm.*s.leaving = false;
      gm.MapNo = s.next;
      gm.invoke("DisplayMap");
    });
  for (const ShowStep& s : kShowSteps)
    gm.registerMethod(std::string(s.name), [&gm, &s] { gm.show(s.group, s.slot); });
}

}  // namespace kk::escape

namespace kk {

void registerEscape(GameManager& gm) {
  escape::registerExit(gm);
  escape::registerResult(gm);
}

}  // namespace kk
