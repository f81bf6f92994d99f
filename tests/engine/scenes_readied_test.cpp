// The pictures of the scene that follows the shown one are read on a worker
// while it shows: after the switch the painter draws exactly what a painter
// reading them on the spot draws, and never a picture under another's name.
// Also run under the thread sanitizer.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/painter.h"
#include "engine/scene_loader.h"
#include "app/catalog.h"
#include "exploration/exploration.h"
#include "harness.h"
#include "scene_game.h"
#include "soft_canvas.h"

namespace kk::engine {
namespace {

namespace fs = std::filesystem;

// A small picture in one colour, half transparent where `holes`.
void writePicture(const fs::path& file, Uint8 r, Uint8 g, Uint8 b, bool holes) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(s, nullptr);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
  if (holes) {
    SDL_Rect half{0, 0, 20, 30};
    SDL_FillRect(s, &half, SDL_MapRGBA(s->format, r, g, b, 100));
  }
  ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
}

// An assets folder holding `scenes` (file name, text) and the five pictures
// the scenes below draw: red, green (half transparent where `greenHoles`),
// blue, grey and white.
void writeAssets(const fs::path& root, std::initializer_list<std::pair<const char*, const char*>> scenes,
                 bool greenHoles = false) {
  fs::create_directories(root / "scenes");
  fs::create_directories(root / "pics");
  for (const auto& [file, text] : scenes) std::ofstream(root / "scenes" / file) << text;
  writePicture(root / "pics" / "red.png", 200, 0, 0, false);
  writePicture(root / "pics" / "green.png", 0, 200, 0, greenHoles);
  writePicture(root / "pics" / "blue.png", 0, 0, 200, false);
  writePicture(root / "pics" / "grey.png", 90, 90, 90, false);
  writePicture(root / "pics" / "white.png", 250, 250, 250, false);
}

constexpr const char* kRoom = R"({"name": "Room", "size": [200, 200], "objects": [
  {"name": "wall", "size": [200, 200], "visual": {"picture": "pics/red.png"}}]})";
// The hall shows two pictures at its start, one of them turned and faded,
// keeps a third in a list and a fourth on a hidden object.
constexpr const char* kHall = R"({"name": "Hall", "size": [200, 200], "objects": [
  {"name": "floor", "size": [200, 200], "visual": {"picture": "pics/green.png"}},
  {"name": "rug", "pos": [10, -20], "size": [80, 60], "rotation": 30, "alpha": 0.5,
   "visual": {"picture": "pics/blue.png"}},
  {"name": "door", "active": false, "size": [50, 50], "visual": {"picture": "pics/grey.png"}}],
  "picture_lists": {"Looks": [{"picture": "pics/white.png"}]}})";

// The scenes' own size.
struct Canvas : test::SoftCanvas {
  Canvas() : SoftCanvas(200, 200) {}
};

// A game's options that read `to` ahead while `from` shows.
EngineOptions readying(const fs::path& assets, const char* from, const char* to) {
  EngineOptions o;
  o.assetsDir = assets;
  o.parseAhead = true;
  o.nextScene = {{from, {to}}};
  return o;
}

// Frames at a slow pace, the first one shown, until the painter holds `n`
// pictures readied for the next scene (or a few seconds have gone).
void drawUntilReadied(Painter& painter, Engine& engine, size_t n) {
  for (int frame = 0; frame < 5000 && painter.readiedPictures() < n; ++frame) {
    painter.draw(engine);
    engine.firstFrameShown();
    SDL_Delay(1);
  }
}

