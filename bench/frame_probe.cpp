// A probe preloaded into a program (LD_PRELOAD) to time it from outside
// without its cooperation: it wraps SDL_RenderPresent and
// SDL_GL_SwapWindow, the two calls that put a frame on the screen (SDL's
// renderers, LOVE's GL), and counts the frames presented.
//   KK_PROBE_T0   the launch time, CLOCK_REALTIME in seconds with a fraction
//                 (bash's $EPOCHREALTIME just before exec)
//   KK_PROBE_OUT  the file the figures are appended to, one "key value" a line
//   KK_PROBE_MODE start          at the first frame: milliseconds since the
//                                launch, the CPU time so far (every thread)
//                                and the bytes read so far, then exit
//                 frames:W:N     after W frames of warming up, the process's
//                                CPU time (every thread) over the next N
//                                frames, per frame, then exit
// The process ends with _exit(0) right after the frame: what it would do at
// exit is not part of any figure.
#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

double realNow() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

// "rchar" (bytes asked of read calls) and "read_bytes" (bytes fetched from
// the disk) of /proc/self/io.
void readCounts(long long& rchar, long long& readBytes) {
  rchar = readBytes = -1;
  if (FILE* f = std::fopen("/proc/self/io", "r")) {
    char key[64];
    long long v;
    while (std::fscanf(f, "%63[^:]: %lld\n", key, &v) == 2) {
      if (std::strcmp(key, "rchar") == 0) rchar = v;
      if (std::strcmp(key, "read_bytes") == 0) readBytes = v;
    }
    std::fclose(f);
  }
}

void report(const char* text) {
  const char* out = std::getenv("KK_PROBE_OUT");
  if (FILE* f = out ? std::fopen(out, "a") : stderr) {
    std::fputs(text, f);
    if (f != stderr) std::fclose(f);
  }
}

long g_frames = 0;
double g_cpuAtWarm = 0, g_wallAtWarm = 0;

void presented() {
  ++g_frames;
  const char* mode = std::getenv("KK_PROBE_MODE");
  if (!mode) return;
  char text[256];
  if (std::strcmp(mode, "start") == 0) {
    const char* t0 = std::getenv("KK_PROBE_T0");
    long long rchar, readBytes;
    readCounts(rchar, readBytes);
    std::snprintf(text, sizeof text, "start_ms %.2f\nstart_cpu_ms %.2f\nrchar %lld\nread_bytes %lld\n",
                  t0 ? (realNow() - std::atof(t0)) * 1000.0 : -1.0, cpuSeconds() * 1000.0, rchar, readBytes);
    report(text);
    _exit(0);
  }
  long warm = 0, count = 0;
  if (std::sscanf(mode, "frames:%ld:%ld", &warm, &count) == 2) {
    if (g_frames == warm) {
      g_cpuAtWarm = cpuSeconds();
      g_wallAtWarm = realNow();
    } else if (g_frames == warm + count) {
      std::snprintf(text, sizeof text, "cpu_ms_per_frame %.3f\nwall_ms_per_frame %.3f\n",
                    (cpuSeconds() - g_cpuAtWarm) * 1000.0 / static_cast<double>(count),
                    (realNow() - g_wallAtWarm) * 1000.0 / static_cast<double>(count));
      report(text);
      _exit(0);
    }
  }
}

template <class F>
F next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

// SDL's own declarations are not needed: both take one pointer.
void SDL_RenderPresent(void* renderer) {
  static auto real = next<void (*)(void*)>("SDL_RenderPresent");
  real(renderer);
  presented();
}

void SDL_GL_SwapWindow(void* window) {
  static auto real = next<void (*)(void*)>("SDL_GL_SwapWindow");
  real(window);
  presented();
}

}  // extern "C"
