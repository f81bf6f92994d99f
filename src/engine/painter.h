#pragma once
// Draws the engine's scene with an SDL renderer: shapes, pictures and texts
// (cached as textures), then the advertising overlay. Also renders a frame
// offscreen with the software renderer for screenshots, which needs no
// video driver at all.
#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/scene_data.h"

namespace kk::engine {

class Engine;

class Painter {
 public:
  // An offscreen painter: owns a surface and a software renderer made on
  // first use.
  explicit Painter(std::filesystem::path assetsDir);
  // A painter on a window's renderer (not owned).
  Painter(std::filesystem::path assetsDir, SDL_Renderer* renderer);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  void draw(Engine& engine);
  bool screenshot(Engine& engine, const std::string& file, std::string& error);

  // Helpers for overlays (adverts), called while draw() writes the frame's
  // steps: each adds its step after the scene's.
  void fill(const SDL_FRect& r, Color c);
  void outline(const SDL_FRect& r, Color c);
  void text(const std::string& s, int size, Color c, const SDL_FRect& box);
  // A picture of the assets (art/png/...) stretched over `box`; false when it cannot be read.
  bool image(const std::string& file, const SDL_FRect& box);
  SDL_Renderer* renderer() { return renderer_; }
  // The size `s` takes when drawn: `size` points in the fonts of `language`,
  // wrapped at `wrap` pixels (0: one line). This is the layout draw() uses,
  // so tests can hold every text to its box.
  bool measure(const std::string& s, int size, int wrap, const std::string& language, int& w, int& h);
  // The width at which draw() wraps the text of `v` in a box `boxWidth`
  // wide (0: one line), and the room it leaves the text inside that box.
  static int wrapWidth(const Visual& v, double boxWidth);
  // Texture cache sizes, for tests and benchmarks.
  size_t cachedTextures() const { return textures_.size() + texts_.size(); }
  size_t cachedPictures() const { return textures_.size(); }
  size_t cachedPictureBytes() const { return bytes_; }
  // Pictures of the shown scene are being read on a worker.
  bool readingPictures() const { return later_ != nullptr || soon_ != nullptr; }
  // Pictures of the next scene made textures ahead of the switch.
  size_t readiedPictures() const { return ahead_ ? ahead_->textures.size() : 0; }
  // The pictures kept beyond what the current frame draws and what lies
  // near the screen (tests set a smaller budget).
  static constexpr size_t kPictureBudget = 48u << 20;
  // The frames after a switch for which the pictures readied for it are
  // kept (about a second at the game's pace).
  static constexpr uint64_t kStartFrames = 60;
  void setPictureBudget(size_t bytes) { budget_ = bytes; }

  // What did not change since the frames before is kept composed in a
  // screen-sized texture and copied whole, the rest drawn over it (on by
  // default where the renderer can draw into textures; the pixels are the
  // same either way).
  void setComposing(bool on);
  // The pixel format of the screen, where SDL cannot tell it (a software
  // renderer on a surface of the caller's): the composed screen takes it, so
  // that blending into it rounds exactly as blending into the screen.
  void setScreenFormat(Uint32 format) { screenFormat_ = format; }
  // How many of the last frame's drawing steps came from the composed
  // screen, and how many times it has been composed, for tests and benchmarks.
  size_t composedSteps() const { return shownFromCache_; }
  size_t compositions() const { return compositions_; }
  // Screen-sized textures held between frames (the composed screen and the
  // fading parent's picture).
  int heldScreens() const { return (composed_ ? 1 : 0) + (layer_ ? 1 : 0); }
  // Whether the last frame laid a fading parent over as one picture.
  bool fadedAsOne() const { return fadedAsOne_; }
  // The pixels the last frame painted on the screen (a composed screen's
  // copy and every step drawn over it), in screens.
  double filledLastFrame() const { return filled_; }
  // What it painted into the composed screen and the fading parent's
  // picture (composing them), in screens.
  double composedLastFrame() const { return composedArea_; }
  // Whether the last frame held a wholly faded-out parent aside, to be
  // composed ahead.
  bool composedAhead() const { return !hiddenShown_.steps.empty(); }
  // A worker is reading pictures that parent waits for.
  bool waitsForPictures() const { return soon_ && !soon_->done; }
  // The renderer lost what it had drawn into textures (SDL's
  // RENDER_TARGETS_RESET), or every texture (RENDER_DEVICE_RESET).
  void targetsLost();
  void deviceLost();

