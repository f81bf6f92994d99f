/*
 * Turns the JSON text of one scene into SceneData, checking each value as it is stored.
 * loadSceneFile reads the bytes and hands them to loadSceneText, which parses them and runs Reader
 * over the document. Reader writes straight into the caller's SceneData and uses the small typed
 * helpers (number, text, pair, color, visual, tracks) to convert fields. A helper that meets a bad
 * value calls Where::fail, whose Bad exception unwinds to loadSceneText and becomes the error
 * string. Objects are read before groups, animation handles and tweens, because those refer to
 * objects by name and are stored as indexes.
 */
#include "engine/scene_loader.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace kk::engine {

namespace {

using nlohmann::json;

// Thrown inside the loader only; loadSceneText turns it into the message.
struct Bad : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Names in a broken file may hold line breaks or other control bytes; the
// message stays one readable line, so they are written as \xNN.
std::string printable(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  // The loop variable is unsigned so that bytes from 0x80 up compare as large values. As signed
  // chars they would be negative, pass the test below 0x20 and be escaped, which would break up
  // UTF-8 names.
  for (unsigned char c : s) {
    if (c < 0x20 || c == 0x7f) {
      static constexpr char digits[] = "0123456789abcdef";
      // A line feed, byte 0x0a, becomes the four characters \x0a: the high half gives digit 0, the
      // low half digit a.
      out += "\\x";
      out += digits[c >> 4];
      out += digits[c & 0xf];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// Where in the file a problem lies: "object 'Room 1 key box': field 'pos'".
struct Where {
  // Can be changed while reading: an object or tween is first known by its position and later by
  // its name, so errors found after that point carry the name.
  std::string what;  // "object 'X'", "group 'map1_1'", "tween 3", ...
  // Joins place, field and problem. With what "object 'Door'", field "pos" and problem "must be a
  // number", the text is "object 'Door': field 'pos': must be a number". An empty field leaves
  // that part out. Being noreturn, it lets callers with a return value end on a call to fail.
  [[noreturn]] void fail(std::string_view field, std::string_view problem) const {
    std::string m = what;
    if (!field.empty()) m += (m.empty() ? "field '" : ": field '") + std::string(field) + "'";
    m += ": ";
    m += problem;
    // The whole message is escaped here, since object names, keys and paths from the file can be
    // in any part of it.
    throw Bad(printable(m));
  }
};

// Both bounds are inclusive, and integers are accepted as well as fractions. A caller that gives
// no bounds gets plus or minus ten million.
double number(const json& v, const Where& w, std::string_view field, double lo = -1e7, double hi = 1e7) {
  if (!v.is_number()) w.fail(field, "must be a number");
  double d = v.get<double>();
  // Finiteness is tested on its own because NaN compares false with both bounds and would slip
  // through the range test.
  if (!std::isfinite(d) || d < lo || d > hi) {
    std::ostringstream s;
    s << "must be a number from " << lo << " to " << hi;
    w.fail(field, s.str());
  }
  return d;
}

// The limit counts bytes, not characters, so UTF-8 text beyond ASCII reaches it sooner. An empty
// string passes; callers that need a name test for that themselves.
std::string text(const json& v, const Where& w, std::string_view field, size_t maxLen = 4096) {
  if (!v.is_string()) w.fail(field, "must be a string");
  std::string s = v.get<std::string>();
  if (s.size() > maxLen) w.fail(field, "is too long");
  return s;
}

// Strict on type: 0, 1 and "true" are refused rather than converted.
bool boolean(const json& v, const Where& w, std::string_view field) {
  if (!v.is_boolean()) w.fail(field, "must be true or false");
  return v.get<bool>();
}

// Writes a before b has been checked, so a bad second number leaves a already changed. That does
// no harm here, because a failure makes loadSceneText discard the whole scene.
void pair(const json& v, const Where& w, std::string_view field, double& a, double& b, double lo = -1e7,
          double hi = 1e7) {
  if (!v.is_array() || v.size() != 2) w.fail(field, "must be an array of two numbers");
  a = number(v[0], w, field, lo, hi);
  b = number(v[1], w, field, lo, hi);
}

// Asset paths stay inside the assets folder: relative, no "..", no oddities.
std::string assetPath(const json& v, const Where& w, std::string_view field) {
  std::string p = text(v, w, field, 512);
  // The empty test must come first, since front() on an empty string is undefined. An embedded
  // zero byte is refused because an interface taking C strings would cut the path there.
  if (p.empty() || p.front() == '/' || p.find('\\') != std::string::npos || p.find('\0') != std::string::npos)
    w.fail(field, "must be a relative path inside the assets folder");
  // Checks segment by segment, so "a/../b" and "a//b" fail while a name that merely contains two
  // dots, such as "a..b", passes. Only the spelling is judged; whether the file exists is not
  // looked up.
  std::istringstream parts(p);
  for (std::string seg; std::getline(parts, seg, '/');)
    if (seg == ".." || seg.empty()) w.fail(field, "must be a relative path inside the assets folder");
  return p;
}

// Upper and lower case digits are both accepted. "#ff8000" gives 255, 128, 0 with alpha 255;
// "#ff800080" gives the same colour with alpha 128.
Color color(const json& v, const Where& w, std::string_view field) {
  std::string s = text(v, w, field, 16);
  auto hex = [&](size_t i) {
    auto d = [&](char c) -> int {
      if (c >= '0' && c <= '9') return c - '0';
      if (c >= 'a' && c <= 'f') return c - 'a' + 10;
      if (c >= 'A' && c <= 'F') return c - 'A' + 10;
      w.fail(field, "must be a colour #rrggbb or #rrggbbaa");
    };
    // Two digits give at most 15 * 16 + 15 = 255, so the cast to a byte loses nothing.
    return static_cast<uint8_t>(d(s[i]) * 16 + d(s[i + 1]));
  };
  // The length must be settled before any indexing: 7 covers positions up to 6, which hex(5)
  // reads, and 9 covers up to 8 for hex(7).
  if (s.size() != 7 && s.size() != 9) w.fail(field, "must be a colour #rrggbb or #rrggbbaa");
  if (s[0] != '#') w.fail(field, "must be a colour #rrggbb or #rrggbbaa");
  Color c{hex(1), hex(3), hex(5), 255};
  if (s.size() == 9) c.a = hex(7);
  return c;
}

// Makes a misspelt field an error instead of a silently missing value. Keys starting with "//" are
// let through as notes. The argument must already be known to be an object, because key() on an
// array iterator throws a json exception that is not Bad.
void onlyKeys(const json& obj, const Where& w, std::initializer_list<std::string_view> keys) {
  for (auto it = obj.begin(); it != obj.end(); ++it) {
    bool known = it.key().starts_with("//");
    for (auto k : keys) known = known || it.key() == k;
    if (!known) w.fail(it.key(), "is not a known field");
  }
}

Visual visual(const json& v, const Where& w, std::string_view field) {
  if (!v.is_object()) w.fail(field, "must be an object");
  Visual out;
  onlyKeys(v, w,
           {"shape", "fill", "line", "label", "label_key", "font_size", "text_color", "picture", "text", "text_key",
            "color"});
  // text and text_key count together as one kind, so a text may carry both. A shape together with
  // a picture counts 2, and a label alone counts 0; both are refused.
  int kinds = int(v.contains("shape")) + int(v.contains("picture")) + int(v.contains("text") || v.contains("text_key"));
  if (kinds != 1) w.fail(field, "must have exactly one of shape, picture or text");
  if (v.contains("shape")) {
    out.kind = Visual::Kind::Shape;
    std::string s = text(v["shape"], w, "visual.shape");
    if (s != "rect" && s != "ellipse") w.fail("visual.shape", "must be rect or ellipse");
    out.ellipse = s == "ellipse";
    if (v.contains("fill")) out.fill = color(v["fill"], w, "visual.fill");
    if (v.contains("line")) out.line = color(v["line"], w, "visual.line");
    if (v.contains("label")) out.text = text(v["label"], w, "visual.label");
    if (v.contains("label_key")) out.textKey = text(v["label_key"], w, "visual.label_key", 256);
    if (v.contains("text_color")) out.textColor = color(v["text_color"], w, "visual.text_color");
  } else if (v.contains("picture")) {
    out.kind = Visual::Kind::Picture;
    out.file = assetPath(v["picture"], w, "visual.picture");
    // Words drawn on the picture (a button frame).
    if (v.contains("label")) out.text = text(v["label"], w, "visual.label");
    if (v.contains("label_key")) out.textKey = text(v["label_key"], w, "visual.label_key", 256);
    if (v.contains("text_color")) out.textColor = color(v["text_color"], w, "visual.text_color");
  } else {
    out.kind = Visual::Kind::Text;
    if (v.contains("text")) out.text = text(v["text"], w, "visual.text");
    if (v.contains("text_key")) out.textKey = text(v["text_key"], w, "visual.text_key", 256);
    if (v.contains("color")) out.textColor = color(v["color"], w, "visual.color");
  }
  // Shared by the three kinds. A fraction is cut off, so 24.9 becomes 24; without the field the
  // default from Visual stays.
  if (v.contains("font_size")) out.fontSize = static_cast<int>(number(v["font_size"], w, "visual.font_size", 4, 400));
  return out;
}

// A linear search over the eight names the format knows. A new Property needs a row here and its
// name in the error text below.
Property property(const std::string& name, const Where& w, std::string_view field) {
  static const std::pair<const char*, Property> kNames[] = {
      {"x", Property::X},         {"y", Property::Y},           {"scale", Property::Scale},
      {"scale_x", Property::ScaleX}, {"scale_y", Property::ScaleY}, {"rotation", Property::Rotation},
      {"alpha", Property::Alpha}, {"active", Property::Active}};
  for (auto& [n, p] : kNames)
    if (name == n) return p;
  w.fail(field, "has an unknown track '" + name + "' (x, y, scale, scale_x, scale_y, rotation, alpha, active)");
}

// Reads an object whose keys are property names and whose values are [time, value] lists. lastKey
// returns the latest key time over all tracks, or 0 without tracks; callers use it as the default
// length and as its lower limit. With tracks ending at 0.5 and 3 it is 3.
std::vector<Track> tracks(const json& v, const Where& w, std::string_view field, double& lastKey) {
  if (!v.is_object()) w.fail(field, "must be an object of tracks");
  std::vector<Track> out;
  lastKey = 0;
  for (auto it = v.begin(); it != v.end(); ++it) {
    std::string f = std::string(field) + "." + it.key();
    Track t;
    t.property = property(it.key(), w, field);
    if (!it->is_array() || it->empty() || it->size() > kMaxListLength)
      w.fail(f, "must be a non-empty array of [time, value] keys");
    // Starting below 0 lets the first key sit at time 0. Equal times are allowed, so a track can
    // hold two values at one moment. The list is not empty, so prev is a real key time after the
    // loop.
    double prev = -1;
    for (const json& k : *it) {
      Key key;
      pair(k, w, f, key.t, key.v);
      if (key.t < 0 || key.t < prev) w.fail(f, "key times must start at 0 or later and never go back");
      prev = key.t;
      t.keys.push_back(key);
    }
    lastKey = std::max(lastKey, prev);
    out.push_back(std::move(t));
  }
  return out;
}

// Holds the state of one load: the caller's scene, filled in place, and a running count of
// objects. The index-returning methods refer into the vectors of that scene.
struct Reader {
  SceneData& scene;
  size_t count = 0;

  // Appends one object and then, recursively, its children, which yields parent-before-child
  // order. path stands in for the name in messages until the name has been read.
  void object(const json& v, int parent, int depth, const std::string& path) {
    Where w{"object " + path};
    if (!v.is_object()) w.fail("", "must be a JSON object");
    // The root level is 0, so levels 0 to kMaxObjectDepth are accepted. Since each level is one
    // recursive call, this also bounds the stack used.
    if (depth > kMaxObjectDepth) w.fail("children", "nest deeper than " + std::to_string(kMaxObjectDepth));
    if (++count > kMaxObjects) w.fail("", "the scene has too many objects");
    onlyKeys(v, w,
             {"name", "pos", "size", "anchor", "scale", "rotation", "alpha", "active", "visual", "on_tap",
              "blocks_taps", "debug_only", "animator", "music", "children"});
    if (!v.contains("name")) w.fail("name", "is missing");
    Object o;
    o.name = text(v["name"], w, "name", 256);
    if (o.name.empty()) w.fail("name", "must not be empty");
    w.what = "object '" + o.name + "'";
    // Names must be unique over the whole scene, not just among siblings, because byName holds a
    // single index for each and references use the name alone.
    if (scene.byName.count(o.name)) w.fail("name", "is used by another object");
    o.parent = parent;
    o.depth = depth;
    if (v.contains("pos")) pair(v["pos"], w, "pos", o.x, o.y);
    if (v.contains("size")) pair(v["size"], w, "size", o.w, o.h, 0, 1e6);
    if (v.contains("anchor")) pair(v["anchor"], w, "anchor", o.anchorX, o.anchorY, 0, 1);
    if (v.contains("scale")) o.scale = number(v["scale"], w, "scale", 0, 1000);
    if (v.contains("rotation")) o.rotation = number(v["rotation"], w, "rotation", -36000, 36000);
    if (v.contains("alpha")) o.alpha = number(v["alpha"], w, "alpha", 0, 1);
    if (v.contains("active")) o.active = boolean(v["active"], w, "active");
    if (v.contains("visual")) o.visual = visual(v["visual"], w, "visual");
    if (v.contains("blocks_taps")) o.blocksTaps = boolean(v["blocks_taps"], w, "blocks_taps");
    if (v.contains("debug_only")) o.debugOnly = boolean(v["debug_only"], w, "debug_only");
    if (v.contains("music")) o.music = assetPath(v["music"], w, "music");
    if (v.contains("on_tap")) {
      const json& t = v["on_tap"];
      if (!t.is_array() || t.empty() || t.size() > 64) w.fail("on_tap", "must be a non-empty array of method names");
      for (const json& m : t) {
        std::string name = text(m, w, "on_tap", 256);
        if (name.empty()) w.fail("on_tap", "has an empty method name");
        o.onTap.push_back(std::move(name));
      }
    }
    if (v.contains("animator")) o.animator = animator(v["animator"], w);
    // The index is the size before the push. The name is registered before the children are read,
    // so a descendant repeating its ancestor's name is caught.
    const int index = static_cast<int>(scene.objects.size());
    scene.byName[o.name] = index;
    // A copy is needed for the children's paths, because o is moved from on the next line.
    const std::string name = o.name;
    scene.objects.push_back(std::move(o));
    if (v.contains("children")) {
      const json& c = v["children"];
      if (!c.is_array()) w.fail("children", "must be an array of objects");
      int i = 0;
      for (const json& child : c) object(child, index, depth + 1, "'" + name + "' child " + std::to_string(i++));
    }
    // Accessed by index because reading children may have reallocated the vector. For A with
    // children B and C at 0, 1 and 2, the ends are A 3, B 2 and C 3; a leaf's end is its own index
    // plus one.
    scene.objects[index].subtreeEnd = static_cast<int>(scene.objects.size());
  }

  // Stores a player in the scene and returns its index for Object::animator. An empty object still
  // creates a player, one without clips.
  int animator(const json& v, const Where& w) {
    if (!v.is_object()) w.fail("animator", "must be an object");
    onlyKeys(v, w, {"default", "clips"});
    Animator a;
    if (v.contains("clips")) {
      const json& clips = v["clips"];
      if (!clips.is_object() || clips.size() > kMaxListLength) w.fail("animator.clips", "must be an object of clips");
      for (auto it = clips.begin(); it != clips.end(); ++it) {
        std::string f = "animator.clips." + it.key();
        if (!it->is_object()) w.fail(f, "must be an object");
        Where cw{w.what};
        for (auto k = it->begin(); k != it->end(); ++k)
          if (k.key() != "duration" && k.key() != "loop" && k.key() != "tracks" && !k.key().starts_with("//"))
            w.fail(f + "." + k.key(), "is not a known field");
        Clip c;
        c.name = it.key();
        double last = 0;
        // Tracks are read before the duration, which depends on their last key. Keys ending at 1.5
        // give a duration of 1.5 when none is written; a written duration of 1 is refused, and 2
        // leaves half a second after the last key.
        if (it->contains("tracks")) c.tracks = tracks((*it)["tracks"], w, f + ".tracks", last);
        c.duration = it->contains("duration") ? number((*it)["duration"], w, f + ".duration", 0, 3600) : last;
        if (c.duration < last) w.fail(f + ".duration", "is shorter than its last key");
        if (it->contains("loop")) c.loop = boolean((*it)["loop"], w, f + ".loop");
        // Tests the final duration, so a loop without a written duration whose keys all lie at
        // time 0 is refused too.
        if (c.loop && c.duration <= 0) w.fail(f + ".loop", "a looping clip needs a duration above 0");
        a.clips.push_back(std::move(c));
      }
    }
    // Comes after the clips because the name is looked up among them. Clip names are keys of one
    // JSON object and thus unique, so at most one matches.
    if (v.contains("default")) {
      std::string d = text(v["default"], w, "animator.default", 256);
      for (size_t i = 0; i < a.clips.size(); ++i)
        if (a.clips[i].name == d) a.defaultClip = static_cast<int>(i);
      if (a.defaultClip < 0) w.fail("animator.default", "names no clip of this player: " + d);
    }
    scene.animators.push_back(std::move(a));
    return static_cast<int>(scene.animators.size()) - 1;
  }

  // Turns a name into an index through byName, so it works only once the object tree has been
  // read. Callers may index scene.objects with the result unchecked.
  int objectRef(const json& v, const Where& w, std::string_view field) {
    std::string n = text(v, w, field, 256);
    int i = scene.find(n);
    if (i < 0) w.fail(field, "names no object of the scene: " + n);
    return i;
  }

  // Hands each setting to SceneSettings as text: true becomes "true" and 42 becomes "42", while
  // strings go over without quotes. A null is skipped, and a fraction is an error.
  void settings(const json& v) {
    Where w{"settings"};
    if (!v.is_object()) w.fail("", "must be an object");
    for (auto s = v.begin(); s != v.end(); ++s) {
      const json& x = s.value();
      if (x.is_string())
        scene.settings.set(s.key(), x.get<std::string>());
      else if (x.is_boolean() || x.is_number_integer())
        scene.settings.set(s.key(), x.dump());
      else if (!x.is_null() && !s.key().starts_with("//"))
        w.fail(s.key(), "must be a boolean, an integer or a string");
    }
  }

  // Reads the sections in a fixed order, whatever their order in the file. Moving groups,
  // anim_handles or tweens ahead of objects would make their name lookups fail. Each section is
  // optional and keeps its default when absent.
  void read(const json& doc) {
    Where top{""};
    if (!doc.is_object()) top.fail("", "the file must hold one JSON object");
    onlyKeys(doc, top,
             {"name", "settings", "size", "objects", "groups", "anim_handles", "tweens", "sound_banks",
              "picture_lists", "controllers", "unbound_handlers"});
    if (doc.contains("name")) scene.name = text(doc["name"], top, "name", 256);
    if (doc.contains("settings")) settings(doc["settings"]);
    if (doc.contains("size")) {
      double w = 0, h = 0;
      pair(doc["size"], top, "size", w, h, 16, 16384);
      scene.width = static_cast<int>(w);
      scene.height = static_cast<int>(h);
    }
    if (doc.contains("objects")) {
      const json& objs = doc["objects"];
      if (!objs.is_array()) top.fail("objects", "must be an array");
      int i = 0;
      for (const json& o : objs) object(o, -1, 0, "#" + std::to_string(i++));
    }
    if (doc.contains("groups")) {
      const json& g = doc["groups"];
      if (!g.is_object()) top.fail("groups", "must be an object of slot lists");
      for (auto it = g.begin(); it != g.end(); ++it) {
        Where w{"group '" + it.key() + "'"};
        if (!it->is_array() || it->size() > kMaxListLength) w.fail("", "must be an array of object names or null");
        std::vector<int> slots;
        // A null keeps its place as -1 so that later slots do not shift: ["A", null, "B"] gives
        // A's index, -1, B's index. The size before the push is the slot number in messages,
        // counted from 0.
        for (const json& s : *it) slots.push_back(s.is_null() ? -1 : objectRef(s, w, "slot " + std::to_string(slots.size())));
        scene.groups[it.key()] = std::move(slots);
      }
    }
    if (doc.contains("anim_handles")) {
      const json& a = doc["anim_handles"];
      if (!a.is_object()) top.fail("anim_handles", "must be an object of handle -> object name");
      for (auto it = a.begin(); it != a.end(); ++it) {
        Where w{"animation handle '" + it.key() + "'"};
        int o = objectRef(*it, w, "object");
        // Guarantees that a handle in animHandles leads to an object whose animator index is
        // valid.
        if (scene.objects[o].animator < 0) w.fail("object", "names an object without an animator: " + scene.objects[o].name);
        scene.animHandles[it.key()] = o;
      }
    }
    if (doc.contains("tweens")) {
      const json& t = doc["tweens"];
      if (!t.is_array() || t.size() > kMaxListLength * 10) top.fail("tweens", "must be an array");
      int i = 0;
      for (const json& e : t) {
        Where w{"tween #" + std::to_string(i++)};
        if (!e.is_object()) w.fail("", "must be an object");
        onlyKeys(e, w, {"id", "target", "delay", "duration", "tracks"});
        Tween tw;
        if (!e.contains("id")) w.fail("id", "is missing");
        tw.id = text(e["id"], w, "id", 256);
        w.what = "tween '" + tw.id + "'";
        if (!e.contains("target")) w.fail("target", "is missing");
        tw.target = objectRef(e["target"], w, "target");
        if (e.contains("delay")) tw.delay = number(e["delay"], w, "delay", 0, 3600);
        double last = 0;
        if (e.contains("tracks")) tw.tracks = tracks(e["tracks"], w, "tracks", last);
        // Same rule as for clips: the last key is the default and the minimum. The delay is kept
        // apart and is not part of the duration.
        tw.duration = e.contains("duration") ? number(e["duration"], w, "duration", 0, 3600) : last;
        if (tw.duration < last) w.fail("duration", "is shorter than its last key");
        scene.tweens.push_back(std::move(tw));
      }
    }
    if (doc.contains("sound_banks")) {
      const json& b = doc["sound_banks"];
      if (!b.is_object()) top.fail("sound_banks", "must be an object of sound lists");
      for (auto it = b.begin(); it != b.end(); ++it) {
        Where w{"sound bank '" + it.key() + "'"};
        if (!it->is_array() || it->size() > kMaxListLength) w.fail("", "must be an array of sound files or null");
        // Creates the entry before reading it, so an empty array still gives a bank that exists
        // under its name.
        auto& list = scene.soundBanks[it.key()];
        for (const json& s : *it)
          list.push_back(s.is_null() ? std::nullopt
                                     : std::optional(assetPath(s, w, "entry " + std::to_string(list.size()))));
      }
    }
    if (doc.contains("picture_lists")) {
      const json& p = doc["picture_lists"];
      if (!p.is_object()) top.fail("picture_lists", "must be an object of picture lists");
      for (auto it = p.begin(); it != p.end(); ++it) {
        Where w{"picture list '" + it.key() + "'"};
        if (!it->is_array() || it->size() > kMaxListLength) w.fail("", "must be an array of visuals or null");
        auto& list = scene.pictureLists[it.key()];
        for (const json& s : *it)
          list.push_back(s.is_null() ? std::nullopt
                                     : std::optional(visual(s, w, "entry " + std::to_string(list.size()))));
      }
    }
    if (doc.contains("controllers")) {
      const json& c = doc["controllers"];
      if (!c.is_array()) top.fail("controllers", "must be an array");
      for (const json& e : c) {
        Where w{"controllers"};
        if (!e.is_object() || !e.contains("object") || !e.contains("class"))
          w.fail("", "each entry must be {\"object\": NAME, \"class\": CLASS}");
        // The object is kept as a name and not looked up, so a name that matches no object passes
        // here.
        scene.controllers.push_back({text(e["object"], w, "object", 256), text(e["class"], w, "class", 256)});
      }
    }
    if (doc.contains("unbound_handlers")) {
      const json& u = doc["unbound_handlers"];
      Where w{"unbound_handlers"};
      if (!u.is_array()) w.fail("", "must be an array of method names");
      for (const json& e : u) scene.unboundHandlers.push_back(text(e, w, "", 256));
    }
  }
};

}  // namespace

// Replaces whatever out held, even when loading fails. On success it leaves error untouched, so
// the return value, not the string, tells the outcome.
bool loadSceneText(std::string_view textIn, std::string_view fileName, SceneData& out, std::string& error) {
  out = SceneData{};
  out.file = std::string(fileName);
  if (textIn.size() > kMaxSceneFileBytes) {
    error = std::string(fileName) + ": the file is larger than a scene may be";
    return false;
  }
  // The last argument turns parse exceptions off; bad JSON comes back as a discarded value
  // instead.
  json doc = json::parse(textIn.begin(), textIn.end(), nullptr, false);
  if (doc.is_discarded()) {
    error = std::string(fileName) + ": not valid JSON";
    return false;
  }
  try {
    Reader{out}.read(doc);
  } catch (const Bad& b) {
    error = std::string(fileName) + ": " + b.what();
    // Reader may have filled part of the scene before the error, so it is emptied to keep half a
    // scene from being used.
    out = SceneData{};
    return false;
  }
  return true;
}

// Failures found here, before the text is handed on, leave out as it was.
bool loadSceneFile(const std::filesystem::path& file, SceneData& out, std::string& error) {
  std::error_code ec;
  auto size = std::filesystem::file_size(file, ec);
  if (ec) {
    error = file.string() + ": cannot read the scene file";
    return false;
  }
  // Tested before the buffer is allocated, so an oversized file costs no memory.
  if (size > kMaxSceneFileBytes) {
    error = file.string() + ": the file is larger than a scene may be";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  std::string textIn(size, '\0');
  // Also covers a file that could not be opened or became shorter since it was measured. An empty
  // file passes and is then reported as invalid JSON.
  if (!in.read(textIn.data(), static_cast<std::streamsize>(size))) {
    error = file.string() + ": cannot read the scene file";
    return false;
  }
  return loadSceneText(textIn, file.string(), out, error);
}

}  // namespace kk::engine
