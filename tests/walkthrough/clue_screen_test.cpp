// Every clue read back from the screen: the authored scene's pictures and
// where they stand, read the way a player reads the wall (a row left to
// right, a hand's angle on the clock face, the numeral on each plinth), and
// each lock's reading turned into positions on the wheels the lock's own
// close-up shows. The result must be the code the lock opens to. The clue
// data alone can read right while the drawing says something else (a row
// drawn the wrong way round, a hand at the wrong hour, a numeral on the
// wrong plinth); this is where that shows.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "clues.h"
#include "engine/engine.h"
#include "locks/locks.h"

namespace kk::walk {
namespace {

using nlohmann::json;
using engine::SceneData;


// One drawn part of a clue: the symbol its picture shows (empty when it is
// no symbol), its place in its parent and its size.
struct Part {
  int index = -1;
  std::string symbol;
  double x = 0, y = 0, w = 0, h = 0;
};

// The name of a picture's file without its folder and ending ("" for no picture).
std::string pictureOf(const engine::Visual& v) {
  if (v.kind != engine::Visual::Kind::Picture) return "";
  const std::string& f = v.file;
  const size_t slash = f.rfind('/'), dot = f.rfind('.');
  if (slash == std::string::npos || dot < slash) return "";
  return f.substr(slash + 1, dot - slash - 1);
}

std::string symbolOf(const engine::Visual& v) {
  return v.file.find("/symbols/") == std::string::npos ? "" : pictureOf(v);
}

// A wheel picture shows `symbol`: the symbol itself, or a larger picture
// holding it (the lever's "levermoon_4" shows the moon "moon_4" in its window).
bool shows(const std::string& picture, const std::string& symbol) {
  return picture == symbol || (picture.size() > symbol.size() && picture.ends_with(symbol) &&
                               std::isalpha(static_cast<unsigned char>(picture[picture.size() - symbol.size() - 1])));
}

std::vector<Part> partsUnder(const SceneData& s, int parent) {
  std::vector<Part> out;
  for (size_t i = 0; i < s.objects.size(); ++i) {
    const engine::Object& o = s.objects[i];
    if (o.parent != parent) continue;
    out.push_back({static_cast<int>(i), symbolOf(o.visual), o.x, o.y, o.w, o.h});
  }
  return out;
}

std::vector<Part> symbols(const std::vector<Part>& parts, const std::string& prefix = "") {
  std::vector<Part> out;
  for (const Part& p : parts)
    if (!p.symbol.empty() && p.symbol.starts_with(prefix)) out.push_back(p);
  return out;
}

const json& clueById(const json& lock, const std::string& id) {
  for (const json& c : lock.at("clues"))
    if (c.at("id") == id) return c;
  throw std::runtime_error("no clue " + id);
}

int numeral(const std::string& s) {
  if (!s.starts_with("roman_")) throw std::runtime_error(s + " is no numeral");
  return std::stoi(s.substr(6));
}

// Clockwise from straight up, in degrees 0 ... 360, y up.
double bearing(double dx, double dy) {
  double a = std::atan2(dx, dy) * 180 / M_PI;
  return a < 0 ? a + 360 : a;
}

int steps(double degrees, int per) { return static_cast<int>(std::lround(degrees / per)) % (360 / per); }

// Parts keyed by the numeral drawn on them, which must run I, II, III ...
template <class T>
std::vector<T> inNumeralOrder(std::map<int, T> byNumeral) {
  std::vector<T> out;
  int expect = 1;
  for (auto& [n, v] : byNumeral) {
    if (n != expect++) throw std::runtime_error("the numerals skip or repeat");
    out.push_back(v);
  }
  return out;
}

class Screen {
 public:
  explicit Screen(const SceneData& s) : s_(s) {}

  int root(const std::string& id) const {
    const int i = s_.find(id);
    if (i < 0) throw std::runtime_error("no object " + id + " in the scene");
    return i;
  }
  std::vector<Part> parts(const std::string& id) const { return partsUnder(s_, root(id)); }
  std::vector<Part> partsOf(const Part& p) const { return partsUnder(s_, p.index); }
  const engine::Object& object(const Part& p) const { return s_.objects[p.index]; }

  // The wheel pictures of lock nn, position 0 first.
  int position(const std::string& nn, const std::string& symbol) const {
    auto it = s_.pictureLists.find("Ans" + nn + "buttonPicture");
    if (it == s_.pictureLists.end()) throw std::runtime_error("lock " + nn + " has no wheel pictures");
    for (size_t i = 0; i < it->second.size(); ++i)
      if (it->second[i] && shows(symbolOf(*it->second[i]), symbol)) return static_cast<int>(i);
    throw std::runtime_error(symbol + " is not on lock " + nn + "'s wheels");
  }

