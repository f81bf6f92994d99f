/*
 * Runs one scene at a time: the parsed SceneData stays constant while a LiveObject per scene
 * object holds what changes. Clips overwrite live values, tweens add offsets and factors beside
 * them, and placements() combines both into the screen rectangles that hitTest searches. advanceTo
 * moves the clock for adverts, clips, tweens and music, in that order. Scenes may be parsed ahead
 * on worker threads, whose results the game thread collects through futures. Object indices and
 * clip or picture pointers belong to the current scene, so enterScene resets the live state
 * whenever it replaces that scene.
 */
#include "engine/engine.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "core/content_fault.h"
#include "engine/ad_service.h"
#include "engine/audio.h"
#include "engine/painter.h"
#include "engine/scene_loader.h"

namespace kk::engine {

namespace {

std::string slotText(std::string_view name, int index) {
  return std::string(name) + "[" + std::to_string(index) + "]";
}

// Linear interpolation between keys sorted by time, held at the first and last value outside them;
// the track needs at least one key. With keys (0 s, 10) and (2 s, 20), time 0.5 gives f = 0.25 and
// the value 12.5.
double sample(const Track& t, double time) {
  const auto& k = t.keys;
  if (time <= k.front().t) return k.front().v;
  if (time >= k.back().t) return k.back().v;
  // Finds the first key strictly later than `time`. The two returns above rule out both ends, so
  // hi and hi - 1 are valid keys. Where two inner keys share a time, lo is the second of them, so
  // the value jumps at that moment.
  auto hi = std::upper_bound(k.begin(), k.end(), time, [](double v, const Key& key) { return v < key.t; });
  auto lo = hi - 1;
  double span = hi->t - lo->t;
  double f = span > 0 ? (time - lo->t) / span : 1.0;
  return lo->v + (hi->v - lo->v) * f;
}

}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
  // Reads options_, since the parameter has been moved from by now.
  locale_.load(options_.assetsDir / "locale");
}

void Engine::startAudio() {
  if (!options_.audio || audioStarted_) return;
  // Set before opening, so a device that fails to open is not tried again.
  audioStarted_ = true;
  audio_ = Audio::open(options_.assetsDir);
  if (!audio_) return;
  // Levels and the pause may have been set while there was no device; they are applied before any
  // music starts.
  for (const auto& [parameter, decibels] : mixer_) audio_->setLevel(parameter, decibels);
  if (audioPaused_) audio_->pause();
  // The deck plays on the device unless a test has taken the music.
  if (!deck_.output()) {
    deck_.attach(audio_.get());
    // The deck keeps its state without an output, so it may already count a piece as playing that
    // nobody has heard. That piece starts now, from its beginning; one that is fading is left to
    // run out in silence.
    if (!deck_.playing().empty() && !deck_.fading()) audio_->startMusic(deck_.playing());
  }
}

// May be called repeatedly: both steps are guarded by their own flag.
void Engine::firstFrameShown() {
  startAudio();
  if (options_.parseAhead && !aheadStarted_) startParseAhead();
}

// Null hands the music back to the device, or to nothing when there is none. The new output is not
// told of a piece already playing; it hears from the deck at the next change.
void Engine::setMusicOutput(MusicOutput* out) { deck_.attach(out ? out : audio_.get()); }

Engine::~Engine() = default;

bool Engine::loadSceneFromFile(const std::filesystem::path& file, std::string& error) {
  // Parsed into a fresh object, so a failure leaves the current scene untouched.
  auto next = std::make_shared<SceneData>();
  if (!loadSceneFile(file, *next, error)) return false;
  enterScene(std::move(next));
  return true;
}

void Engine::enterScene(std::shared_ptr<const SceneData> next) {
  scene_ = std::move(next);
  ++sceneSerial_;
  // Must follow the change of scene_, whose object count sizes the live state. It also drops the
  // clip pointers and tween indices that referred to the old scene.
  resetLive();
  likely_.clear();
  // Turns the object names of the next-scene hints into indices once, so that upcomingScene only
  // has to check visibility.
  auto [first, last] = options_.nextScene.equal_range(scene_->name);
  for (auto up = first; up != last; ++up) {
    Likely l;
    l.scene = up->second.scene;
    l.always = up->second.whileShown.empty();
    auto find = [&](const std::vector<std::string>& names, std::vector<int>& out) {
      for (const std::string& name : names)
        if (int i = scene_->find(name); i >= 0) out.push_back(i);
    };
    find(up->second.whileShown, l.whileShown);
    find(up->second.with, l.with);
    // Objects the scene lacks make nothing likely.
    if ((l.always || !l.whileShown.empty()) && (up->second.with.empty() || !l.with.empty())) likely_.push_back(std::move(l));
  }
}

