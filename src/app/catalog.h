#pragma once
#include <span>

#include "core/game_manager.h"
#include "platform/scene_catalog.h"

namespace kk {

// Every module of GameManager, in registration order.
std::span<const GameModule> gameModules();
// The five scenes and the controllers each holds, on which scene object.
SceneCatalog makeCatalog();

}  // namespace kk
