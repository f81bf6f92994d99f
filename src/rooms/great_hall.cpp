// The great hall: the panels, lock 15, the hall's key socket, the big wall
// that opens while all eight offering sockets are filled, and the exit gate
// that item 10 opens. The offering and exit socket buttons (and their
// transitions) live with the other sockets and call the wall check and the
// gate opening here by name.
#include <string>

#include "core/room_slots.h"
#include "rooms/room_kit.h"

namespace kk::rooms {
namespace {

using G = GameManager;

struct Panel {
  std::string_view handler;
  int view;
};

constexpr Panel kPanels[] = {
    {"PushButton_Map5_1C_Que15", slot::hall_closeup::QuestionView},
    {"PushButton_Map5_1L_Messege01", slot::hall_closeup::LeftMessage},
    {"PushButton_Map5_1R_Messege01", slot::hall_closeup::RightMessage},
};

void openLock15(G& gm) {
  using namespace slot::lock_closeup;
  const Group g = ref::CI_Ans15;
  openView(gm, g, View);
  if (!gm.flag_Ans15) {
    gm.show(g, Wheels);
    gm.show(g, Unsolved);
  } else {
    for (int slot : {Wheels, OpenLook, Unsolved, InputOpener, SolvedHidden}) gm.hide(g, slot);
  }
  gm.Hint_Ans15 = true;
}

void openKeySocket(G& gm) {
  using namespace slot::key_socket;
  openView(gm, ref::CI_Use05, HallView);
  keySocketLook(gm, ref::CI_Use05, HallKeyA, HallKeyB, &G::flag_Use05_10A, &G::flag_Use05_10B);
  gm.show(ref::CI_Use05, Socket);
  gm.Hint_Item05 = true;
}

// The eight offering sockets the big wall waits for; which variant lies in
// each does not matter. The exit socket and the key socket take no part.
constexpr Flag kOfferings[8][2] = {
    {&G::flag_Use01_2A, &G::flag_Use01_2B}, {&G::flag_Use02_2A, &G::flag_Use02_2B},
    {&G::flag_Use03_2A, &G::flag_Use03_2B}, {&G::flag_Use04_2A, &G::flag_Use04_2B},
    {&G::flag_Use06_2A, &G::flag_Use06_2B}, {&G::flag_Use07_2A, &G::flag_Use07_2B},
    {&G::flag_Use08_2A, &G::flag_Use08_2B}, {&G::flag_Use09_2A, &G::flag_Use09_2B},
};

bool allOfferingsFilled(const G& gm) {
  for (const auto& s : kOfferings)
    if (!(gm.*s[0]) && !(gm.*s[1])) return false;
  return true;
}

// Slots 1 to 9 of the hall: the eight offering buttons and slot 5 that goes
// with them.
void offeringButtons(G& gm, bool visible) {
  for (int slot = 1; slot <= 9; ++slot) {
    if (visible) gm.show(ref::map5_1, slot); else gm.hide(ref::map5_1, slot);
  }
}

void hideExitArea(G& gm) {
  using namespace slot::great_hall;
  for (int slot : {ExitSocketFrame, BeyondWall1, BeyondWall2, ExitSocketLocked, ExitSocketButton})
    gm.hide(ref::map5_1, slot);
}

// Run 0.5 s after every put and take at an offering socket. The wall flag
// changes when a movement starts, so a second check queued behind the first
// finds the wall already moving the right way and does nothing.
void bigWallCheck(G& gm) {
  if (!gm.Map5_1_BigWall_Open && allOfferingsFilled(gm)) {
    gm.sound(ref::SE_UI, se::ui::Unlock);
    gm.hide(ref::MoveButton, slot::move::All);
    gm.Map5_1_BigWall_Open = true;
    offeringButtons(gm, false);
    gm.schedule("Map5_BigWallOpen01", 0.2);
  }
  if (gm.Map5_1_BigWall_Open && !allOfferingsFilled(gm)) {
    gm.sound(ref::SE_UI, se::ui::Unlock);
    gm.hide(ref::MoveButton, slot::move::All);
    gm.hide(ref::MoveButton, slot::move::Up);
    gm.Map5_1_BigWall_Open = false;
    offeringButtons(gm, false);
    gm.schedule("Map5_BigWallClose01", 0.2);
    hideExitArea(gm);
  }
}

// The wall's four layers, outermost first.
constexpr Anim kLayersL[4] = {ref::map5_1Wall_L01_Move, ref::map5_1Wall_L02_Move, ref::map5_1Wall_L03_Move,
                              ref::map5_1Wall_L04_Move};
constexpr Anim kLayersR[4] = {ref::map5_1Wall_R01_Move, ref::map5_1Wall_R02_Move, ref::map5_1Wall_R03_Move,
                              ref::map5_1Wall_R04_Move};

// One step of a wall movement: one layer moves, every other step rumbles.
struct WallStep {
  std::string_view name;
  int layer;
  bool rumble;
  std::string_view next;
  double after;
};

struct WallMovement {
  std::string_view clipL, clipR;
  WallStep steps[4];
};

constexpr WallMovement kOpening = {"Map5_1WallL01_Open",
                                   "Map5_1WallR01_Open",
                                   {{"Map5_BigWallOpen01", 0, true, "Map5_BigWallOpen02", 0.5},
                                    {"Map5_BigWallOpen02", 1, false, "Map5_BigWallOpen03", 0.5},
                                    {"Map5_BigWallOpen03", 2, true, "Map5_BigWallOpen04", 0.5},
                                    {"Map5_BigWallOpen04", 3, false, "Map5_BigWallOpen05", 3}}};

// Closing moves the layers in reverse.
constexpr WallMovement kClosing = {"Map5_1WallL01_Close",
                                   "Map5_1WallR01_Close",
                                   {{"Map5_BigWallClose01", 3, true, "Map5_BigWallClose02", 0.5},
                                    {"Map5_BigWallClose02", 2, false, "Map5_BigWallClose03", 0.5},
                                    {"Map5_BigWallClose03", 1, true, "Map5_BigWallClose04", 0.5},
                                    {"Map5_BigWallClose04", 0, false, "Map5_BigWallClose05", 3}}};

void wallStep(G& gm, const WallMovement& m, const WallStep& s) {
  gm.clip(kLayersL[s.layer], m.clipL);
  gm.clip(kLayersR[s.layer], m.clipR);
  if (s.rumble) gm.sound(ref::SE_BG, se::bg::StoneSlide);
  gm.schedule(s.next, s.after);
}

// The exit socket's button is offered only once lock 15 is solved.
void wallOpened(G& gm) {
  gm.sound(ref::SE_UI, se::ui::Reveal);
  gm.sound(ref::SE_BG, se::bg::Settle);
  gm.show(ref::MoveButton, slot::move::All);
  using namespace slot::great_hall;
  for (int slot : {ExitSocketFrame, BeyondWall1, BeyondWall2}) gm.show(ref::map5_1, slot);
  if (!gm.flag_Ans15) {
    gm.show(ref::map5_1, ExitSocketLocked);
    gm.hide(ref::map5_1, ExitSocketButton);
  } else {
    gm.hide(ref::map5_1, ExitSocketLocked);
    gm.show(ref::map5_1, ExitSocketButton);
  }
  offeringButtons(gm, true);
}

void wallClosed(G& gm) {
  gm.sound(ref::SE_UI, se::ui::Reveal);
  gm.sound(ref::SE_BG, se::bg::Shut);
  gm.show(ref::MoveButton, slot::move::All);
  offeringButtons(gm, true);
}

// Item 10 in the exit socket opens the gate unless the king's key has
// already opened it.
void exitGateOpen(G& gm) {
  if (gm.Map5_1_ExitWall_Open) return;
  gm.sound(ref::SE_UI, se::ui::Unlock);
  gm.hide(ref::MoveButton, slot::move::All);
  gm.clip(ref::map5_1Gate_C01_Move, "Map5_1C_Gate_Open");
  gm.sound(ref::SE_BG, se::bg::StoneSlide);
  hideExitArea(gm);
  gm.schedule("Map5_ExitGateOpen02", 6);
}

// The shake plays only the first time the gate opens this way.
void exitGateOpened(G& gm) {
  gm.sound(ref::SE_BG, se::bg::Settle);
  gm.hide(ref::map5_1, slot::great_hall::ExitShut);
  gm.show(ref::map5_1, slot::great_hall::ExitOpen);
  gm.Map5_1_ExitWall_Open = true;
  gm.show(ref::map5_1, slot::great_hall::BeyondWall1);
  gm.show(ref::map5_1, slot::great_hall::BeyondWall2);
  gm.sound(ref::SE_UI, se::ui::Reveal);
  gm.show(ref::MoveButton, slot::move::All);
  gm.show(ref::MoveButton, slot::move::Up);
  if (!gm.Map5_1_ShakeStart) {
    gm.clip(ref::map5_1ExitShake);
    gm.Map5_1_ShakeStart = true;
  }
}

void openExitCheck(G& gm) {
  gm.sound(ref::SE_UI, se::ui::OpenPanel);
  gm.show(ref::CI_exitCheck, slot::closeup::Panel);
}

void registerMovement(G& gm, const WallMovement& m) {
  for (const WallStep& s : m.steps) gm.registerMethod(std::string(s.name), [&gm, &m, &s] { wallStep(gm, m, s); });
}

}  // namespace

void registerGreatHall(G& gm) {
  for (const Panel& p : kPanels)
    gm.registerMethod(std::string(p.handler), [&gm, &p] { openView(gm, ref::CI_map5, p.view); });
  gm.registerMethod("PushButton_Map5_1_Ans15", [&gm] { openLock15(gm); });
  gm.registerMethod("PushButton_Map5_1_Use05_10", [&gm] { openKeySocket(gm); });
  gm.registerMethod("Map5_BigWall_MoveCheck", [&gm] { bigWallCheck(gm); });
  registerMovement(gm, kOpening);
  registerMovement(gm, kClosing);
  gm.registerMethod("Map5_BigWallOpen05", [&gm] { wallOpened(gm); });
  gm.registerMethod("Map5_BigWallClose05", [&gm] { wallClosed(gm); });
  gm.registerMethod("Map5_ExitGateOpen01", [&gm] { exitGateOpen(gm); });
  gm.registerMethod("Map5_ExitGateOpen02", [&gm] { exitGateOpened(gm); });
  gm.registerMethod("PushButton_Map5_1_ExitCheck", [&gm] { openExitCheck(gm); });
}

}  // namespace kk::rooms
