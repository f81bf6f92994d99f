// What stands still is drawn once into a screen-sized texture and copied
// each frame, the rest drawn over it. Played through the real scenes frame
// by frame, a painter that composes so and one that draws everything each
// frame must leave the same bytes on the screen: the title's opening, the
// hand-over to the game, a settled room, a room move with its fade, the
// screen refitted to another size, and the composed texture lost.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/painter.h"
#include "scene_game.h"

namespace kk::engine {
namespace {

// A software screen at half the game's size, so the logical screen is
// scaled as a phone's would be.
struct Canvas {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ~Canvas() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  bool operator==(const Canvas& o) const {
    return surface->pitch == o.surface->pitch &&
           std::memcmp(surface->pixels, o.surface->pixels, size_t(surface->pitch) * surface->h) == 0;
  }
};

struct TwoPainters {
  Canvas direct, composed;
  Painter plain{KK_ASSETS_DIR, direct.renderer};
  Painter caching{KK_ASSETS_DIR, composed.renderer};
  int logicalW = 1080, logicalH = 1920;
  int frames = 0, fromCache = 0, differing = 0;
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
  g.host->tap("PushButton_MapMove_Right");
  for (int i = 0; i < 70; ++i) p.frame(g, "room move");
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

}  // namespace
}  // namespace kk::engine