  // The marks the lock's own close-up shows over its wheels, left to right.
  std::vector<std::string> panelMarks(const std::string& nn) const {
    std::vector<std::string> out;
    for (int k = 1;; ++k) {
      const int i = s_.find("clue" + nn + "_mark" + std::to_string(k));
      if (i < 0) break;
      out.push_back(symbolOf(s_.objects[i].visual));
    }
    return out;
  }

 private:
  const SceneData& s_;
};

// The top row of symbols, left to right (a numbered row has its numerals
// under it).
std::vector<std::string> row(const std::vector<Part>& parts) {
  std::vector<Part> syms = symbols(parts);
  if (syms.empty()) throw std::runtime_error("no symbols");
  double top = syms[0].y;
  for (const Part& p : syms) top = std::max(top, p.y);
  std::erase_if(syms, [&](const Part& p) { return std::abs(p.y - top) > 1; });
  std::sort(syms.begin(), syms.end(), [](const Part& a, const Part& b) { return a.x < b.x; });
  std::vector<std::string> out;
  for (const Part& p : syms) out.push_back(p.symbol);
  return out;
}

// A chart: each symbol and the one drawn to its right on the same line.
std::map<std::string, std::string> chart(const std::vector<Part>& parts) {
  std::vector<Part> syms = symbols(parts);
  std::map<std::string, std::string> out;
  for (const Part& a : syms) {
    const Part* best = nullptr;
    for (const Part& b : syms)
      if (std::abs(b.y - a.y) < 1 && b.x > a.x && (!best || b.x < best->x)) best = &b;
    // Pairs sit close; the next pair on the line is farther than a pair is wide.
    if (best && best->x - a.x < 2 * a.w + 20 && !out.count(best->symbol)) out[a.symbol] = best->symbol;
  }
  return out;
}

// The centre of a round clue: its largest part (the face, the rose).
Part face(const std::vector<Part>& parts) {
  const Part* best = nullptr;
  for (const Part& p : parts)
    if (!best || p.w * p.h > best->w * best->h) best = &p;
  if (!best) throw std::runtime_error("an empty clue");
  return *best;
}

std::vector<int> readLock(const Screen& sc, const std::string& nn, const json& lock) {
  const std::string how = lock.at("read").at("how");
  const std::string clueId = lock.at("read").at("clue");
  const std::vector<Part> parts = sc.parts(clueId);
  std::vector<int> code;
  auto pos = [&](const std::string& sym) { return sc.position(nn, sym); };
  auto digit = [&](int n) { return pos("digit_" + std::to_string(n)); };
  if (how == "sequence") {
    for (const std::string& s : row(parts)) code.push_back(pos(s));
  } else if (how == "numerals") {
    for (const std::string& s : row(parts)) code.push_back(digit(numeral(s)));
  } else if (how == "chart") {
    const auto pairs = chart(sc.parts(lock.at("read").at("chart")));
    for (const std::string& s : row(parts)) {
      auto it = pairs.find(s);
      if (it == pairs.end()) throw std::runtime_error("the chart shows no " + s);
      code.push_back(pos(it->second));
    }
  } else if (how == "count") {
    const std::vector<Part> syms = symbols(parts);
    for (const std::string& mark : sc.panelMarks(nn))
      code.push_back(digit(static_cast<int>(std::count_if(syms.begin(), syms.end(), [&](const Part& p) { return p.symbol == mark; }))));
  } else if (how == "tally") {
    std::map<std::string, int> coins;  // a jar's mark -> the coins in it
    for (const Part& jar : parts) {
      const std::vector<Part> inside = sc.partsOf(jar);
      const std::vector<Part> marks = symbols(inside);
      if (marks.size() == 1) coins[marks[0].symbol] = static_cast<int>(inside.size()) - 1;
    }
    for (const std::string& mark : sc.panelMarks(nn)) {
      if (!coins.count(mark)) throw std::runtime_error("no jar is marked " + mark);
      code.push_back(digit(coins[mark]));
    }
  } else if (how == "compass") {
    const Part rose = face(parts);
    std::map<int, int> point;  // numeral -> the point of the rose it stands at
    for (const Part& f : symbols(parts, "roman_")) point[numeral(f.symbol)] = steps(bearing(f.x - rose.x, f.y - rose.y), 45);
    for (int p : inNumeralOrder(point)) code.push_back(pos("arrow_" + std::to_string(p)));
  } else if (how == "clock") {
    const Part dial = face(parts);
    std::map<int, int> hour;
    for (const Part& h : symbols(parts, "roman_")) hour[numeral(h.symbol)] = steps(bearing(h.x - dial.x, h.y - dial.y), 30);
    for (int h : inNumeralOrder(hour)) code.push_back(pos("clock_" + std::to_string(h)));
  } else if (how == "by_mark") {
    // A statue stands over the plinth that carries its numeral.
    std::map<int, std::string> statue;
    for (const Part& plinth : parts) {
      const std::vector<Part> mark = symbols(sc.partsOf(plinth), "roman_");
      if (mark.size() != 1) continue;
      for (const Part& s : symbols(parts))
        if (std::abs(s.x - plinth.x) < 1 && s.y > plinth.y) statue[numeral(mark[0].symbol)] = s.symbol;
    }
    for (const std::string& s : inNumeralOrder(statue)) code.push_back(pos(s));
  } else if (how == "by_length") {
    // A banner is a tall part carrying a gem, on it or at its head.
    std::vector<std::pair<double, std::string>> banners;  // length, its gem
    for (const Part& b : parts) {
      if (!b.symbol.empty() || b.h < b.w) continue;
      std::vector<Part> gem = symbols(sc.partsOf(b), "gem_");
      if (gem.empty())
        for (const Part& g : symbols(parts, "gem_"))
          if (std::abs(g.x - b.x) < 1 && std::abs(g.y - b.y) < b.h / 2) gem.push_back(g);
      if (gem.size() == 1) banners.push_back({b.h, gem[0].symbol});
    }
    std::sort(banners.begin(), banners.end());
    for (size_t i = 1; i < banners.size(); ++i)
      if (std::abs(banners[i].first - banners[i - 1].first) < 1) throw std::runtime_error("two banners are as long");
    for (auto& [length, gem] : banners) code.push_back(pos(gem));
  } else if (how == "riddle") {
    // The words name the beasts (the clue data says which); the screen the order.
    std::map<std::string, std::string> answer;
    for (const json& l : clueById(lock, clueId).at("lines")) answer[l.at("text")] = l.at("answer");
    std::map<int, std::string> beast;
    for (const Part& m : symbols(parts, "roman_"))
      for (const Part& t : parts)
        if (std::abs(t.y - m.y) < 1 && answer.count(sc.object(t).visual.textKey))
          beast[numeral(m.symbol)] = answer[sc.object(t).visual.textKey];
    for (const std::string& b : inNumeralOrder(beast)) code.push_back(pos(b));
  } else if (how == "ring") {
    // Round the ring clockwise from the top; each numbered window lies
    // between the two phases that show it.
    std::vector<std::pair<Part, std::string>> windows;
    for (const Part& p : parts) {
      std::string s = p.symbol;
      if (s.empty()) {
        const std::vector<Part> in = symbols(sc.partsOf(p), "roman_");
        if (in.size() == 1) s = in[0].symbol;
      }
      if (!s.empty()) windows.push_back({p, s});
    }
    // The ring's centre: the mean of its windows.
    double cx = 0, cy = 0;
    for (auto& [p, s] : windows) cx += p.x / windows.size(), cy += p.y / windows.size();
    std::vector<std::pair<double, std::string>> ring;
    for (auto& [p, s] : windows) ring.push_back({bearing(p.x - cx, p.y - cy), s});
    std::sort(ring.begin(), ring.end());
    std::map<int, int> phase;
    const size_t n = ring.size();
    for (size_t i = 0; i < n; ++i) {
      if (!ring[i].second.starts_with("roman_")) continue;
      const std::string& before = ring[(i + n - 1) % n].second;
      const std::string& after = ring[(i + 1) % n].second;
      if (!before.starts_with("moon_") || !after.starts_with("moon_")) throw std::runtime_error("two windows side by side");
      const int b = std::stoi(before.substr(5)), a = std::stoi(after.substr(5));
      if ((b + 2) % 8 != a) throw std::runtime_error("a window's neighbours are not two phases apart");
      phase[numeral(ring[i].second)] = (b + 1) % 8;
    }
    for (int p : inNumeralOrder(phase)) code.push_back(pos("moon_" + std::to_string(p)));
  } else if (how == "path") {
    // The squares of the floor give the grid; the way runs from the start
    // through every footprint to the end, one square at a time.
    double minX = 1e9, minY = 1e9, cell = 0;
    // A floor tile and a footprint, drawn or standing in as a plain shape
    // (a box, an unlabelled oval); the prints' numbers are not needed.
    auto is = [&](const Part& p, const char* picture, bool ellipse) {
      const engine::Visual& v = sc.object(p).visual;
      if (v.kind == engine::Visual::Kind::Picture) return pictureOf(v) == picture;
      return v.kind == engine::Visual::Kind::Shape && v.ellipse == ellipse && v.text.empty();
    };
    for (const Part& p : parts)
      if (is(p, "tile", false)) minX = std::min(minX, p.x), minY = std::min(minY, p.y), cell = std::max(cell, p.w);
    const double step = cell + 6;
    auto at = [&](const Part& p) { return std::make_pair(int(std::lround((p.x - minX) / step)), int(std::lround((p.y - minY) / step))); };
    std::vector<Part> ends = symbols(parts);
    if (ends.size() != 2) throw std::runtime_error("the path has no start and end");
    const std::string startSym = clueById(lock, clueId).at("start");
    if (ends[0].symbol != startSym) std::swap(ends[0], ends[1]);
    std::vector<std::pair<int, int>> prints;
    for (const Part& p : parts)
      if (is(p, "footprint", true)) prints.push_back(at(p));
    std::vector<std::vector<std::pair<int, int>>> ways;
    std::vector<std::pair<int, int>> way{at(ends[0])};
    std::vector<bool> used(prints.size());
    std::function<void()> walk = [&] {
      auto here = way.back();
      auto near = [&](std::pair<int, int> q) { return std::max(std::abs(q.first - here.first), std::abs(q.second - here.second)) == 1; };
      if (way.size() == prints.size() + 1) {
        if (near(at(ends[1]))) ways.push_back(way), ways.back().push_back(at(ends[1]));
        return;
      }
      for (size_t i = 0; i < prints.size(); ++i)
        if (!used[i] && near(prints[i])) {
          used[i] = true, way.push_back(prints[i]);
          walk();
          used[i] = false, way.pop_back();
        }
    };
    walk();
    if (ways.size() != 1) throw std::runtime_error(std::to_string(ways.size()) + " ways through the footprints");
    for (size_t i = 1; i < ways[0].size(); ++i)
      code.push_back(pos("arrow_" + std::to_string(steps(bearing(ways[0][i].first - ways[0][i - 1].first,
                                                                   ways[0][i].second - ways[0][i - 1].second), 45))));
  } else {
    throw std::runtime_error("no way to read a " + how + " clue off the screen");
  }
  return code;
}

// The game scene as authored, loaded once per test, and what its objects
// draw on the screen.
class ClueScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::EngineOptions eo;
    eo.assetsDir = KK_ASSETS_DIR;
    engine_ = std::make_unique<engine::Engine>(eo);
    SceneSettings settings;
    std::string error;
    ASSERT_TRUE(engine_->loadScene("GameScene", settings, error)) << error;
    screen_ = std::make_unique<Screen>(engine_->scene());
  }
  const Screen& screen() const { return *screen_; }

