// Opens the SDL libraries on first use (engine/sdl_lazy.h says why).
#include "engine/sdl_lazy.h"

#include <dlfcn.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace kk::engine::sdl {

namespace {

struct Opened {
  const char* file;
  void* handle = nullptr;
  bool tried = false;
};

// The libraries by their sonames, as the linker would have recorded them.
std::array<Opened, 4> g_libraries{{
    {"libSDL2-2.0.so.0"},
    {"libSDL2_image-2.0.so.0"},
    {"libSDL2_ttf-2.0.so.0"},
    {"libSDL2_mixer-2.0.so.0"},
}};
std::mutex g_mutex;

}  // namespace

bool load(Library library) {
  std::lock_guard lock(g_mutex);
  Opened& o = g_libraries[static_cast<size_t>(library)];
  if (!o.tried) {
    o.tried = true;
    // The image, font and sound libraries stand on SDL itself: it opens first.
    if (library != Library::Sdl && !g_libraries[0].handle) {
      g_libraries[0].tried = true;
      g_libraries[0].handle = dlopen(g_libraries[0].file, RTLD_NOW | RTLD_GLOBAL);
    }
    o.handle = dlopen(o.file, RTLD_NOW | RTLD_GLOBAL);
    if (!o.handle) std::fprintf(stderr, "kingskey: cannot load %s (%s)\n", o.file, dlerror());
  }
  return o.handle != nullptr;
}

void* resolve(Library library, const char* name) {
  void* f = load(library) ? dlsym(RTLD_DEFAULT, name) : nullptr;
  if (!f) {
    std::fprintf(stderr, "kingskey: %s is not available; the game cannot go on\n", name);
    std::fflush(stderr);
    std::_Exit(70);
  }
  return f;
}

}  // namespace kk::engine::sdl
