#pragma once
// Shared pieces of the room tap targets: the looks that several rooms draw
// the same way, and the entry of each room family.
#include "core/game_manager.h"

namespace kk::rooms {

using Flag = bool GameManager::*;

// A slot that is shown while a medal flag is clear: the medal still lies
// there. A row without a medal leaves `flag` empty.
struct Medal {
  int slot = -1;
  Flag flag = nullptr;
};

// A socket drawn from its two variant flags. Only one flag set shows that
// variant's look and hides the other; neither hides both. A record holding
// both variants cannot be drawn honestly, so both looks keep whatever they
// showed before.
void socketLook(GameManager& gm, Group g, int slotA, int slotB, Flag a, Flag b);

// Sockets whose button appears only together with one of the three
// consistent looks: with both flags set neither the button nor a look is
// touched.
void socketLookWithButton(GameManager& gm, Group g, int button, int slotA, int slotB, Flag a, Flag b);

// The king's key sockets test the flags one after another, so a record with
// both flags set ends up showing the B look.
void keySocketLook(GameManager& gm, Group g, int slotA, int slotB, Flag a, Flag b);

void medalRule(GameManager& gm, Group g, const Medal& medal);

// Every close-up that opens on a view: the opening sound, the close-up
// itself and the view.
void openView(GameManager& gm, Group g, int view);

void registerFirstFloor(GameManager& gm);
void registerBoxRoom(GameManager& gm);
void registerGateRooms(GameManager& gm);
void registerSwitchRoom(GameManager& gm);
void registerGreatHall(GameManager& gm);

}  // namespace kk::rooms
