/*
 * Finds out what the game logic addresses in each scene by running it, then checks that the scene
 * files supply it. discoverScene drives a Host through taps, calls, rooms and flag states; the
 * trace the Host writes goes through a LineSink, line by line, into a Recorder, which sorts the
 * lines into the scene's SceneFacts. discoverContent gathers these for the catalogue's scenes;
 * writeDiscoveryJson prints them, and checkContent compares them with the loaded scene data and
 * the files on disk, counting what does not match. Recorder's switches are set by discoverScene
 * around the steps whose lines they govern.
 */
#include "app/content_check.h"

#include <fstream>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <streambuf>
#include <unistd.h>

#include "app/screen_check.h"
#include "core/game_manager.h"
#include "engine/locale.h"
#include "engine/scene_loader.h"
#include "platform/host.h"

namespace kk::tools {

namespace {

namespace fs = std::filesystem;
using engine::Animator;
using engine::ControllerDecl;
using engine::Locale;
using engine::Object;
using engine::SceneData;
using engine::Tween;
using engine::Visual;

// A stream that hands every complete trace line to a callback.
class LineSink : public std::streambuf {
 public:
  explicit LineSink(std::function<void(std::string_view)> fn) : fn_(std::move(fn)) {}

 protected:
  // Whole strings and single characters both end in put(), so a line written in several pieces is
  // joined before it is handed on.
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    for (std::streamsize i = 0; i < n; ++i) put(s[i]);
    return n;
  }
  int_type overflow(int_type c) override {
    if (c != traits_type::eof()) put(static_cast<char>(c));
    return c;
  }

 private:
  // The callback gets the line without its newline, as a view of line_ that holds only until the
  // call returns. Text after the last newline is never handed on.
  void put(char c) {
    if (c == '\n') {
      fn_(line_);
      line_.clear();
    } else {
      line_ += c;
    }
  }
  std::function<void(std::string_view)> fn_;
  std::string line_;
};

// Splits "MoveButton[3]" into MoveButton and 3: the bracket is at 10 and the length is 13, so 13 -
// 10 - 2 leaves one digit. Without brackets it returns false and leaves name and index as they
// were.
bool splitSlot(std::string_view s, std::string& name, int& index) {
  auto open = s.find('[');
  if (open == std::string_view::npos || s.back() != ']') return false;
  name = std::string(s.substr(0, open));
  index = std::atoi(std::string(s.substr(open + 1, s.size() - open - 2)).c_str());
  return true;
}

// Collects facts from trace lines.
struct Recorder {
  SceneFacts& facts;
  std::string scene;                      // only lines while this scene is loaded count
  bool inScene = false;
  bool firstRun = false;                  // count first addresses in this run
  std::set<std::string> seenThisRun;
  std::string currentTap;                 // the tap handler whose own steps are being read
  bool recordTap = false;
  bool recordArrows = false;              // follow the panel and the move arrows
  std::string panel;
  std::set<int> arrows;

