#pragma once
// What a player sees and taps in a scene, checked against the phone rules:
// every control a normal run can reach is at least 144 x 144 logical
// pixels, lies clear of the strips the banners, the notch and the gesture
// bar take, and has a picture; every text it shows comes from the locale
// tables and reads as words, never as an internal name; the looks that must
// differ (the item looks, the medals) do not render to the same pixels.
#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <string>

#include "engine/scene_data.h"

namespace kk::tools {

struct ScreenRules {
  double minSide = 144;
  double safeTop = 120;     // the top banner (the notch needs 100)
  double safeBottom = 120;  // the bottom banner (the gesture bar needs 60)
  // The move arrows (MoveButton slots) each room of the room panel can
  // show, by the room's object name, as the room display decides them. An
  // arrow is weighed against the controls of the rooms that can show it;
  // a room not listed shows none.
  std::map<std::string, std::set<int>> roomArrows;
};

// Reports each breach as one line "SCENE: ..." and returns how many.
int checkScreens(const std::string& scene, const engine::SceneData& s, const std::filesystem::path& assetsDir,
                 const std::map<std::string, std::string>& words, std::ostream& out, const ScreenRules& rules = {});

// True when a text reads like an internal name: a slot (group[3]), a
// handler or field name with an underscore, or a known group prefix.
bool looksInternal(const std::string& text);

}  // namespace kk::tools
