// What stands still is drawn once into a screen-sized texture and copied
// each frame, the rest drawn over it. Played through the real scenes frame
// by frame, a painter that composes so and one that draws everything each
// frame must leave the same bytes on the screen: the title's opening, the
// hand-over to the game, a settled room, a room move, the screen refitted
// to another size, and the composed texture lost. A parent fading with its
// children (the room as the player leaves it) is laid over as one picture,
// which drawing step by step cannot do: those frames are held to that
// picture faded instead.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/painter.h"
#include "harness.h"
#include "scene_game.h"
#include "soft_canvas.h"

namespace kk::engine {
namespace {

// A software screen at half the game's size, so the logical screen is
// scaled as a phone's would be.
struct Canvas : test::SoftCanvas {
  Canvas() : SoftCanvas(540, 960) {}
};

struct TwoPainters {
  Canvas direct, composed;
  Painter plain{KK_ASSETS_DIR, direct.renderer};
  Painter caching{KK_ASSETS_DIR, composed.renderer};
  int logicalW = 1080, logicalH = 1920;
  int frames = 0, fromCache = 0, differing = 0, fadedAsOne = 0;
  std::string firstDiffering;
  TwoPainters() {
    plain.setComposing(false);
    caching.setScreenFormat(composed.surface->format->format);
    fit(1080, 1920);
  }
  // The logical screen placed anew on the canvas, as when a window is resized.
  void fit(int w, int h) {
    logicalW = w;
    logicalH = h;
    SDL_RenderSetLogicalSize(direct.renderer, w, h);
    SDL_RenderSetLogicalSize(composed.renderer, w, h);
  }
  void frame(test_scene::Game& g, const std::string& what, int stepMs = 16) {
    g.host->advance(stepMs);
    plain.draw(*g.engine);
    caching.draw(*g.engine);
    SDL_RenderPresent(direct.renderer);
    SDL_RenderPresent(composed.renderer);
    ++frames;
    if (caching.composedSteps() > 0) ++fromCache;
    if (caching.fadedAsOne()) {
      ++fadedAsOne;
      return;
    }
    if (!(direct == composed)) {
      if (differing++ == 0) firstDiffering = what + " frame " + std::to_string(frames);
    }
  }
};

TEST(ComposedScreen, DrawsTheSameBytesAsDrawingEverythingEachFrame) {
  test_scene::Game g("TitleScene", 1);
  TwoPainters p;
  // The title's opening: the logo and the cliffs move, texts fade in.
  for (int i = 0; i < 120; ++i) p.frame(g, "title opening", 100);
  for (int i = 0; i < 20; ++i) p.frame(g, "title settled");
  const int titleCompositions = static_cast<int>(p.caching.compositions());
  EXPECT_GT(titleCompositions, 0) << "the settled title was never composed";
  // The hand-over to the game and its fade-in.
  g.host->tap("PushButton_StartGame");
  for (int i = 0; i < 200 && g.host->sceneName() != "GameScene"; ++i) p.frame(g, "to the game");
  ASSERT_EQ(g.host->sceneName(), "GameScene");
  for (int i = 0; i < 150; ++i) p.frame(g, "game start", 32);
  // A settled room comes from the composed screen, whole.
  p.frame(g, "room settled");
  p.frame(g, "room settled");
  EXPECT_GT(p.caching.composedSteps(), 0u);
  // A move to the next room: the room fades out and the next fades in.
  const int fadedBefore = p.fadedAsOne;
  const size_t composedBefore = p.caching.compositions();
  g.host->tap("PushButton_MapMove_Right");
  p.frame(g, "room move");
  EXPECT_TRUE(p.caching.fadedAsOne());
  EXPECT_EQ(p.caching.compositions(), composedBefore) << "the room was composed again as it began to fade";
  for (int i = 0; i < 69; ++i) p.frame(g, "room move");
  EXPECT_GT(p.fadedAsOne - fadedBefore, 30) << "the room did not fade as one picture";
  // The window refitted: letterboxed, then back.
  const size_t before = p.caching.compositions();
  p.fit(1200, 1920);
  for (int i = 0; i < 4; ++i) p.frame(g, "letterboxed");
  EXPECT_GT(p.caching.compositions(), before) << "the composed screen was kept for another fit";
  p.fit(1080, 1920);
  for (int i = 0; i < 4; ++i) p.frame(g, "refitted");
  // The renderer lost the composed texture's pixels.
  const size_t kept = p.caching.compositions();
  p.caching.targetsLost();
  for (int i = 0; i < 4; ++i) p.frame(g, "after the loss");
  EXPECT_GT(p.caching.compositions(), kept);
  EXPECT_EQ(p.differing, 0) << "first at " << p.firstDiffering;
  EXPECT_EQ(p.plain.compositions(), 0u);
  // Most frames of a game that mostly stands still come from the composed screen.
  EXPECT_GT(p.fromCache, p.frames / 2) << p.fromCache << " of " << p.frames;
}

// While the rooms' panel is wholly faded out between one room and the next,
// the next room's picture is composed ahead, a part each frame, and its
// pictures not read yet are read on a worker. The room that fades in must
// look exactly as it does to a painter that composes it only as it starts
// to show, and the frame where it starts to show composes (almost) nothing.
TEST(ComposedScreen, TheNextRoomComposedWhileFadedOutLooksAsComposedWhenItShows) {
  test_scene::Game g("GameScene", 1);
  Canvas aheadCanvas, lateCanvas;
  Painter ahead{KK_ASSETS_DIR, aheadCanvas.renderer}, late{KK_ASSETS_DIR, lateCanvas.renderer};
  for (Canvas* c : {&aheadCanvas, &lateCanvas}) SDL_RenderSetLogicalSize(c->renderer, 1080, 1920);
  ahead.setScreenFormat(aheadCanvas.surface->format->format);
  late.setScreenFormat(lateCanvas.surface->format->format);
  // Each frame as the game draws it; the second painter does not see the
  // frames where the panel is faded out, so it composes the room anew.
  int hiddenFrames = 0, compared = 0, differing = 0, fadeIns = 0;
  bool afterHidden = false;
  std::vector<double> aheadAtFadeIn, lateAtFadeIn;
  auto frame = [&](int ms) {
    g.host->advance(ms);
    ahead.draw(*g.engine);
    SDL_RenderPresent(aheadCanvas.renderer);
    // The worker has read what the faded-out room waits for by the next
    // frame, as it has in the game.
    for (int i = 0; i < 400 && ahead.waitsForPictures(); ++i) SDL_Delay(5);
    if (ahead.composedAhead()) {
      ++hiddenFrames;
      afterHidden = true;
      return;
    }
    late.draw(*g.engine);
    SDL_RenderPresent(lateCanvas.renderer);
    if (afterHidden && ahead.fadedAsOne()) {
      ++fadeIns;
      aheadAtFadeIn.push_back(ahead.composedLastFrame());
      lateAtFadeIn.push_back(late.composedLastFrame());
    }
    afterHidden = false;
    ++compared;
    if (!(aheadCanvas == lateCanvas)) ++differing;
  };
  g.host->advance(4000);
  for (int i = 0; i < 40; ++i) frame(16);
  for (const char* move : {"PushButton_MapMove_Right", "PushButton_MapMove_Right", "PushButton_MapMove_Left"}) {
    g.host->tap(move);
    for (int i = 0; i < 70; ++i) frame(16);
  }
  EXPECT_GT(hiddenFrames, 3 * 4) << "the panel was not seen faded out between the rooms";
  ASSERT_EQ(fadeIns, 3);
  EXPECT_EQ(differing, 0) << "of " << compared << " frames";
  for (int i = 0; i < 3; ++i) {
    // In screens painted into the room's picture on that frame.
    EXPECT_LT(aheadAtFadeIn[i], 0.5) << "move " << i;
    EXPECT_GT(lateAtFadeIn[i], 1.0) << "move " << i << ": the fixture no longer tells composing ahead apart";
  }
}

// The headless runner's painter draws single frames for screenshots: it
// holds no screen-sized texture between them (they would add to the memory
// of a whole play-through for nothing), yet a fade it shoots is still laid
// over as one picture.
TEST(ComposedScreen, AnOffscreenPainterHoldsNoScreenBetweenShots) {
  test_scene::Game g("GameScene", 1);
  test::TempDir dir;
  Painter shots(KK_ASSETS_DIR);
  std::string error;
  g.host->advance(4000);
  for (int i = 0; i < 3; ++i) {  // the same settled room, shot again and again
    ASSERT_TRUE(shots.screenshot(*g.engine, (dir.path() / "room.png").string(), error)) << error;
    EXPECT_EQ(shots.heldScreens(), 0) << "after shot " << i;
  }
  g.host->tap("PushButton_MapMove_Right");
  g.host->advance(100);
  ASSERT_TRUE(shots.screenshot(*g.engine, (dir.path() / "move.png").string(), error)) << error;
  EXPECT_TRUE(shots.fadedAsOne());
  EXPECT_EQ(shots.heldScreens(), 0);
}

// A parent fading with its children fades as one picture: where a child
// covers another, the one below does not show through, and every pixel is
// the picture at full strength blended with what lies below it.
TEST(ComposedScreen, AFadingParentFadesAsOnePicture) {
  test::TempDir dir;
  std::filesystem::create_directories(dir.path() / "scenes");
  // A red box half under a blue one, both in a frame faded to 40 %, over a
  // grey floor; and the same at full strength.
  auto scene = [](double alpha) {
    return std::string(R"({"name": "Fade", "size": [120, 80], "objects": [
      {"name": "floor", "size": [120, 80], "visual": {"shape": "rect", "fill": "#5a5a5a", "line": "#00000000"}},
      {"name": "frame", "alpha": )") + std::to_string(alpha) + R"(, "children": [
        {"name": "red", "pos": [-15, 0], "size": [50, 50], "visual": {"shape": "rect", "fill": "#dc1e1e", "line": "#00000000"}},
        {"name": "blue", "pos": [15, 0], "size": [50, 50], "visual": {"shape": "rect", "fill": "#1e1edcc8", "line": "#00000000"}}]}]})";
  };
  std::ofstream(dir.path() / "scenes" / "Fade.json") << scene(0.4);
  std::ofstream(dir.path() / "scenes" / "Full.json") << scene(1.0);
  auto draw = [&](const char* name, bool composing) {
    EngineOptions o;
    o.assetsDir = dir.path();
    Engine engine(o);
    SceneSettings settings;
    std::string error;
    EXPECT_TRUE(engine.loadScene(name, settings, error)) << error;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 120, 80, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    std::vector<SDL_Color> out;
    {
      Painter painter(dir.path(), r);
      painter.setComposing(composing);
      painter.setScreenFormat(s->format->format);
      painter.draw(engine);
      SDL_RenderPresent(r);
      EXPECT_EQ(painter.fadedAsOne(), composing && std::string(name) == "Fade");
      for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x) {
          SDL_Color c{};
          SDL_GetRGBA(static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x], s->format, &c.r, &c.g, &c.b, &c.a);
          out.push_back(c);
        }
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(s);
    return out;
  };
  const auto faded = draw("Fade", true), full = draw("Full", true);
  const auto stepByStep = draw("Fade", false);
  int far = 0, throughBlue = 0;
  for (size_t i = 0; i < faded.size(); ++i) {
    // The floor alone is where neither box is: the floor colour, everywhere.
    const SDL_Color below{90, 90, 90, 255};
    for (int ch = 0; ch < 3; ++ch) {
      const double f = (&full[i].r)[ch], b = (&below.r)[ch], got = (&faded[i].r)[ch];
      if (std::abs(got - (0.4 * f + 0.6 * b)) > 1.5) ++far;
    }
    // Where the boxes overlap, drawing step by step lets red through blue.
    if (std::abs(int(stepByStep[i].r) - int(faded[i].r)) > 8) ++throughBlue;
  }
  EXPECT_EQ(far, 0) << "pixels away from the full-strength picture at 40 %";
  EXPECT_GT(throughBlue, 100) << "the fixture no longer tells the two ways of fading apart";
}

}  // namespace
}  // namespace kk::engine