TEST(ScenesReadied, TheNextScenesPicturesAreReadWhileTheSceneBeforeShows) {
  test::TempDir dir;
  writeAssets(dir.path(), {{"Room.json", kRoom}, {"Hall.json", kHall}}, true);

  EngineOptions o = readying(dir.path(), "Room", "Hall");
  Engine engine(o);
  Canvas canvas;
  Painter painter(dir.path(), canvas.renderer);
  SceneSettings settings;
  std::string error;
  ASSERT_TRUE(engine.loadScene("Room", settings, error)) << error;
  // The hall's start pictures and its list, not the hidden door's.
  drawUntilReadied(painter, engine, 3);
  EXPECT_EQ(painter.readiedPictures(), 3u);
  ASSERT_TRUE(engine.loadScene("Hall", settings, error)) << error;
  painter.draw(engine);
  EXPECT_EQ(painter.readiedPictures(), 0u);
  EXPECT_EQ(painter.cachedPictures(), 3u);

  // The same frame from a painter that reads every picture when the hall
  // comes in.
  EngineOptions plain;
  plain.assetsDir = dir.path();
  Engine fresh(plain);
  ASSERT_TRUE(fresh.loadScene("Hall", settings, error)) << error;
  Canvas reference;
  Painter onTheSpot(dir.path(), reference.renderer);
  onTheSpot.draw(fresh);
  EXPECT_TRUE(canvas.pixels() == reference.pixels()) << "the readied pictures drew a different hall";

  // A switch to a scene nothing was readied for reads its pictures on the spot.
  ASSERT_TRUE(engine.loadScene("Room", settings, error)) << error;
  painter.draw(engine);
  EXPECT_EQ(painter.cachedPictures(), 1u);
}

// A saved game goes on in its room: the panel's place there is known from
// the save before the game scene starts, and it is where start-up puts it.
TEST(ScenesReadied, TheRoomASavedGameGoesOnInIsKnownBeforeItsSceneStarts) {
  for (int mapNo : {1, 2, 3, 4, 5, 8, 9, 12, 13, 14, 15, 16, 17, 18, 19, 40}) {
    std::vector<LoadedValue> saved(2);
    saved[0].name = "MapNo";
    saved[0].kind = LoadedValue::Kind::Int;
    saved[0].intValue = mapNo;
    saved[1].name = "OpningDemo";
    saved[1].kind = LoadedValue::Kind::Bool;
    saved[1].boolValue = true;
    const auto hint = exploration::resumedRoomPanel(saved);
    test_scene::Game g("GameScene", mapNo);
    g.host->advance(500);  // start-up has displayed the room
    const LiveObject& panel = g.engine->live(g.engine->scene().find("panelMaps"));
    const auto expected = hint.value_or(std::make_pair(0.0, 0.0));
    EXPECT_EQ(panel.x, expected.first) << "room " << mapNo;
    EXPECT_EQ(panel.y, expected.second) << "room " << mapNo;
    // The app's reading of the same save file.
    EXPECT_EQ(savedRoomPanel(g.save.path())("GameScene"), hint) << "room " << mapNo;
    EXPECT_EQ(savedRoomPanel(g.save.path())("TitleScene"), std::nullopt);
    if (mapNo == 3) {
      EXPECT_TRUE(hint.has_value()) << "room 3 is not where the scene has the panel";
    }
  }
  // A new game plays the opening in room 1, as the scene has it.
  std::vector<LoadedValue> fresh(1);
  fresh[0].name = "MapNo";
  fresh[0].kind = LoadedValue::Kind::Int;
  fresh[0].intValue = 3;
  EXPECT_EQ(exploration::resumedRoomPanel(fresh), std::nullopt);
  // A file the game would refuse gives nothing and stays where it is.
  test::TempDir dir;
  std::ofstream(dir.path() / "SaveFile.es3") << "{not a save";
  EXPECT_EQ(savedRoomPanel(dir.path())("GameScene"), std::nullopt);
  EXPECT_TRUE(fs::exists(dir.path() / "SaveFile.es3"));
}

// Rooms far apart on a panel: with the place start-up will move the panel
// to, the room shown there is readied too, not only the one the scene
// shows as authored, with what it hides as authored (its display shows that
// by the saved flags); it draws as read on the spot.
constexpr const char* kFarRooms = R"({"name": "FarRooms", "size": [200, 200], "objects": [
  {"name": "panelMaps", "children": [
    {"name": "first", "size": [200, 200], "visual": {"picture": "pics/green.png"}},
    {"name": "far", "pos": [1000, 0], "size": [200, 200], "visual": {"picture": "pics/blue.png"}},
    {"name": "farDoor", "active": false, "pos": [1000, 0], "size": [50, 50], "visual": {"picture": "pics/white.png"}}]},
  {"name": "bar", "pos": [0, -80], "size": [200, 40], "visual": {"picture": "pics/grey.png"}}]})";

