#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/game_manager.h"
#include "engine/engine.h"
#include "platform/scene_catalog.h"

namespace kk {

// Every module of GameManager, in registration order.
std::span<const GameModule> gameModules();
// The five scenes and the controllers each holds, on which scene object.
SceneCatalog makeCatalog();
// The scene each scene is likely to hand over to, and the objects that show
// once it is about to (none: all the while), for reading its pictures ahead.
std::multimap<std::string, engine::EngineOptions::Upcoming, std::less<>> likelyNextScenes();
// The panels of each scene that the player opens at any moment, kept ready
// (EngineOptions::keepReady).
std::map<std::string, std::vector<std::string>, std::less<>> panelsKeptReady();
// Where the game scene's start-up will put the room panel, from the save
// file in `saveDir` as it is when asked (read only; a file the game would
// refuse gives nothing), for EngineOptions::panelAtStart.
std::function<std::optional<std::pair<double, double>>(std::string_view scene)> savedRoomPanel(
    std::filesystem::path saveDir);

}  // namespace kk
