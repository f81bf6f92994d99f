/*
 * Expands the field lists of game_fields.def, so that starting values, the dump, the save list and
 * lookup by name follow the same lists. Construction reads the scene settings and then runs the
 * modules, which add methods and hooks; start and update only call those hooks. MakeSavePoint
 * hands MapNo and the saved flags to the port, and applySaved puts loaded values back by name.
 */
#include "core/game_manager.h"

#include <limits>
#include <unordered_map>

#include "core/json_writer.h"

namespace kk {

namespace {

#define KK_NAME(n) std::string_view{#n},
constexpr std::string_view kSavedFlagNames[] = {KK_SAVED_FLAGS(KK_NAME)};
constexpr std::string_view kSceneFlagNames[] = {KK_SCENE_FLAGS(KK_NAME)};
#undef KK_NAME

// Adding or removing a saved flag stops the build here until the number is changed; saveList
// reserves one entry more, for MapNo.
static_assert(std::size(kSavedFlagNames) == 171, "the save list is MapNo and 171 flags");

// The saved flags by name, for reading a save: a file may hold any number of
// keys, and each is looked up once.
const std::unordered_map<std::string_view, bool GameManager::*>& savedFlags() {
  // Built on the first call; the keys view string literals, so they stay valid for the whole run.
  static const std::unordered_map<std::string_view, bool GameManager::*> byName = {
#define KK_ENTRY(n) {#n, &GameManager::n},
      KK_SAVED_FLAGS(KK_ENTRY)
#undef KK_ENTRY
  };
  return byName;
}

}  // namespace

std::span<const std::string_view> GameManager::savedFlagNames() { return kSavedFlagNames; }
std::span<const std::string_view> GameManager::sceneFlagNames() { return kSceneFlagNames; }

GameManager::GameManager(ScenePort& port, const SceneSettings& settings, std::span<const GameModule> modules)
    : Controller("GameManager", port), sceneSettings(settings) {
  // Starting values are settings of the authored scene; a field the scene
  // leaves alone starts at false or 0.
  MapNo = settings.getInt("MapNo", 0);
  medalNumber = settings.getInt("medalNumber", 0);
#define KK_SETTING(n) n = settings.getBool(#n, false);
  KK_SAVED_FLAGS(KK_SETTING)
  KK_SCENE_FLAGS(KK_SETTING)
#undef KK_SETTING
  registerMethod("MakeSavePoint", [this] { MakeSavePoint(); });
  // The modules run last, in the order given, and so find the starting values already set.
  for (GameModule m : modules) m(*this);
}

void GameManager::start() {
  if (startUp) startUp();
}

void GameManager::update() {
  // A hook must not add to or remove from frameUpdates, since the loop holds iterators into that
  // vector.
  for (auto& f : frameUpdates) f();
}

void GameManager::dump(JsonWriter& out) const {
  out.field("MapNo", MapNo);
#define KK_DUMP(n) out.field(#n, n);
  KK_SAVED_FLAGS(KK_DUMP)
  KK_SCENE_FLAGS(KK_DUMP)
#undef KK_DUMP
#define KK_DUMP_ARRAY(n, len) out.field(#n, std::span<const int32_t>(n.data(), n.size()));
  KK_POSITION_ARRAYS(KK_DUMP_ARRAY)
#undef KK_DUMP_ARRAY
  out.field("medalNumber", medalNumber);
}

SaveList GameManager::saveList() const {
  SaveList list;
  list.reserve(172);
  list.push_back({"MapNo", SaveValue::Type::Int, MapNo});
#define KK_SAVE(n) list.push_back({#n, SaveValue::Type::Bool, n ? 1 : 0});
  KK_SAVED_FLAGS(KK_SAVE)
#undef KK_SAVE
  return list;
}

std::vector<std::string> GameManager::applySaved(const std::vector<LoadedValue>& values) {
  std::vector<std::string> refused;
  for (const LoadedValue& v : values) {
    if (v.name == "MapNo") {
      // The range is tested before the narrowing cast, so 2147483648 is refused and MapNo keeps
      // its value.
      if (v.kind == LoadedValue::Kind::Int && v.intValue >= std::numeric_limits<int32_t>::min() &&
          v.intValue <= std::numeric_limits<int32_t>::max()) {
        MapNo = static_cast<int32_t>(v.intValue);
      } else {
        refused.push_back("save file: MapNo is not a 32-bit integer; keeping " + std::to_string(MapNo));
      }
      continue;
    }
    auto field = savedFlags().find(v.name);
    if (field == savedFlags().end()) continue;  // unknown keys are ignored
    bool* f = &(this->*(field->second));
    if (v.kind == LoadedValue::Kind::Bool) {
      *f = v.boolValue;
    } else {
      refused.push_back("save file: " + v.name + " is not a boolean; keeping " + (*f ? "true" : "false"));
    }
  }
  return refused;
}

void GameManager::MakeSavePoint() { port().saveFile(kSaveFileName, saveList()); }

bool* GameManager::flag(std::string_view name) {
#define KK_FIND(n) \
  if (name == #n) return &n;
  // Compares the name with each field's in turn. The pointer leads into this object, so writing
  // through it changes the game state directly.
  KK_SAVED_FLAGS(KK_FIND)
  KK_SCENE_FLAGS(KK_FIND)
#undef KK_FIND
  return nullptr;
}

const bool* GameManager::flag(std::string_view name) const { return const_cast<GameManager*>(this)->flag(name); }

std::span<int32_t> GameManager::positions(int lock) {
  std::span<int32_t> all[] = {
#define KK_SPAN(n, len) std::span<int32_t>(n.data(), n.size()),
      KK_POSITION_ARRAYS(KK_SPAN)
#undef KK_SPAN
  };
  // Lock n is the nth array of KK_POSITION_ARRAYS, so the list's order matters; 0 or 16 gives an
  // empty span.
  if (lock < 1 || lock > 15) return {};
  return all[lock - 1];
}

}  // namespace kk