 private:
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<Screen> screen_;
};

TEST_F(ClueScreens, EachWheelLockReadsOffTheScreenToTheCodeItOpensTo) {
  const Screen& screen = this->screen();
  for (auto& [nn, lock] : clueData().at("locks").items()) {
    if (!lock.contains("wheels")) continue;
    SCOPED_TRACE("lock " + nn);
    std::vector<int> code;
    try {
      code = readLock(screen, nn, lock);
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
      continue;
    }
    EXPECT_EQ(code, wheelCode(std::stoi(nn)).symbols);
  }
}

TEST_F(ClueScreens, TheLampsOnTheWallAreTheSwitchesToTurnOn) {
  const Screen& screen = this->screen();
  const json& lock = clueData().at("locks").at("13");
  std::vector<bool> lit(9, false);
  int lamps = 0;
  for (const Part& lamp : screen.parts(lock.at("read").at("clue"))) {
    // The lamp's number is on the lamp or on a disc beside it; a burning
    // lamp is drawn lit, or has its glow round it.
    std::string label = screen.object(lamp).visual.text;
    bool burning = false;
    for (const Part& p : screen.partsOf(lamp)) {
      const std::string& text = screen.object(p).visual.text;
      if (!text.empty()) label = text;
      else burning = true;
    }
    if (label.empty()) continue;
    const std::string drawn = pictureOf(screen.object(lamp).visual);
    if (!drawn.empty()) burning = drawn == "lamp_on";
    ++lamps;
    lit.at(std::stoi(label) - 1) = burning;
  }
  EXPECT_EQ(lamps, 9);
  EXPECT_EQ(lit, readSwitches());
}

}  // namespace
}  // namespace kk::walk
