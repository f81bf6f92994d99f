#pragma once
// The two-variant socket: a fixture that holds nothing, variant A or variant B
// of one item. Every socket of the game, in a close-up or in a room view, is
// one row of a table; one decision, one set of transitions and one small step
// interpreter serve them all.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/game_manager.h"

namespace kk::sockets {

// What one press of a socket button does.
enum class Case : uint8_t {
  PutA,      // empty socket, player holds A only
  PutB,      // empty socket, player holds B (and perhaps A as well)
  SwapAtoB,  // A lies there, player holds B only: A comes out, B goes in
  SwapBtoA,  // B lies there, player holds A only
  TakeA,     // A lies there, player holds neither
  TakeB,     // B lies there, player holds neither
  Refuse,    // nothing to put and nothing to take
  Nothing,   // a combination the invariant rules out
};
inline constexpr int kActingCases = 6;  // PutA ... TakeB, indices into scripts

// The one decision table of every socket, first matching row wins.
Case decide(bool socketA, bool socketB, bool heldA, bool heldB);

enum class Variant : uint8_t { A, B };

// Steps of a case, in the order they run at the press.
enum class Op : uint8_t {
  Transition,   // schedule the case's transition (put or other delay of the row)
  ShowPic,      // close-up picture of the variant lying in place
  HidePic,
  ShowGoing,    // key boxes: the picture of the key going in
  Anim,         // default clip of the variant's animation handle
  Sound,        // SE_UI[n]
  ShowView,     // the variant's look in the room (every view group of the row)
  HideView,
  ItemCloseup,  // schedule the item-bar handler of the variant after 0.5 s
  Settle,       // key boxes: schedule the variant's settle call after 1 s
  Reenable,     // schedule the re-enabler (delay of the row for this case)
  Chain,        // schedule the fill chain (puts) or empty chain (takes)
  FirstTaking,  // set the row's first-taking flag
};

// Sounds a row may leave out; a step tagged with a bit in the row's `quiet`
// mask is skipped.
enum Quiet : uint8_t {
  kLoud = 0,
  kQuietSwapIn = 1,    // the going-in sound of a swap (key box of room Map1_4)
  kQuietTakeBGive = 2, // the hand-over sound of taking B back (offering of item 02)
};

struct Step {
  Op op;
  Variant v = Variant::A;
  int8_t n = 0;        // the sound index of Op::Sound
  uint8_t tag = kLoud;
};

// The steps of the six acting cases of one kind of socket.
using Script = std::array<std::span<const Step>, kActingCases>;

// A delayed call with its delay; `unless` names a flag that suppresses it.
struct Call {
  std::string_view name;
  double delay = 0;
  bool GameManager::* unless = nullptr;
};

// Looks outside the socket's own group that its transitions redraw (the
// switch room's stand follows its transitions, not its handler).
struct TransitionView {
  Group group{};
  int a = -1;
  int b = -1;
};

enum class Endings : uint8_t { MixedNo, UpperNO };  // "A_ItemNo" or "A_ItemNO"

struct Row {
  std::string_view name;  // socket name, for messages and tests
  const Script* script;
  bool GameManager::* socketA;
  bool GameManager::* socketB;
  bool GameManager::* heldA;
  bool GameManager::* heldB;
  int item;  // 1 ... 10, names the item-bar handlers
  std::string_view handler;
  Group ui;    // the group of the button and of the close-up pictures
  int button;
  int picA, picB;      // in-place pictures, -1 if none
  int goingA, goingB;  // going-in pictures of the key boxes, -1 if none
  Group view, view2;   // room view groups, name empty if none
  int viewA, viewB;
  Anim animA, animB;   // name empty if none
  std::string_view prefix;
  Endings endings;
  std::string_view reenabler;
  double putTransition, otherTransition;
  double reenablePut, reenableSwap, reenableTake;  // negative: none
  Call fill, empty;
  bool GameManager::* firstTaking = nullptr;
  std::string_view settleA{}, settleB{};
  uint8_t quiet = kLoud;
  TransitionView transitionView{};
};

// The four flags a socket decides on: what lies in it, what the player holds.
struct Flags {
  bool GameManager::* socketA;
  bool GameManager::* socketB;
  bool GameManager::* heldA;
  bool GameManager::* heldB;
};

// A row that differs from its kind in one column.
template <class T>
constexpr Row with(Row r, T Row::* field, T value) {
  r.*field = value;
  return r;
}

// The six transition endings in case order (PutA ... TakeB).
std::string_view ending(Endings style, Case c);

// Registers the row's handler, six transitions, re-enabler and settle calls.
void registerSocket(GameManager& gm, const Row& row);

// The scripts of the kinds of socket.
extern const Script kEyeScript;        // eye sockets, and the switch room's stand (no view)
extern const Script kLeftWallScript;   // left-wall sockets of the first floor
extern const Script kStandScript;      // box stands and centre walls of the gate rooms
extern const Script kKeyBoxScript;     // key boxes of the first floor
extern const Script kTopWallScript;    // key sockets of the gate rooms' top walls and of the great hall
extern const Script kOfferingScript;   // offering and exit sockets of the great hall
extern const Script kBoxRoomScript;    // the box room's socket

// The tables.
std::span<const Row> closeupSockets();
std::span<const Row> roomSockets();

}  // namespace kk::sockets
