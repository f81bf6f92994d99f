/*
 * Registers the sockets, then the chains, on one game manager.
 */
#include "closeups/chains.h"
#include "closeups/closeups.h"
#include "closeups/sockets.h"

namespace kk {

void registerCloseups(GameManager& gm) {
  registerSockets(gm);
  registerCloseupChains(gm);
}

}  // namespace kk