// False for an empty list, so callers test separately for a hint without conditions.
bool Engine::anyShown(const std::vector<int>& objects) const {
  return std::any_of(objects.begin(), objects.end(), [this](int i) { return visible(i); });
}

// Takes the scene from the cache, else from a worker's result, else parses it here. On failure the
// current scene stays.
bool Engine::loadScene(std::string_view sceneName, SceneSettings& settings, std::string& error) {
  std::shared_ptr<const SceneData> next;
  if (auto it = parsed_.find(sceneName); it != parsed_.end()) {
    next = it->second;
  } else if (auto a = ahead_.find(sceneName); a != ahead_.end()) {
    // Blocks until the worker is done. A null result means its parse failed; the file is then
    // parsed again below, which gives the caller the error text the worker dropped.
    next = a->second.get();
    ahead_.erase(a);
  }
  if (!next) {
    auto fresh = std::make_shared<SceneData>();
    if (!loadSceneFile(options_.assetsDir / "scenes" / (std::string(sceneName) + ".json"), *fresh, error)) return false;
    next = std::move(fresh);
  }
  // Stored before enterScene takes the pointer. The data is const, so a later return to this scene
  // starts from the authored state.
  parsed_.insert_or_assign(std::string(sceneName), next);
  enterScene(std::move(next));
  settings = scene_->settings;
  return true;
}

// Never waits. The first hint whose conditions hold decides alone: if its scene is not parsed yet
// the answer is null, even when a later hint would match.
std::shared_ptr<const SceneData> Engine::upcomingScene() {
  auto up = std::find_if(likely_.begin(), likely_.end(), [this](const Likely& l) {
    return (l.always || anyShown(l.whileShown)) && (l.with.empty() || anyShown(l.with));
  });
  if (up == likely_.end()) return nullptr;
  const std::string& next = up->scene;
  if (auto it = parsed_.find(next); it != parsed_.end()) return it->second;
  auto a = ahead_.find(next);
  if (a == ahead_.end() || a->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
  std::shared_ptr<const SceneData> data = a->second.get();
  // get() can be called once per future, so the spent entry has to go.
  ahead_.erase(a);
  // A failed parse is not cached, which leaves loadScene to try again and report the error.
  if (data) parsed_.emplace(next, data);
  return data;
}

void Engine::finishParsingAhead() {
  // Only waits; the results stay in ahead_ for loadScene or upcomingScene to take.
  for (auto& [name, job] : ahead_) job.wait();
}

void Engine::startParseAhead() {
  aheadStarted_ = true;
  std::error_code ec;
  // With `ec`, a folder that cannot be opened gives an empty loop instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(options_.assetsDir / "scenes", ec)) {
    const std::filesystem::path& file = entry.path();
    const std::string name = file.stem().string();
    if (file.extension() != ".json" || parsed_.count(name) || ahead_.count(name)) continue;
    // Each worker owns its file and its result until the game thread takes
    // it with get(); nothing else is shared.
    try {
      // The path is captured by value because the loop's reference ends with its iteration. The
      // async policy forces a real thread; a deferred job would never become ready for
      // upcomingScene.
      ahead_.emplace(name, std::async(std::launch::async, [file]() -> std::shared_ptr<const SceneData> {
                       auto data = std::make_shared<SceneData>();
                       std::string error;
                       if (!loadSceneFile(file, *data, error)) return nullptr;
                       return data;
                     }));
    } catch (const std::system_error&) {
      return;  // no thread to be had: the rest are parsed when loaded
    }
  }
}

void Engine::resetLive() {
  live_.assign(scene_->objects.size(), LiveObject{});
  musicObjects_.clear();
  for (size_t i = 0; i < scene_->objects.size(); ++i) {
    const Object& o = scene_->objects[i];
    LiveObject& l = live_[i];
    // An object marked debugOnly starts active only in developer mode, whatever its authored
    // state.
    l.active = o.active && (!o.debugOnly || developer_);
    l.x = o.x;
    l.y = o.y;
    l.scaleX = l.scaleY = o.scale;
    l.rotation = o.rotation;
    l.alpha = o.alpha;
    if (!o.music.empty()) musicObjects_.push_back(static_cast<int>(i));
  }
  // Players hold pointers to the old scene's clips, and tweens and targets hold indices into it;
  // none may outlive the change.
  players_.clear();
  tweens_.clear();
  tweenTargets_.clear();
  placementsDirty_ = true;
  // The old scene's music fades out at the next step of time unless the new
  // scene has started the same piece by then; its one-shots play to their end.
  musicShown_.assign(musicObjects_.size(), 0);
  musicDirty_ = true;
}