TEST(ScenesReadied, TheRoomTheGameGoesOnInIsReadiedWithTheScene) {
  test::TempDir dir;
  writeAssets(dir.path(), {{"Room.json", kRoom}, {"FarRooms.json", kFarRooms}});
  for (const bool told : {false, true}) {
    EngineOptions o = readying(dir.path(), "Room", "FarRooms");
    if (told)
      o.panelAtStart = [](std::string_view scene) -> std::optional<std::pair<double, double>> {
        if (scene == "FarRooms") return std::make_pair(-1000.0, 0.0);
        return std::nullopt;
      };
    Engine engine(o);
    Canvas canvas;
    Painter painter(dir.path(), canvas.renderer);
    SceneSettings settings;
    std::string error;
    ASSERT_TRUE(engine.loadScene("Room", settings, error)) << error;
    // Green and grey as the scene has them; blue and the hidden door's white
    // where the panel goes.
    const size_t want = told ? 4 : 2;
    for (int frame = 0; frame < 400 && painter.readiedPictures() < want; ++frame) {
      painter.draw(engine);
      engine.firstFrameShown();
      SDL_Delay(1);
    }
    for (int frame = 0; frame < 20; ++frame) painter.draw(engine);
    EXPECT_EQ(painter.readiedPictures(), want) << (told ? "told" : "not told");
    if (!told) continue;
    EngineOptions plain;
    plain.assetsDir = dir.path();
    Engine fresh(plain);
    ASSERT_TRUE(fresh.loadScene("FarRooms", settings, error)) << error;
    fresh.setPanelPosition(-1000, 0, 0);
    Canvas reference;
    Painter onTheSpot(dir.path(), reference.renderer);
    onTheSpot.draw(fresh);
    // From here on the far room can only come from what was readied.
    fs::remove(dir.path() / "pics" / "blue.png");
    // The scene starts with the panel as authored for a few frames, with a
    // budget the readied pictures are over, then start-up moves it.
    painter.setPictureBudget(40 * 30 * 4 + 100);
    ASSERT_TRUE(engine.loadScene("FarRooms", settings, error)) << error;
    for (int frame = 0; frame < 6; ++frame) painter.draw(engine);
    engine.setPanelPosition(-1000, 0, 0);
    painter.draw(engine);
    EXPECT_TRUE(canvas.pixels() == reference.pixels()) << "the readied room drew differently";
  }
}

// A panel the player may open at any moment, hidden as the scene starts:
// kept ready, its pictures are read after the start and kept past the
// cache's budget, so opening it reads nothing and draws as read on the spot.
constexpr const char* kMenuRoom = R"({"name": "MenuRoom", "size": [200, 200], "objects": [
  {"name": "wall", "size": [200, 200], "visual": {"picture": "pics/red.png"}},
  {"name": "menu", "active": false, "size": [160, 160], "visual": {"picture": "pics/blue.png"}, "children": [
    {"name": "knob", "pos": [0, -40], "size": [40, 30], "visual": {"picture": "pics/grey.png"}}]}],
  "groups": {"g": ["menu"]}})";

TEST(ScenesReadied, APanelKeptReadyIsReadBeforeItOpens) {
  test::TempDir dir;
  writeAssets(dir.path(), {{"MenuRoom.json", kMenuRoom}});
  for (const bool kept : {false, true}) {
    EngineOptions o;
    o.assetsDir = dir.path();
    if (kept) o.keepReady = {{"MenuRoom", {"menu", "nowhere"}}};
    Engine engine(o);
    Canvas canvas;
    Painter painter(dir.path(), canvas.renderer);
    painter.setPictureBudget(40 * 30 * 4 + 100);  // one of the pictures
    SceneSettings settings;
    std::string error;
    ASSERT_TRUE(engine.loadScene("MenuRoom", settings, error)) << error;
    for (int frame = 0; frame < 5000 && (frame < 40 || painter.readingPictures()); ++frame) {
      painter.draw(engine);
      SDL_Delay(1);
    }
    EXPECT_EQ(painter.cachedPictures(), kept ? 3u : 1u) << (kept ? "kept" : "not kept");
    if (!kept) continue;
    engine.show(Group{"g"}, 0);
    painter.draw(engine);
    EXPECT_EQ(painter.cachedPictures(), 3u);

    EngineOptions plain;
    plain.assetsDir = dir.path();
    Engine fresh(plain);
    ASSERT_TRUE(fresh.loadScene("MenuRoom", settings, error)) << error;
    fresh.show(Group{"g"}, 0);
    Canvas reference;
    Painter onTheSpot(dir.path(), reference.renderer);
    onTheSpot.draw(fresh);
    EXPECT_TRUE(canvas.pixels() == reference.pixels()) << "the panel kept ready drew differently";
  }
}

