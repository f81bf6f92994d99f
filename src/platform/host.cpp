/*
 * Runs the game logic between an outside driver and the scene content, writing a trace line for
 * what happens. Taps, calls, due timers and frame updates reach the controllers through guarded(),
 * which turns a ContentFault into a trace line and counts nesting in depth_. The controllers
 * answer through the port methods in the second half, which apply an operation to the backend, if
 * there is one, and trace it. A scene switch is only noted while controller code runs and is
 * carried out once depth_ is back at zero; sceneSerial_ then tells running loops that their
 * controllers may be gone.
 */
#include "platform/host.h"

#include <cstdio>

#include "core/content_fault.h"
#include "core/controller.h"
#include "core/json_writer.h"
#include "core/number_text.h"
#include "platform/scene_file.h"

namespace kk {

namespace {

std::string slotText(std::string_view name, int index) {
  std::string s(name);
  s += '[';
  s += std::to_string(index);
  s += ']';
  return s;
}

std::string number(double v) { return numberText(v); }

constexpr std::string_view kSevenLanguages[] = {"Japanese", "English", "ChineseTraditional", "Chinese",
                                                "Korean",   "Russian", "Spanish"};

}  // namespace

// Held by every call from outside (the runner, the window, tests): the trace
// is flushed once the outermost one returns.
struct Host::TraceBatch {
  Host& host;
  // Batches nest: click() calls tap(), which raises the count to 2, so the trace is flushed once,
  // when click() returns.
  explicit TraceBatch(Host& h) : host(h) { ++host.traceBatch_; }
  ~TraceBatch() {
    if (--host.traceBatch_ == 0) host.trace_.flush();
  }
  TraceBatch(const TraceBatch&) = delete;
  TraceBatch& operator=(const TraceBatch&) = delete;
};

Host::Host(HostOptions options, const SceneCatalog& catalog, std::ostream& trace, ContentBackend* backend)
    : options_(std::move(options)), catalog_(catalog), trace_(trace), backend_(backend), store_(options_.saveDir) {
  // Without a writer, saveFile() writes through store_ at once and flushSaves() has nothing to
  // wait for.
  if (options_.backgroundSaves) writer_ = std::make_unique<SaveWriter>(store_);
  if (backend_) backend_->setDeveloperRun(options_.debug);
}

void Host::flushSaves() {
  TraceBatch batch(*this);
  if (!writer_) return;
  writer_->flush();
  // A write that failed after the last frame is told all the same.
  for (const std::string& e : writer_->takeErrors()) emit("log", e);
}

Host::~Host() {
  // Comes first because it still writes to the trace; after it, scene controllers are destroyed
  // before the persistent ones.
  flushSaves();
  scene_.clear();
  persistent_.clear();
}

// The remainder is padded to three digits, so 61005 ms reads 61.005 and not 61.5.
std::string Host::formatTime(int64_t ms) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%lld.%03lld", static_cast<long long>(ms / 1000), static_cast<long long>(ms % 1000));
  return buf;
}

std::string Host::formatDelay(double seconds) { return number(seconds); }

void Host::emit(std::string_view verb, std::string_view args) {
  std::string line = formatTime(nowMs_);
  line += ' ';
  line += verb;
  if (!args.empty()) {
    line += ' ';
    line += args;
  }
  line += '\n';
  trace_ << line;
}


void Host::traceLine(std::string_view verb, std::string_view args) {
  TraceBatch batch(*this);
  emit(verb, args);
}

std::vector<Controller*> Host::liveControllers() {
  std::vector<Controller*> r;
  for (auto& l : persistent_) r.push_back(l.controller.get());
  for (auto& l : scene_) r.push_back(l.controller.get());
  return r;
}

std::vector<Controller*> Host::controllers() { return liveControllers(); }

