// A software screen for drawing tests: a surface in the pixel order the
// pictures are read in, with SDL's software renderer drawing into it.
#pragma once

#include <SDL.h>

#include <vector>

namespace kk::test {

struct SoftCanvas {
  SoftCanvas(int w, int h)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)),
        renderer(SDL_CreateSoftwareRenderer(surface)) {}
  ~SoftCanvas() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  SoftCanvas(const SoftCanvas&) = delete;
  SoftCanvas& operator=(const SoftCanvas&) = delete;

  std::vector<Uint8> pixels() const {
    const Uint8* p = static_cast<const Uint8*>(surface->pixels);
    return {p, p + surface->pitch * surface->h};
  }
  bool operator==(const SoftCanvas& o) const { return pixels() == o.pixels(); }

  SDL_Surface* surface;
  SDL_Renderer* renderer;
};

}  // namespace kk::test