// A tall picture without alpha, in rows of changing colour: the worker
// brings it into a format the renderer takes and it goes into its texture a
// band of rows at a time. Drawn pixel for pixel, it must match a painter
// that reads it on the spot, band edges and last rows included.
constexpr const char* kTall = R"({"name": "Tall", "size": [300, 2600], "objects": [
  {"name": "cliff", "size": [300, 2600], "visual": {"picture": "pics/tall.png"}}]})";

// A scene with more than one way on: each is likely only while its fade
// shows and, where it names more, one of those too; the first that holds is
// the one readied.
constexpr const char* kCrossroads = R"({"name": "Crossroads", "size": [200, 200], "objects": [
  {"name": "leave", "active": false, "size": [200, 200], "visual": {"shape": "rect", "fill": "#000000"}},
  {"name": "gold", "active": false, "size": [20, 20], "visual": {"shape": "rect", "fill": "#ffd000"}},
  {"name": "silver", "active": false, "size": [20, 20], "visual": {"shape": "rect", "fill": "#c0c0c0"}}],
  "groups": {"g": ["leave", "gold", "silver"]}})";

TEST(ScenesReadied, OfSeveralWaysOnTheFirstWhoseObjectsShowIsTheOneReadied) {
  test::TempDir dir;
  writeAssets(dir.path(), {{"Crossroads.json", kCrossroads}, {"Room.json", kRoom}, {"Hall.json", kHall},
                           {"Tall.json", kTall}});
  EngineOptions o;
  o.assetsDir = dir.path();
  o.parseAhead = true;
  using Upcoming = EngineOptions::Upcoming;
  o.nextScene = {{"Crossroads", Upcoming("Hall", {"leave"}, {"gold"})},
                 {"Crossroads", Upcoming("Tall", {"leave"}, {"silver", "nowhere"})},
                 {"Crossroads", Upcoming("Room", {"leave"})},
                 {"Crossroads", Upcoming("Hall", {"nowhere"})}};
  Engine engine(o);
  SceneSettings settings;
  std::string error;
  ASSERT_TRUE(engine.loadScene("Crossroads", settings, error)) << error;
  engine.firstFrameShown();
  engine.finishParsingAhead();
  auto next = [&] {
    auto scene = engine.upcomingScene();
    return scene ? scene->name : std::string("none");
  };
  const Group g{"g"};
  struct Case {
    bool leave, gold, silver;
    const char* next;
  };
  for (const Case c : {Case{false, false, false, "none"}, Case{false, true, true, "none"},
                       Case{true, false, false, "Room"}, Case{true, true, false, "Hall"},
                       Case{true, false, true, "Tall"}, Case{true, true, true, "Hall"}}) {
    c.leave ? engine.show(g, 0) : engine.hide(g, 0);
    c.gold ? engine.show(g, 1) : engine.hide(g, 1);
    c.silver ? engine.show(g, 2) : engine.hide(g, 2);
    EXPECT_EQ(next(), c.next) << "leave " << c.leave << ", gold " << c.gold << ", silver " << c.silver;
  }
}