// A fault ends only the call it was thrown from; the caller goes on with its next binding, timer
// or controller. The pending switch waits for the outermost call, because loading a scene destroys
// the scene controllers, and one of them may still be running further up the stack.
void Host::guarded(const std::function<void()>& fn) {
  ++depth_;
  try {
    fn();
  } catch (const ContentFault& f) {
    emit("fault", f.what());
  }
  --depth_;
  if (depth_ == 0) performPendingSwitch();
}

void Host::performPendingSwitch() {
  while (switchRequested_) {
    // Cleared before loading, so that a switch requested by the new scene's own start-ups is kept
    // instead of being wiped out afterwards.
    switchRequested_ = false;
    std::string next = std::move(pendingSwitch_);
    std::string error;
    if (!loadScene(next, &error)) emit("fault", error);
  }
}

// The timers go first: they hold plain pointers to their owners, and one left behind would call
// into a destroyed controller. Delayed calls of persistent controllers stay queued across the
// change of scene.
void Host::endScene() {
  std::vector<const Controller*> owners;
  for (auto& l : scene_) owners.push_back(l.controller.get());
  timers_.dropOwners(owners);
  scene_.clear();
}

// Both checks that can return false come before endScene(), so after a failed load the old
// controllers and their timers are still in place. From there on the result is true, even if a
// builder or a start-up faults, since those faults go to the trace.
bool Host::loadScene(std::string_view sceneName, std::string* error) {
  TraceBatch batch(*this);
  const SceneCatalog::Builder* build = catalog_.find(sceneName);
  if (!build) {
    if (error) *error = "scene " + std::string(sceneName) + " is not available";
    return false;
  }
  SceneSettings settings;
  std::string err;
  bool ok = backend_ ? backend_->loadScene(sceneName, settings, err)
                     : readSceneSettings(options_.assetsDir / "scenes" / (std::string(sceneName) + ".json"), settings, err);
  if (!ok) {
    if (error) *error = err;
    return false;
  }
  endScene();
  // tap(), runFrame() and deliverAdEvent() compare this number before and after calling
  // controllers, and stop when it has changed.
  ++sceneSerial_;
  sceneName_ = std::string(sceneName);
  // The file is what the player chose: read afresh with every scene.
  if (!options_.saveDir.empty()) preferences_ = Preferences::load(options_.saveDir);
  emit("scene", sceneName_);
  ++depth_;  // start-ups run as one entry; a switch they request waits for them
  std::vector<ControllerSlot> slots;
  try {
    // If the builder throws, slots stays empty and the scene is entered without new controllers.
    slots = (*build)(*this, settings);
  } catch (const ContentFault& f) {
    emit("fault", f.what());
  }
  std::vector<Controller*> started;
  for (auto& s : slots) {
    // The pointer is taken before the slot is moved; the move hands over ownership but leaves the
    // controller at the same address, so started remains valid.
    started.push_back(s.controller.get());
    if (s.controller->persistent())
      persistent_.push_back({std::move(s.objectName), std::move(s.controller)});
    else
      scene_.push_back({std::move(s.objectName), std::move(s.controller)});
  }
  // The save component loads the saved values before any start-up runs.
  for (Controller* c : started) {
    if (!c->keepsSave()) continue;
    // A save from the previous scene may still be queued in the writer; loading before it is on
    // disk would bring back older values.
    flushSaves();
    LoadResult r = store_.load(kSaveFileName);
    if (r.status == LoadResult::Status::Corrupt) {
      emit("log", r.message + "; starting a new game");
    } else if (r.status == LoadResult::Status::Loaded) {
      emit("load", kSaveFileName);
      for (const std::string& m : c->applySaved(r.values)) emit("log", m);
    }
  }
  for (Controller* c : started) {
    // Once a start-up has asked for another scene, the remaining start-ups and the sound choices
    // are skipped, and the switch follows as soon as depth_ allows.
    if (switchRequested_) break;
    emit("start", c->className());
    try {
      c->start();
    } catch (const ContentFault& f) {
      emit("fault", f.what());
    }
  }
  // Done after the start-ups, so the stored choice has the last word over any sound state they
  // set.
  if (!switchRequested_) applySoundChoices(started);
  --depth_;
  if (depth_ == 0) performPendingSwitch();
  return true;
}

