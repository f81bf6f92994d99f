// The exit gate of the great hall. Taking the king's key out of the hall's
// key socket opens it, once code lock 15 is solved and the big wall is open;
// putting the key back closes it. The gate's flag changes only when the
// movement has finished, so a key moved again meanwhile finds the gate in
// its old state and is refused.
#include "closeups/chain_common.h"
#include "core/room_slots.h"

namespace kk::chains {
namespace {

enum class GateTarget { Open, Closed };

// The first step of both chains: move the gate if it can and is not there
// yet; if it is already there, clear the close-up with the refusal sound.
// In every other state (lock unsolved, big wall shut) nothing happens and
// the close-up stays open.
void startGateChain(GameManager& gm, GateTarget target, const char* next) {
  const auto there = [&gm, target] { return gm.Map5_1_ExitWall_Open == (target == GateTarget::Open); };
  if (gm.flag_Ans15 && gm.Map5_1_BigWall_Open && !there()) {
    gm.hide(ref::MoveButton, slot::move::All);
    closeSocketCloseups(gm);
    gm.schedule(next, 0.2);
  }
  if (there()) {
    closeSocketCloseups(gm);
    gm.sound(ref::SE_UI, se::ui::Refuse);
  }
}

void open02(GameManager& gm) {
  gm.sound(ref::SE_BG, se::bg::StoneSlide);
  gm.clip(ref::map5_1Gate_C01_Move, "Map5_1C_Gate_Open");
  using namespace slot::great_hall;
  for (int slot : {ExitSocketFrame, BeyondWall1, BeyondWall2, ExitSocketLocked, ExitSocketButton})
    gm.hide(ref::map5_1, slot);
  gm.schedule("Map5_1C_ExitGate_Open03", 6);
}

void open03(GameManager& gm) {
  gm.Map5_1_ExitWall_Open = true;
  gm.sound(ref::SE_UI, se::ui::Reveal);
  gm.sound(ref::SE_BG, se::bg::Settle);
  gm.hide(ref::map5_1, slot::great_hall::ExitShut);
  using namespace slot::great_hall;
  for (int s : {ExitOpen, BeyondWall1, BeyondWall2}) gm.show(ref::map5_1, s);
  gm.show(ref::MoveButton, slot::move::All);
}

void close02(GameManager& gm) {
  gm.hide(ref::map5_1, slot::great_hall::ExitOpen);
  gm.show(ref::map5_1, slot::great_hall::ExitShut);
  gm.clip(ref::map5_1Gate_C01_Move, "Map5_1C_Gate_Close");
  gm.sound(ref::SE_BG, se::bg::StoneSlide);
  gm.schedule("Map5_1C_ExitGate_Close03", 6);
}

void close03(GameManager& gm) {
  gm.Map5_1_ExitWall_Open = false;
  gm.sound(ref::SE_BG, se::bg::Shut);
  using namespace slot::great_hall;
  for (int slot : {ExitSocketFrame, ExitSocketLocked, ExitSocketButton}) gm.show(ref::map5_1, slot);
  gm.show(ref::MoveButton, slot::move::All);
}

}  // namespace

void registerExitGateChains(GameManager& gm) {
  gm.registerMethod("Map5_1C_ExitGate_Open01",
                    [&gm] { startGateChain(gm, GateTarget::Open, "Map5_1C_ExitGate_Open02"); });
  gm.registerMethod("Map5_1C_ExitGate_Open02", [&gm] { open02(gm); });
  gm.registerMethod("Map5_1C_ExitGate_Open03", [&gm] { open03(gm); });
  gm.registerMethod("Map5_1C_ExitGate_Close01",
                    [&gm] { startGateChain(gm, GateTarget::Closed, "Map5_1C_ExitGate_Close02"); });
  gm.registerMethod("Map5_1C_ExitGate_Close02", [&gm] { close02(gm); });
  gm.registerMethod("Map5_1C_ExitGate_Close03", [&gm] { close03(gm); });
}

}  // namespace kk::chains
