#pragma once
// The one-shot sounds the logic plays, named by what they mean: the entry of
// each in its bank. Entry n of bank SE_UI is the file audio/se_ui_NN.ogg, and
// each file is designed in tools/audio/effects.py under that name.
namespace kk::se {

// SE_UI: the controls, and what the player's hand does.
namespace ui {
inline constexpr int Tap = 0;             // a control answers
inline constexpr int OpenView = 1;        // a move to the next room, or a close-up opens
inline constexpr int OpenPanel = 2;       // a panel opens
inline constexpr int Close = 3;           // a panel or close-up closes
inline constexpr int Unlock = 4;          // a lock opens, or a mechanism starts
inline constexpr int Refuse = 5;          // locked, empty or not allowed
inline constexpr int Reveal = 6;          // a movement ends and shows what it uncovered
inline constexpr int PickUp = 7;          // an item comes into the hand
inline constexpr int Medal = 8;           // a medal is found
inline constexpr int Fanfare = 10;        // the perfect grade's picture
inline constexpr int AdvertQuestion = 11; // the question before an advert
inline constexpr int WheelTurn = 13;      // a lock's wheel or a switch turns
inline constexpr int PutA = 15;           // an item goes into a socket as variant A
inline constexpr int PageTurn = 16;       // the language page turns
inline constexpr int Leave = 17;          // the player leaves the castle
inline constexpr int PutAInBox = 18;      // variant A goes into the box room's socket
inline constexpr int PutB = 19;           // an item goes into a socket as variant B
inline constexpr int Take = 20;           // an item is taken back out of a socket
}  // namespace ui

// SE_BG: the castle's stones, doors and gates.
namespace bg {
inline constexpr int StoneSlide = 0;  // stone slides on stone
inline constexpr int Settle = 1;      // a moved stone comes to rest
inline constexpr int Shut = 2;        // something shuts
inline constexpr int HeavyGate = 3;   // a heavy gate or door moves
inline constexpr int DoorBolted = 5;  // a door is bolted
inline constexpr int RockFall = 8;    // rocks fall
inline constexpr int Footsteps = 13;  // steps on a stair
}  // namespace bg

// SE_Title and the endings' banks (SE_End1 ... SE_End3) hold one entry each.
inline constexpr int Only = 0;

}  // namespace kk::se