void Host::tap(std::string_view handler) {
  TraceBatch batch(*this);
  std::vector<std::string> methods;
  if (backend_) {
    auto bound = backend_->visibleBinding(handler);
    if (!bound) {
      emit("fault", "no visible control is bound to " + std::string(handler));
      return;
    }
    // A control may have several handlers, and a tap on one of them runs the whole list in binding
    // order. Without a backend just the named handler runs.
    methods = *bound;
  } else {
    methods.emplace_back(handler);
  }
  const uint64_t serial = sceneSerial_;
  for (const std::string& m : methods) {
    if (sceneSerial_ != serial) break;  // an earlier binding left the scene
    Controller* owner = nullptr;
    // Persistent controllers are listed first and do not end the search, so a scene controller
    // with the same handler takes precedence over them.
    for (Controller* c : liveControllers()) {
      if (c->hasMethod(m)) {
        owner = c;
        if (!c->persistent()) break;
      }
    }
    if (!owner) {
      emit("fault", "no controller has the tap handler " + m);
      continue;
    }
    emit("tap", m);
    guarded([&] { owner->invoke(m); });
    // Safe to read m here even if the handler left the scene, because methods is this call's own
    // copy.
    rememberChoice(m);
  }
}

void Host::rememberChoice(std::string_view handler) {
  constexpr std::string_view kLanguageButton = "PushButton_ChangeLanguag_";
  if (!handler.starts_with(kLanguageButton)) return;
  const std::string code(handler.substr(kLanguageButton.size()));
  // A suffix that deviceNameOf() does not know is ignored, and picking the current language again
  // writes no file.
  if (Preferences::deviceNameOf(code).empty() || preferences_.language == code) return;
  preferences_.language = code;
  keepPreferences();
}

void Host::keepPreferences() {
  // With no save directory the choices live in memory only; loadScene() then skips its reload too,
  // so they last across scenes.
  if (options_.saveDir.empty()) return;
  std::string error;
  if (!preferences_.save(options_.saveDir, &error)) emit("log", error);
}

// Slot 0 of each switch group is the muted look, slot 1 the playing look.
void Host::applySoundChoices(const std::vector<Controller*>& started) {
  bool soundController = false;
  // The choices are applied only when the sound controller is among those just started, not on
  // each scene change.
  for (Controller* c : started) soundController = soundController || c->className() == "SoundManager";
  if (!soundController) return;
  struct Choice {
    const std::optional<bool>& on;
    Group looks;
    std::string_view mixer;
  };
  for (const Choice& c : {Choice{preferences_.music, Group{"Button_BGM"}, "BGMVol"},
                          Choice{preferences_.sounds, Group{"Button_SE"}, "SEVol"}}) {
    // A choice never made leaves the scene's own look and mixer level alone.
    if (!c.on) continue;
    const bool on = *c.on;
    // Each choice is guarded separately, so a missing music button does not keep the sound effects
    // choice from being applied.
    guarded([&] {
      show(c.looks, on ? 1 : 0);
      hide(c.looks, on ? 0 : 1);
      // 0 and -80 lie on either side of the -40 limit in setMixerLevel(), so replaying a choice
      // yields the same choice and saves nothing.
      setMixerLevel(c.mixer, on ? 0 : -80);
    });
  }
}

void Host::click(double x, double y) {
  TraceBatch batch(*this);
  if (!backend_) {
    emit("fault", "click needs the scene content (not available in this build)");
    return;
  }
  auto bound = backend_->hitTest(x, y);
  if (!bound || bound->empty()) return;
  // One binding is enough to name the control: tap() looks up its full list again.
  tap(bound->front());
}

