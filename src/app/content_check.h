#pragma once
// What the logic can address in each scene, found by running it: every
// scene's controllers are built on the host without content, every method
// they register is run in several states of the game, every advertising
// callback is delivered, and every group slot, clip, tween, sound, picture
// and method name that shows up in the trace is collected. The scene
// generator (tools/gen_scenes.py) builds the content from this, and
// `kingskey check-content` compares it with the authored scenes.
#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/scene_catalog.h"

namespace kk::tools {

struct SceneFacts {
  std::vector<std::pair<std::string, std::string>> controllers;  // (object, class)
  std::map<std::string, std::set<std::string>> methods;           // class -> method names
  std::map<std::string, std::set<int>> slots;                     // group -> slots
  std::map<std::string, std::set<std::string>> clips;             // handle -> clips ("" = default clip)
  std::set<std::string> tweens;
  std::map<std::string, std::set<int>> sounds;
  std::map<std::string, std::set<int>> pictures;
  std::set<std::string> missingMethods;  // names run or scheduled that no controller has
  bool movesPanel = false;
  // How a slot is first addressed after the scene starts, counted over runs:
  // slots shown first are authored hidden.
  std::map<std::string, int> shownFirst, hiddenFirst;
  // The operations a tap handler performs itself, from a fresh scene.
  std::map<std::string, std::vector<std::string>> tapOps;
  // The move arrows (MoveButton slots) the room display shows in each room,
  // by the room panel's position there ("x y z"), over a game with every
  // saved flag set and one with every saved flag clear.
  std::map<std::string, std::set<int>> roomArrows;
};

using Discovery = std::map<std::string, SceneFacts>;

Discovery discoverContent(const SceneCatalog& catalog, const std::filesystem::path& assetsDir);
void writeDiscoveryJson(const Discovery& d, std::ostream& out);
// Prints every gap between what the logic addresses and the scene files;
// returns the number of problems found.
int checkContent(const SceneCatalog& catalog, const std::filesystem::path& assetsDir, std::ostream& out);

}  // namespace kk::tools
