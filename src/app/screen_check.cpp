#include "app/screen_check.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <regex>
#include <vector>

namespace kk::tools {

namespace fs = std::filesystem;
using engine::Object;
using engine::SceneData;
using engine::Visual;

bool looksInternal(const std::string& text) {
  // A slot, a name of two underscored parts and more (Map1_1_Ans01,
  // Title_CliffR2_MoveStart01), or one of the game's own prefixes. A product
  // name with one underscore (SDL_image) reads as words.
  static const std::regex kInternal(
      R"(\w+\[\d+\]|[A-Za-z]+\d*_[A-Za-z0-9]+_\w+|PushButton|\bCI_|HintCI|UI_Item|MoveButton|\bflag_|)"
      R"(\b[Mm]ap\d_\d|\bAns\d\d)");
  return std::regex_search(text, kInternal);
}

namespace {

bool digitsOnly(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The developer panel opens only in a developer run.
bool developerOnly(const SceneData& s, int i) {
  for (int p = i; p >= 0; p = s.objects[p].parent)
    if (s.objects[p].name == "CI_Debug[0]" || s.objects[p].debugOnly) return true;
  return false;
}

// Where an object's box lies on the screen (x right, y down, origin top
// left) while its room or panel is shown: the room panel brings the shown
// room to the middle of the screen. A parent's scale shrinks or grows its
// children's offsets and boxes, as the engine draws and hit-tests them.
struct Box {
  double left, top, right, bottom;
};

Box screenBox(const SceneData& s, int i) {
  std::vector<int> chain;  // from the object up to the root, or up to its room
  bool inRoom = false;
  for (int p = i; p >= 0; p = s.objects[p].parent) {
    const Object& o = s.objects[p];
    if (o.name == "panelMaps") break;
    chain.push_back(p);
    if (o.parent >= 0 && s.objects[o.parent].name == "panelMaps") {
      inRoom = true;
      break;
    }
  }
  double x = 0, y = 0, scale = 1;
  for (auto k = chain.rbegin(); k != chain.rend(); ++k) {
    const Object& o = s.objects[*k];
    // A room lies at the middle of the screen while it is shown.
    if (!(inRoom && k == chain.rbegin())) {
      x += o.x * scale;
      y += o.y * scale;
    }
    scale *= o.scale;
  }
  const Object& o = s.objects[i];
  const double w = o.w * std::abs(scale), h = o.h * std::abs(scale);
  double cx = s.width / 2.0 + x, cy = s.height / 2.0 - y;
  double left = cx - o.anchorX * w, top = cy - (1 - o.anchorY) * h;
  return {left, top, left + w, top + h};
}

bool transparent(const Visual& v) { return v.kind == Visual::Kind::Shape && v.fill.a == 0 && v.line.a == 0; }

bool drawnBelow(const SceneData& s, int i) {
  for (int p = s.objects[i].parent; p >= 0; p = s.objects[p].parent)
    if (s.objects[p].visual.kind == Visual::Kind::Picture) return true;
  return false;
}

// The pixels of a raster, or empty when it cannot be read.
std::vector<uint8_t> pixels(const fs::path& file, int& w, int& h) {
  std::vector<uint8_t> out;
  SDL_Surface* raw = IMG_Load(file.string().c_str());
  if (!raw) return out;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!rgba) return out;
  w = rgba->w;
  h = rgba->h;
  out.resize(static_cast<size_t>(w) * h * 4);
  for (int row = 0; row < h; ++row)
    std::memcpy(out.data() + static_cast<size_t>(row) * w * 4, static_cast<uint8_t*>(rgba->pixels) + row * rgba->pitch,
                static_cast<size_t>(w) * 4);
  SDL_FreeSurface(rgba);
  return out;
}

// Each control's place in the tree: its ancestors from the root down to
// itself.
std::vector<int> lineage(const SceneData& s, int i) {
  std::vector<int> out;
  for (int p = i; p >= 0; p = s.objects[p].parent) out.push_back(p);
  std::reverse(out.begin(), out.end());
  return out;
}

// Two controls a finger could take for each other: shown at the same time,
// their hit areas overlapping on the screen, whatever their parents. Two
// objects are never shown at once when, below the branch the two share,
// each lies in a different slot of the groups (the looks of one place, the
// views of one close-up, the rooms: the logic shows one at a time). Where a
// panel that swallows taps lies over the earlier control across the whole
// overlap, the earlier one is out of reach while the later shows. A move
// arrow is weighed against the controls of the rooms that show it (the
// room display shows a room only its ways out).
void reportOverlaps(const SceneData& s, const std::vector<int>& controls, const ScreenRules& rules,
                    const std::function<void(const std::string&)>& report) {
  std::vector<char> slot(s.objects.size(), 0);
  std::vector<int> arrow(s.objects.size(), -1);
  for (const auto& [name, slots] : s.groups)
    for (size_t k = 0; k < slots.size(); ++k)
      if (slots[k] >= 0) {
        slot[slots[k]] = 1;
        if (name == "MoveButton") arrow[slots[k]] = static_cast<int>(k);
      }
  // The room of the room panel a control lies in, or -1.
  auto roomOf = [&](const std::vector<int>& line) {
    for (size_t k = 1; k < line.size(); ++k)
      if (s.objects[line[k - 1]].name == "panelMaps") return line[k];
    return -1;
  };
  // The deepest move arrow slot a control lies in, or -1.
  auto arrowOf = [&](const std::vector<int>& line) {
    int found = -1;
    for (int k : line)
      if (arrow[k] > 0) found = arrow[k];
    return found;
  };
  auto shows = [&](int room, int a) {
    auto r = rules.roomArrows.find(s.objects[room].name);
    return r != rules.roomArrows.end() && r->second.count(a) > 0;
  };
  for (size_t a = 0; a < controls.size(); ++a) {
    const int i = controls[a];
    const Box bi = screenBox(s, i);
    const std::vector<int> li = lineage(s, i);
    for (size_t b = a + 1; b < controls.size(); ++b) {
      const int j = controls[b];
      const Box bj = screenBox(s, j);
      const Box both{std::max(bi.left, bj.left), std::max(bi.top, bj.top), std::min(bi.right, bj.right),
                     std::min(bi.bottom, bj.bottom)};
      if (both.right - both.left < 1 || both.bottom - both.top < 1) continue;
      const std::vector<int> lj = lineage(s, j);
      size_t shared = 0;
      while (shared < li.size() && shared < lj.size() && li[shared] == lj[shared]) ++shared;
      if (shared < li.size() && shared < lj.size() && slot[li[shared]] && slot[lj[shared]]) continue;
      // Rooms lie side by side on the room panel, which shows one at a time.
      if (shared > 0 && s.objects[li[shared - 1]].name == "panelMaps") continue;
      const int ri = roomOf(li), rj = roomOf(lj), ai = arrowOf(li), aj = arrowOf(lj);
      if ((ri >= 0 && aj > 0 && !shows(ri, aj)) || (rj >= 0 && ai > 0 && !shows(rj, ai))) continue;
      bool covered = false;
      for (size_t k = shared; k < lj.size() && !covered; ++k) {
        const int c = lj[k];
        if (c <= i || !s.objects[c].blocksTaps) continue;
        const Box bc = screenBox(s, c);
        covered = bc.left <= both.left && bc.top <= both.top && bc.right >= both.right && bc.bottom >= both.bottom;
      }
      if (covered) continue;
      report("controls " + s.objects[i].name + " and " + s.objects[j].name + " overlap on the screen (" +
             std::to_string(int(both.right - both.left)) + " x " + std::to_string(int(both.bottom - both.top)) +
             " at " + std::to_string(int(both.left)) + ", " + std::to_string(int(both.top)) + ")");
    }
  }
}

// The width and height a PNG file says it has, or false when it is no PNG.
bool pngSize(const fs::path& file, int& w, int& h) {
  std::ifstream in(file, std::ios::binary);
  unsigned char head[24] = {};
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return false;
  auto word = [&](int at) {
    return static_cast<int>((uint32_t(head[at]) << 24) | (uint32_t(head[at + 1]) << 16) |
                            (uint32_t(head[at + 2]) << 8) | uint32_t(head[at + 3]));
  };
  w = word(16);
  h = word(20);
  return true;
}

}  // namespace

void noteDrawnSizes(const SceneData& s, DrawnSizes& largest) {
  auto note = [&](const std::string& file, double w, double h) {
    auto& [lw, lh] = largest[file];
    lw = std::max(lw, w);
    lh = std::max(lh, h);
  };
  // Objects come in drawing order, a parent before its children.
  std::vector<double> scale(s.objects.size(), 1);
  for (size_t i = 0; i < s.objects.size(); ++i) {
    const Object& o = s.objects[i];
    scale[i] = (o.parent >= 0 ? scale[o.parent] : 1) * o.scale;
    if (o.visual.kind == Visual::Kind::Picture && o.w > 0 && o.h > 0)
      note(o.visual.file, o.w * std::abs(scale[i]), o.h * std::abs(scale[i]));
  }
  for (const auto& [list, looks] : s.pictureLists) {
    double w = 0, h = 0;
    for (const auto& v : looks)
      if (v && v->kind == Visual::Kind::Picture)
        if (auto at = largest.find(v->file); at != largest.end()) {
          w = std::max(w, at->second.first);
          h = std::max(h, at->second.second);
        }
    if (w <= 0 || h <= 0) continue;  // shown nowhere the check can see
    for (const auto& v : looks)
      if (v && v->kind == Visual::Kind::Picture) note(v->file, w, h);
  }
}

int checkRasterSizes(const DrawnSizes& largest, const fs::path& assetsDir, std::ostream& out, double slack) {
  int problems = 0;
  for (const auto& [file, drawn] : largest) {
    int w = 0, h = 0;
    if (!file.ends_with(".png") || !pngSize(assetsDir / file, w, h)) continue;
    const auto [dw, dh] = drawn;
    // A pixel or two over is rounding.
    if (w > dw * slack + 2 || h > dh * slack + 2) {
      out << "art: picture " << file << " is rasterised at " << w << " x " << h << " but drawn at most at "
          << std::lround(dw) << " x " << std::lround(dh) << "\n";
      ++problems;
    }
  }
  return problems;
}

int checkScreens(const std::string& scene, const SceneData& s, const fs::path& assetsDir,
                 const std::map<std::string, std::string>& words, std::ostream& out, const ScreenRules& rules) {
  int problems = 0;
  auto report = [&](const std::string& text) {
    out << scene << ": " << text << "\n";
    ++problems;
  };
  auto checkText = [&](const Object& o, const Visual& v) {
    if (!v.textKey.empty()) {
      auto w = words.find(v.textKey);
      if (w == words.end())
        report("object " + o.name + " shows " + v.textKey + ", which the locale tables lack");
      else if (looksInternal(w->second))
        report("object " + o.name + " shows \"" + w->second + "\", which reads as an internal name");
    } else if (!v.text.empty() && !digitsOnly(v.text)) {
      report("object " + o.name + " shows \"" + v.text + "\" without a locale key");
    }
  };
  std::vector<int> controls;  // every control a normal run can reach
  for (int i = 0; i < static_cast<int>(s.objects.size()); ++i) {
    const Object& o = s.objects[i];
    if (developerOnly(s, i)) continue;
    checkText(o, o.visual);
    if (o.onTap.empty()) continue;
    Box b = screenBox(s, i);
    // The size a finger meets: the box as drawn, its parents' scales applied.
    const double w = b.right - b.left, h = b.bottom - b.top;
    if (w < rules.minSide - 0.01 || h < rules.minSide - 0.01)
      report("control " + o.name + " is " + std::to_string(int(std::lround(w))) + " x " +
             std::to_string(int(std::lround(h))) + " on the screen, smaller than " + std::to_string(int(rules.minSide)) +
             " x " + std::to_string(int(rules.minSide)));
    if (b.top < rules.safeTop || b.bottom > s.height - rules.safeBottom)
      report("control " + o.name + " reaches into the banner strips (" + std::to_string(int(b.top)) + " to " +
             std::to_string(int(b.bottom)) + ")");
    bool pictured = o.visual.kind == Visual::Kind::Picture ||
                    ((o.visual.kind == Visual::Kind::None || transparent(o.visual)) && drawnBelow(s, i));
    if (!pictured) report("control " + o.name + " has no picture");
    controls.push_back(i);
  }
  reportOverlaps(s, controls, rules, report);
  for (const auto& [list, looks] : s.pictureLists)
    for (const auto& v : looks)
      if (v && !v->text.empty() && !digitsOnly(v->text)) report("picture list " + list + " shows \"" + v->text + "\"");
  // Looks that must be told apart: the thirty item looks, the nine medals.
  auto distinct = [&](const std::string& group, int from, int to) {
    auto g = s.groups.find(group);
    if (g == s.groups.end()) return;
    std::vector<std::pair<std::string, std::vector<uint8_t>>> seen;
    for (int k = from; k <= to && k < static_cast<int>(g->second.size()); ++k) {
      int i = g->second[k];
      if (i < 0 || s.objects[i].visual.kind != Visual::Kind::Picture) continue;
      int w = 0, h = 0;
      std::vector<uint8_t> px = pixels(assetsDir / s.objects[i].visual.file, w, h);
      // Words or a number drawn over the picture tell two looks apart too.
      const std::string words = s.objects[i].visual.textKey + "|" + s.objects[i].visual.text;
      if (px.empty()) {
        report("object " + s.objects[i].name + ": picture " + s.objects[i].visual.file + " cannot be read");
        continue;
      }
      px.insert(px.end(), words.begin(), words.end());
      for (const auto& [other, opx] : seen)
        if (opx == px) report(s.objects[i].name + " and " + other + " look the same");
      seen.emplace_back(s.objects[i].name, std::move(px));
    }
  };
  distinct("UI_Item", 1, 30);
  distinct("CI_Gallery01", 31, 39);
  return problems;
}

}  // namespace kk::tools