// Every object the game's ways on name is in the scene they leave from: a
// name that is not there would make its way on never likely (and a panel
// kept ready that is not there would never be read).
TEST(ScenesReadied, TheGamesWaysOnNameObjectsOfTheirScenes) {
  for (const auto& [from, up] : likelyNextScenes()) {
    SceneData scene;
    std::string error;
    ASSERT_TRUE(loadSceneFile(fs::path(KK_ASSETS_DIR) / "scenes" / (from + ".json"), scene, error)) << error;
    EXPECT_TRUE(fs::exists(fs::path(KK_ASSETS_DIR) / "scenes" / (up.scene + ".json"))) << up.scene;
    for (const auto* names : {&up.whileShown, &up.with})
      for (const std::string& name : *names) EXPECT_GE(scene.find(name), 0) << from << " has no " << name;
  }
  // And so are the panels kept ready.
  for (const auto& [name, panels] : panelsKeptReady()) {
    SceneData scene;
    std::string error;
    ASSERT_TRUE(loadSceneFile(fs::path(KK_ASSETS_DIR) / "scenes" / (name + ".json"), scene, error)) << error;
    for (const std::string& panel : panels) EXPECT_GE(scene.find(panel), 0) << name << " has no " << panel;
  }
}

TEST(ScenesReadied, ALargePictureWithoutAlphaReadiedInBandsDrawsAsReadOnTheSpot) {
  test::TempDir dir;
  writeAssets(dir.path(), {{"Room.json", kRoom}, {"Tall.json", kTall}});
  SDL_Surface* tall = SDL_CreateRGBSurfaceWithFormat(0, 300, 2600, 24, SDL_PIXELFORMAT_RGB24);
  ASSERT_NE(tall, nullptr);
  for (int y = 0; y < tall->h; ++y) {
    Uint8* row = static_cast<Uint8*>(tall->pixels) + y * tall->pitch;
    for (int x = 0; x < tall->w; ++x) {
      row[3 * x] = static_cast<Uint8>(y);
      row[3 * x + 1] = static_cast<Uint8>(y >> 8 | x);
      row[3 * x + 2] = static_cast<Uint8>(x + 3 * y);
    }
  }
  ASSERT_EQ(IMG_SavePNG(tall, (dir.path() / "pics" / "tall.png").string().c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(tall);

  EngineOptions o = readying(dir.path(), "Room", "Tall");
  Engine engine(o);
  test::SoftCanvas canvas(300, 2600);
  Painter painter(dir.path(), canvas.renderer);
  SceneSettings settings;
  std::string error;
  ASSERT_TRUE(engine.loadScene("Room", settings, error)) << error;
  drawUntilReadied(painter, engine, 1);
  ASSERT_EQ(painter.readiedPictures(), 1u);
  ASSERT_TRUE(engine.loadScene("Tall", settings, error)) << error;
  painter.draw(engine);
  EXPECT_EQ(painter.cachedPictures(), 1u);

  EngineOptions plain;
  plain.assetsDir = dir.path();
  Engine fresh(plain);
  ASSERT_TRUE(fresh.loadScene("Tall", settings, error)) << error;
  test::SoftCanvas reference(300, 2600);
  Painter onTheSpot(dir.path(), reference.renderer);
  onTheSpot.draw(fresh);
  const std::vector<Uint8> a = canvas.pixels(), b = reference.pixels();
  size_t differ = 0;
  for (size_t i = 0; i < a.size(); ++i) differ += a[i] != b[i];
  EXPECT_EQ(differ, 0u) << "bytes differ between the readied and the on-the-spot picture";
}

// The studio's card over the title: an opaque picture covering the screen.
// The first frame reads the card and what lies on it, not the backdrop under
// it nor a picture off the screen; the backdrop and what lies near the screen
// follow on a worker in the frames after it, so lifting the card reads
// nothing on its frame. What lies farther off is read when it comes near.
constexpr const char* kCard = R"({"name": "Card", "size": [200, 200], "objects": [
  {"name": "backdrop", "size": [200, 200], "visual": {"picture": "pics/green.png"}},
  {"name": "near", "pos": [250, 0], "size": [100, 100], "visual": {"picture": "pics/grey.png"}},
  {"name": "far", "pos": [600, 0], "size": [100, 100], "visual": {"picture": "pics/blue.png"}},
  {"name": "card", "size": [200, 200], "visual": {"picture": "pics/red.png"}},
  {"name": "badge", "size": [40, 30], "visual": {"picture": "pics/white.png"}}],
  "groups": {"cards": ["card"]}})";

