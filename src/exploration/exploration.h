#pragma once
#include <optional>
#include <utility>
#include <vector>

#include "core/game_manager.h"
#include "core/save_values.h"
namespace kk {
// Start-up and opening sequence, room display, room movement.
void registerExploration(GameManager& gm);
namespace exploration {
// Where start-up moves the room panel for a game that goes on from the
// saved values `saved`: the room the resume rule picks. Nothing for a new
// game, for a number that names no room, or where the panel stays as the
// scene has it (room 1). It reads and changes nothing; the painter uses it
// to read that room's pictures before the game scene starts.
std::optional<std::pair<double, double>> resumedRoomPanel(const std::vector<LoadedValue>& saved);
}  // namespace exploration
}  // namespace kk
