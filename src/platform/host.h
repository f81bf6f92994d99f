#pragma once
// The host runs one scene's controllers: it is the scene port they act
// through, owns the timer queue and the clock, switches scenes, keeps the
// save store, and writes one trace line per event ("TIME VERB ARGS").
// Time is virtual milliseconds; the headless runner advances it by script,
// the engine by the real frame clock.
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/scene_port.h"
#include "platform/content_backend.h"
#include "platform/preferences.h"
#include "platform/save_store.h"
#include "platform/save_writer.h"
#include "platform/scene_catalog.h"
#include "platform/timer_queue.h"

namespace kk {

struct HostOptions {
  std::filesystem::path saveDir;
  std::filesystem::path assetsDir = "assets";
  std::string deviceLanguage = "English";
  bool adsFill = true;
  bool debug = false;
  // Languages the localisation service lacks (tests of a missing table).
  std::set<std::string> missingLanguages;
  // Frame interval of the virtual clock in the headless runner.
  int framesPerSecond = 60;
  // Write save files on a worker thread (the game's own runs); tests that
  // read the file right after a save point keep the default, in-line writes.
  bool backgroundSaves = false;
};

class Host final : public ScenePort {
 public:
  Host(HostOptions options, const SceneCatalog& catalog, std::ostream& trace, ContentBackend* backend = nullptr);
  ~Host() override;

  // ---- Driving the game ----
  // Loads a scene (ending the current one). Returns false with a message if
  // the scene is not in the catalog or its content cannot be loaded.
  bool loadScene(std::string_view sceneName, std::string* error = nullptr);
  // Taps the visible control bound to `handler`; writes a fault line if none.
  void tap(std::string_view handler);
  // Taps at logical coordinates (needs content).
  void click(double x, double y);
  // Runs `method` of the current scene's controllers now, as a due call would.
  void call(std::string_view method);
  // Advances the clock, running due calls and per-frame updates in order.
  void advance(int64_t ms);
  // Delivers an advertising callback on the game thread. Thread-safe: may be
  // called from another thread; the event is delivered at the next frame.
  void postAdEvent(AdKind kind, AdEvent event, std::string error = {});
  // Delivers an advertising callback now (the headless `ad` command).
  void deliverAdEvent(AdKind kind, AdEvent event, std::string_view error = {});
  std::string dumpJson();
  void writeDump();
  // Writes a line of the runner itself (errors of script lines, screenshots).
  void traceLine(std::string_view verb, std::string_view args);

  int64_t nowMs() const { return nowMs_; }
  const std::string& sceneName() const { return sceneName_; }
  // The live controllers (persistent ones first), for tests and tools.
  std::vector<Controller*> controllers();
  template <class T>
  T* find() {
    for (Controller* c : controllers())
      if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
  }
  const SaveStore& saveStore() const { return store_; }
  // Waits until every save point so far is on disk.
  void flushSaves();
  size_t pendingCalls() const { return timers_.size(); }
  ContentBackend* backend() { return backend_; }

  // ---- ScenePort ----
  KK_CONTENT_OPERATIONS(KK_CONTENT_OPERATION_OVERRIDE)
  void schedule(Controller& owner, std::string_view method, double delaySeconds) override;
  void switchScene(std::string_view sceneName) override;
  Controller* findController(std::string_view objectName, std::string_view className) override;
  KK_WORLD_OPERATIONS(KK_WORLD_OPERATION_OVERRIDE)
  void log(std::string_view text) override;
  void saveFile(std::string_view fileName, const SaveList& values) override;
  void deleteFile(std::string_view fileName) override;
  std::string deviceLanguage() override;
  void adInitialize() override;
  void adCreateBanner(AdKind kind, std::string_view unitId, BannerPosition position) override;
  void adCreate(AdKind kind, std::string_view unitId) override;
  void adLoad(AdKind kind) override;
  bool adIsLoaded(AdKind kind) override;
  void adShow(AdKind kind) override;
  void adDestroy(AdKind kind) override;
  void adSetPauseWhileFullscreen() override;
  bool debugBuild() override { return options_.debug; }

  // Formats virtual time and delays the way trace lines show them.
  static std::string formatTime(int64_t ms);
  static std::string formatDelay(double seconds);

 private:
  struct Live {
    std::string objectName;
    std::unique_ptr<Controller> controller;
  };
  // Runs fn as one entry into the logic: a content fault ends it with a
  // fault line; a requested scene switch happens right after it.
  void guarded(const std::function<void()>& fn);
  void performPendingSwitch();
  void endScene();
  void runFrame();
  void deliverQueuedAdEvents();
  // Writes one trace line. Lines are flushed together when the outermost
  // call from the runner or the window ends (a frame, a tap, a command), not
  // one by one: a busy frame writes hundreds of them.
  void emit(std::string_view verb, std::string_view args);
  struct TraceBatch;
  std::vector<Controller*> liveControllers();
  // The player's lasting choices (platform/preferences.h): a tapped
  // language or a sound switch is written beside the save file, and each
  // scene with the sound controller starts with the switches as chosen.
  void rememberChoice(std::string_view handler);
  void applySoundChoices(const std::vector<Controller*>& started);
  void keepPreferences();

  HostOptions options_;
  const SceneCatalog& catalog_;
  std::ostream& trace_;
  ContentBackend* backend_;
  SaveStore store_;
  std::unique_ptr<SaveWriter> writer_;
  TimerQueue timers_;
  int64_t nowMs_ = 0;
  int64_t frameCount_ = 0;
  std::string sceneName_;
  std::vector<Live> persistent_;
  std::vector<Live> scene_;
  std::string pendingSwitch_;
  bool switchRequested_ = false;
  // Counts scene loads. Whatever walks over the live controllers stops when
  // it changes: the old scene's controllers are gone by then.
  uint64_t sceneSerial_ = 0;
  int depth_ = 0;
  int traceBatch_ = 0;  // calls into the host under way (TraceBatch)

  struct AdState {
    bool created = false;
    bool loaded = false;
  };
  std::map<AdKind, AdState> ads_;
  std::mutex adMutex_;
  struct QueuedAd {
    AdKind kind;
    AdEvent event;
    std::string error;
  };
  std::deque<QueuedAd> adQueue_;
  std::string language_;
  Preferences preferences_;
};

}  // namespace kk
