#pragma once
// The engine's side of the scene port: the loaded scene's objects with their
// live state, animation players, tweens, music objects, pictures and taps.
// The host prints the trace line of every operation and calls this backend,
// which applies it to the scene and throws ContentFault when the scene lacks
// what the logic addresses.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio_music.h"
#include "engine/locale.h"
#include "engine/scene_data.h"
#include "platform/content_backend.h"

namespace kk {
class Host;
}

namespace kk::engine {

class Audio;
class Painter;
class AdService;

struct EngineOptions {
  std::filesystem::path assetsDir = "assets";
  // Sound through SDL2_mixer (the window, from startAudio() on); headless
  // runs stay silent.
  bool audio = false;
  // Open outside addresses with xdg-open (the window only; never in tests).
  bool openLinks = false;
  // Draw every shown object's name over it (a developer run only).
  bool debugNames = false;
  // Once the first frame is on the screen (firstFrameShown()), parse the
  // other scene files on workers, so a later switch finds its scene ready
  // instead of reading it on the frame of the switch (the window; a headless
  // run parses a scene when it first needs it). Either way a scene file is
  // parsed once per engine.
  bool parseAhead = false;
  // The scene each scene hands over to (the title to the game): a window's
  // painter readies its pictures while the scene before it shows, or, where
  // objects are named, only while one of them shows (the fade that leads
  // back to the title) and, where `with` names more, one of those too (the
  // result screen's grade picks the ending), so two scenes' pictures are held
  // together only about the switch. A scene may name several; the first
  // whose objects show is the one readied.
  struct Upcoming {
    Upcoming(std::string scene, std::vector<std::string> whileShown = {}, std::vector<std::string> with = {})
        : scene(std::move(scene)), whileShown(std::move(whileShown)), with(std::move(with)) {}
    std::string scene;
    std::vector<std::string> whileShown;
    std::vector<std::string> with;
  };
  std::multimap<std::string, Upcoming, std::less<>> nextScene;
  // Where the rooms' panel stands once a scene has started, where the game
  // can tell before the switch (the room a saved game goes on in; nothing:
  // as the scene has it). The painter readies what shows there as well.
  std::function<std::optional<std::pair<double, double>>(std::string_view scene)> panelAtStart;
  // Per scene, panels the player opens at any moment (the settings): a
  // window's painter reads the pictures of their families once the scene
  // has started and keeps them as it keeps what lies near the screen, so
  // that opening one reads nothing.
  std::map<std::string, std::vector<std::string>, std::less<>> keepReady;
};

// The live state of one object; starts as authored and is changed by the
// logic (active, picture), clips (position, scale, rotation, alpha, active)
// and tweens (offsets and factors on top).
struct LiveObject {
  bool active = true;
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  double tweenX = 0, tweenY = 0, tweenScale = 1, tweenRotation = 0, tweenAlpha = 1;
  const Visual* picture = nullptr;  // a swapped-in picture, else the authored visual
};

// Where an object lies on the logical screen after the hierarchy is applied.
struct Placement {
  double cx = 0, cy = 0;  // screen position of the pivot, y down, origin top left
  double left = 0, top = 0, width = 0, height = 0;
  double rotation = 0, alpha = 1;
  bool visible = false;
};

class Engine final : public ContentBackend {
 public:
  explicit Engine(EngineOptions options);
  ~Engine() override;
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // ---- ContentBackend ----
  bool loadScene(std::string_view sceneName, SceneSettings& settings, std::string& error) override;
  KK_CONTENT_OPERATIONS(KK_CONTENT_OPERATION_OVERRIDE)
  KK_WORLD_OPERATIONS(KK_WORLD_OPERATION_OVERRIDE)
  std::optional<std::vector<std::string>> visibleBinding(std::string_view handler) override;
  std::optional<std::vector<std::string>> hitTest(double x, double y) override;
  void advanceTo(int64_t nowMs) override;
  bool screenshot(const std::string& file, std::string& error) override;
  bool answersAds() override;
  void setDeveloperRun(bool on) override { developer_ = on; }
  void adRequest(AdKind kind, AdRequest request) override;