  // Files one trace line. The order of the tests matters: scene lines must be seen even while
  // another scene is loaded, and a tap or run line changes whose steps follow before anything is
  // recorded.
  void line(std::string_view l) {
    // "TIME VERB ARGS"
    auto sp = l.find(' ');
    if (sp == std::string_view::npos) return;
    std::string_view rest = l.substr(sp + 1);
    auto sp2 = rest.find(' ');
    std::string verb(rest.substr(0, sp2));
    std::string args = sp2 == std::string_view::npos ? std::string() : std::string(rest.substr(sp2 + 1));
    std::string name;
    int index = 0;
    if (verb == "tap" && inScene) {
      currentTap = args;
      return;
    }
    if (verb == "scene") inScene = args == scene;
    // These lines mark work that is not the tapped handler's own, so the tap ends here.
    if (verb == "run" || verb == "start" || verb == "scene") {
      currentTap.clear();
      return;
    }
    if (!inScene) return;
    if (recordArrows) {
      if (verb == "panel") panel = args;
      if ((verb == "show" || verb == "hide") && splitSlot(args, name, index) && name == "MoveButton") {
        if (verb == "show")
          arrows.insert(index);
        else
          arrows.erase(index);
      }
    }
    if (recordTap && !currentTap.empty() && verb != "schedule" && verb != "save" && verb != "log") {
      auto& ops = facts.tapOps[currentTap];
      if (ops.size() < 400) ops.push_back(verb + " " + args);
    }
    if ((verb == "show" || verb == "hide") && splitSlot(args, name, index)) {
      facts.slots[name].insert(index);
      // Only the first line on a slot in a run counts: hide then show of one slot adds 1 to
      // hiddenFirst and nothing to shownFirst. The totals over many runs tell how the slot is met
      // first.
      if (firstRun && seenThisRun.insert(args).second) ++(verb == "show" ? facts.shownFirst : facts.hiddenFirst)[args];
    } else if (verb == "sound" && splitSlot(args, name, index)) {
      facts.sounds[name].insert(index);
    } else if (verb == "clip") {
      // A clip line without a clip name is stored as an empty name, which checkContent reads as
      // the player's default clip.
      auto s = args.find(' ');
      if (s == std::string::npos)
        facts.clips[args].insert("");
      else
        facts.clips[args.substr(0, s)].insert(args.substr(s + 1));
    } else if (verb == "stop") {
      // Naming the key is enough to add the handle with no clip: it must be bound, but needs no
      // clip.
      facts.clips[args];
    } else if (verb == "tween") {
      facts.tweens.insert(args);
    } else if (verb == "panel") {
      facts.movesPanel = true;
    } else if (verb == "picture") {
      // The arguments are the slot that changes and the picture-list entry it gets, so one line
      // gives two facts; name and index are reused for the second.
      auto s = args.find(' ');
      if (s != std::string::npos && splitSlot(args.substr(0, s), name, index)) {
        facts.slots[name].insert(index);
        if (splitSlot(args.substr(s + 1), name, index)) facts.pictures[name].insert(index);
      }
    } else if (verb == "fault") {
      for (std::string_view marker : {" has no method ", " has the method ", " has the tap handler "}) {
        auto p = args.find(marker);
        if (p != std::string::npos) facts.missingMethods.insert(args.substr(p + marker.size()));
      }
    }
  }
};

// The runs below make thousands of save points into a folder nobody keeps; a
// folder in memory, where the system has one, spares the disk every flush.
fs::path scratchFolder() {
  std::error_code ec;
  if (fs::is_directory("/dev/shm", ec)) return "/dev/shm";
  return fs::temp_directory_path();
}

// A state of the game scene to run every method in: 0 as the scene starts,
// 1 every flag set, 2 every flag clear, 3+ flags drawn at random.
void applyState(Host& host, int state, int mapNo) {
  // Scenes without a GameManager are left as they start, whatever the state.
  auto* gm = host.find<GameManager>();
  if (!gm || state == 0) return;
  // The seed comes from the state alone, so each run of the tool, and each reload within a state,
  // draws the same flags.
  std::mt19937 rng(static_cast<unsigned>(state * 7919));
  auto pick = [&](bool) { return state == 1 ? true : state == 2 ? false : (rng() & 1) != 0; };
  for (auto names : {GameManager::savedFlagNames(), GameManager::sceneFlagNames()})
    for (std::string_view n : names)
      if (bool* f = gm->flag(n)) *f = pick(*f);
  gm->MapNo = mapNo;
  for (int lock = 1; lock <= 15; ++lock)
    for (int32_t& p : gm->positions(lock)) p = state >= 3 ? static_cast<int32_t>(rng() % 12) : 0;
}

void discoverScene(const SceneCatalog& catalog, const fs::path& assetsDir, const std::string& scene,
                   SceneFacts& facts) {
  Recorder rec{facts, scene, false, false, {}, {}, false, false, {}, {}};
  LineSink sink([&](std::string_view l) { rec.line(l); });
  std::ostream trace(&sink);
  fs::path saveDir = scratchFolder() / ("kingskey-discovery-" + std::to_string(::getpid()));
  HostOptions opt;
  opt.assetsDir = assetsDir;
  opt.saveDir = saveDir;
  opt.debug = true;  // the developer panel's content must be there for development builds
  Host host(opt, catalog, trace);
  // Starts over with no save file. The seen slots are forgotten before the load, so what the scene
  // does on loading counts as part of the new run. A load error is not reported here; checkContent
  // loads the file itself and reports it.
  auto fresh = [&]() {
    fs::remove_all(saveDir);
    fs::create_directories(saveDir);
    rec.seenThisRun.clear();
    std::string error;
    host.loadScene(scene, &error);
  };
  fresh();
  for (Controller* c : host.controllers()) {
    facts.controllers.emplace_back("", c->className());
    for (auto& [name, fn] : c->methods()) facts.methods[c->className()].insert(name);
  }
  // Which object carries which controller, from the catalogue itself.
  {
    const SceneCatalog::Builder* b = catalog.find(scene);
    SceneSettings none;
    // A second set of controllers is built just to read the slots' object names, and is dropped at
    // the end of the block without being started.
    auto slots = (*b)(host, none);
    facts.controllers.clear();
    for (auto& s : slots) facts.controllers.emplace_back(s.objectName, s.controller->className());
  }
  std::vector<std::string> methods;
  for (auto& [cls, names] : facts.methods)
    for (const std::string& n : names) methods.push_back(n);

  // Every tap handler once from a freshly started scene, after the opening.
  rec.recordTap = true;
  rec.firstRun = true;
  for (const std::string& m : methods) {
    if (!m.starts_with("PushButton_")) continue;
    fresh();
    host.advance(9000);
    host.tap(m);
    // The handler has returned, so lines from the clock running on are not its own steps.
    rec.currentTap.clear();
    host.advance(3000);
  }
  rec.recordTap = false;
  // The escape played out from the great hall, once per grade (every item
  // in variant A, every item in B, a mix): what the escape rooms and the
  // result screen show first comes later than any tap's first seconds, and
  // is authored hidden too.
  if (scene == "GameScene") {
    for (int grade = 0; grade < 3; ++grade) {
      fresh();
      host.advance(9000);
      if (auto* gm = host.find<GameManager>()) {
        gm->MapNo = 15;
        for (int item = 1; item <= 10; ++item) {
          const std::string nn = (item < 10 ? "0" : "") + std::to_string(item);
          // In the mixed grade even items are A and odd ones B: item 4 sets flag_Item04A and
          // clears flag_Item04B.
          const bool a = grade == 0 || (grade == 2 && item % 2 == 0);
          if (bool* f = gm->flag("flag_Item" + nn + "A")) *f = a;
          if (bool* f = gm->flag("flag_Item" + nn + "B")) *f = !a;
        }
      }
      host.tap("PushButton_ExitCheck_Yes");
      host.advance(40000);
    }
  }
  // Turned off before the runs below, which force flags and call methods out of turn, so their
  // first shows and hides say nothing of a normal start.
  rec.firstRun = false;

  // The arrows each room shows: the room display drawn in every room, once
  // with every saved flag set (every way open) and once with every one clear.
  if (std::any_of(methods.begin(), methods.end(), [](auto& m) { return m == "DisplayMap"; })) {
    for (int32_t room : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15})
      for (bool set : {true, false}) {
        fresh();
        host.advance(9000);
        auto* gm = host.find<GameManager>();
        if (!gm) continue;
        for (std::string_view n : GameManager::savedFlagNames())
          if (bool* f = gm->flag(n)) *f = set;
        gm->MapNo = room;
        // Recording spans just this call, with the old panel and arrows cleared, so what the
        // opening showed is not credited to the room.
        rec.recordArrows = true;
        rec.panel.clear();
        rec.arrows.clear();
        host.call("DisplayMap");
        rec.recordArrows = false;
        // The two passes are joined: an arrow seen in either is one the room can show. Rooms are
        // told apart by the panel position text; without a panel line nothing is kept.
        if (!rec.panel.empty()) facts.roomArrows[rec.panel].insert(rec.arrows.begin(), rec.arrows.end());
      }
  }

