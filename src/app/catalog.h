#pragma once
#include <map>
#include <span>
#include <string>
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

}  // namespace kk