void Host::call(std::string_view method) {
  TraceBatch batch(*this);
  emit("run", method);
  // Unlike tap(), this takes the first match, so here a persistent controller wins over one of the
  // scene.
  for (Controller* c : liveControllers()) {
    if (c->hasMethod(method)) {
      guarded([&] { c->invoke(method); });
      return;
    }
  }
  emit("fault", "no controller of " + sceneName_ + " has the method " + std::string(method));
}

// Walks from event to event instead of jumping to the target. At 60 frames per second the frames
// fall at 16, 33 and 50 ms; a call due at 20 runs between the first two with the clock at 20. A
// step of zero or less moves no time but still runs what is already due.
void Host::advance(int64_t ms) {
  TraceBatch batch(*this);
  const int64_t target = nowMs_ + (ms > 0 ? ms : 0);
  const int64_t fps = options_.framesPerSecond > 0 ? options_.framesPerSecond : 60;
  for (;;) {
    // Derived from the frame count rather than by adding a rounded step, so the fractions do not
    // pile up: frame 60 falls at exactly 1000 ms.
    const int64_t nextFrame = ((frameCount_ + 1) * 1000) / fps;
    auto due = timers_.nextDue();
    int64_t t = nextFrame;
    if (due && *due < t) t = *due;
    if (t > target) break;
    if (t > nowMs_) nowMs_ = t;
    while (auto e = timers_.popDue(nowMs_)) {
      emit("run", e->method);
      Controller* owner = e->owner;
      guarded([&] { owner->invoke(e->method); });
    }
    // Checked after the timers, so a delayed call due in the same millisecond as a frame runs
    // before that frame's updates.
    if (nextFrame <= nowMs_) {
      ++frameCount_;
      runFrame();
    }
  }
  // The target may lie between two frames; the clock and the animations are brought up to it, and
  // the next frame keeps its place.
  nowMs_ = target;
  if (backend_) backend_->advanceTo(nowMs_);
}

void Host::runFrame() {
  if (writer_)
    for (const std::string& e : writer_->takeErrors()) emit("log", e);
  deliverQueuedAdEvents();
  // Every live controller as liveControllers() lists them, without a list
  // made per frame: those there when the frame began, while the scene stays.
  const uint64_t serial = sceneSerial_;
  const size_t persistent = persistent_.size(), inScene = scene_.size();
  // The count from the start of the frame leaves out controllers added during it, and the check of
  // the current size keeps the index in range if the list shrinks.
  for (size_t i = 0; i < persistent && i < persistent_.size() && sceneSerial_ == serial; ++i) {
    Controller* c = persistent_[i].controller.get();
    guarded([&] { c->update(); });
  }
  for (size_t i = 0; i < inScene && i < scene_.size() && sceneSerial_ == serial; ++i) {
    Controller* c = scene_[i].controller.get();
    guarded([&] { c->update(); });
  }
  if (backend_) backend_->advanceTo(nowMs_);
}

// Touches nothing but the locked queue, so an advertising service can call it from another thread;
// controllers hear of the event in the next frame.
void Host::postAdEvent(AdKind kind, AdEvent event, std::string error) {
  std::lock_guard lock(adMutex_);
  adQueue_.push_back({kind, event, std::move(error)});
}

void Host::deliverQueuedAdEvents() {
  std::unique_lock lock(adMutex_);
  if (adQueue_.empty()) return;  // most frames: nothing made, nothing moved
  std::deque<QueuedAd> batch;
  // The queue is emptied and unlocked before delivery because a controller may answer with
  // adLoad(), which posts again and needs the lock. Such an event waits for the following frame.
  batch.swap(adQueue_);
  lock.unlock();
  for (auto& q : batch) deliverAdEvent(q.kind, q.event, q.error);
}