  // Every method in several states, with the chains they start run out.
  const int states = scene == "GameScene" ? 7 : 2;
  const int rooms[] = {1, 2, 3, 4, 5, 9, 10, 11, 12, 14, 15, 16, 17, 18};
  for (int state = 0; state < states; ++state) {
    // Stepping by 5 through 14 entries gives each state a different room: states 1 to 6 take
    // indexes 5, 10, 1, 6, 11 and 2, which are rooms 9, 15, 2, 10, 16 and 3.
    const int mapNo = rooms[(state * 5) % std::size(rooms)];
    fresh();
    host.advance(9000);
    applyState(host, state, mapNo);
    for (const std::string& m : methods) {
      // A method may have led to another scene, where the rest would be tried on the wrong
      // controllers, so the scene and state are set up again. Otherwise changes made by earlier
      // methods carry over.
      if (host.sceneName() != scene) {
        fresh();
        applyState(host, state, mapNo);
      }
      if (m.starts_with("PushButton_"))
        host.tap(m);
      else
        host.call(m);
      host.advance(20);
    }
    for (AdKind k : kAdKinds)
      for (AdEvent e : kAdEvents) {
        if (host.sceneName() != scene) fresh();
        host.deliverAdEvent(k, e, e == AdEvent::Failed ? "No fill" : "");
        host.advance(20);
      }
    if (host.sceneName() == scene) host.advance(40000);
  }
  fs::remove_all(saveDir);
}

}  // namespace