  // ---- For the window, tests and tools ----
  // Loads a scene from a file directly (tests of broken content).
  bool loadSceneFromFile(const std::filesystem::path& file, std::string& error);
  const SceneData& scene() const { return *scene_; }
  const LiveObject& live(int object) const { return live_[object]; }
  // Active itself and every ancestor active.
  bool visible(int object) const;
  // Positions of every object on the logical screen, in drawing order.
  const std::vector<Placement>& placements();
  const Locale& locale() const { return locale_; }
  // The text an object shows, in the current language ("" if none).
  const std::string& textOf(const Visual& v) const;
  const EngineOptions& options() const { return options_; }
  // Counts scene loads: what a painter cached for an earlier scene is stale.
  uint64_t sceneSerial() const { return sceneSerial_; }
  // The scene the shown one hands over to, once it has been parsed (ahead);
  // nullptr before that or when there is none.
  std::shared_ptr<const SceneData> upcomingScene();
  int64_t nowMs() const { return nowMs_; }
  double mixerLevel(std::string_view parameter) const;
  // The simulated advertising service, when one is attached (the window).
  void attachAdService(AdService* ads) { ads_ = ads; }
  AdService* adService() { return ads_; }
  // Pauses and resumes every sound (the window losing and regaining focus).
  void pauseAudio(bool paused);
  // Opens the sound device, when the options ask for sound: the window does
  // so once its first frame is on the screen, since opening a device (or
  // failing to) takes a while. The mixer levels, the pause and the piece
  // playing until then carry over; a one-shot sound before it is not heard.
  void startAudio();
  // The window's first frame is on the screen: what the first frame did not
  // need starts now (the sound device, the other scenes parsed ahead). Once
  // is enough; later calls do nothing.
  void firstFrameShown();
  // Waits until every scene being parsed ahead has been read, so that what
  // was read can be told apart from what changes on disk later.
  void finishParsingAhead();
  // The music piece heard now ("" for none; while it fades out, the old one)
  // and the one the scene asks for.
  const std::string& playingMusic() const { return deck_.playing(); }
  const std::string& wantedMusic() const { return deck_.wanted(); }
  // Sends the music's starts and fades to `out` instead of the sound device
  // (tests); nullptr gives them back to the device, if any.
  void setMusicOutput(MusicOutput* out);

 private:
  struct Player {
    const Clip* clip = nullptr;
    int64_t startMs = 0;
    bool playing = false;
  };
  struct RunningTween {
    int tween = -1;
    int64_t startMs = 0;
    bool settled = false;  // its end has been applied; nothing moves until it restarts
  };
  int slotObject(Group g, int slot) const;
  int handleObject(Anim handle) const;
  void startClip(int object, const Clip& clip);
  void applyClip(int object, const Clip& clip, double t);
  void applyTweens();
  void updateMusic();
  void resetLive();

  EngineOptions options_;
  // Scenes are immutable once parsed and kept by name; switching to one
  // again only resets its live state.
  std::shared_ptr<const SceneData> scene_ = std::make_shared<const SceneData>();
  std::map<std::string, std::shared_ptr<const SceneData>, std::less<>> parsed_;
  // Scenes being parsed ahead; an empty result means the file failed and is
  // parsed again when it is loaded, for its message.
  std::map<std::string, std::future<std::shared_ptr<const SceneData>>, std::less<>> ahead_;
  bool aheadStarted_ = false;
  void enterScene(std::shared_ptr<const SceneData> next);
  void startParseAhead();
  // The shown scene's ways on, in order: the objects that make each likely.
  struct Likely {
    std::string scene;
    bool always = false;
    std::vector<int> whileShown, with;
  };
  std::vector<Likely> likely_;
  bool anyShown(const std::vector<int>& objects) const;
  std::vector<LiveObject> live_;
  std::map<int, Player> players_;             // by object
  std::vector<RunningTween> tweens_;          // one entry per restarted tween
  std::vector<int> tweenTargets_;
  std::vector<Placement> placements_;
  // World position of each pivot, y up from the screen centre (scratch of
  // placements(), kept so a frame allocates nothing).
  struct World {
    double x, y, scale, alpha;
    bool visible;
  };
  std::vector<World> world_;
  bool placementsDirty_ = true;
  bool musicDirty_ = true;
  int64_t nowMs_ = 0;
  uint64_t sceneSerial_ = 0;
  bool developer_ = false;  // a developer run: debug-only objects exist
  Locale locale_;
  std::map<std::string, double, std::less<>> mixer_;
  std::unique_ptr<Audio> audio_;
  bool audioStarted_ = false;
  bool audioPaused_ = false;
  std::unique_ptr<Painter> offscreen_;
  AdService* ads_ = nullptr;
  std::vector<int> musicObjects_;
  // Per music object: when it last became visible (a running count; 0 while
  // hidden). The newest visible one chooses the piece.
  std::vector<uint64_t> musicShown_;
  uint64_t musicCount_ = 0;
  MusicDeck deck_;
};

}  // namespace kk::engine
