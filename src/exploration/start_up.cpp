// Start-up of the game scene: the opening of a new game or the resumption of
// a saved one, the music control, and the small steps start-up schedules.
#include "exploration/exploration_parts.h"

namespace kk::exploration {

void play(G& gm, std::span<const Op> ops) {
  for (const Op& op : ops) {
    switch (op.kind) {
      case Op::Kind::Show: gm.show(Group{op.target}, op.slot); break;
      case Op::Kind::Hide: gm.hide(Group{op.target}, op.slot); break;
      case Op::Kind::Sound: gm.sound(Bank{op.target}, op.slot); break;
      case Op::Kind::DefaultClip: gm.clip(Anim{op.target}); break;
      case Op::Kind::Stop: gm.stop(Anim{op.target}); break;
      case Op::Kind::Schedule: gm.schedule(op.target, op.delay); break;
    }
  }
}

void clearRoomFlags(G& gm) {
  for (const RoomFlag& r : kRoomFlags) gm.*r.here = false;
}

namespace {

// The opening's picture steps; each names the next one.
namespace opening = slot::opening;

constexpr Op kOpDemo01[] = {hide(ref::CI_OpeningDemo, opening::Front), show(ref::CI_OpeningDemo, opening::Step1),
                            schedule("OpDemo_02", 0.5)};
constexpr Op kOpDemo02[] = {hide(ref::CI_OpeningDemo, opening::Middle), hide(ref::CI_OpeningDemo, opening::Step1),
                            show(ref::CI_OpeningDemo, opening::Step2), sound(ref::SE_UI, se::ui::Take),
                            schedule("OpDemo_03", 1)};
constexpr Op kOpDemo03[] = {hide(ref::CI_OpeningDemo, opening::Back), sound(ref::SE_BG, se::bg::Settle),
                            show(ref::CI_OpeningDemo, opening::Step3), sound(ref::SE_BG, se::bg::DoorBolted),
                            schedule("OpDemo_04", 0.3)};
constexpr Op kOpDemo04[] = {hide(ref::CI_OpeningDemo, opening::Step2), show(ref::CI_OpeningDemo, opening::Last),
                            hide(ref::CI_OpeningDemo, opening::Step3)};

struct DemoStep {
  std::string_view name;
  std::span<const Op> ops;
};
constexpr DemoStep kOpening[] = {
    {"OpDemo_01", kOpDemo01}, {"OpDemo_02", kOpDemo02}, {"OpDemo_03", kOpDemo03}, {"OpDemo_04", kOpDemo04}};

// The opening ends by handing the player item 10 as variant B and opening
// its close-up; the opening counts as seen only once that close-up is up.
void openingEnd01(G& gm) {
  gm.hide(ref::CI_OpeningDemo, slot::closeup::Panel);
  gm.flag_Item10B = true;
  gm.invoke("UIItemIcon_Update");
  gm.schedule("OpeningDemo_02", 0.2);
}

void openingEnd02(G& gm) {
  gm.invoke("PushButton_UI_Item10B_ON");
  gm.OpningDemo = true;
}

// A saved game goes on in the room its number resumes in; a number that
// names no room draws nothing.
void resume(G& gm) {
  const std::optional<int32_t> room = resumedRoom(gm.MapNo);
  if (!room) return;
  gm.MapNo = *room;
  gm.schedule("StartMapDisplay", 0.1);
}

void startUp(G& gm) {
  gm.schedule("StartFadeOFF", 2);
  if (!gm.OpningDemo) {
    // A new game, or one whose opening was cut short: play it (again).
    gm.show(ref::CI_OpeningDemo, slot::closeup::Panel);
    gm.schedule("OpDemo_01", 4);
    gm.schedule("OpeningDemo_End01", 7.5);
    gm.panel(0, 0, 0);
    gm.inMap1_1 = true;
    gm.MapNo = G::MAP_1_1;
  } else {
    clearRoomFlags(gm);
    gm.hide(ref::CI_OpeningDemo, slot::closeup::Panel);
    resume(gm);
    gm.BGMStart = true;
    gm.schedule("BGMCtrl", 0.5);
  }
  // Binding: in this build the scene port resolves animation handles by name,
  // so the only reference to find is the rewarded-advert controller.
  gm.admscript = gm.port().findController("AdMobManager", "AdMobReward");
  gm.schedule("UIItemIcon_Update", 0.1);
  gm.schedule("CollectIcon_Update", 0.1);
  restorePass(gm);
}

// Music by area: the first floor and box room, the gate rooms and switch
// room, the great hall. The bed plays under every room music.
struct MusicArea {
  std::span<const RoomFlag> rooms;
  int music;
};
constexpr MusicArea kMusic[] = {
    {std::span(kRoomFlags).subspan(0, 8), slot::music::FirstFloor},  // rooms 1 to 8
    {std::span(kRoomFlags).subspan(8, 5), slot::music::GateRooms},   // rooms 9 to 12 and 14
    {std::span(kRoomFlags).subspan(13, 1), slot::music::GreatHall},  // room 15
};

// Each area is tested on its own; during a move or in the escape rooms no
// area matches and the music stays as it is.
void bgmCtrl(G& gm) {
  for (const MusicArea& a : kMusic) {
    bool inside = false;
    for (const RoomFlag& r : a.rooms) inside = inside || gm.*r.here;
    if (!inside) continue;
    gm.show(ref::BGM_obj, slot::music::Bed);
    for (int piece : slot::music::Pieces) {
      if (piece == a.music)
        gm.show(ref::BGM_obj, piece);
      else
        gm.hide(ref::BGM_obj, piece);
    }
  }
}

void bgmStart01(G& gm) {
  gm.schedule("BGMCtrl", 0.5);
  gm.BGMStart = true;
  gm.MakeSavePoint();
}

}  // namespace

void registerStartUp(G& gm) {
  gm.startUp = [&gm] { startUp(gm); };
  gm.registerMethod("StartFadeOFF", [&gm] { gm.hide(ref::screenFade, slot::screen_cover::StartUp); });
  gm.registerMethod("StartMapDisplay", [&gm] { displayMap(gm); });
  for (const DemoStep& s : kOpening) gm.registerMethod(std::string(s.name), [&gm, &s] { play(gm, s.ops); });
  gm.registerMethod("OpeningDemo_End01", [&gm] { openingEnd01(gm); });
  gm.registerMethod("OpeningDemo_02", [&gm] { openingEnd02(gm); });
  gm.registerMethod("BGMCtrl", [&gm] { bgmCtrl(gm); });
  gm.registerMethod("BGM_Start01", [&gm] { bgmStart01(gm); });
}

}  // namespace kk::exploration
