#pragma once
// Reads a scene data file into SceneData. Every problem of the file, from
// bad JSON to a group naming an object that does not exist, gives one
// message naming the file, the object and the field; nothing in a file,
// however hostile, crashes the loader or makes it run away with memory.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/scene_data.h"

namespace kk::engine {

// Limits on what a scene may hold; far above what any of our scenes needs.
inline constexpr size_t kMaxSceneFileBytes = 64u << 20;
inline constexpr int kMaxObjectDepth = 64;
inline constexpr size_t kMaxObjects = 200000;
inline constexpr size_t kMaxListLength = 10000;

bool loadSceneFile(const std::filesystem::path& file, SceneData& out, std::string& error);
// The same from text already in memory; `fileName` is used in messages.
bool loadSceneText(std::string_view text, std::string_view fileName, SceneData& out, std::string& error);

}  // namespace kk::engine
