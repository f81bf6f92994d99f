// The budgets with the art in, painted with SDL's software renderer on a
// 1080 x 1920 surface (no display needed; every texture lives in the
// process's memory, so the memory figure is an upper bound):
//   floor       a minimal SDL2 program: SDL, a renderer, one PNG, one font,
//               one frame presented
//   cold start  the game to its first painted, interactive title frame
//   room change the game thread's frame right after a move control, painted,
//               for each move of a round of the first floor and the box room
//   peak memory a tour of every scene and every room, each painted
// Each start is measured in a fresh child process (cold caches of the
// process, warm disk), three times; the median is printed.
//     build/release/bench/kk_art_bench
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "bench_game.h"
#include "app/catalog.h"
#include "engine/engine.h"
#include "engine/painter.h"
#include "platform/host.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

// Runs `f` in a child process and returns the number it writes.
double inChild(const std::function<double()>& f) {
  int fd[2];
  if (pipe(fd) != 0) return -1;
  pid_t pid = fork();
  if (pid == 0) {
    close(fd[0]);
    double v = f();
    if (write(fd[1], &v, sizeof v) != sizeof v) _exit(1);
    _exit(0);
  }
  close(fd[1]);
  double v = -1;
  if (read(fd[0], &v, sizeof v) != sizeof v) v = -1;
  close(fd[0]);
  waitpid(pid, nullptr, 0);
  return v;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

using Screen = kk::bench::SoftScreen;

double floorStart() {
  auto t0 = Clock::now();
  Screen screen;
  IMG_Init(IMG_INIT_PNG);
  TTF_Init();
  SDL_Texture* tex = IMG_LoadTexture(screen.renderer, (fs::path(KK_ASSETS_DIR) / "art/png/title/background.png").c_str());
  TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 40);
  SDL_RenderClear(screen.renderer);
  SDL_RenderCopy(screen.renderer, tex, nullptr, nullptr);
  SDL_Surface* words = TTF_RenderUTF8_Blended(font, "King's Key", SDL_Color{255, 255, 255, 255});
  SDL_Texture* wt = SDL_CreateTextureFromSurface(screen.renderer, words);
  SDL_RenderCopy(screen.renderer, wt, nullptr, nullptr);
  SDL_RenderPresent(screen.renderer);
  double t = ms(t0, Clock::now());
  if (!tex || !font) t = -1;
  return t;
}

// The screen first, so the painter's textures go before their renderer.
struct Game : Screen, kk::bench::GameRig {
  explicit Game(int mapNo) : GameRig("kk-art-bench", mapNo, renderer) {}
  // One frame of the game thread: the host's frame, then the picture.
  double frame(int stepMs = 16) {
    auto t0 = Clock::now();
    host->advance(stepMs);
    painter->draw(*engine);
    SDL_RenderPresent(renderer);
    return ms(t0, Clock::now());
  }
};

double gameStart() {
  auto t0 = Clock::now();
  Game g(0);
  g.host->loadScene("TitleScene");
  g.frame(0);
  return ms(t0, Clock::now());
}

// The slowest painted frame right after a move, over a round of moves.
double roomChange(std::vector<double>* all) {
  Game g(1);
  g.host->loadScene("GameScene");
  for (int i = 0; i < 200; ++i) g.frame();  // past the start-up fade
  const char* moves[] = {"PushButton_MapMove_Right", "PushButton_MapMove_Right", "PushButton_MapMove_Right",
                         "PushButton_MapMove_Right", "PushButton_MapMove_Down",  "PushButton_MapMove_Right",
                         "PushButton_MapMove_Right", "PushButton_MapMove_Right", "PushButton_MapMove_Right",
                         "PushButton_MapMove_Up"};
  double worst = 0;
  for (const char* m : moves) {
    auto t0 = Clock::now();
    g.host->tap(m);
    g.painter->draw(*g.engine);
    SDL_RenderPresent(g.renderer);
    double t = ms(t0, Clock::now());
    // The move's fade and the frames after it, until the room has settled.
    for (int i = 0; i < 60; ++i) t = std::max(t, g.frame());
    if (all) all->push_back(t);
    worst = std::max(worst, t);
  }
  return worst;
}

double tourPeakMb() {
  {
    Game g(0);
    g.host->loadScene("TitleScene");
    for (int i = 0; i < 600; ++i) g.frame();  // the whole title timeline
  }
  for (int room : {1, 2, 3, 4, 9, 10, 11, 12, 14, 15}) {
    Game g(room);
    g.host->loadScene("GameScene");
    for (int i = 0; i < 120; ++i) g.frame();
    g.host->tap("PushButton_UI_Setting");
    for (int i = 0; i < 30; ++i) g.frame();
  }
  for (const char* end : {"End1Scene", "End2Scene", "End3Scene"}) {
    Game g(0);
    g.host->loadScene(end);
    for (int i = 0; i < 300; ++i) g.frame();
  }
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss / 1024.0;
}

}  // namespace

int main() {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  std::vector<double> floor, start, change, peak;
  for (int i = 0; i < 3; ++i) {
    floor.push_back(inChild(floorStart));
    start.push_back(inChild(gameStart));
    change.push_back(inChild([] { return roomChange(nullptr); }));
  }
  peak.push_back(inChild(tourPeakMb));
  std::printf("floor: SDL, one PNG, one font, one frame      %8.1f ms (median of 3)\n", median(floor));
  std::printf("cold start to the painted title                %8.1f ms (median of 3), %.2f x the floor\n",
              median(start), median(start) / median(floor));
  std::printf("slowest painted frame after a room move        %8.2f ms (median over 3 rounds of 10 moves)\n",
              median(change));
  std::printf("peak memory, every scene and room painted      %8.1f MB\n", peak[0]);
  return 0;
}
