// The 26 sockets worked from close-ups: four eyes, four left walls, four box
// stands, four centre walls and the ten key sockets of the king's key. Each
// is a row; a kind's builder fills what the kind has in common, and the few
// sockets that differ from their kind say so with `with`.
#include "closeups/sockets.h"

#include "closeups/socket_model.h"
#include "core/room_slots.h"

namespace kk {
namespace sockets {
namespace {

using G = GameManager;

// The close-ups' views and looks (core/room_slots.h).
namespace eyeView = slot::eye_closeup;
namespace wallView = slot::first_floor_closeup;
namespace standView = slot::stand_closeup;
namespace centreView = slot::gate_wall_closeup;
namespace keyView = slot::key_socket;

// Eye sockets on the right walls of the first floor: filling opens the
// room's eyes, emptying closes them again.
constexpr Row eye(std::string_view name, Flags f, int item, std::string_view handler, Group ui, Group view,
                  Group view2, Anim a, Anim b, std::string_view reenabler, std::string_view open,
                  std::string_view close) {
  return Row{.name = name, .script = &kEyeScript, .socketA = f.socketA, .socketB = f.socketB, .heldA = f.heldA,
             .heldB = f.heldB, .item = item, .handler = handler, .ui = ui, .button = eyeView::Button,
             .picA = eyeView::EyeA, .picB = eyeView::EyeB, .goingA = -1, .goingB = -1, .view = view, .view2 = view2,
             .viewA = slot::first_floor::EyeA, .viewB = slot::first_floor::EyeB, .animA = a, .animB = b, .prefix = name,
             .endings = Endings::MixedNo, .reenabler = reenabler, .putTransition = 0.3, .otherTransition = 0.3,
             .reenablePut = 0.5, .reenableSwap = 0.5, .reenableTake = 0.5, .fill = {open, 0.7}, .empty = {close, 0.7}};
}

// Left-wall sockets of the first floor, where variant B of each room's item
// starts the game. They start nothing.
constexpr Row leftWall(std::string_view name, Flags f, int item, std::string_view handler, int panel, Group view,
                       Group view2, Anim a, Anim b, std::string_view prefix, std::string_view reenabler) {
  return Row{.name = name, .script = &kLeftWallScript, .socketA = f.socketA, .socketB = f.socketB, .heldA = f.heldA,
             .heldB = f.heldB, .item = item, .handler = handler, .ui = ref::CI_map1,
             .button = wallView::SocketButton(panel), .picA = wallView::SocketA(panel),
             .picB = wallView::SocketB(panel), .goingA = -1, .goingB = -1, .view = view, .view2 = view2,
             .viewA = slot::first_floor::LeftSocketA, .viewB = slot::first_floor::LeftSocketB, .animA = a, .animB = b,
             .prefix = prefix, .endings = Endings::UpperNO, .reenabler = reenabler, .putTransition = 0.3,
             .otherTransition = 0.2, .reenablePut = 0.5, .reenableSwap = 0.2, .reenableTake = 0.2, .fill = {},
             .empty = {}};
}

// Box stands of the gate rooms: filling opens the inner gate unless it is
// open already; emptying never closes it.
constexpr Row boxStand(std::string_view name, Flags f, int item, std::string_view handler, Group ui, Group view,
                       Anim a, Anim b, std::string_view prefix, std::string_view reenabler, std::string_view gateOpen,
                       bool G::* gateFlag) {
  return Row{.name = name, .script = &kStandScript, .socketA = f.socketA, .socketB = f.socketB, .heldA = f.heldA,
             .heldB = f.heldB, .item = item, .handler = handler, .ui = ui, .button = standView::Button,
             .picA = standView::StandA, .picB = standView::StandB, .goingA = -1, .goingB = -1, .view = view,
             .view2 = {}, .viewA = slot::gate_room::StandA, .viewB = slot::gate_room::StandB, .animA = a, .animB = b,
             .prefix = prefix, .endings = Endings::UpperNO, .reenabler = reenabler, .putTransition = 0.3,
             .otherTransition = 0.2, .reenablePut = 1, .reenableSwap = 1, .reenableTake = 1,
             .fill = {gateOpen, 1, gateFlag}, .empty = {}};
}

// Centre-wall sockets of the gate rooms, where variant A of each room's item
// starts the game; taking that variant out is remembered.
constexpr Row centreWall(std::string_view name, Flags f, int item, std::string_view handler, int panel, Group view,
                         Anim a, Anim b, std::string_view prefix, std::string_view reenabler, bool G::* firstTaking) {
  return Row{.name = name, .script = &kStandScript, .socketA = f.socketA, .socketB = f.socketB, .heldA = f.heldA,
             .heldB = f.heldB, .item = item, .handler = handler, .ui = ref::CI_map3,
             .button = centreView::CentreButton(panel), .picA = centreView::CentreA(panel),
             .picB = centreView::CentreB(panel), .goingA = -1, .goingB = -1, .view = view, .view2 = {},
             .viewA = slot::gate_room::WallItemA, .viewB = slot::gate_room::WallItemB, .animA = a, .animB = b,
             .prefix = prefix, .endings = Endings::UpperNO, .reenabler = reenabler, .putTransition = 0.3,
             .otherTransition = 0.2, .reenablePut = 1, .reenableSwap = 1, .reenableTake = 1, .fill = {}, .empty = {},
             .firstTaking = firstTaking};
}

// Key sockets: the king's key (item 05) in ten places. All of them show
// their close-up in CI_Use05, each in its own view.
constexpr Flags key(bool G::* a, bool G::* b) { return {a, b, &G::flag_Item05A, &G::flag_Item05B}; }

constexpr Row keyBase(std::string_view name, const Script* script, Flags f, std::string_view handler, int button,
                      int picA, int picB, std::string_view reenabler, Call fill, Call empty) {
  return Row{.name = name, .script = script, .socketA = f.socketA, .socketB = f.socketB, .heldA = f.heldA,
             .heldB = f.heldB, .item = 5, .handler = handler, .ui = ref::CI_Use05, .button = button, .picA = picA,
             .picB = picB, .goingA = -1, .goingB = -1, .view = {}, .view2 = {}, .viewA = -1, .viewB = -1, .animA = {},
             .animB = {}, .prefix = name, .endings = Endings::MixedNo, .reenabler = reenabler, .putTransition = 0.3,
             .otherTransition = 0.3, .reenablePut = 1, .reenableSwap = 1, .reenableTake = 1, .fill = fill,
             .empty = empty};
}

// Key boxes of the first floor: the key is drawn going in and settles in
// place a second later. Filling locks the room, emptying opens it.
constexpr Row keyBox(std::string_view name, Flags f, std::string_view handler, int panel, std::string_view reenabler,
                     std::string_view lock, std::string_view open, std::string_view settleA,
                     std::string_view settleB) {
  Row r = keyBase(name, &kKeyBoxScript, f, handler, keyView::BoxButton(panel), keyView::BoxKeyA(panel),
                  keyView::BoxKeyB(panel), reenabler, {lock, 1.5}, {open, 1});
  r.goingA = keyView::BoxGoingA(panel);
  r.goingB = keyView::BoxGoingB(panel);
  r.settleA = settleA;
  r.settleB = settleB;
  return r;
}

// The key stand of the switch room works like an eye socket without a room
// view at the press: the room's view of the stand is redrawn by the
// transitions, so it follows the flags rather than the press.
constexpr Row keyStand(std::string_view name, Flags f, std::string_view handler, std::string_view reenabler,
                       std::string_view lock, std::string_view open) {
  Row r = keyBase(name, &kEyeScript, f, handler, keyView::SwitchRoomButton, keyView::SwitchRoomKeyA,
                  keyView::SwitchRoomKeyB, reenabler, {lock, 2}, {open, 1});
  r.animA = ref::CI_Use05_1_Item05AON;
  r.animB = ref::CI_Use05_1_Item05BON;
  r.reenablePut = 2;
  r.transitionView = {ref::map4_1, slot::switch_room::KeyA, slot::switch_room::KeyB};
  return r;
}

// Key sockets in a room view: the gate rooms' top walls and the great hall.
constexpr Row keyInRoom(std::string_view name, Flags f, std::string_view handler, int panel, Group view, int viewA,
                        int viewB, Anim a, Anim b, std::string_view reenabler, Call lock, Call open) {
  Row r = keyBase(name, &kTopWallScript, f, handler, keyView::WallButton(panel), keyView::WallKeyA(panel),
                  keyView::WallKeyB(panel), reenabler, lock, open);
  r.view = view;
  r.viewA = viewA;
  r.viewB = viewB;
  r.animA = a;
  r.animB = b;
  return r;
}

constexpr Row kCloseupSockets[] = {
    eye("Use01_1", {&G::flag_Use01_1A, &G::flag_Use01_1B, &G::flag_Item01A, &G::flag_Item01B}, 1,
        "PushButton_CI_Use01_1", ref::CI_Use01, ref::map1_1, ref::map1_1a, ref::CI_Use01_1_Item01A_ON,
        ref::CI_Use01_1_Item01B_ON, "CI_Use01_1Button_ON", "Map1_1C_EyeOpen_01", "Map1_1C_EyeClose_01"),
    eye("Use02_1", {&G::flag_Use02_1A, &G::flag_Use02_1B, &G::flag_Item02A, &G::flag_Item02B}, 2,
        "PushButton_CI_Use02_1", ref::CI_Use02, ref::map1_2, {}, ref::CI_Use02_1_Item02A_ON, ref::CI_Use02_1_Item02B_ON,
        "CI_Use02_1Button_ON", "Map1_2C_EyeOpen_01", "Map1_2C_EyeClose_01"),
    eye("Use03_1", {&G::flag_Use03_1A, &G::flag_Use03_1B, &G::flag_Item03A, &G::flag_Item03B}, 3,
        "PushButton_CI_Use03_1", ref::CI_Use03, ref::map1_3, {}, ref::CI_Use03_1_Item03A_ON, ref::CI_Use03_1_Item03B_ON,
        "CI_Use03_1Button_ON", "Map1_3C_EyeOpen_01", "Map1_3C_EyeClose_01"),
    eye("Use04_1", {&G::flag_Use04_1A, &G::flag_Use04_1B, &G::flag_Item04A, &G::flag_Item04B}, 4,
        "PushButton_CI_Use04_1", ref::CI_Use04, ref::map1_4, ref::map1_4a, ref::CI_Use04_1_Item04A_ON,
        ref::CI_Use04_1_Item04B_ON, "CI_Use04_1Button_ON", "Map1_4C_EyeOpen_01", "Map1_4C_EyeClose_01"),

    // The first room's left wall keeps its button away for a full second after a put.
    with(leftWall("Map1_1L", {&G::Map1_1L_Item01A_ON, &G::Map1_1L_Item01B_ON, &G::flag_Item01A, &G::flag_Item01B}, 1,
                  "PushButton_CI_Item01BGet", wallView::SocketView[0], ref::map1_1, ref::map1_1a,
                  ref::CI_Map1_1L_Item01A_ON, ref::CI_Map1_1L_Item01B_ON, "Map01_1L", "CI_Item01BGet_Button_ON"),
         &Row::reenablePut, 1.0),
    leftWall("Map1_2L", {&G::Map1_2L_Item02A_ON, &G::Map1_2L_Item02B_ON, &G::flag_Item02A, &G::flag_Item02B}, 2,
             "PushButton_CI_Item02BGet", wallView::SocketView[1], ref::map1_2, {}, ref::CI_Map1_2L_Item02A_ON,
             ref::CI_Map1_2L_Item02B_ON, "Map01_2L", "CI_Item02BGet_Button_ON"),
    leftWall("Map1_3L", {&G::Map1_3L_Item03A_ON, &G::Map1_3L_Item03B_ON, &G::flag_Item03A, &G::flag_Item03B}, 3,
             "PushButton_CI_Item03BGet", wallView::SocketView[2], ref::map1_3, {}, ref::CI_Map1_3L_Item03A_ON,
             ref::CI_Map1_3L_Item03B_ON, "Map01_3L", "CI_Item03BGet_Button_ON"),
    leftWall("Map1_4L", {&G::Map1_4L_Item04A_ON, &G::Map1_4L_Item04B_ON, &G::flag_Item04A, &G::flag_Item04B}, 4,
             "PushButton_CI_Item04BGet", wallView::SocketView[3], ref::map1_4, ref::map1_4a, ref::CI_Map1_4L_Item04A_ON,
             ref::CI_Map1_4L_Item04B_ON, "Map01_4L", "CI_Item04BGet_Button_ON"),

    boxStand("Use06_1", {&G::flag_Use06_1A, &G::flag_Use06_1B, &G::flag_Item06A, &G::flag_Item06B}, 6,
             "PushButton_CI_Use06_1", ref::CI_Use06, ref::map3_1, ref::map3_1_Item06A_ON, ref::map3_1_Item06B_ON,
             "Map03_1Box", "CI_Use06_1_Button_ON", "CI_Map3_1C_GateOpen01", &G::Map3_1_Use06Gate_Open),
    boxStand("Use07_1", {&G::flag_Use07_1A, &G::flag_Use07_1B, &G::flag_Item07A, &G::flag_Item07B}, 7,
             "PushButton_CI_Use07_1", ref::CI_Use07, ref::map3_2, ref::map3_2_Item07A_ON, ref::map3_2_Item07B_ON,
             "Map03_2Box", "CI_Use07_1_Button_ON", "CI_Map3_2C_GateOpen01", &G::Map3_2_Use07Gate_Open),
    boxStand("Use08_1", {&G::flag_Use08_1A, &G::flag_Use08_1B, &G::flag_Item08A, &G::flag_Item08B}, 8,
             "PushButton_CI_Use08_1", ref::CI_Use08, ref::map3_3, ref::map3_3_Item08A_ON, ref::map3_3_Item08B_ON,
             "Map03_3Box", "CI_Use08_1_Button_ON", "CI_Map3_3C_GateOpen01", &G::Map3_3_Use08Gate_Open),
    boxStand("Use09_1", {&G::flag_Use09_1A, &G::flag_Use09_1B, &G::flag_Item09A, &G::flag_Item09B}, 9,
             "PushButton_CI_Use09_1", ref::CI_Use09, ref::map3_4, ref::map3_4_Item09A_ON, ref::map3_4_Item09B_ON,
             "Map03_4Box", "CI_Use09_1_Button_ON", "CI_Map3_4C_GateOpen01", &G::Map3_4_Use09Gate_Open),

    centreWall("Map3_1WallC",
               {&G::Map3_1WallC_Item06A_ON, &G::Map3_1WallC_Item06B_ON, &G::flag_Item06A, &G::flag_Item06B}, 6,
               "PushButton_CI_Map3_1WallC", centreView::CentreView[0], ref::map3_1, ref::map3_1WallC_Item06A_ON,
               ref::map3_1WallC_Item06B_ON, "Map03_1C", "CI_Map3_1C_Button_ON", &G::Map3_1_Item06AGet),
    centreWall("Map3_2WallC",
               {&G::Map3_2WallC_Item07A_ON, &G::Map3_2WallC_Item07B_ON, &G::flag_Item07A, &G::flag_Item07B}, 7,
               "PushButton_CI_Map3_2WallC", centreView::CentreView[1], ref::map3_2, ref::map3_2WallC_Item07A_ON,
               ref::map3_2WallC_Item07B_ON, "Map03_2C", "CI_Map3_2C_Button_ON", &G::Map3_2_Item07AGet),
    centreWall("Map3_3WallC",
               {&G::Map3_3WallC_Item08A_ON, &G::Map3_3WallC_Item08B_ON, &G::flag_Item08A, &G::flag_Item08B}, 8,
               "PushButton_CI_Map3_3WallC", centreView::CentreView[2], ref::map3_3, ref::map3_3WallC_Item08A_ON,
               ref::map3_3WallC_Item08B_ON, "Map03_3C", "CI_Map3_3C_Button_ON", &G::Map3_3_Item08AGet),
    centreWall("Map3_4WallC",
               {&G::Map3_4WallC_Item09A_ON, &G::Map3_4WallC_Item09B_ON, &G::flag_Item09A, &G::flag_Item09B}, 9,
               "PushButton_CI_Map3_4WallC", centreView::CentreView[3], ref::map3_4, ref::map3_4WallC_Item09A_ON,
               ref::map3_4WallC_Item09B_ON, "Map03_4C", "CI_Map3_4C_Button_ON", &G::Map3_4_Item09AGet),

    // The key stand of the switch room: the room's view of the stand is
    // redrawn by the transitions, so it follows the flags, not the press.
    keyStand("Use05_1", key(&G::flag_Use05_1A, &G::flag_Use05_1B), "PushButton_CI_Use05_1", "CI_Use05_1Button_ON",
             "Map4_1_KingsKey_Lock01", "Map4_1_KingsKey_Open01"),

    keyBox("Use05_2", key(&G::flag_Use05_2A, &G::flag_Use05_2B), "PushButton_CI_Use05_2", keyView::View[1],
           "CI_Use05_2Button_ON", "Map1_1_KingsKey_Lock01", "Map1_1_KingsKey_Open01", "CI_Use05_2AON_01",
           "CI_Use05_2BON_01"),
    keyBox("Use05_3", key(&G::flag_Use05_3A, &G::flag_Use05_3B), "PushButton_CI_Use05_3", keyView::View[2],
           "CI_Use05_3Button_ON", "Map1_2_KingsKey_Lock01", "Map1_2_KingsKey_Open01", "CI_Use05_3AON_01",
           "CI_Use05_3BON_01"),
    // Room Map1_3's key box gives the button and the open chain back after half a second.
    with(with(keyBox("Use05_4", key(&G::flag_Use05_4A, &G::flag_Use05_4B), "PushButton_CI_Use05_4", keyView::View[3],
                     "CI_Use05_4Button_ON", "Map1_3_KingsKey_Lock01", "Map1_3_KingsKey_Open01", "CI_Use05_4AON_01",
                     "CI_Use05_4BON_01"),
              &Row::reenableTake, 0.5),
         &Row::empty, Call{"Map1_3_KingsKey_Open01", 0.5}),
    // Room Map1_4's key box swaps without a sound at the press (the settle call still plays).
    with(keyBox("Use05_5", key(&G::flag_Use05_5A, &G::flag_Use05_5B), "PushButton_CI_Use05_5", keyView::View[4],
                "CI_Use05_5Button_ON", "Map1_4_KingsKey_Lock01", "Map1_4_KingsKey_Open01", "CI_Use05_5AON_01",
                "CI_Use05_5BON_01"),
         &Row::quiet, uint8_t{kQuietSwapIn}),

    // The first gate room keeps the button away for 2 s after the key goes in.
    with(keyInRoom("Use05_6", key(&G::flag_Use05_6A, &G::flag_Use05_6B), "PushButton_CI_Use05_6", keyView::View[5],
                   ref::map3_1, slot::gate_room::KeyA, slot::gate_room::KeyB, ref::map3_1_Item05A_ON,
                   ref::map3_1_Item05B_ON, "CI_Use05_6Button_ON", {"Map3_1_KingsKey_Lock01", 0.5},
                   {"Map3_1_KingsKey_Open01", 0.5}),
         &Row::reenablePut, 2.0),
    keyInRoom("Use05_7", key(&G::flag_Use05_7A, &G::flag_Use05_7B), "PushButton_CI_Use05_7", keyView::View[6],
              ref::map3_2, slot::gate_room::KeyA, slot::gate_room::KeyB, ref::map3_2_Item05A_ON, ref::map3_2_Item05B_ON,
              "CI_Use05_7Button_ON", {"Map3_2_KingsKey_Lock01", 0.5}, {"Map3_2_KingsKey_Open01", 0.5}),
    keyInRoom("Use05_8", key(&G::flag_Use05_8A, &G::flag_Use05_8B), "PushButton_CI_Use05_8", keyView::View[7],
              ref::map3_3, slot::gate_room::KeyA, slot::gate_room::KeyB, ref::map3_3_Item05A_ON, ref::map3_3_Item05B_ON,
              "CI_Use05_8Button_ON", {"Map3_3_KingsKey_Lock01", 0.5}, {"Map3_3_KingsKey_Open01", 0.5}),
    keyInRoom("Use05_9", key(&G::flag_Use05_9A, &G::flag_Use05_9B), "PushButton_CI_Use05_9", keyView::View[8],
              ref::map3_4, slot::gate_room::KeyA, slot::gate_room::KeyB, ref::map3_4_Item05A_ON, ref::map3_4_Item05B_ON,
              "CI_Use05_9Button_ON", {"Map3_4_KingsKey_Lock01", 0.5}, {"Map3_4_KingsKey_Open01", 0.5}),
    // The great hall: the key going in closes the exit gate, coming out opens it.
    keyInRoom("Use05_10", key(&G::flag_Use05_10A, &G::flag_Use05_10B), "PushButton_CI_Use05_10", keyView::View[9],
              ref::map5_1, slot::great_hall::OfferingA(5), slot::great_hall::OfferingB(5), ref::CI_Use05_10_Item05AON,
              ref::CI_Use05_10_Item05BON, "CI_Use05_10Button_ON", {"Map5_1C_ExitGate_Close01", 0.6},
              {"Map5_1C_ExitGate_Open01", 0.6}),
};

}  // namespace

std::span<const Row> closeupSockets() { return kCloseupSockets; }

}  // namespace sockets

void registerSockets(GameManager& gm) {
  for (const sockets::Row& row : sockets::closeupSockets()) sockets::registerSocket(gm, row);
  for (const sockets::Row& row : sockets::roomSockets()) sockets::registerSocket(gm, row);
}

}  // namespace kk
