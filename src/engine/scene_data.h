#pragma once
// The authored content of one scene as the engine holds it: a tree of
// objects (flattened in drawing order), the named groups of slots the logic
// addresses, animation players, tweens, sound banks, picture lists and the
// scene's settings. Filled by the scene loader from assets/scenes/NAME.json
// (the format is described in docs/scene-format.md).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/scene_settings.h"

namespace kk::engine {

struct Color {
  uint8_t r = 255, g = 255, b = 255, a = 255;
};

// What an object draws. A picture is a PNG under assets/; a text is either
// a key of the locale tables or literal text; a shape is a filled box or
// ellipse with an outline and an optional label.
struct Visual {
  enum class Kind { None, Shape, Picture, Text };
  Kind kind = Kind::None;
  bool ellipse = false;
  Color fill{60, 60, 70, 255};
  Color line{200, 200, 210, 255};
  std::string file;     // Picture
  std::string text;     // Text: literal text; Shape: label
  std::string textKey;  // Text or Shape label: key in the locale tables
  int fontSize = 24;
  Color textColor{255, 255, 255, 255};
};

enum class Property { X, Y, Scale, ScaleX, ScaleY, Rotation, Alpha, Active };

struct Key {
  double t = 0;  // seconds from the start of the clip or tween
  double v = 0;
};

struct Track {
  Property property = Property::X;
  std::vector<Key> keys;  // sorted by time
};

struct Clip {
  std::string name;
  double duration = 0;  // seconds; at least the last key's time
  bool loop = false;
  std::vector<Track> tracks;
};

struct Animator {
  std::vector<Clip> clips;
  int defaultClip = -1;  // index into clips, -1 if the player has none
  const Clip* find(const std::string& name) const {
    for (const Clip& c : clips)
      if (c.name == name) return &c;
    return nullptr;
  }
};

struct Object {
  std::string name;
  int parent = -1;
  int depth = 0;
  int subtreeEnd = 0;  // one past the last descendant in drawing order
  double x = 0, y = 0;  // local position, y up, relative to the parent's position
  double w = 0, h = 0;
  double anchorX = 0.5, anchorY = 0.5;  // pivot inside the box, (0, 0) bottom left
  double scale = 1, rotation = 0, alpha = 1;
  bool active = true;
  Visual visual;
  std::vector<std::string> onTap;  // the methods a tap runs, in binding order
  bool blocksTaps = false;         // covers stop taps reaching what lies below
  bool debugOnly = false;          // exists only in a developer run (--debug)
  int animator = -1;               // index into SceneData::animators
  std::string music;               // a looping music object while active
};

// A tween restarts from its beginning, start delay included. Its X, Y and
// Rotation tracks are offsets from the object's authored values, Scale and
// Alpha factors on them.
struct Tween {
  std::string id;
  int target = -1;
  double delay = 0;
  double duration = 0;
  std::vector<Track> tracks;
};

struct ControllerDecl {
  std::string object;
  std::string className;
};

struct SceneData {
  std::string name;
  std::string file;  // the file it was read from, for messages
  int width = 1080, height = 1920;
  std::vector<Object> objects;  // drawing order: a parent before its children
  std::map<std::string, int, std::less<>> byName;
  std::map<std::string, std::vector<int>, std::less<>> groups;  // -1: empty slot
  std::vector<Animator> animators;
  std::map<std::string, int, std::less<>> animHandles;  // handle -> object with an animator
  std::vector<Tween> tweens;
  std::map<std::string, std::vector<std::optional<std::string>>, std::less<>> soundBanks;
  std::map<std::string, std::vector<std::optional<Visual>>, std::less<>> pictureLists;
  std::vector<ControllerDecl> controllers;
  std::vector<std::string> unboundHandlers;  // handlers no control is meant to carry
  SceneSettings settings;

  int find(std::string_view objectName) const {
    auto it = byName.find(objectName);
    return it == byName.end() ? -1 : it->second;
  }
};

}  // namespace kk::engine