Discovery discoverContent(const SceneCatalog& catalog, const fs::path& assetsDir) {
  Discovery d;
  for (const std::string& scene : catalog.names()) discoverScene(catalog, assetsDir, scene, d[scene]);
  return d;
}

// Keys within a scene come out in the order set here, because the JSON type keeps insertion order.
// roomArrows is not written; checkContent reads it straight from the facts.
void writeDiscoveryJson(const Discovery& d, std::ostream& out) {
  nlohmann::ordered_json doc = nlohmann::ordered_json::object();
  for (auto& [scene, f] : d) {
    auto& s = doc[scene];
    s["controllers"] = nlohmann::ordered_json::array();
    for (auto& [obj, cls] : f.controllers) s["controllers"].push_back({{"object", obj}, {"class", cls}});
    s["methods"] = f.methods;
    s["slots"] = f.slots;
    s["clips"] = f.clips;
    s["tweens"] = f.tweens;
    s["sounds"] = f.sounds;
    s["pictures"] = f.pictures;
    s["missing_methods"] = f.missingMethods;
    s["moves_panel"] = f.movesPanel;
    s["shown_first"] = f.shownFirst;
    s["hidden_first"] = f.hiddenFirst;
    s["tap_ops"] = f.tapOps;
  }
  out << doc.dump(1) << "\n";
}