 private:
  // A font file read once and shared by every size opened from it.
  class FontFile;
  TTF_Font* font(int face, int size);
  int faceFor(std::string_view s);
  SDL_Texture* picture(const std::string& file);
  // A texture of a picture, noted as opaque when every pixel is (`opaque`:
  // already known, else looked at).
  SDL_Texture* textureOf(SDL_Surface* surface, int opaque = -1);
  std::set<const SDL_Texture*> opaque_;
  SDL_Texture* textTexture(std::string_view s, int size, Color c, int wrap, int& w, int& h);
  void copy(SDL_Texture* t, const SDL_FRect& dst, double rotation);
  void drawShape(const Visual& v, const SDL_FRect& r, double rotation, double alpha);
  void clearCaches();
  // A new scene: the old scene's textures go. Its first frame reads only the
  // pictures that frame shows; the rest of what it shows at its start (and
  // its picture lists) is read on a worker from the next frame on, so no
  // later frame (a room change) waits for a file. The window's painter only:
  // an offscreen one draws single frames and reads what each one shows.
  void enterScene(Engine& engine);
  void drawNames(Engine& engine);
  // The first object the frame draws: what lies wholly under an opaque
  // picture that covers the screen (the studio's card over the title) is
  // neither drawn nor read.
  size_t firstDrawn(Engine& engine);
  // Pictures read into surfaces on a worker, made textures on this thread a
  // few a frame: the rest of the shown scene's start pictures after its
  // first frame (into the cache), and the pictures of the scene that follows
  // the shown one (the game after the title), kept aside until the switch,
  // which finds them ready.
  struct Reader {
    std::string scene;
    std::thread worker;
    std::atomic<bool> stop{false};
    std::atomic<bool> done{false};  // the worker has read every file
    std::mutex mutex;
    std::vector<std::string> files;  // what to read, in order; fixed once reading starts
    bool here = false;               // no worker: read on this thread, from files[next] on
    size_t next = 0;
    // The pixel formats the renderer's textures take: a worker brings each
    // picture into the one SDL would pick, so that making its texture here
    // is a plain copy.
    std::vector<Uint32> formats;
    struct Decoded {
      std::string file;
      SDL_Surface* surface = nullptr;
      bool opaque = false;
    };
    std::deque<Decoded> decoded;  // under mutex, in reading order
    // A large picture copied into its texture a band of rows at a time, so
    // that no frame pays for the whole of it.
    Decoded partial;
    SDL_Texture* partialTexture = nullptr;
    int rowsDone = 0;
    std::map<std::string, SDL_Texture*> textures;
  };
  // The worker is done and everything it read has been taken.
  static bool finished(Reader& reader);
  std::unique_ptr<Reader> later_, ahead_;
  uint64_t sceneFrames_ = 0;  // frames drawn of the shown scene
  std::unique_ptr<Reader> startReading(std::string scene, std::vector<std::string> files);
  // SDL keeps one shared description per pixel format, made by whichever
  // thread first asks for it, behind a lock of its own. The formats pictures
  // come in are made here before any worker starts and held until the
  // painter goes, so every surface a worker hands over describes itself with
  // memory this thread made.
  std::vector<SDL_PixelFormat*> heldFormats_;
  void holdPixelFormats();
  void drop(std::unique_ptr<Reader>& reader);
  // Makes textures of what `reader` has decoded, until `ticks` of the
  // performance counter have passed (0: all of it); into the cache, or kept
  // in the reader.
  void take(Reader& reader, bool intoCache, Uint64 ticks);
  // A texture made on the spot or by a reader joins the cache.
  void cache(const std::string& file, SDL_Texture* t);
  void readLater(Engine& engine);
  // Within a screen's width and height of the screen.
  static bool nearScreen(double left, double top, double width, double height, const SceneData& scene);
  // The pictures the scene shows near the screen when it starts as
  // authored (and the small controls on it its start turns on), nearest
  // first, then those of its lists. With `panel`, also what the rooms'
  // panel has on the screen once start-up has moved it there, hidden as
  // authored or not (the room's display shows it by the saved flags).
  static std::vector<std::string> nearAtStart(const SceneData& scene,
                                              std::optional<std::pair<double, double>> panel = std::nullopt);
  void readyNext(Engine& engine);

