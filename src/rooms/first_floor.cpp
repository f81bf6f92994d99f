// The four first-floor rooms. They are near copies: each has the same nine
// kinds of tap target, so one row per room says where its close-ups, looks
// and flags differ and one set of handlers serves all four. None of these
// handlers changes progress: they open a close-up and draw it from what the
// player has already done there.
#include <string>

#include "core/room_slots.h"
#include "rooms/room_kit.h"

namespace kk::rooms {
namespace {

using G = GameManager;
namespace key = slot::key_socket;
namespace wallView = slot::first_floor_closeup;

// A wall view (or room 4's question panel) in CI_map1. An empty handler
// name means the room has no such target.
struct View {
  std::string_view handler;
  int slot = 0;
  Medal medal;
};

// The first answer panel: it stops responding once its lock is solved.
struct FirstPanel {
  std::string_view handler;
  Flag solved;
  std::string_view tween;
  Group group;
  Flag hint;
};

// The key box that the first lock opens. Variant A of one item lies loose
// in it next to a key socket of the king's key.
struct KeyBox {
  std::string_view handler;
  std::string_view tween;
  int view;  // in CI_Use05; the looks lie at fixed places in it
  Flag keyA, keyB;
  // The loose variant counts as taken once it is held or lies in any of its
  // sockets.
  Flag taken[4];
};

// The right wall with the room's eye socket.
struct EyeWall {
  std::string_view handler;
  Group group;
  Flag hint;
  Flag eyeA, eyeB;
};

// The second answer panel keeps opening after its lock is solved.
struct SecondPanel {
  std::string_view handler;
  Group group;
  Flag solved;
  Flag hint;
};

// The left-wall socket in CI_map1, its looks at fixed places in its view.
struct LeftSocket {
  std::string_view handler;
  int view;
  Flag a, b;
  Medal medal;
};

struct FirstFloorRoom {
  View views[3];
  FirstPanel first;
  KeyBox box;
  EyeWall eye;
  SecondPanel second;
  LeftSocket left;
};

constexpr FirstFloorRoom kRooms[] = {
    {.views = {{"PushButton_Map1_1_WallTop", wallView::TopView[0], {}},
               {"PushButton_Map1_1_WallLeft", wallView::LeftView[0], {wallView::Medal[6], &G::flag_Collect07}},
               {}},
     .first = {"PushButton_Map1_1_Ans01", &G::flag_Ans01, "Map1_1Ans01_Tap01", ref::CI_Ans01, &G::Hint_Ans01},
     .box = {"PushButton_Map1_1_Box01",
             "Map1_1Box_Tap01",
             key::View[1],
             &G::flag_Use05_2A,
             &G::flag_Use05_2B,
             {&G::flag_Item02A, &G::flag_Use02_1A, &G::flag_Use02_2A, &G::Map1_2L_Item02A_ON}},
     .eye = {"PushButton_Map1_1_WallRight", ref::CI_Use01, &G::Hint_Item01, &G::flag_Use01_1A, &G::flag_Use01_1B},
     .second = {"PushButton_Map1_1_Ans07", ref::CI_Ans07, &G::flag_Ans07, &G::Hint_Ans07},
     .left = {"PushButton_Map1_1_Item01B",
              wallView::SocketView[0],
              &G::Map1_1L_Item01A_ON,
              &G::Map1_1L_Item01B_ON,
              {wallView::Medal[2], &G::flag_Collect03}}},
    {.views = {{"PushButton_Map1_2_WallTop", wallView::TopView[1], {}},
               {"PushButton_Map1_2_WallLeft", wallView::LeftView[1], {}},
               {}},
     .first = {"PushButton_Map1_2_Ans02", &G::flag_Ans02, "Map1_2Ans02_Tap01", ref::CI_Ans02, &G::Hint_Ans02},
     .box = {"PushButton_Map1_2_Box01",
             "Map1_2Box_Tap01",
             key::View[2],
             &G::flag_Use05_3A,
             &G::flag_Use05_3B,
             {&G::flag_Item03A, &G::flag_Use03_1A, &G::flag_Use03_2A, &G::Map1_3L_Item03A_ON}},
     .eye = {"PushButton_Map1_2_WallRight", ref::CI_Use02, &G::Hint_Item02, &G::flag_Use02_1A, &G::flag_Use02_1B},
     .second = {"PushButton_Map1_2_Ans08", ref::CI_Ans08, &G::flag_Ans08, &G::Hint_Ans08},
     .left = {"PushButton_Map1_2_Item02B",
              wallView::SocketView[1],
              &G::Map1_2L_Item02A_ON,
              &G::Map1_2L_Item02B_ON,
              {wallView::Medal[3], &G::flag_Collect04}}},
    {.views = {{"PushButton_Map1_3_WallTop", wallView::TopView[2], {wallView::Medal[1], &G::flag_Collect02}},
               {"PushButton_Map1_3_WallLeft", wallView::LeftView[2], {wallView::Medal[0], &G::flag_Collect01}},
               {}},
     .first = {"PushButton_Map1_3_Ans03", &G::flag_Ans03, "Map1_3Ans03_Tap01", ref::CI_Ans03, &G::Hint_Ans03},
     .box = {"PushButton_Map1_3_Box01",
             "Map1_3Box_Tap01",
             key::View[3],
             &G::flag_Use05_4A,
             &G::flag_Use05_4B,
             {&G::flag_Item04A, &G::flag_Use04_1A, &G::flag_Use04_2A, &G::Map1_4L_Item04A_ON}},
     .eye = {"PushButton_Map1_3_WallRight", ref::CI_Use03, &G::Hint_Item03, &G::flag_Use03_1A, &G::flag_Use03_1B},
     .second = {"PushButton_Map1_3_Ans09", ref::CI_Ans09, &G::flag_Ans09, &G::Hint_Ans09},
     .left = {"PushButton_Map1_3_Item03B",
              wallView::SocketView[2],
              &G::Map1_3L_Item03A_ON,
              &G::Map1_3L_Item03B_ON,
              {wallView::Medal[4], &G::flag_Collect05}}},
    {.views = {{"PushButton_Map1_4_WallTop", wallView::TopView[3], {}},
               {"PushButton_Map1_4_WallLeft", wallView::LeftView[3], {}},
               {"PushButton_Map1_4_Que04", wallView::QuestionView, {}}},
     .first = {"PushButton_Map1_4_Ans04", &G::flag_Ans04, "Map1_4Ans04_Tap01", ref::CI_Ans04, &G::Hint_Ans04},
     .box = {"PushButton_Map1_4_Box01",
             "Map1_4Box_Tap01",
             key::View[4],
             &G::flag_Use05_5A,
             &G::flag_Use05_5B,
             {&G::flag_Item01A, &G::flag_Use01_1A, &G::flag_Use01_2A, &G::Map1_1L_Item01A_ON}},
     .eye = {"PushButton_Map1_4_WallRight", ref::CI_Use04, &G::Hint_Item04, &G::flag_Use04_1A, &G::flag_Use04_1B},
     .second = {"PushButton_Map1_4_Ans10", ref::CI_Ans10, &G::flag_Ans10, &G::Hint_Ans10},
     .left = {"PushButton_Map1_4_Item04B",
              wallView::SocketView[3],
              &G::Map1_4L_Item04A_ON,
              &G::Map1_4L_Item04B_ON,
              {wallView::Medal[5], &G::flag_Collect06}}},
};

void openWall(G& gm, const View& v) {
  openView(gm, ref::CI_map1, v.slot);
  medalRule(gm, ref::CI_map1, v.medal);
}

void openFirstPanel(G& gm, const FirstPanel& p) {
  // A solved lock's panel is spent: no tween, no sound, no hint.
  if (gm.*p.solved) return;
  gm.tween(p.tween);
  openView(gm, p.group, slot::lock_closeup::View);
  gm.*p.hint = true;
  gm.show(p.group, slot::lock_closeup::Unsolved);
}

void openKeyBox(G& gm, const KeyBox& b) {
  const Group g = ref::CI_Use05;
  gm.tween(b.tween);
  openView(gm, g, b.view);
  bool taken = false;
  for (Flag f : b.taken) taken = taken || gm.*f;
  if (!taken) {
    // While the loose item lies on top, the key socket cannot be reached.
    gm.show(g, key::BoxLoose(b.view));
    gm.hide(g, key::BoxButton(b.view));
    gm.hide(g, slot::key_socket::Socket);
  } else {
    gm.hide(g, key::BoxLoose(b.view));
    gm.show(g, slot::key_socket::Socket);
    gm.Hint_Item05 = true;
    if (gm.flag_Item05A || gm.flag_Item05B) gm.show(g, key::BoxButton(b.view));
  }
  // A key already in the socket shows itself and its button in any case, so
  // the player can always take it back.
  if (gm.*b.keyA) {
    gm.show(g, key::BoxKeyA(b.view));
    gm.hide(g, key::BoxKeyB(b.view));
    gm.show(g, key::BoxButton(b.view));
  }
  if (gm.*b.keyB) {
    gm.hide(g, key::BoxKeyA(b.view));
    gm.show(g, key::BoxKeyB(b.view));
    gm.show(g, key::BoxButton(b.view));
  }
  if (!(gm.*b.keyA) && !(gm.*b.keyB)) {
    gm.hide(g, key::BoxKeyA(b.view));
    gm.hide(g, key::BoxKeyB(b.view));
  }
}

void openEyeWall(G& gm, const EyeWall& e) {
  namespace eye = slot::eye_closeup;
  openView(gm, e.group, eye::View);
  gm.show(e.group, eye::Button);
  gm.*e.hint = true;
  socketLook(gm, e.group, eye::EyeA, eye::EyeB, e.eyeA, e.eyeB);
}

void openSecondPanel(G& gm, const SecondPanel& p) {
  namespace lock = slot::lock_closeup;
  openView(gm, p.group, lock::View);
  gm.hide(p.group, lock::Wheels);
  for (int slot : {lock::InputOpener, lock::SolvedHidden, lock::Unsolved}) {
    if (gm.*p.solved) gm.hide(p.group, slot); else gm.show(p.group, slot);
  }
  gm.*p.hint = true;
}

void openLeftSocket(G& gm, const LeftSocket& s) {
  openView(gm, ref::CI_map1, s.view);
  socketLook(gm, ref::CI_map1, wallView::SocketA(s.view), wallView::SocketB(s.view), s.a, s.b);
  medalRule(gm, ref::CI_map1, s.medal);
}

}  // namespace

void registerFirstFloor(G& gm) {
  for (const FirstFloorRoom& room : kRooms) {
    for (const View& v : room.views)
      if (!v.handler.empty()) gm.registerMethod(std::string(v.handler), [&gm, &v] { openWall(gm, v); });
    gm.registerMethod(std::string(room.first.handler), [&gm, &room] { openFirstPanel(gm, room.first); });
    gm.registerMethod(std::string(room.box.handler), [&gm, &room] { openKeyBox(gm, room.box); });
    gm.registerMethod(std::string(room.eye.handler), [&gm, &room] { openEyeWall(gm, room.eye); });
    gm.registerMethod(std::string(room.second.handler), [&gm, &room] { openSecondPanel(gm, room.second); });
    gm.registerMethod(std::string(room.left.handler), [&gm, &room] { openLeftSocket(gm, room.left); });
  }
}

}  // namespace kk::rooms
