/*
 * Gathers the close-up chains: each registrar in turn adds its own named methods to the one game
 * manager.
 */
#include "closeups/chains.h"

#include "closeups/chain_common.h"

namespace kk {

void registerCloseupChains(GameManager& gm) {
  chains::registerPickupsAndCloseButtons(gm);
  chains::registerFirstFloorChains(gm);
  chains::registerGateRoomChains(gm);
  chains::registerSwitchRoomChains(gm);
  chains::registerExitGateChains(gm);
}

}  // namespace kk