// Returns the number of problems, those of the screen and raster checks included; 0 means none was
// found.
int checkContent(const SceneCatalog& catalog, const fs::path& assetsDir, std::ostream& out) {
  int problems = 0;
  auto report = [&](const std::string& scene, const std::string& text) {
    out << scene << ": " << text << "\n";
    ++problems;
  };
  Discovery d = discoverContent(catalog, assetsDir);
  // The words a scene can show, by key (the English table holds every key).
  std::map<std::string, std::string> words;
  {
    std::ifstream in(assetsDir / "locale" / "English.json");
    // Parsing without exceptions: a missing or broken table is not an object, so words just stays
    // empty and the check goes on.
    nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
    if (table.is_object())
      for (auto& [k, v] : table.items())
        if (v.is_string()) words[k] = v.get<std::string>();
  }
  DrawnSizes drawn;
  for (auto& [scene, f] : d) {
    SceneData s;
    std::string error;
    // A scene that does not load counts as one problem and is passed over, since the checks below
    // need its data; its drawn sizes are missing from the raster check too.
    if (!loadSceneFile(assetsDir / "scenes" / (scene + ".json"), s, error)) {
      report(scene, error);
      continue;
    }
    auto fileMissing = [&](const std::string& rel) { return !fs::exists(assetsDir / rel); };
    for (const auto& objectAndClass : f.controllers) {
      const std::string& obj = objectAndClass.first;
      const std::string& cls = objectAndClass.second;
      bool declared = std::any_of(s.controllers.begin(), s.controllers.end(),
                                  [&o = obj, &k = cls](const ControllerDecl& c) { return c.object == o && c.className == k; });
      if (!declared) report(scene, "controller " + cls + " on object " + obj + " is not declared");
      if (s.find(obj) < 0) report(scene, "object " + obj + " (carries " + cls + ") is missing");
    }
    // A missing group is reported once, not for each slot; a slot that exists but holds a negative
    // index counts as empty.
    for (auto& [group, slots] : f.slots) {
      auto g = s.groups.find(group);
      if (g == s.groups.end()) {
        report(scene, "group " + group + " is missing");
        continue;
      }
      for (int slot : slots)
        if (slot < 0 || slot >= static_cast<int>(g->second.size()) || g->second[slot] < 0)
          report(scene, "group slot " + group + "[" + std::to_string(slot) + "] is missing or empty");
    }
    for (auto& [handle, clips] : f.clips) {
      auto h = s.animHandles.find(handle);
      if (h == s.animHandles.end()) {
        report(scene, "animation handle " + handle + " is bound to no player");
        continue;
      }
      const Animator& a = s.animators[s.objects[h->second].animator];
      for (const std::string& c : clips) {
        if (c.empty() && a.defaultClip < 0) report(scene, "player of " + handle + " has no default clip");
        if (!c.empty() && !a.find(c)) report(scene, "player of " + handle + " lacks clip " + c);
      }
    }
    for (const std::string& t : f.tweens)
      if (std::none_of(s.tweens.begin(), s.tweens.end(), [&](const Tween& tw) { return tw.id == t; }))
        report(scene, "tween " + t + " is missing");
    for (auto& [bank, entries] : f.sounds) {
      auto b = s.soundBanks.find(bank);
      for (int i : entries)
        if (b == s.soundBanks.end() || i < 0 || i >= static_cast<int>(b->second.size()) || !b->second[i])
          report(scene, "sound " + bank + "[" + std::to_string(i) + "] is missing");
    }
    for (auto& [list, entries] : f.pictures) {
      auto p = s.pictureLists.find(list);
      for (int i : entries)
        if (p == s.pictureLists.end() || i < 0 || i >= static_cast<int>(p->second.size()) || !p->second[i])
          report(scene, "picture " + list + "[" + std::to_string(i) + "] is missing");
    }
    if (f.movesPanel && s.find("panelMaps") < 0) report(scene, "object panelMaps is missing");
    for (const std::string& m : f.missingMethods) report(scene, "method " + m + " is addressed but no controller has it");
    // Bindings: each names a method of the scene; each tap handler has a control.
    std::set<std::string> all, bound;
    // Bindings are checked both ways: a control must name a known method, and a tap handler must
    // have a control unless the scene lists it as unbound. A listed handler must itself exist, so
    // stale entries show up.
    for (auto& [cls, names] : f.methods) all.insert(names.begin(), names.end());
    for (const Object& o : s.objects)
      for (const std::string& m : o.onTap) {
        bound.insert(m);
        if (!all.count(m)) report(scene, "control " + o.name + " is bound to " + m + ", which no controller has");
      }
    std::set<std::string> unbound(s.unboundHandlers.begin(), s.unboundHandlers.end());
    for (const std::string& m : all)
      if (m.starts_with("PushButton_") && !bound.count(m) && !unbound.count(m))
        report(scene, "handler " + m + " is bound to no control");
    for (const std::string& m : unbound)
      if (!all.count(m)) report(scene, "unbound handler " + m + " is no method of the scene");
    // Files the content names.
    for (const Object& o : s.objects) {
      if (o.visual.kind == Visual::Kind::Picture && fileMissing(o.visual.file))
        report(scene, "object " + o.name + ": picture " + o.visual.file + " is missing");
      if (!o.music.empty() && fileMissing(o.music)) report(scene, "object " + o.name + ": music " + o.music + " is missing");
    }
    for (auto& [bank, entries] : s.soundBanks)
      for (auto& e : entries)
        if (e && fileMissing(*e)) report(scene, "sound bank " + bank + ": " + *e + " is missing");
    // What a player sees and taps: sizes, safe strips, pictures, words. The
    // room on screen at a panel position (x, y) is the panel's child at
    // (-x, -y).
    ScreenRules rules;
    if (int panel = s.find("panelMaps"); panel >= 0)
      for (auto& [at, arrows] : f.roomArrows) {
        // A panel at "-1080 0" means the child at x 1080, y 0. The coordinates must match exactly;
        // -0 equals 0, so a zero needs no care.
        double x = 0, y = 0;
        std::istringstream(at) >> x >> y;
        for (const Object& o : s.objects)
          if (o.parent == panel && o.x == -x && o.y == -y) rules.roomArrows[o.name] = arrows;
      }
    problems += checkScreens(scene, s, assetsDir, words, out, rules);
    noteDrawnSizes(s, drawn);
  }
  // Rasters are shared between the scenes: each is weighed against the
  // largest size any of them draws it.
  problems += checkRasterSizes(drawn, assetsDir, out);
  Locale locale;
  std::vector<std::string> localeProblems;
  locale.load(assetsDir / "locale", &localeProblems);
  for (const std::string& p : localeProblems) report("locale", p);
  return problems;
}

}  // namespace kk::tools