  std::filesystem::path assetsDir_;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // offscreen only
  bool owns_ = false;
  std::string language_;
  uint64_t sceneSerial_ = 0;
  std::unique_ptr<FontFile> latinFile_, cjkFile_;
  std::map<std::pair<int, int>, TTF_Font*> fonts_;
  std::map<std::string, SDL_Texture*> textures_;
  // When each picture was last drawn (in frames), its size in bytes and the
  // last look round that found it near the screen: pictures neither drawn
  // lately nor near go once the cache grows past its budget.
  struct Use {
    uint64_t drawn = 0;
    size_t bytes = 0;
    uint64_t near = 0;
    uint64_t keepUntil = 0;  // a frame: readied for the scene's start, kept until then
  };
  std::map<std::string, Use, std::less<>> use_;
  // The pictures of shown objects on the screen or near it (the rooms one
  // move away) and those of the scene's lists, looked for every few frames
  // by the window's painter; a reader reads those not in the cache.
  std::vector<const std::string*> near_;
  // The shown scene's panels kept ready (EngineOptions::keepReady).
  std::vector<size_t> keep_;
  uint64_t looks_ = 0;
  void lookAround(Engine& engine);
  uint64_t frame_ = 0;
  size_t bytes_ = 0;
  size_t budget_ = kPictureBudget;
  void trim();
  struct TextTex {
    SDL_Texture* tex;
    int w, h;
  };
  // Rendered texts by words, size, colour and wrap width; looked up with a
  // view of the words, so a frame that draws only known texts allocates
  // nothing.
  struct TextKey {
    std::string text;
    int size;
    uint32_t rgba;
    int wrap;
  };
  struct TextKeyView {
    std::string_view text;
    int size;
    uint32_t rgba;
    int wrap;
  };
  struct TextLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return std::tie(a.size, a.rgba, a.wrap) < std::tie(b.size, b.rgba, b.wrap) ||
             (std::tie(a.size, a.rgba, a.wrap) == std::tie(b.size, b.rgba, b.wrap) &&
              std::string_view(a.text) < std::string_view(b.text));
    }
  };
  std::map<TextKey, TextTex, TextLess> texts_;
  std::vector<uint32_t> codepoints_;  // scratch of faceFor()

  // A frame is first written down as a list of drawing steps, then drawn.
  struct Step {
    enum class Kind : uint8_t { Copy, Fill, Lines, Triangles };
    Kind kind = Kind::Copy;
    Uint8 alpha = 255;                          // the texture's alpha (Copy)
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;  // the texture's blending (Copy)
    SDL_Color color{};                          // Fill, Lines, Triangles
    SDL_Texture* texture = nullptr;
    SDL_FRect dst{};
    double rotation = 0;
    uint32_t first = 0, count = 0;  // points or vertices of Lines and Triangles
    double covered = 0;            // screen area painted by the steps up to this one
  };
  struct StepList {
    std::vector<Step> steps;
    std::vector<SDL_FPoint> points;
    std::vector<SDL_Vertex> vertices;
    // The steps of a parent fading with its children, written at full
    // strength, and the strength it fades to.
    size_t fadeFirst = 0, fadeEnd = 0;
    double fade = 1;
    // The steps of the first parent with children on the screen (the rooms'
    // panel), which is the one likely to fade next.
    size_t familyFirst = 0, familyEnd = 0;
    void clear() {
      steps.clear();
      points.clear();
      vertices.clear();
      fadeFirst = fadeEnd = familyFirst = familyEnd = 0;
      fade = 1;
    }
  };
  StepList list_, shown_;  // this frame's steps, and the last frame's
  // The steps of the first parent with children while it is wholly faded
  // out (the rooms' panel between one room and the next), written at full
  // strength but not drawn: its picture is composed a part each frame, so
  // that the frame on which it starts to fade in only lays it over.
  StepList hidden_, hiddenShown_;
  size_t hiddenAt_ = 0;          // where in this frame's steps it would stand
  StepList* out_ = &list_;       // where the steps being written go
  std::vector<double> strength_;  // per object: its strength within that parent
  // The fading parent's picture composed ahead from those steps: what lies
  // below it (this frame's steps before `preAt_`), then the first `preDone_`
  // of them.
  size_t preAt_ = SIZE_MAX, preDone_ = 0;
  // Pictures of that parent not read yet (objects that show only in the
  // next room): read on a worker of their own while it waits.
  bool hiddenWaits_ = false;
  size_t hiddenReady_ = 0;  // its steps before the first such picture
  std::vector<std::string> wanted_;
  std::unique_ptr<Reader> soon_;
  double screenW_ = 0, screenH_ = 0;
  void add(Step s);
  void addCopy(SDL_Texture* t, const SDL_FRect& dst, double rotation, Uint8 alpha, SDL_BlendMode blend);
  void run(const StepList& list, size_t from, size_t to);
  static bool same(const StepList& a, size_t i, const StepList& b, size_t j);
  void present();
  // The composed screen: the first `cached_` steps of the frames that drew
  // it, for the screen size, viewport and scale in `where_`, while no
  // texture it shows has gone (`gone_` counts textures destroyed).
  struct Where {
    int w = 0, h = 0;
    SDL_Rect viewport{};
    float sx = 1, sy = 1;
    bool operator==(const Where& o) const {
      return w == o.w && h == o.h && viewport.x == o.viewport.x && viewport.y == o.viewport.y &&
             viewport.w == o.viewport.w && viewport.h == o.viewport.h && sx == o.sx && sy == o.sy;
    }
  };
  Where where() const;
  SDL_Texture* composed_ = nullptr;
  Where where_;
  size_t cached_ = 0, lastSame_ = 0;
  // The fading parent drawn at full strength over what lies below it: the
  // steps [0, layerEnd_), its own from layerFirst_.
  SDL_Texture* layer_ = nullptr;
  Where layerWhere_;
  size_t layerFirst_ = 0, layerEnd_ = 0;
  uint64_t layerGone_ = 0;
  bool fadedAsOne_ = false;
  double filled_ = 0;
  SDL_Texture* screenTexture(const Where& here);
  bool into(SDL_Texture* t, const Where& here);
  void toScreen();
  bool intoTexture_ = false;
  double composedArea_ = 0;
  // A part of the wholly faded-out parent's picture, composed ahead.
  void composeAhead(const Where& here);
  void clearScreen();
  void copyWhole(SDL_Texture* t, const Where& here, Uint8 alpha);
  static void unfade(StepList& list);
  std::vector<size_t> subtreeEnd_;  // per object: past its last child
  uint64_t gone_ = 0, composedGone_ = 0;
  bool composing_ = true;
  Uint32 screenFormat_ = SDL_PIXELFORMAT_UNKNOWN;
  size_t shownFromCache_ = 0, compositions_ = 0;
  // Whether a step of the last frames draws `t`.
  bool listed(const SDL_Texture* t) const;
  void destroy(SDL_Texture* t);
  void dropComposed();
};

}  // namespace kk::engine
