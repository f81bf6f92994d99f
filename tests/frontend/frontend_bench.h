#pragma once
// Scenes for the front-end tests: the game scene with the settings panel
// (plus any extra controllers) and a title scene with its controllers.
#include <string>
#include <vector>

#include "frontend/frontend.h"
#include "harness.h"

namespace kk::test {

inline void addTitleScene(SceneCatalog& c) {
  c.add("TitleScene", [](ScenePort& port, const SceneSettings& s) {
    std::vector<ControllerSlot> out;
    out.push_back({"TitleManager", makeTitleManager(port, s)});
    if (auto lang = makeLanguageSwitcher(port, s)) out.push_back({"LanguageSwitcher", std::move(lang)});
    return out;
  });
}

inline GameOptions frontendGame() {
  GameOptions o;
  o.modules = {registerFrontend};
  o.moreScenes = addTitleScene;
  return o;
}

}  // namespace kk::test