// An object shows only if it and every ancestor are active. Reads the live flags directly, so the
// answer holds even while the placements are out of date.
bool Engine::visible(int object) const {
  for (int i = object; i >= 0; i = scene_->objects[i].parent)
    if (!live_[i].active) return false;
  return true;
}

// ---- Objects ----

int Engine::slotObject(Group g, int slot) const {
  // Returns a valid object index or throws: an unknown group, a slot out of range and an empty
  // slot (a negative entry) each get their own message.
  auto it = scene_->groups.find(g.name);
  if (it == scene_->groups.end()) throw ContentFault("group " + std::string(g.name) + " is not in the scene");
  if (slot < 0 || slot >= static_cast<int>(it->second.size()))
    throw ContentFault(slotText(g.name, slot) + ": the group has no such slot (it has " +
                       std::to_string(it->second.size()) + ")");
  int o = it->second[slot];
  if (o < 0) throw ContentFault(slotText(g.name, slot) + ": the slot is empty");
  return o;
}

void Engine::show(Group g, int slot) {
  int o = slotObject(g, slot);
  // Showing what is already active changes nothing, so neither placements nor music are worked out
  // again.
  if (!live_[o].active) {
    live_[o].active = true;
    placementsDirty_ = musicDirty_ = true;
  }
}

void Engine::hide(Group g, int slot) {
  int o = slotObject(g, slot);
  if (live_[o].active) {
    live_[o].active = false;
    placementsDirty_ = musicDirty_ = true;
  }
}

void Engine::setPanelPosition(double x, double y, double /*z*/) {
  int o = scene_->find("panelMaps");
  if (o < 0) throw ContentFault("the scene has no object panelMaps");
  live_[o].x = x;
  live_[o].y = y;
  placementsDirty_ = true;
}

void Engine::swapPicture(Group g, int slot, PicList list, int index) {
  int o = slotObject(g, slot);
  auto it = scene_->pictureLists.find(list.name);
  if (it == scene_->pictureLists.end()) throw ContentFault("picture list " + std::string(list.name) + " is not in the scene");
  if (index < 0 || index >= static_cast<int>(it->second.size()) || !it->second[index])
    throw ContentFault(slotText(list.name, index) + ": the picture list has no such picture");
  // Points into the scene's own list, so it lasts as long as the scene. Placements stay valid,
  // since they use the object's size and not the picture's.
  live_[o].picture = &*it->second[index];
}

// ---- Sounds ----

void Engine::playSound(Bank bank, int index) {
  // The bank and index are checked before the device, so wrong content faults in a silent run too.
  auto it = scene_->soundBanks.find(bank.name);
  if (it == scene_->soundBanks.end()) throw ContentFault("sound bank " + std::string(bank.name) + " is not in the scene");
  if (index < 0 || index >= static_cast<int>(it->second.size()) || !it->second[index])
    throw ContentFault(slotText(bank.name, index) + ": the sound bank has no such sound");
  if (audio_) audio_->playOnce(*it->second[index]);
}

void Engine::setMixerLevel(std::string_view parameter, double decibels) {
  // Kept even without a device; startAudio applies the stored levels later.
  mixer_[std::string(parameter)] = decibels;
  if (audio_) audio_->setLevel(parameter, decibels);
}

double Engine::mixerLevel(std::string_view parameter) const {
  auto it = mixer_.find(parameter);
  // A parameter never set reads as 0 dB, which is full gain.
  return it == mixer_.end() ? 0.0 : it->second;
}

void Engine::pauseAudio(bool paused) {
  // Remembered for a device opened later, which then starts paused.
  audioPaused_ = paused;
  if (!audio_) return;
  if (paused)
    audio_->pause();
  else
    audio_->resume();
}

