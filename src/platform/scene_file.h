#pragma once
// Reads the settings section of a scene data file (assets/scenes/NAME.json).
#include <filesystem>
#include <string>

#include "core/scene_settings.h"

namespace kk {

// A missing file gives empty settings; a malformed one fails with a message.
bool readSceneSettings(const std::filesystem::path& file, SceneSettings& out, std::string& error);

}  // namespace kk
