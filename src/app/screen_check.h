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

// The largest size each picture is drawn at, in logical pixels with its
// parents' scales applied, over the scenes noted so far (picture file ->
// width, height). A picture list's pictures are drawn in the places that
// show one of them (a lock's wheels start on their first symbol).
using DrawnSizes = std::map<std::string, std::pair<double, double>>;
void noteDrawnSizes(const engine::SceneData& s, DrawnSizes& largest);

// Reports each raster (a PNG the scenes draw) that is more than `slack`
// times larger on a side than the largest size it is drawn at: its extra
// pixels are decoded and never shown. Returns how many.
int checkRasterSizes(const DrawnSizes& largest, const std::filesystem::path& assetsDir, std::ostream& out,
                     double slack = 1.15);

// True when a text reads like an internal name: a slot (group[3]), a
// handler or field name with an underscore, or a known group prefix.
bool looksInternal(const std::string& text);

}  // namespace kk::tools