void Host::deliverAdEvent(AdKind kind, AdEvent event, std::string_view error) {
  TraceBatch batch(*this);
  AdState& st = ads_[kind];
  // The flag changes before the controllers are told, so adIsLoaded() already gives the new answer
  // inside onAdEvent().
  if (event == AdEvent::Loaded) st.loaded = true;
  if (event == AdEvent::Failed || event == AdEvent::Closed) st.loaded = false;
  const uint64_t serial = sceneSerial_;
  for (Controller* c : liveControllers()) {
    guarded([&] { c->onAdEvent(kind, event, error); });
    // The list was made before the calls; after a scene change its remaining pointers may refer to
    // destroyed controllers.
    if (sceneSerial_ != serial) break;
  }
}

std::string Host::dumpJson() {
  JsonWriter w;
  w.beginObject();
  w.field("scene", sceneName_);
  for (Controller* c : liveControllers()) {
    w.beginObject(c->className());
    c->dump(w);
    w.endObject();
  }
  w.endObject();
  return w.str();
}

void Host::writeDump() {
  TraceBatch batch(*this);
  emit("dump", dumpJson());
}

// ---- ScenePort ----

void Host::show(Group g, int slot) {
  // The backend goes first here and in the operations below: if it throws ContentFault, no line
  // claims the operation happened, and guarded() traces the fault instead.
  if (backend_) backend_->show(g, slot);
  emit("show", slotText(g.name, slot));
}

void Host::hide(Group g, int slot) {
  if (backend_) backend_->hide(g, slot);
  emit("hide", slotText(g.name, slot));
}

void Host::playSound(Bank bank, int index) {
  if (backend_) backend_->playSound(bank, index);
  emit("sound", slotText(bank.name, index));
}

void Host::playClip(Anim handle, std::string_view clip) {
  if (backend_) backend_->playClip(handle, clip);
  emit("clip", std::string(handle.name) + " " + std::string(clip));
}

void Host::playDefaultClip(Anim handle) {
  if (backend_) backend_->playDefaultClip(handle);
  emit("clip", handle.name);
}

void Host::stopClip(Anim handle) {
  if (backend_) backend_->stopClip(handle);
  emit("stop", handle.name);
}

void Host::restartTween(std::string_view id) {
  if (backend_) backend_->restartTween(id);
  emit("tween", id);
}

void Host::setPanelPosition(double x, double y, double z) {
  if (backend_) backend_->setPanelPosition(x, y, z);
  emit("panel", number(x) + " " + number(y) + " " + number(z));
}

void Host::swapPicture(Group g, int slot, PicList list, int index) {
  if (backend_) backend_->swapPicture(g, slot, list, index);
  emit("picture", slotText(g.name, slot) + " " + slotText(list.name, index));
}

void Host::schedule(Controller& owner, std::string_view method, double delaySeconds) {
  emit("schedule", std::string(method) + " " + number(delaySeconds));
  // The owner is kept as a plain pointer, which holds because endScene() drops the timers of the
  // controllers it destroys.
  timers_.push(nowMs_ + TimerQueue::delayToMs(delaySeconds), &owner, std::string(method));
}

void Host::switchScene(std::string_view sceneName) {
  emit("switch", sceneName);
  // A second request before the switch is carried out replaces the first.
  pendingSwitch_ = std::string(sceneName);
  switchRequested_ = true;
}

Controller* Host::findController(std::string_view objectName, std::string_view className) {
  for (auto* list : {&persistent_, &scene_})
    for (auto& l : *list)
      if (l.objectName == objectName && l.controller->className() == className) return l.controller.get();
  return nullptr;
}

void Host::openLink(std::string_view address) {
  emit("link", address);
  if (backend_) backend_->openLink(address);
}

