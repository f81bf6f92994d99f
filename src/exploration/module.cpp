/*
 * Joins the three exploration registrars, so that callers need one entry point.
 */
#include "exploration/exploration.h"
#include "exploration/exploration_parts.h"

namespace kk {

void registerExploration(GameManager& gm) {
  exploration::registerStartUp(gm);
  exploration::registerRoomDisplay(gm);
  exploration::registerMovement(gm);
}

}  // namespace kk
