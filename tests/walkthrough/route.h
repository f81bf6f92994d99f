#pragma once
// The way through the game, phase by phase, as a player who knows every
// code would take it. Each phase starts where the previous one left the
// player and checks the state it has reached before handing on, so a
// play-through stops at the first phase that goes wrong.
#include "player.h"

namespace kk::walk {

// Title -> start -> opening -> item 10 B close-up closed (music on). Ends in room 1.
void startNewGame(Player& p);
// Round the first floor: every left-wall socket gives its item's variant B,
// which goes into the room's eye socket and opens the centre doors and the
// right wall; medal 3 is taken on the way. Ends in room 1.
void fillTheEyes(Player& p);
// Round the first floor again: locks 01 to 04, the loose variants A in the
// key boxes, locks 07 to 10 and their gates. Ends in room 4 with the way up open.
void openTheFirstFloor(Player& p);
// Down to the box room (all four eyes open), item 10 B into its socket,
// down to the switch room: locks 05 and 06, the king's key B from the right
// box, both switches, the empty stand, item 10 A from the centre box,
// medal 9. Ends in room 14.
void solveTheLowerFloors(Player& p);
// Up through the box room to the first floor, then every gate room: locks
// 11 to 14, the loose variants B swapped for the variants A behind the
// centre walls (room 12 keeps its B and opens its box with the key B). Ends
// in the great hall.
void solveTheGateRooms(Player& p);
// The great hall: the key B swapped for the king's key A in the hall's key
// socket, the eight offerings, lock 15, item 10 into the exit socket; then
// every offering and item 10 taken back, so that all ten variants A are in
// hand. Ends in the great hall before the exit check.
void openTheExit(Player& p);

// One phase of the way through, as above.
using Phase = void (*)(Player&);
// Every phase in order from the title through `last`, stopping at the first
// fatal failure (call it inside ASSERT_NO_FATAL_FAILURE).
void playThrough(Player& p, Phase last = openTheExit);

// From the switch room up through the box room's view 5 to room 1.
void upFromTheSwitchRoom(Player& p);
// The title as it finishes (9 s), its start control, and the 3 s until the
// game scene has loaded.
void pressStart(Player& p);
// In the great hall with the exit open: up to the exit check and yes. The
// escape starts at once.
void leaveTheHall(Player& p);
// The result screen's close control, and the wait until the ending's scene
// has loaded.
void closeTheResult(Player& p);
// The ending's continue control, and the wait until the title has loaded.
void continueToTheTitle(Player& p);
// From the great hall out through the escape and the result screen to the
// ending of the grade the player has earned.
void escapeToTheEnding(Player& p);

}  // namespace kk::walk