// Runs when the host advances time, after the handlers and delayed calls of
// the moment: the music objects a handler hides and shows in one go (the
// result room stops one and starts the next) are seen together, so a piece
// handed from one object to another plays on.
void Engine::updateMusic() {
  if (musicDirty_) {
    musicDirty_ = false;
    // The list's size stands for "none visible", which asks the deck for silence.
    size_t newest = musicObjects_.size();
    for (size_t i = 0; i < musicObjects_.size(); ++i) {
      if (!visible(musicObjects_[i])) {
        musicShown_[i] = 0;
        continue;
      }
      // Each object gets a rising stamp when it becomes visible and 0 when hidden; the highest
      // stamp wins. With A at 1 and B at 2, B plays; hiding B brings A back, and showing B again
      // gives it 3. Of several shown together, the last in scene order wins.
      if (musicShown_[i] == 0) musicShown_[i] = ++musicCount_;
      if (newest == musicObjects_.size() || musicShown_[i] > musicShown_[newest]) newest = i;
    }
    deck_.want(newest < musicObjects_.size() ? scene_->objects[musicObjects_[newest]].music : std::string(), nowMs_);
  }
  // Needed on every step, not just after a change, or a running fade would never end.
  deck_.advance(nowMs_);
}

// ---- Animation players ----

int Engine::handleObject(Anim handle) const {
  auto it = scene_->animHandles.find(handle.name);
  if (it == scene_->animHandles.end())
    throw ContentFault("animation handle " + std::string(handle.name) + " is bound to no player of the scene");
  return it->second;
}

// Writes the sampled values straight into the live object; properties without a track keep what
// they had.
void Engine::applyClip(int object, const Clip& clip, double t) {
  LiveObject& l = live_[object];
  for (const Track& tr : clip.tracks) {
    double v = sample(tr, t);
    switch (tr.property) {
      case Property::X: l.x = v; break;
      case Property::Y: l.y = v; break;
      case Property::Scale: l.scaleX = l.scaleY = v; break;
      case Property::ScaleX: l.scaleX = v; break;
      case Property::ScaleY: l.scaleY = v; break;
      case Property::Rotation: l.rotation = v; break;
      case Property::Alpha: l.alpha = std::clamp(v, 0.0, 1.0); break;
      case Property::Active:
        // Active is a number in the track: 0.5 and above is on. Music is looked at again only when
        // the state really flips.
        if (l.active != (v >= 0.5)) {
          l.active = v >= 0.5;
          musicDirty_ = true;
        }
        break;
    }
  }
  placementsDirty_ = true;
}

void Engine::startClip(int object, const Clip& clip) {
  // A new clip replaces whatever the player was running, from its start.
  Player& p = players_[object];
  // Points into the current scene's animators, so resetLive has to clear the players.
  p.clip = &clip;
  p.startMs = nowMs_;
  // A clip of no length that does not loop is a single pose: applied once below, with nothing left
  // to advance.
  p.playing = clip.loop || clip.duration > 0;
  applyClip(object, clip, 0);
}

void Engine::playClip(Anim handle, std::string_view clip) {
  int o = handleObject(handle);
  // Looked up before the player is touched, so an unknown name leaves the running clip alone.
  const Clip* c = scene_->animators[scene_->objects[o].animator].find(std::string(clip));
  if (!c) throw ContentFault("clip " + std::string(clip) + " on " + std::string(handle.name) + ": the player has no such clip");
  startClip(o, *c);
}

void Engine::playDefaultClip(Anim handle) {
  int o = handleObject(handle);
  const Animator& a = scene_->animators[scene_->objects[o].animator];
  if (a.defaultClip < 0) throw ContentFault("default clip of " + std::string(handle.name) + ": the player has none");
  startClip(o, a.clips[a.defaultClip]);
}

void Engine::stopClip(Anim handle) {
  int o = handleObject(handle);
  // The object keeps the pose it had reached. For a player never started this adds an idle entry,
  // which advanceTo skips before reading its clip.
  players_[o].playing = false;
}

// ---- Tweens ----

void Engine::restartTween(std::string_view id) {
  // Several tweens may carry one id; the first one authored is the one kept
  // and restarted.
  for (size_t i = 0; i < scene_->tweens.size(); ++i) {
    if (scene_->tweens[i].id != id) continue;
    int index = static_cast<int>(i);
    // A tween already in the list is rewound rather than added again, or its effect would count
    // twice.
    auto it = std::find_if(tweens_.begin(), tweens_.end(), [&](const RunningTween& r) { return r.tween == index; });
    if (it == tweens_.end()) {
      tweens_.push_back({index, nowMs_, false});
      int target = scene_->tweens[i].target;
      if (std::find(tweenTargets_.begin(), tweenTargets_.end(), target) == tweenTargets_.end())
        tweenTargets_.push_back(target);
    } else {
      it->startMs = nowMs_;
      it->settled = false;
    }
    // Applied at once, so the start values show before time next moves.
    applyTweens();
    return;
  }
  throw ContentFault("tween " + std::string(id) + ": no tween of the scene has that id");
}

