// Sockets that sit in a room view instead of a close-up: the box room's socket
// for item 10 and the great hall's eight offering sockets and exit socket.
// They follow the same decision and transitions as the close-up sockets; the
// button, the looks and the re-enabler are slots of the room's own group.
#include "closeups/socket_model.h"
#include "core/room_slots.h"

namespace kk::sockets {
namespace {

using G = GameManager;

// Putting item 10 into the box room's socket raises the box, taking it back
// lowers it; a swap keeps the box where it is.
constexpr Row kBoxRoom{.name = "Use10_1", .script = &kBoxRoomScript, .socketA = &G::flag_Use10_1A,
                       .socketB = &G::flag_Use10_1B, .heldA = &G::flag_Item10A, .heldB = &G::flag_Item10B, .item = 10,
                       .handler = "PushButton_Map2_Use10_1", .ui = ref::map2_1, .button = slot::box_room::SocketButton,
                       .picA = -1, .picB = -1, .goingA = -1, .goingB = -1, .view = ref::map2_1, .view2 = {},
                       .viewA = slot::box_room::SocketA, .viewB = slot::box_room::SocketB,
                       .animA = ref::map2_Use10_1A_ON, .animB = ref::map2_Use10_1B_ON, .prefix = "Use10_1",
                       .endings = Endings::MixedNo, .reenabler = "Map2_Use10_1Button_ON", .putTransition = 0.3,
                       .otherTransition = 0.3, .reenablePut = 5, .reenableSwap = 1.2, .reenableTake = 5,
                       .fill = {"Map2_BoxOpen_01", 1}, .empty = {"Map2_BoxClose_01", 1}};

// An offering socket of the great hall: every put and take asks the big wall
// to check whether all eight offerings lie in place.
constexpr Row offering(std::string_view name, int item, Flags f, std::string_view handler, Anim a,
                       Anim b, std::string_view reenabler) {
  return Row{.name = name, .script = &kOfferingScript, .socketA = f.socketA, .socketB = f.socketB, .heldA = f.heldA,
             .heldB = f.heldB, .item = item, .handler = handler, .ui = ref::map5_1,
             .button = slot::great_hall::OfferingButton(item), .picA = -1, .picB = -1, .goingA = -1, .goingB = -1,
             .view = ref::map5_1, .view2 = {}, .viewA = slot::great_hall::OfferingA(item),
             .viewB = slot::great_hall::OfferingB(item), .animA = a, .animB = b, .prefix = name,
             .endings = Endings::MixedNo, .reenabler = reenabler, .putTransition = 0.2, .otherTransition = 0.3,
             .reenablePut = 0.5, .reenableSwap = 0.5, .reenableTake = 0.5, .fill = {"Map5_BigWall_MoveCheck", 0.5},
             .empty = {"Map5_BigWall_MoveCheck", 0.5}};
}

// The exit socket behind the big wall: putting item 10 in opens the exit
// gate and leaves the button hidden until the room is drawn again; it plays
// no part in the wall's check.
constexpr Row exitSocket() {
  Row r = offering("Use10_2", 10, {&G::flag_Use10_2A, &G::flag_Use10_2B, &G::flag_Item10A, &G::flag_Item10B},
                   "PushButton_Map5_1_Use10_2", ref::map5_1_Item10A_ON, ref::map5_1_Item10B_ON, "CI_Use10_2Button_ON");
  r.button = slot::great_hall::ExitSocketButton;
  r.reenablePut = -1;
  r.fill = {"Map5_ExitGateOpen01", 0.5};
  r.empty = {};
  return r;
}

constexpr Row kRoomSockets[] = {
    kBoxRoom,
    offering("Use01_2", 1, {&G::flag_Use01_2A, &G::flag_Use01_2B, &G::flag_Item01A, &G::flag_Item01B},
             "PushButton_Map5_1_Use01_2", ref::map5_1_Item01A_ON, ref::map5_1_Item01B_ON, "CI_Use01_2Button_ON"),
    // Taking variant B of item 02 back hands it over without the usual sound.
    with(offering("Use02_2", 2, {&G::flag_Use02_2A, &G::flag_Use02_2B, &G::flag_Item02A, &G::flag_Item02B},
                  "PushButton_Map5_1_Use02_2", ref::map5_1_Item02A_ON, ref::map5_1_Item02B_ON, "CI_Use02_2Button_ON"),
         &Row::quiet, uint8_t{kQuietTakeBGive}),
    offering("Use03_2", 3, {&G::flag_Use03_2A, &G::flag_Use03_2B, &G::flag_Item03A, &G::flag_Item03B},
             "PushButton_Map5_1_Use03_2", ref::map5_1_Item03A_ON, ref::map5_1_Item03B_ON, "CI_Use03_2Button_ON"),
    offering("Use04_2", 4, {&G::flag_Use04_2A, &G::flag_Use04_2B, &G::flag_Item04A, &G::flag_Item04B},
             "PushButton_Map5_1_Use04_2", ref::map5_1_Item04A_ON, ref::map5_1_Item04B_ON, "CI_Use04_2Button_ON"),
    // Item 06's offering commits takes and swaps after 0.2 s, like its puts.
    with(offering("Use06_2", 6, {&G::flag_Use06_2A, &G::flag_Use06_2B, &G::flag_Item06A, &G::flag_Item06B},
                  "PushButton_Map5_1_Use06_2", ref::map5_1_Item06A_ON, ref::map5_1_Item06B_ON, "CI_Use06_2Button_ON"),
         &Row::otherTransition, 0.2),
    offering("Use07_2", 7, {&G::flag_Use07_2A, &G::flag_Use07_2B, &G::flag_Item07A, &G::flag_Item07B},
             "PushButton_Map5_1_Use07_2", ref::map5_1_Item07A_ON, ref::map5_1_Item07B_ON, "CI_Use07_2Button_ON"),
    offering("Use08_2", 8, {&G::flag_Use08_2A, &G::flag_Use08_2B, &G::flag_Item08A, &G::flag_Item08B},
             "PushButton_Map5_1_Use08_2", ref::map5_1_Item08A_ON, ref::map5_1_Item08B_ON, "CI_Use08_2Button_ON"),
    offering("Use09_2", 9, {&G::flag_Use09_2A, &G::flag_Use09_2B, &G::flag_Item09A, &G::flag_Item09B},
             "PushButton_Map5_1_Use09_2", ref::map5_1_Item09A_ON, ref::map5_1_Item09B_ON, "CI_Use09_2Button_ON"),
    exitSocket(),
};

}  // namespace

std::span<const Row> roomSockets() { return kRoomSockets; }

}  // namespace kk::sockets