// A card readied on a worker is known to be opaque after the switch as well,
// so the scene's first frame draws what lies on the card only, as when the
// card is read on the spot.
TEST(ScenesReadied, AReadiedCardHidesWhatLiesUnderItFromTheFirstFrame) {
  test::TempDir dir;
  writeAssets(dir.path(), {{"Room.json", kRoom}, {"Card.json", kCard}});
  EngineOptions o = readying(dir.path(), "Room", "Card");
  Engine engine(o);
  Canvas canvas;
  Painter painter(dir.path(), canvas.renderer);
  SceneSettings settings;
  std::string error;
  ASSERT_TRUE(engine.loadScene("Room", settings, error)) << error;
  drawUntilReadied(painter, engine, 4);
  ASSERT_EQ(painter.readiedPictures(), 4u);  // the backdrop, the near picture, the card and its badge
  ASSERT_TRUE(engine.loadScene("Card", settings, error)) << error;
  painter.draw(engine);

  EngineOptions plain;
  plain.assetsDir = dir.path();
  Engine fresh(plain);
  ASSERT_TRUE(fresh.loadScene("Card", settings, error)) << error;
  Canvas reference;
  Painter onTheSpot(dir.path(), reference.renderer);
  onTheSpot.draw(fresh);
  EXPECT_TRUE(canvas.pixels() == reference.pixels());
  EXPECT_LT(onTheSpot.filledLastFrame(), 1.5);
  EXPECT_DOUBLE_EQ(painter.filledLastFrame(), onTheSpot.filledLastFrame()) << "the backdrop under the card was drawn";
}

TEST(ScenesReadied, TheFirstFrameReadsWhatItShowsAndTheRestFollowsAfterIt) {
  test::TempDir dir;
  writeAssets(dir.path(), {{"Card.json", kCard}});
  EngineOptions o;
  o.assetsDir = dir.path();
  Engine engine(o);
  Canvas canvas;
  Painter painter(dir.path(), canvas.renderer);
  SceneSettings settings;
  std::string error;
  ASSERT_TRUE(engine.loadScene("Card", settings, error)) << error;
  auto pixel = [&](int x, int y) {
    const Uint8* p = static_cast<const Uint8*>(canvas.surface->pixels) + y * canvas.surface->pitch + x * 4;
    return std::vector<Uint8>{p[0], p[1], p[2]};
  };
  painter.draw(engine);
  EXPECT_EQ(painter.cachedPictures(), 2u) << "the first frame read more than the card and the badge";
  EXPECT_EQ(pixel(5, 5), (std::vector<Uint8>{200, 0, 0}));
  EXPECT_EQ(pixel(100, 100), (std::vector<Uint8>{250, 250, 250}));
  for (int frame = 0; frame < 5000 && painter.cachedPictures() < 4; ++frame) {
    painter.draw(engine);
    SDL_Delay(1);
  }
  EXPECT_EQ(painter.cachedPictures(), 4u) << "the backdrop and the near picture were not read after the first frame";
  for (int frame = 0; frame < 40; ++frame) painter.draw(engine);
  EXPECT_EQ(painter.cachedPictures(), 4u) << "a picture far off the screen was read";
  engine.hide(Group{"cards"}, 0);
  painter.draw(engine);
  EXPECT_EQ(pixel(5, 5), (std::vector<Uint8>{0, 200, 0})) << "the backdrop does not show once the card is lifted";
  EXPECT_EQ(painter.cachedPictures(), 4u);
}

