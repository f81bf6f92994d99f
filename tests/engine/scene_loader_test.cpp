// Broken and hostile scene files: each gives one message naming the file,
// the object and the field, and none crashes the loader.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene_loader.h"

namespace kk::engine {
namespace {

// One row of the table below. `what` only labels a failed check; `text` is the whole scene file,
// and the test adds the file name itself.
struct BadCase {
  const char* what;
  std::string text;
  // Plain substrings, each looked for on its own, so their order in the message does not matter;
  // an empty list would leave only the general checks.
  std::vector<std::string> mustMention;
};

// Builds a chain in which each object is the only child of the one before. deepNest(2) gives
// {"objects": [{"name": "n0", "children": [{"name": "n1", "children": []}]}]}.
std::string deepNest(int depth) {
  std::string s = R"({"objects": [)";
  // The number keeps the names distinct; with equal names the duplicate-name error could hide the
  // nesting error.
  for (int i = 0; i < depth; ++i) s += R"({"name": "n)" + std::to_string(i) + R"(", "children": [)";
  // Each level opened one brace and one bracket, so it takes one "]}" to close; the return adds
  // the pair for the outer list and object.
  for (int i = 0; i < depth; ++i) s += "]}";
  return s + "]}";
}

// The text is parsed from memory, so "broken.json" is just the name the message must carry. The
// checks are EXPECTs, so one failing row does not keep the later ones from running.
TEST(SceneLoader, BrokenFilesGiveOneClearMessage) {
  // The JSON sits in raw strings, so an escape such as \n reaches the parser as written and
  // becomes a real line break there. The expected text is an ordinary literal: "po\\x0as" stands
  // for the visible characters po\x0as.
  const BadCase cases[] = {
      {"not JSON", "{ nope", {"broken.json", "not valid JSON"}},
      {"not an object", "[1, 2]", {"one JSON object"}},
      {"unknown top field", R"({"objcts": []})", {"objcts", "not a known field"}},
      {"object without name", R"({"objects": [{"pos": [0, 0]}]})", {"object #0", "name", "missing"}},
      {"duplicate name", R"({"objects": [{"name": "a"}, {"name": "a"}]})", {"object 'a'", "used by another"}},
      {"position not a pair", R"({"objects": [{"name": "key box", "pos": [1]}]})", {"object 'key box'", "'pos'"}},
      {"size negative", R"({"objects": [{"name": "b", "size": [-5, 3]}]})", {"object 'b'", "'size'"}},
      {"huge number", R"({"objects": [{"name": "b", "pos": [1e300, 0]}]})", {"object 'b'", "'pos'"}},
      {"alpha out of range", R"({"objects": [{"name": "b", "alpha": 2}]})", {"'alpha'"}},
      {"bad colour", R"({"objects": [{"name": "b", "visual": {"shape": "rect", "fill": "#12"}}]})",
       {"object 'b'", "visual.fill", "colour"}},
      {"two visuals", R"({"objects": [{"name": "b", "visual": {"shape": "rect", "picture": "a.png"}}]})",
       {"exactly one"}},
      {"path escapes assets", R"({"objects": [{"name": "b", "visual": {"picture": "../../etc/passwd"}}]})",
       {"object 'b'", "visual.picture", "inside the assets folder"}},
      {"absolute music path", R"({"objects": [{"name": "m", "music": "/tmp/x.wav"}]})", {"object 'm'", "'music'"}},
      {"on_tap not names", R"({"objects": [{"name": "b", "on_tap": [3]}]})", {"object 'b'", "'on_tap'"}},
      {"unknown track", R"({"objects": [{"name": "b", "animator": {"clips": {"Open": {"tracks": {"colour": [[0, 1]]}}}}}]})",
       {"object 'b'", "unknown track 'colour'"}},
      {"keys going back", R"({"objects": [{"name": "b", "animator": {"clips": {"Open": {"tracks": {"x": [[1, 0], [0.5, 1]]}}}}}]})",
       {"animator.clips.Open.tracks.x", "never go back"}},
      {"default names no clip", R"({"objects": [{"name": "b", "animator": {"default": "Spin", "clips": {}}}]})",
       {"animator.default", "Spin"}},
      {"group names unknown object", R"({"objects": [{"name": "a"}], "groups": {"map1_1": ["a", "ghost"]}})",
       {"group 'map1_1'", "slot 1", "ghost"}},
      {"handle on object without player", R"({"objects": [{"name": "a"}], "anim_handles": {"MapMove01": "a"}})",
       {"animation handle 'MapMove01'", "without an animator"}},
      {"tween with unknown target", R"({"tweens": [{"id": "Map1_1Box_Tap01", "target": "nobody"}]})",
       {"tween 'Map1_1Box_Tap01'", "target", "nobody"}},
      {"sound entry not a path", R"({"sound_banks": {"SE_UI": ["a.wav", 7]}})", {"sound bank 'SE_UI'", "entry 1"}},
      {"settings with a float", R"({"settings": {"MapNo": 1.5}})", {"settings", "MapNo"}},
      {"nesting too deep", deepNest(80), {"nest deeper"}},
      // A line break inside a name once split the message over two lines.
      {"line break in a field name", R"({"objects": [{"name": "b", "po\ns": [0, 0]}]})",
       {"object #0", "po\\x0as", "not a known field"}},
      {"control bytes in an object name", R"({"objects": [{"name": "a\tb\u007f", "pos": [1]}]})",
       {"object 'a\\x09b\\x7f'", "'pos'"}},
  };
  for (const BadCase& c : cases) {
    // Fresh for each row, so no message or object left by an earlier row can decide a check.
    SceneData scene;
    std::string error;
    EXPECT_FALSE(loadSceneText(c.text, "broken.json", scene, error)) << c.what;
    // rfind starting at 0 can match only at the very start: it gives 0 when the message begins
    // with the prefix and npos otherwise.
    EXPECT_EQ(error.rfind("broken.json: ", 0), 0u) << c.what << ": " << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << c.what << ": the message is one line";
    for (const std::string& m : c.mustMention) EXPECT_NE(error.find(m), std::string::npos) << c.what << ": " << error;
    // This matters most where good objects come before the fault, as in the group row, whose
    // object "a" is valid while slot 1 names a ghost.
    EXPECT_TRUE(scene.objects.empty()) << c.what << ": a failed load leaves no half scene";
  }
}

// Objects come out as one flat list, parents before children: room is 0, box 1, door 2. Parents,
// groups and handles all refer to objects by these indices.
TEST(SceneLoader, ReadsHierarchyGroupsPlayersAndSettings) {
  const char* text = R"({
    "name": "Tiny", "size": [400, 800], "settings": {"MapNo": 3, "admob_ON": true, "url": "x"},
    "objects": [{"name": "room", "children": [
      {"name": "box", "pos": [10, 20], "size": [50, 40], "active": false, "on_tap": ["PushButton_A", "PushButton_B"]},
      {"name": "door", "animator": {"default": "Shake", "clips": {"Shake": {"tracks": {"rotation": [[0, 0], [0.5, 5]]}},
                                                                 "OpenStop": {"tracks": {"alpha": [[0, 0.4]]}}}}}]}],
    "groups": {"map1_1": ["room", null, "box"]},
    "anim_handles": {"Door": "door"}
  })";
  SceneData s;
  std::string error;
  ASSERT_TRUE(loadSceneText(text, "tiny.json", s, error)) << error;
  // Nested children count too. It is an ASSERT because the lines after it index into this list.
  ASSERT_EQ(s.objects.size(), 3u);
  EXPECT_EQ(s.objects[s.find("box")].parent, s.find("room"));
  // One past the last descendant: room is 0 and its children are 1 and 2, so its subtree ends at
  // 3.
  EXPECT_EQ(s.objects[s.find("room")].subtreeEnd, 3);
  // The null keeps its place as -1, so box stays in slot 2 instead of moving up to slot 1.
  EXPECT_EQ(s.groups["map1_1"], (std::vector<int>{0, -1, 1}));
  EXPECT_EQ(s.objects[s.find("box")].onTap, (std::vector<std::string>{"PushButton_A", "PushButton_B"}));
  // Two steps: the handle gives an object index, and that object holds the index of its animator.
  const Animator& a = s.animators[s.objects[s.animHandles["Door"]].animator];
  EXPECT_EQ(a.clips[a.defaultClip].name, "Shake");
  // A key is a time and then a value, so the last key [0.5, 5] gives 0.5 and not the rotation 5.
  EXPECT_DOUBLE_EQ(a.find("Shake")->duration, 0.5);  // from its last key
  // The fallbacks 0 and false differ from the authored 3 and true, so a setting lost on the way
  // fails here.
  EXPECT_EQ(s.settings.getInt("MapNo", 0), 3);
  EXPECT_TRUE(s.settings.getBool("admob_ON", false));
}

}  // namespace
}  // namespace kk::engine
