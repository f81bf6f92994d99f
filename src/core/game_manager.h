#pragma once
// GameManager: the game scene's controller. Its fields are the whole state
// of the game scene; its behaviour is spread over the modules (exploration,
// inventory, locks, rooms, close-ups, hints, collection, escape, front end,
// debug), each of which registers its by-name methods on construction.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/controller.h"
#include "core/game_fields.def"
#include "core/game_refs.h"
#include "core/save_values.h"
#include "core/scene_settings.h"

namespace kk {

class GameManager;
// A module adds its methods (and, where it owns them, start-up and per-frame
// work) to the controller.
using GameModule = void (*)(GameManager&);

class GameManager : public Controller {
 public:
  GameManager(ScenePort& port, const SceneSettings& settings, std::span<const GameModule> modules);

  // Room numbers.
  static constexpr int32_t MAP_1_1 = 1, MAP_1_2 = 2, MAP_1_3 = 3, MAP_1_4 = 4;
  static constexpr int32_t MAP_2_1 = 5, MAP_2_2 = 6, MAP_2_3 = 7, MAP_2_4 = 8;
  static constexpr int32_t MAP_3_1 = 9, MAP_3_2 = 10, MAP_3_3 = 11, MAP_3_4 = 12;
  static constexpr int32_t MAP_4_1 = 14, MAP_5_1 = 15, MAP_6_1 = 16, MAP_7_1 = 17, MAP_8_1 = 18;

  // ---- State record ----
  int32_t MapNo = 0;
#define KK_BOOL_FIELD(n) bool n = false;
  KK_SAVED_FLAGS(KK_BOOL_FIELD)
  KK_SCENE_FLAGS(KK_BOOL_FIELD)
#undef KK_BOOL_FIELD
#define KK_ARRAY_FIELD(n, len) std::array<int32_t, len> n{};
  KK_POSITION_ARRAYS(KK_ARRAY_FIELD)
#undef KK_ARRAY_FIELD
  int32_t medalNumber = 0;

  // Scene references found at start-up, in the binding step.
  Controller* admscript = nullptr;  // the AdMobReward controller on "AdMobManager"

  // The authored scene's settings, kept for per-build values that handlers
  // read when they run (the outside addresses of the settings panel).
  SceneSettings sceneSettings;

  // Hooks that modules fill: the start-up sequence and per-frame updates.
  std::function<void()> startUp;
  std::vector<std::function<void()>> frameUpdates;

  void start() override;
  void update() override;
  void dump(JsonWriter& out) const override;

  // ---- Save list ----
  SaveList saveList() const;
  // The game manager keeps the save file.
  bool keepsSave() const override { return true; }
  std::vector<std::string> applySaved(const std::vector<LoadedValue>& values) override;
  void MakeSavePoint();

  // Name lookup for the developer panel, tests and tools. nullptr if no such flag.
  bool* flag(std::string_view name);
  const bool* flag(std::string_view name) const;
  // The wheel position array of lock n (1..15).
  std::span<int32_t> positions(int lock);

  // Names of all boolean fields, saved first, in declaration order.
  static std::span<const std::string_view> savedFlagNames();
  static std::span<const std::string_view> sceneFlagNames();
};

}  // namespace kk
