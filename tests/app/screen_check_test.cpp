// The phone rules of the content check, on small scenes: each breach is
// reported naming the object, and a control that keeps every rule is not.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "app/screen_check.h"
#include "engine/scene_loader.h"

namespace kk::tools {
namespace {

namespace fs = std::filesystem;

// These are JSON string values with their quotes included, ready to paste after a "picture" key.
// Both name files under the real assets folder that check() passes on, and the item-look test
// needs two pictures that do not render alike.
const std::string kRuby = R"("art/png/items/item01_A.png")";
const std::string kCopy = R"("art/png/items/item01_B.png")";

// A 1080 x 1920 scene of the given objects, read as the game reads a scene
// file; `members` adds further top-level members (groups, picture lists).
engine::SceneData sceneOf(const std::string& objects, const std::string& members) {
  // The process id keeps test processes that run side by side from overwriting each other's scene.
  // Within one process the name is reused, which works because the file is removed before the
  // function returns.
  fs::path file = fs::temp_directory_path() / ("kk_screen_check_" + std::to_string(::getpid()) + ".json");
  // The unnamed stream is destroyed at the end of this statement, so the text is flushed and
  // closed before the loader opens the file. `members` is pasted straight after the closing
  // bracket of the objects, so it must bring its own leading comma.
  std::ofstream(file) << R"({"name": "T", "size": [1080, 1920], "objects": [)" << objects << "]" << members << "}";
  engine::SceneData s;
  std::string error;
  // A fatal assertion cannot be used in a function that returns a value. After a failed load the
  // test is marked as failed but goes on with whatever the loader left in `s`, and the file is
  // still removed.
  EXPECT_TRUE(engine::loadSceneFile(file, s, error)) << error;
  fs::remove(file);
  return s;
}

// One scene of the given objects; returns what the check reports.
std::string check(const std::string& objects, const std::string& groups = "{}", const ScreenRules& rules = {}) {
  engine::SceneData s = sceneOf(objects, R"(, "groups": )" + groups);
  // This is the whole locale table the check sees. "no.such" is left out so that its lookup fails,
  // while "bad.key" is found but yields a slot-like text, which takes that case past the
  // missing-key rule to the one about wording.
  std::map<std::string, std::string> words{{"ui.close", "Close"}, {"bad.key", "map1_1[3]"}};
  std::ostringstream out;
  int n = checkScreens("T", s, KK_ASSETS_DIR, words, out, rules);
  // The returned count and the printed report must agree: zero exactly when nothing was written.
  // Testing it here covers each scene the tests pass through check().
  EXPECT_EQ(n == 0, out.str().empty());
  return out.str();
}

// Builds one tappable object. The name is quoted here, but `pos`, `size` and `visual` are pasted
// as raw JSON, so callers pass text such as "[0, 0]" or a whole object. Several controls are
// joined by the caller with commas.
std::string control(const std::string& name, const std::string& pos, const std::string& size,
                    const std::string& visual) {
  return R"({"name": ")" + name + R"(", "pos": )" + pos + R"(, "size": )" + size + R"(, "visual": )" + visual +
         R"(, "on_tap": ["PushButton_X"]})";
}

TEST(ScreenCheck, EachBreachOfThePhoneRulesIsReported) {
  const std::string pic = R"({"picture": )" + kRuby + "}";
  struct Case {
    const char* what;
    std::string objects;
    std::string mustSay;  // empty: nothing is reported
  };
  // Positions are centres, measured from the middle of the scene with y upwards. A 144-high
  // control at y 768 ends at 840 and passes; at 850 it ends at 922 and is reported. A parent's
  // scale acts on both size and position: under 0.5 a width of 200 becomes 100, and under 2 a
  // control at y 400 is centred at 800 and ends at 944.
  const Case cases[] = {
      {"a control that keeps every rule", control("ok", "[0, 0]", "[144, 144]", pic), ""},
      {"too narrow", control("thin", "[0, 0]", "[100, 144]", pic), "control thin is 100 x 144"},
      {"too low", control("flat", "[0, 0]", "[200, 60]", pic), "smaller than 144 x 144"},
      {"in the top banner strip", control("high", "[0, 850]", "[144, 144]", pic), "control high reaches into"},
      {"in the bottom banner strip", control("low", "[0, -850]", "[144, 144]", pic), "control low reaches into"},
      {"just clear of both strips", control("top", "[0, 768]", "[144, 144]", pic) + "," +
                                        control("foot", "[0, -768]", "[144, 144]", pic),
       ""},
      {"shrunk by its parent's scale",
       R"({"name": "half", "scale": 0.5, "children": [)" + control("shrunk", "[0, 0]", "[200, 200]", pic) + "]}",
       "control shrunk is 100 x 100 on the screen"},
      {"carried into the top strip by its parent's scale",
       R"({"name": "double", "scale": 2, "children": [)" + control("carried", "[0, 400]", "[144, 144]", pic) + "]}",
       "control carried reaches into"},
      {"a plain shape", control("box", "[0, 0]", "[144, 144]", R"({"shape": "rect"})"), "control box has no picture"},
      {"a literal text", R"({"name": "t", "visual": {"text": "Room 1 - map1_1[0]"}})", "without a locale key"},
      {"a number is fine", R"({"name": "n", "visual": {"shape": "ellipse", "label": "7"}})", ""},
      {"a key the tables lack", R"({"name": "k", "visual": {"text_key": "no.such"}})", "which the locale tables lack"},
      {"words that read as a slot", R"({"name": "w", "visual": {"text_key": "bad.key"}})",
       "reads as an internal name"},
      {"a clear hit area over a picture",
       R"({"name": "wall", "size": [600, 600], "visual": )" + pic + R"(, "children": [)" +
           control("spot", "[0, 0]", "[150, 150]", R"({"shape": "rect", "fill": "#00000000", "line": "#00000000"})") +
           "]}",
       ""},
      {"the developer panel is left alone",
       R"({"name": "CI_Debug[0]", "active": false, "children": [)" +
           control("dev", "[0, 0]", "[20, 20]", R"({"shape": "rect", "label": "Xdebug_X"})") + "]}",
       ""},
  };
  // An empty `mustSay` demands complete silence, while a filled one is looked for as a part of the
  // report. A case that breaks a second rule as well would therefore still pass.
  for (const Case& c : cases) {
    std::string said = check(c.objects);
    if (c.mustSay.empty())
      EXPECT_EQ(said, "") << c.what;
    else
      EXPECT_NE(said.find(c.mustSay), std::string::npos) << c.what << ":\n" << said;
  }
}

TEST(ScreenCheck, TwoItemLooksThatRenderAlikeAreReported) {
  // An empty label leaves the member out altogether, so the plain looks differ in nothing but
  // their slot name and picture.
  auto look = [](int slot, const std::string& file, const std::string& label) {
    return R"({"name": "UI_Item[)" + std::to_string(slot) + R"(]", "visual": {"picture": )" + file +
           (label.empty() ? "" : R"(, "label": ")" + label + "\"") + "}}";
  };
  // The null fills index 0, so that each look's place in the list equals the number in its name.
  const std::string groups = R"({"UI_Item": [null, "UI_Item[1]", "UI_Item[2]"]})";
  EXPECT_EQ(check(look(1, kRuby, "") + "," + look(2, kCopy, ""), groups), "");
  EXPECT_NE(check(look(1, kRuby, "") + "," + look(2, kRuby, ""), groups).find("UI_Item[2] and UI_Item[1] look the same"),
            std::string::npos);
  // The same frame with different numbers on it does not render alike.
  EXPECT_EQ(check(look(1, kRuby, "1") + "," + look(2, kRuby, "2"), groups), "");
}

// A panel with a close control, and inside it a picture view with a close
// control of its own: the two overlap on the screen although their parents
// differ, unless the view swallows taps across the whole overlap.
std::string panelWithView(const std::string& viewClose, bool viewBlocks) {
  // The view has no position of its own, so it shares the page's centre and the two close controls
  // can be compared directly. The page's control covers x 358 to 502 and y 528 to 672. The view is
  // listed after it and spans x -500 to 500 and y -700 to 700, enough to cover any overlap between
  // them.
  const std::string pic = R"({"picture": )" + kRuby + "}";
  return R"({"name": "page", "size": [1000, 1400], "visual": )" + pic + R"(, "children": [)" +
         control("page close", "[430, 600]", "[144, 144]", pic) + R"(, {"name": "view", "size": [1000, 1400], )" +
         (viewBlocks ? R"("blocks_taps": true, )" : "") + R"("children": [)" +
         control("view close", viewClose, "[144, 144]", pic) + "]}]}";
}

TEST(ScreenCheck, ControlsThatOverlapOnTheScreenAreReportedWhateverTheirParents) {
  struct Case {
    const char* what;
    std::string objects;
    std::string groups;
    bool reported;
  };
  const std::string pic = R"({"picture": )" + kRuby + "}";
  // Both controls sit in exactly the same place under one parent. The cases use this scene twice,
  // and just the group listing them as alternatives decides whether the overlap counts.
  const std::string twoSlots = R"({"name": "bar", "children": [)" + control("look 1", "[0, 0]", "[144, 144]", pic) +
                               "," + control("look 2", "[0, 0]", "[144, 144]", pic) + "]}";
  // With the view's control at [400, 580] it covers x 328 to 472 and y 508 to 652, so it shares
  // 114 x 124 with the page's. At [200, 580] it ends at x 272, well short of 358. The last pair
  // meets at x 0 and shares no area, which must not count as an overlap.
  const Case cases[] = {
      {"two close controls of a panel and its view, in one place", panelWithView("[400, 580]", false), "{}", true},
      {"the view over the page swallows the taps beneath it", panelWithView("[400, 580]", true), "{}", false},
      {"the view's close clear of the page's", panelWithView("[200, 580]", false), "{}", false},
      {"two looks of one place, one shown at a time", twoSlots, R"({"G": ["look 1", "look 2"]})", false},
      {"two controls of one parent that are not looks of one place", twoSlots, "{}", true},
      {"touching edges only", control("left", "[-72, 0]", "[144, 144]", pic) + "," +
                                  control("right", "[72, 0]", "[144, 144]", pic),
       "{}", false},
  };
  for (const Case& c : cases) {
    std::string said = check(c.objects, c.groups);
    // Comparing the two truth values tests both directions in one line: a missing report fails,
    // and so does an unexpected one.
    EXPECT_EQ(said.find("overlap on the screen") != std::string::npos, c.reported) << c.what << ":\n" << said;
  }
  EXPECT_NE(check(panelWithView("[400, 580]", false)).find("controls page close and view close overlap"),
            std::string::npos);
}

// A room on the room panel with a plaque at the top of its wall, and the
// up arrow over the room: the two overlap where the room shows its way up.
TEST(ScreenCheck, AMoveArrowOverlapsTheControlsOfTheRoomsThatShowIt) {
  const std::string pic = R"({"picture": )" + kRuby + "}";
  // The hall lies 4000 above the middle, so its controls meet the arrows only once the room is
  // taken as brought to the screen. Then the plaque covers y 330 to 530 and the up arrow 505 to
  // 665, an overlap of 25. The pedestal covers x -497 to -353 and the left arrow -535 to -375, an
  // overlap of 122.
  const std::string objects =
      R"({"name": "panelMaps", "children": [{"name": "Hall", "pos": [0, 4000], "size": [1060, 1500], "visual": )" +
      pic + R"(, "children": [)" + control("plaque", "[0, 430]", "[202, 200]", pic) + "," +
      control("pedestal", "[-425, 40]", "[144, 180]", pic) + R"(]}]}, {"name": "arrows", "children": [)" +
      control("left", "[-455, 40]", "[160, 160]", pic) + "," + control("up", "[0, 585]", "[160, 160]", pic) + "]}";
  // Arrows are known by their index in this list, which is what the `shown` sets hold: 1 is left
  // and 3 is up. The null keeps "up" at index 3.
  const std::string groups = R"({"MoveButton": ["arrows", "left", null, "up"]})";
  struct Case {
    const char* what;
    std::set<int> shown;  // the arrows the hall shows
    bool plaque, pedestal;
  };
  const Case cases[] = {
      {"the hall shows its way up over the plaque", {3}, true, false},
      {"the hall shows no arrow", {}, false, false},
      {"the hall shows the left arrow over a pedestal", {1}, false, true},
  };
  for (const Case& c : cases) {
    ScreenRules rules;
    // An empty set still makes an entry for the hall, unlike the check after the loop, which
    // passes rules with no entry at all. Neither may report an arrow.
    rules.roomArrows["Hall"] = c.shown;
    std::string said = check(objects, groups, rules);
    EXPECT_EQ(said.find("controls plaque and up overlap") != std::string::npos, c.plaque) << c.what << ":\n" << said;
    EXPECT_EQ(said.find("controls pedestal and left overlap") != std::string::npos, c.pedestal)
        << c.what << ":\n" << said;
  }
  // A room the display never draws shows no arrow.
  EXPECT_EQ(check(objects, groups), "");
}

// A folder of rasters of the given sizes: only a PNG's header is read to
// weigh it, so each file is a header alone.
fs::path rasterFolder(const std::map<std::string, std::pair<int, int>>& sizes) {
  // The caller must delete the folder when it is done. Clearing it first as well keeps files left
  // by a broken-off run with the same process id from being weighed.
  fs::path dir = fs::temp_directory_path() / ("kk_raster_sizes_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  for (const auto& [file, size] : sizes) {
    fs::create_directories((dir / file).parent_path());
    std::ofstream out(dir / file, std::ios::binary);
    const unsigned char head[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    out.write(reinterpret_cast<const char*>(head), sizeof head);
    for (int v : {size.first, size.second}) {
      // PNG stores width and height with the most significant byte first, so 200 is written as 0,
      // 0, 0, 200 whatever the byte order of the machine.
      const char be[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
      out.write(be, 4);
    }
    // The length is given explicitly because the text holds zero bytes; written as a C string it
    // would stop after the second byte.
    out.write("\x08\x06\0\0\0\0\0\0\0", 9);
  }
  return dir;
}

TEST(ScreenCheck, ARasterMuchLargerThanItIsEverDrawnIsRefused) {
  // There is no moon.png in the folder although the wheel cases draw it. A picture without a
  // raster there must be passed over, so the sun is the one that can be reported.
  const fs::path dir = rasterFolder({{"art/png/t/plate.png", {200, 200}}, {"art/png/t/sun.png", {160, 160}}});
  auto pic = [](const std::string& name, const std::string& size, const std::string& file = "plate") {
    return R"({"name": ")" + name + R"(", "size": )" + size + R"(, "visual": {"picture": "art/png/t/)" + file +
           R"(.png"}})";
  };
  // The list's key matches the name of the object that shows its first picture. The sun is placed
  // by no object, so its drawn size has to come from the wheel: 160 against 80 is refused, 160
  // against 160 is not.
  const std::string wheelList = R"({"wheel": [{"picture": "art/png/t/moon.png"}, {"picture": "art/png/t/sun.png"}]})";
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> scenes;  // objects, picture lists
    std::string mustSay;                                      // empty: nothing is refused
  };
  // The largest size a picture is drawn at is what counts, so one full-size use excuses the small
  // ones. Being too wide is enough for a refusal even when the height fits. Some slack is allowed:
  // 200 drawn at 180 passes, 200 drawn at 100 does not.
  const Case cases[] = {
      {"drawn at its own size", {{pic("a", "[200, 200]"), "{}"}}, ""},
      {"drawn at half its size", {{pic("a", "[100, 100]"), "{}"}}, "t/plate.png is rasterised at 200 x 200"},
      {"too wide only", {{pic("a", "[100, 200]"), "{}"}}, "drawn at most at 100 x 200"},
      {"halved by its parent's scale",
       {{R"({"name": "half", "scale": 0.5, "children": [)" + pic("a", "[200, 200]") + "]}", "{}"}},
       "drawn at most at 100 x 100"},
      {"a little larger than drawn is rounding", {{pic("a", "[180, 180]"), "{}"}}, ""},
      {"drawn larger than it is", {{pic("a", "[400, 400]"), "{}"}}, ""},
      {"small in one place, whole in another", {{pic("a", "[100, 100]") + "," + pic("b", "[200, 200]"), "{}"}}, ""},
      {"small in one scene, whole in another", {{pic("a", "[100, 100]"), "{}"}, {pic("b", "[200, 200]"), "{}"}}, ""},
      {"a wheel's symbols are drawn where the wheel shows its first",
       {{pic("wheel", "[80, 80]", "moon"), wheelList}},
       "t/sun.png is rasterised at 160 x 160 but drawn at most at 80 x 80"},
      {"a wheel as large as its symbols", {{pic("wheel", "[160, 160]", "moon"), wheelList}}, ""},
      {"a list shown nowhere is not weighed", {{pic("a", "[200, 200]"), wheelList}}, ""},
  };
  for (const Case& c : cases) {
    // One record gathers all scenes of a case and is weighed once after the last. Weighing after
    // each scene would refuse the plate drawn at 100 in the first before the second shows it at
    // 200. A fresh record per case keeps sizes from leaking into the next.
    DrawnSizes drawn;
    for (const auto& [objects, lists] : c.scenes) noteDrawnSizes(sceneOf(objects, R"(, "picture_lists": )" + lists), drawn);
    std::ostringstream out;
    const int n = checkRasterSizes(drawn, dir, out);
    EXPECT_EQ(n == 0, out.str().empty()) << c.what;
    if (c.mustSay.empty())
      EXPECT_EQ(out.str(), "") << c.what;
    else
      EXPECT_NE(out.str().find(c.mustSay), std::string::npos) << c.what << ":\n" << out.str();
  }
  fs::remove_all(dir);
}

TEST(ScreenCheck, InternalNamesAreToldFromWords) {
  // The words include near misses: a capital followed by a number, as in "Lock 7", and Cyrillic
  // letters, whose bytes lie outside ASCII, must both pass as ordinary text.
  const std::pair<const char*, bool> cases[] = {
      {"map1_1[0]", true},         {"PushButton_Map1_1_Ans01", true}, {"CI_Items", true},
      {"Title_CliffR2_MoveStart01", true}, {"Leave the castle?", false}, {"Lock 7", false},
      {"La llave del rey", false}, {"Замок 3", false},
  };
  for (auto [text, internal] : cases) EXPECT_EQ(looksInternal(text), internal) << text;
}

}  // namespace
}  // namespace kk::tools
