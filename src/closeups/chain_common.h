#pragma once
// Pieces shared by the close-up pickups, the close buttons and the chains
// that move walls, eyes, gates and boxes. Internal to the close-ups module.
#include <string>
#include <string_view>

#include "core/game_manager.h"
#include "core/room_slots.h"

namespace kk::chains {

void registerPickupsAndCloseButtons(GameManager& gm);
void registerFirstFloorChains(GameManager& gm);
void registerGateRoomChains(GameManager& gm);
void registerSwitchRoomChains(GameManager& gm);
void registerExitGateChains(GameManager& gm);

// The bodies of PushButton_Close_UseCI and PushButton_Close_Map1CI, for the
// chains that close the screen at once instead of through a delayed call.
void closeSocketCloseups(GameManager& gm);
void closeWallCloseups(GameManager& gm);

inline constexpr char kCloseSocketCloseups[] = "PushButton_Close_UseCI";
inline constexpr char kCloseWallCloseups[] = "PushButton_Close_Map1CI";

// Method names of a family are its row's prefix followed by a fixed suffix
// ("Map1_1" + "_KingsKey_Lock02").
inline std::string name(std::string_view prefix, std::string_view suffix) {
  std::string s(prefix);
  s += suffix;
  return s;
}

// The first step shared by most chains: take the movement controls away so
// the player watches the walls move, clear the socket close-ups off the
// screen, and go on with the next step.
inline void beginChain(GameManager& gm, const std::string& next, double nextDelay) {
  gm.hide(ref::MoveButton, slot::move::All);
  gm.schedule(kCloseSocketCloseups, 0.1);
  gm.schedule(next, nextDelay);
}

}  // namespace kk::chains