void Host::setMixerLevel(std::string_view parameter, double decibels) {
  if (backend_) backend_->setMixerLevel(parameter, decibels);
  emit("mixer", std::string(parameter) + " " + number(decibels));
  // Only the sound switches move the mixer: its level is the player's choice.
  std::optional<bool>* choice = parameter == "BGMVol" ? &preferences_.music
                                : parameter == "SEVol" ? &preferences_.sounds
                                                       : nullptr;
  const bool on = decibels > -40;
  // An unset choice differs from both true and false, so the first move of a switch is stored even
  // if it matches the default.
  if (choice && *choice != on) {
    *choice = on;
    keepPreferences();
  }
}

void Host::log(std::string_view text) { emit("log", text); }

void Host::saveFile(std::string_view fileName, const SaveList& values) {
  emit("save", fileName);
  if (writer_) {
    // The values are encoded before queueing, so later changes to them do not reach this save.
    // Write errors surface in runFrame() or flushSaves().
    writer_->submit(std::string(fileName), SaveStore::encode(values));
    return;
  }
  std::string error;
  if (!store_.save(std::string(fileName), values, &error)) emit("log", error);
}

void Host::deleteFile(std::string_view fileName) {
  emit("delete", fileName);
  // A queued write must be cancelled before the removal, or it could put the file back afterwards.
  if (writer_) writer_->cancel(std::string(fileName));
  store_.remove(std::string(fileName));
}

bool Host::hasLanguage(std::string_view languageName) {
  // Languages listed as missing are refused before the backend is asked, whatever the content
  // holds.
  if (options_.missingLanguages.count(std::string(languageName))) return false;
  if (backend_) return backend_->hasLanguage(languageName);
  for (auto l : kSevenLanguages)
    if (l == languageName) return true;
  return false;
}

void Host::setLanguage(std::string_view languageName) {
  if (backend_) backend_->setLanguage(languageName);
  language_ = std::string(languageName);
  emit("lang", languageName);
}

// The device's language counts only while the player has picked none.
std::string Host::deviceLanguage() {
  if (preferences_.language) return Preferences::deviceNameOf(*preferences_.language);
  return options_.deviceLanguage;
}

void Host::adInitialize() { emit("ad", "initialize"); }

void Host::adCreateBanner(AdKind kind, std::string_view unitId, BannerPosition position) {
  ads_[kind] = AdState{true, false};
  emit("ad", "banner " + std::string(adKindName(kind)) + " " + std::string(unitId) +
                 (position == BannerPosition::Top ? " top" : " bottom"));
  if (backend_) backend_->adRequest(kind, position == BannerPosition::Top ? AdRequest::BannerTop : AdRequest::BannerBottom);
}

void Host::adCreate(AdKind kind, std::string_view unitId) {
  ads_[kind] = AdState{true, false};
  emit("ad", "create " + std::string(adKindName(kind)) + " " + std::string(unitId));
  if (backend_) backend_->adRequest(kind, AdRequest::Create);
}

void Host::adLoad(AdKind kind) {
  emit("ad", "load " + std::string(adKindName(kind)));
  // A service that answers for itself posts its own result; going on from here would add a
  // simulated second one.
  if (backend_ && backend_->answersAds()) {
    backend_->adRequest(kind, AdRequest::Load);
    return;
  }
  // The simulated service answers on the next frame.
  if (options_.adsFill)
    postAdEvent(kind, AdEvent::Loaded);
  else
    postAdEvent(kind, AdEvent::Failed, "No fill");
}

bool Host::adIsLoaded(AdKind kind) { return ads_[kind].loaded; }

void Host::adShow(AdKind kind) {
  emit("ad", "show " + std::string(adKindName(kind)));
  // Showing does not clear the loaded flag; that happens when the Closed event is delivered.
  if (backend_) backend_->adRequest(kind, AdRequest::Show);
}

void Host::adDestroy(AdKind kind) {
  ads_[kind] = AdState{};
  emit("ad", "destroy " + std::string(adKindName(kind)));
  if (backend_) backend_->adRequest(kind, AdRequest::Destroy);
}

void Host::adSetPauseWhileFullscreen() { emit("ad", "pause-while-fullscreen"); }

}  // namespace kk