// Rebuilds every target from neutral on each call, because the loop below accumulates. Two tweens
// with X 10 and 5 on one object give 15; scales 1.2 and 0.5 give 0.6. Settled tweens take part
// too, which holds their end values.
void Engine::applyTweens() {
  for (int o : tweenTargets_) {
    LiveObject& l = live_[o];
    l.tweenX = l.tweenY = l.tweenRotation = 0;
    l.tweenScale = l.tweenAlpha = 1;
  }
  for (const RunningTween& r : tweens_) {
    const Tween& tw = scene_->tweens[r.tween];
    // Seconds since the delay ended: started at 1000 ms with a delay of 0.5 s, the time 1750 ms
    // gives 0.25.
    double t = (nowMs_ - r.startMs) / 1000.0 - tw.delay;
    if (t < 0) continue;  // still in its start delay
    t = std::min(t, tw.duration);
    LiveObject& l = live_[tw.target];
    for (const Track& tr : tw.tracks) {
      double v = sample(tr, t);
      switch (tr.property) {
        case Property::X: l.tweenX += v; break;
        case Property::Y: l.tweenY += v; break;
        case Property::Rotation: l.tweenRotation += v; break;
        // Tweens have one scale factor for both axes, so all three properties multiply into it.
        case Property::Scale:
        case Property::ScaleX:
        case Property::ScaleY: l.tweenScale *= v; break;
        case Property::Alpha: l.tweenAlpha *= v; break;
        case Property::Active: break;
      }
    }
  }
  placementsDirty_ = true;
}

void Engine::advanceTo(int64_t nowMs) {
  // Time never runs backwards. An equal time still goes through, so music changes made since the
  // last call are picked up.
  if (nowMs < nowMs_) return;
  nowMs_ = nowMs;
  if (ads_) ads_->advanceTo(nowMs_);
  for (auto& [object, p] : players_) {
    if (!p.playing) continue;
    double t = (nowMs_ - p.startMs) / 1000.0;
    if (p.clip->loop) {
      // Wraps into the clip: 5.5 s into a loop of 2 s samples it at 1.5 s.
      t = std::fmod(t, p.clip->duration);
    } else if (t >= p.clip->duration) {
      // Clamped and applied one last time below, so a long step still lands on the exact end pose.
      t = p.clip->duration;
      p.playing = false;
    }
    applyClip(object, *p.clip, t);
  }
  // Tweens are applied while any is still moving, and once more at its end
  // even when a long step jumps past it.
  bool tweening = false;
  for (RunningTween& r : tweens_) {
    if (r.settled) continue;
    tweening = true;
    const Tween& tw = scene_->tweens[r.tween];
    // Marked before the final applyTweens, which ignores the flag; from the next step on this
    // tween no longer asks for an update.
    if ((nowMs_ - r.startMs) / 1000.0 >= tw.delay + tw.duration) r.settled = true;
  }
  if (tweening) applyTweens();
  // Comes last because clips can switch music objects on or off.
  updateMusic();
}

// ---- Taps ----

