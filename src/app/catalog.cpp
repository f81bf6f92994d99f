#include "app/catalog.h"

#include <fstream>
#include <sstream>

#include "ads/ads.h"
#include "core/save_values.h"
#include "closeups/closeups.h"
#include "collection/collection.h"
#include "debug/debug_panel.h"
#include "escape/escape.h"
#include "exploration/exploration.h"
#include "frontend/frontend.h"
#include "frontend/language_switcher.h"
#include "hints/hints.h"
#include "inventory/inventory.h"
#include "locks/locks.h"
#include "platform/save_store.h"
#include "rooms/rooms.h"

namespace kk {

namespace {

constexpr GameModule kModules[] = {registerExploration, registerInventory, registerLocks,  registerRooms,
                                   registerCloseups,    registerHints,     registerCollection, registerEscape,
                                   registerFrontend,    registerDebug};

void add(std::vector<ControllerSlot>& out, std::string object, std::unique_ptr<Controller> c) {
  // A module that has not been built yet gives no controller.
  if (c) out.push_back({std::move(object), std::move(c)});
}

// Controllers every scene carries: the language controller and the adverts.
// Only the first scene of a run builds the language controller, which then
// outlives the scene switches (its factory gives none while one runs). The
// advertising service is started in every scene, so that a run started in
// any scene has it before its banners ask for adverts.
void addCommon(std::vector<ControllerSlot>& out, ScenePort& port, const SceneSettings& s) {
  add(out, std::string(kLanguageSwitcherObject), makeLanguageSwitcher(port, s));
  add(out, "AdmobStartUp", makeAdmobStartUp(port, s));
  add(out, "AdMobBanner1", makeAdMobBanner(1, port, s));
  add(out, "AdMobBanner2", makeAdMobBanner(2, port, s));
  add(out, "AdMobInterstitial", makeAdMobInterstitial(port, s));
}

}  // namespace

std::span<const GameModule> gameModules() { return kModules; }

SceneCatalog makeCatalog() {
  SceneCatalog cat;
  cat.add("TitleScene", [](ScenePort& port, const SceneSettings& s) {
    std::vector<ControllerSlot> out;
    add(out, "TitleManager", makeTitleManager(port, s));
    // The title plays the maker-logo jingle through the sound controller.
    add(out, "SoundManager", makeSoundManager(port, s));
    addCommon(out, port, s);
    add(out, "IDFA", makeIDFA(port, s));
    return out;
  });
  cat.add("GameScene", [](ScenePort& port, const SceneSettings& s) {
    std::vector<ControllerSlot> out;
    add(out, "GameManager", std::make_unique<GameManager>(port, s, gameModules()));
    // Every controller of the scene exists before any start-up runs, so
    // GameManager's start-up finds this one on "AdMobManager". Updating
    // after GameManager, it hands an earned reward over one frame and
    // GameManager starts the board on the next.
    add(out, "AdMobManager", makeAdMobReward(port, s));
    // The settings panel's music and effect switches and the game's sound cues.
    add(out, "SoundManager", makeSoundManager(port, s));
    addCommon(out, port, s);
    return out;
  });
  for (int n = 1; n <= 3; ++n) {
    cat.add("End" + std::to_string(n) + "Scene", [n](ScenePort& port, const SceneSettings& s) {
      std::vector<ControllerSlot> out;
      add(out, "End" + std::to_string(n) + "Manager", makeEndManager(n, port, s));
      addCommon(out, port, s);
      return out;
    });
  }
  return cat;
}

std::multimap<std::string, engine::EngineOptions::Upcoming, std::less<>> likelyNextScenes() {
  using Upcoming = engine::EngineOptions::Upcoming;
  return {{"TitleScene", Upcoming("GameScene")},
          // The result screen's leave fades go to the ending of the grade
          // it shows (its no-treasure, good and perfect pictures).
          {"GameScene", Upcoming("End1Scene", {"screenFade[8]", "screenFade[10]"}, {"map8_1[3]"})},
          {"GameScene", Upcoming("End2Scene", {"screenFade[8]", "screenFade[10]"}, {"map8_1[4]"})},
          {"GameScene", Upcoming("End3Scene", {"screenFade[8]", "screenFade[10]"}, {"map8_1[5]"})},
          // The fades of the settings' ways back to the title: leaving, and
          // the restart.
          {"GameScene", Upcoming("TitleScene", {"screenFade[2]", "screenFade[10]"})},
          // An ending's fade as the player leaves it.
          {"End1Scene", Upcoming("TitleScene", {"Ending1obj[1]"})},
          {"End2Scene", Upcoming("TitleScene", {"Ending2obj[1]"})},
          {"End3Scene", Upcoming("TitleScene", {"Ending3obj[1]"})}};
}

std::map<std::string, std::vector<std::string>, std::less<>> panelsKeptReady() {
  // The settings panel with its questions and the language list: one tap
  // away in every room.
  return {{"GameScene", {"CI_Setting[0]"}}};
}

std::function<std::optional<std::pair<double, double>>(std::string_view scene)> savedRoomPanel(
    std::filesystem::path saveDir) {
  return [dir = std::move(saveDir)](std::string_view scene) -> std::optional<std::pair<double, double>> {
    if (scene != "GameScene") return std::nullopt;
    // Read as the save component reads it, but never moved aside: the
    // game's own load does that once the scene starts.
    const std::filesystem::path file = dir / kSaveFileName;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || size > SaveStore::kMaxFileBytes) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) return std::nullopt;
    const LoadResult saved = SaveStore::decode(text.str());
    if (saved.status != LoadResult::Status::Loaded) return std::nullopt;
    return exploration::resumedRoomPanel(saved.values);
  };
}

}  // namespace kk
