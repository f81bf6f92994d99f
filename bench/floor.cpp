// The floor the game is measured against: the least a program on the same
// libraries does to show a screen like the game's. It opens a 1080 x 1920
// window, loads one PNG (the title's background) and one font, and presents
// frames of that picture with a line of text, paced at 60 a second like the
// game, until it is closed or has presented `--frames` of them.
//     kk_floor [--frames N] [--software] [PNG]
// --software draws with SDL's software renderer (with SDL_VIDEODRIVER=dummy:
// offscreen), else the renderer SDL picks (GL under X). bench/at_the_floor.sh
// runs it beside the game and LOVE and times it from outside.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
  long frames = 0;  // 0: until closed
  bool software = false;
  std::string png = KK_ASSETS_DIR "/art/png/title/background.png";
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc)
      frames = std::atol(argv[++i]);
    else if (std::strcmp(argv[i], "--software") == 0)
      software = true;
    else
      png = argv[i];
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "kk_floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1080, 1920, 0);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "kk_floor: %s\n", SDL_GetError());
    return 1;
  }
  IMG_Init(IMG_INIT_PNG);
  TTF_Init();
  SDL_Texture* picture = IMG_LoadTexture(renderer, png.c_str());
  TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 48);
  if (!picture || !font) {
    std::fprintf(stderr, "kk_floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Surface* words = TTF_RenderUTF8_Blended(font, "King's Key", SDL_Color{255, 255, 255, 255});
  SDL_Texture* label = SDL_CreateTextureFromSurface(renderer, words);
  const SDL_Rect where{540 - words->w / 2, 1500, words->w, words->h};
  SDL_FreeSurface(words);
  const Uint64 perMs = SDL_GetPerformanceFrequency() / 1000;
  Uint64 due = SDL_GetPerformanceCounter();
  for (long n = 0; frames == 0 || n < frames; ++n) {
    for (SDL_Event e; SDL_PollEvent(&e);)
      if (e.type == SDL_QUIT) frames = n > 0 ? n : 1;
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderCopy(renderer, label, nullptr, &where);
    SDL_RenderPresent(renderer);
    due += perMs * 1000 / 60;
    const Uint64 now = SDL_GetPerformanceCounter();
    if (due > now) SDL_Delay(static_cast<Uint32>((due - now) / perMs));
    else due = now;
  }
  SDL_DestroyTexture(label);
  SDL_DestroyTexture(picture);
  TTF_CloseFont(font);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