const std::vector<Placement>& Engine::placements() {
  // Cached until something marks it dirty; code that changes a live position, scale, alpha or
  // active flag must set placementsDirty_.
  if (!placementsDirty_ && placements_.size() == scene_->objects.size()) return placements_;
  placements_.resize(scene_->objects.size());
  // World position of each pivot, y up from the screen centre; the parent's
  // scale applies to its children's offsets.
  std::vector<World>& world = world_;
  world.resize(scene_->objects.size());
  for (size_t i = 0; i < scene_->objects.size(); ++i) {
    const Object& o = scene_->objects[i];
    const LiveObject& l = live_[i];
    World parent{0, 0, 1, 1, true};
    // Read in the same pass that fills it, so a parent must come before its children in the
    // scene's objects.
    if (o.parent >= 0) parent = world[o.parent];
    World& w = world[i];
    // With a parent scale of 2, a child offset of 10 moves 20 from the parent's pivot.
    w.x = parent.x + (l.x + l.tweenX) * parent.scale;
    w.y = parent.y + (l.y + l.tweenY) * parent.scale;
    // Without the object's own live scale for now: its size needs scaleX and scaleY apart, and
    // only scaleX is passed on to children at the end of the loop.
    w.scale = parent.scale * l.tweenScale;
    w.alpha = parent.alpha * l.alpha * l.tweenAlpha;
    w.visible = parent.visible && l.active;
    Placement& p = placements_[i];
    double sx = w.scale * l.scaleX, sy = w.scale * l.scaleY;
    // A negative scale mirrors the object; the size must stay positive for the hit test.
    p.width = o.w * std::abs(sx);
    p.height = o.h * std::abs(sy);
    p.cx = scene_->width / 2.0 + w.x;
    // World y points up and screen y down, hence the minus.
    p.cy = scene_->height / 2.0 - w.y;
    p.left = p.cx - o.anchorX * p.width;
    // anchorY counts from the bottom edge: with height 100, cy 540 and anchorY 0.25 the top is 465
    // and the bottom 565.
    p.top = p.cy - (1.0 - o.anchorY) * p.height;
    p.rotation = l.rotation + l.tweenRotation;
    // Clamped only here; children inherit the raw product, so a parent at 1.5 and a child at 0.5
    // give 0.75.
    p.alpha = std::clamp(w.alpha, 0.0, 1.0);
    p.visible = w.visible;
    // Children scale with their parent's own scale as well.
    w.scale *= l.scaleX;
  }
  placementsDirty_ = false;
  return placements_;
}

std::optional<std::vector<std::string>> Engine::visibleBinding(std::string_view handler) {
  // The topmost control first, as a finger would reach it.
  for (size_t i = scene_->objects.size(); i-- > 0;) {
    const Object& o = scene_->objects[i];
    if (o.onTap.empty() || std::find(o.onTap.begin(), o.onTap.end(), handler) == o.onTap.end()) continue;
    if (visible(static_cast<int>(i))) return o.onTap;
  }
  return std::nullopt;
}

// Three answers: no value when nothing was hit, an empty list when a cover took the tap, else the
// handlers of the topmost control.
std::optional<std::vector<std::string>> Engine::hitTest(double x, double y) {
  // A full-screen advert hides the scene's controls from taps.
  if (ads_ && ads_->takesTaps()) return std::nullopt;
  const auto& place = placements();
  for (size_t i = scene_->objects.size(); i-- > 0;) {
    const Object& o = scene_->objects[i];
    if (o.onTap.empty() && !o.blocksTaps) continue;
    const Placement& p = place[i];
    if (!p.visible) continue;
    // Left and top edges count as inside, right and bottom as outside, so of two controls that
    // touch, one alone owns the shared edge.
    if (x < p.left || x >= p.left + p.width || y < p.top || y >= p.top + p.height) continue;
    if (o.onTap.empty()) return std::vector<std::string>{};  // a cover swallows the tap
    return o.onTap;
  }
  return std::nullopt;
}

// ---- Localisation ----

bool Engine::hasLanguage(std::string_view languageName) { return locale_.has(languageName); }

void Engine::setLanguage(std::string_view languageName) { locale_.set(languageName); }

const std::string& Engine::textOf(const Visual& v) const {
  // A text key takes precedence over the literal text.
  if (!v.textKey.empty()) return locale_.text(v.textKey);
  return v.text;
}

// ---- Outside world ----

void Engine::openLink(std::string_view address) {
  if (!options_.openLinks) return;
  // SDL hands the address to the system's opener (xdg-open as one argument
  // on Linux, a new tab in the browser); no shell sees it.
  std::string url(address);
  // A failure is only logged; the game goes on.
  if (SDL_OpenURL(url.c_str()) != 0) std::fprintf(stderr, "kingskey: cannot open %s: %s\n", url.c_str(), SDL_GetError());
}

bool Engine::answersAds() { return ads_ != nullptr; }

void Engine::adRequest(AdKind kind, AdRequest request) {
  // Without an advert service the request is dropped and no event follows; answersAds tells the
  // caller so beforehand.
  if (ads_) ads_->request(kind, request);
}

bool Engine::screenshot(const std::string& file, std::string& error) {
  // Made at the first screenshot and kept for later ones.
  if (!offscreen_) offscreen_ = std::make_unique<Painter>(options_.assetsDir);
  return offscreen_->screenshot(*this, file, error);
}

}  // namespace kk::engine
