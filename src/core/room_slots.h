#pragma once
// What the slots of the room groups show, one list per family of rooms that
// share a layout. Start-up's restore pass, the room display and the close-up
// chains that redraw a room all name slots from here.
namespace kk::slot {

// The four first-floor rooms (map1_1 ... map1_4). Rooms 1 and 4 repeat the
// same slots in a second group (map1_1a, map1_4a).
namespace first_floor {
inline constexpr int LockShut = 1;        // the room's code lock, unsolved
inline constexpr int LockOpen = 2;        // ... and solved
inline constexpr int RightShutLook = 4;   // the right wall's shut face
inline constexpr int RightOpenLook = 5;   // what the open right wall uncovers
inline constexpr int LeftOpenLook = 6;    // what the open left wall uncovers (room 1 shows it with the wall)
inline constexpr int DoorsShut = 7;       // the centre doors
inline constexpr int GateShut = 10;       // the centre gate behind them
inline constexpr int RightShut = 11;      // the right wall
inline constexpr int LeftShut = 15;       // the left wall
inline constexpr int LeftShutLook = 19;   // the left wall's shut face
inline constexpr int EyeA = 20, EyeB = 21;            // the eye socket holding variant A or B
inline constexpr int LeftSocketA = 22, LeftSocketB = 23;  // the left-wall socket holding A or B
}  // namespace first_floor

// The four gate rooms above them (map3_1 ... map3_4).
namespace gate_room {
inline constexpr int ItemBPickUp = 4;      // the loose variant B behind the wall, to pick up
inline constexpr int StandRaisedLook = 5;  // shown with the raised box stand
inline constexpr int ThroughLook = 6;      // the way through, with wall and gate open
inline constexpr int BoxOpenLook = 7;      // map3_4 only: the way up inside the open box
inline constexpr int ShutLook = 10;        // the way through, shut
inline constexpr int WallTopShut = 11, WallBottomShut = 12;  // the centre wall
inline constexpr int ItemBLook = 13;       // the loose variant B's look
inline constexpr int GateLeftShut = 14, GateRightShut = 15;  // the inner gate
inline constexpr int StandRaised = 16;     // the box stand, raised
inline constexpr int StandA = 17, StandB = 18;        // the box stand holding A or B
inline constexpr int WallItemA = 19, WallItemB = 20;  // the centre-wall socket holding A or B
inline constexpr int KeyA = 21, KeyB = 22;            // the key socket holding A or B
inline constexpr int BoxShut = 23, BoxDoorShut = 24;  // map3_4 only: the box and its door
}  // namespace gate_room

// The box room (map2_1, one group for its four views).
namespace box_room {
inline constexpr int EyeShut[4] = {3, 4, 5, 6};  // the box's four eyes, shut (one per first-floor room)
inline constexpr int SocketButton = 7;           // the socket's button, reachable with the doors open
inline constexpr int SocketA = 8, SocketB = 9;   // the socket holding A or B
inline constexpr int DoorsShut = 10;             // the box's doors
}  // namespace box_room

// The switch room (map4_1).
namespace switch_room {
inline constexpr int BehindWall = 4;       // what the opened centre wall uncovers
inline constexpr int BoxDoorOpenLook = 7;  // the centre box's door, open
inline constexpr int WallShut = 10;        // the centre wall
inline constexpr int Lock05Shut = 14, Lock06Shut = 15;  // code locks 05 and 06, unsolved
inline constexpr int KeyA = 16, KeyB = 17;              // the key on the stand behind the wall, A or B
}  // namespace switch_room

// The great hall (map5_1).
namespace great_hall {
inline constexpr int ExitSocketLocked = 11;  // the exit socket while lock 15 is unsolved
inline constexpr int ExitSocketButton = 12;  // ... and its button once it is solved
inline constexpr int ExitOpen = 15, ExitShut = 16;  // the exit wall
inline constexpr int ExitShake = 19;               // the exit's frame, which shakes once
inline constexpr int Lock15OpenLook = 52;          // lock 15, solved
// Offering place n (1 ... 10, the key's place fifth) holding variant A or B.
constexpr int OfferingA(int n) { return 30 + n; }
constexpr int OfferingB(int n) { return 40 + n; }
}  // namespace great_hall

// The movement controls (MoveButton): all of them at once, the four arrows,
// and the markers that go with the up control on the first floor and with
// the down control in the box-room views.
namespace move {
inline constexpr int All = 0, Left = 1, Right = 2, Up = 3, Down = 4;
inline constexpr int UpMarker = 11, DownMarker = 12;
}  // namespace move

}  // namespace kk::slot