// The way back to the title: the title's pictures are read only once the
// fade that leads there shows, not while the game is played, and the
// title's first frame is the one a painter reading them on the spot draws.
TEST(ScenesReadied, TheTitleIsReadOnlyOnceTheWayBackToItStarts) {
  EngineOptions o;
  o.parseAhead = true;
  o.nextScene = likelyNextScenes();
  test_scene::Game g("GameScene", 2, false, o);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 270, 480, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  SDL_RenderSetLogicalSize(renderer, 1080, 1920);
  std::vector<Uint8> first;
  {
    Painter painter(KK_ASSETS_DIR, renderer);
    g.engine->firstFrameShown();  // as the window does: the other scenes are parsed from here
    // The game is played until its own pictures are all in.
    for (int i = 0, still = 0; i < 5000 && still < 60; ++i) {
      const size_t before = painter.cachedPictures();
      g.host->advance(16);
      painter.draw(*g.engine);
      still = painter.cachedPictures() == before ? still + 1 : 0;
      SDL_Delay(1);
    }
    EXPECT_EQ(painter.readiedPictures(), 0u) << "the title is held while the game is played";
    g.script("tap PushButton_UI_Setting\nwait 500\ntap PushButton_GotoTitle\n");
    size_t readied = 0;
    for (int i = 0; i < 200 && g.host->sceneName() == "GameScene"; ++i) {
      readied = painter.readiedPictures();
      g.host->advance(16);
      if (g.host->sceneName() == "GameScene") SDL_Delay(10);  // what a frame leaves the worker
      painter.draw(*g.engine);
    }
    ASSERT_EQ(g.host->sceneName(), "TitleScene");
    EXPECT_GT(readied, 0u) << "none of the title's pictures was readied before the switch";
    first.assign(static_cast<Uint8*>(surface->pixels),
                 static_cast<Uint8*>(surface->pixels) + surface->pitch * surface->h);
    // The title readies the game's pictures in turn; that worker is done
    // with before the reference reads the title's on this thread.
  }
  SDL_Surface* ref = SDL_CreateRGBSurfaceWithFormat(0, 270, 480, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* refRenderer = SDL_CreateSoftwareRenderer(ref);
  SDL_RenderSetLogicalSize(refRenderer, 1080, 1920);
  {
    Painter onTheSpot(KK_ASSETS_DIR, refRenderer);
    onTheSpot.draw(*g.engine);
    EXPECT_TRUE(std::memcmp(ref->pixels, first.data(), first.size()) == 0) << "the readied title drew differently";
  }
  SDL_DestroyRenderer(refRenderer);
  SDL_FreeSurface(ref);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

// Rooms side by side on a panel that moves. Past its budget the cache lets
// go of what is neither drawn nor near the screen (the room two moves
// back), and keeps the rooms one move away, so the next move reads nothing.
constexpr const char* kRooms = R"({"name": "Rooms", "size": [200, 200], "objects": [
  {"name": "panelMaps", "children": [
    {"name": "one", "size": [200, 200], "visual": {"picture": "pics/red.png"}},
    {"name": "two", "pos": [250, 0], "size": [200, 200], "visual": {"picture": "pics/green.png"}},
    {"name": "three", "pos": [500, 0], "size": [200, 200], "visual": {"picture": "pics/blue.png"}},
    {"name": "four", "pos": [750, 0], "size": [200, 200], "visual": {"picture": "pics/grey.png"}}]}]})";

TEST(ScenesReadied, PastItsBudgetTheCacheKeepsWhatIsNearTheScreen) {
  test::TempDir dir;
  writeAssets(dir.path(), {{"Rooms.json", kRooms}});
  EngineOptions o;
  o.assetsDir = dir.path();
  Engine engine(o);
  Canvas canvas;
  Painter painter(dir.path(), canvas.renderer);
  painter.setPictureBudget(2 * 40 * 30 * 4 + 100);  // two of the rooms' pictures
  SceneSettings settings;
  std::string error;
  ASSERT_TRUE(engine.loadScene("Rooms", settings, error)) << error;
  // Frames until the painter has looked round a few times and read all it
  // wants.
  auto settle = [&] {
    for (int frame = 0; frame < 5000 && (frame < 40 || painter.readingPictures()); ++frame) {
      painter.draw(engine);
      SDL_Delay(1);
    }
    painter.draw(engine);
    return painter.cachedPictures();
  };
  // In the first room: it and the room next to it.
  EXPECT_EQ(settle(), 2u);
  // Two rooms on: the third drawn, the second and fourth near, the first let go.
  engine.setPanelPosition(-500, 0, 0);
  EXPECT_EQ(settle(), 3u);
  EXPECT_EQ(painter.cachedPictureBytes(), 3u * 40 * 30 * 4);
}

}  // namespace
}  // namespace kk::engine
