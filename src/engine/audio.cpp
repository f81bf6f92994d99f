#include "engine/audio.h"

#include <SDL.h>

#ifndef __EMSCRIPTEN__
#include "engine/sdl_lazy.h"
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

namespace kk::engine {

namespace {
constexpr int kChannels = 32;  // effects only: the music has its own stream
constexpr int kMusicFadeInMs = 40;  // a piece starts without a click

// A sound file that is not there yet (the web version fetches the later
// rooms' music after the title) is not remembered as failed: it is looked
// for again when next played. Said once per file.
bool notThereYet(const std::filesystem::path& path, const std::string& file) {
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) return false;
  static std::set<std::string> told;
  if (told.insert(file).second) std::fprintf(stderr, "kingskey: sound %s is not there yet\n", file.c_str());
  return true;
}
}  // namespace

double Audio::gain(double decibels) {
  if (decibels <= -80) return 0;
  return std::clamp(std::pow(10.0, decibels / 20.0), 0.0, 1.0);
}

std::unique_ptr<Audio> Audio::open(const std::filesystem::path& assetsDir) {
#ifndef __EMSCRIPTEN__
  // Without the mixer library the game is silent, as without a device.
  if (!sdl::load(sdl::Library::Mixer)) return nullptr;
#endif
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "kingskey: no audio (%s)\n", SDL_GetError());
    return nullptr;
  }
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
    std::fprintf(stderr, "kingskey: no Ogg Vorbis decoder (%s)\n", Mix_GetError());
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    // The audio part of SDL stays up: shutting it down waits for its
    // device-watching thread, a tenth of a second of a stalled game for
    // nothing (the program ends soon enough, and with it the thread).
    std::fprintf(stderr, "kingskey: no audio (%s)\n", Mix_GetError());
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<Audio>(new Audio(assetsDir));
}

Audio::~Audio() {
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  for (auto& [f, m] : pieces_) Mix_FreeMusic(m);
  for (auto& [f, c] : chunks_) Mix_FreeChunk(c);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* Audio::chunk(const std::string& file) {
  auto it = chunks_.find(file);
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* c = Mix_LoadWAV((assetsDir_ / file).string().c_str());
  if (!c && notThereYet(assetsDir_ / file, file)) return nullptr;
  if (!c) std::fprintf(stderr, "kingskey: cannot load sound %s (%s)\n", file.c_str(), Mix_GetError());
  chunks_[file] = c;  // a failed file is remembered so it is tried once
  return c;
}

Mix_Music* Audio::music(const std::string& file) {
  // Pieces are streamed from their files, never decoded whole; each stays
  // open once loaded, since the game comes back to the same few.
  auto it = pieces_.find(file);
  if (it != pieces_.end()) return it->second;
  Mix_Music* m = Mix_LoadMUS((assetsDir_ / file).string().c_str());
  if (!m && notThereYet(assetsDir_ / file, file)) return nullptr;
  if (!m) std::fprintf(stderr, "kingskey: cannot load music %s (%s)\n", file.c_str(), Mix_GetError());
  pieces_[file] = m;
  return m;
}

void Audio::playOnce(const std::string& file) {
  Mix_Chunk* c = chunk(file);
  if (!c) return;
  int ch = Mix_PlayChannel(-1, c, 0);
  if (ch >= 0) Mix_Volume(ch, static_cast<int>(std::lround(effectGain_ * MIX_MAX_VOLUME)));
}

void Audio::startMusic(const std::string& file) {
  Mix_Music* m = music(file);
  if (!m) return;
  // The deck starts a piece only after the last one's fade has had its
  // time; should the mixer still be finishing it, it is cut rather than
  // waited for (the new piece would otherwise block the game thread).
  if (Mix_PlayingMusic()) Mix_HaltMusic();
  Mix_VolumeMusic(static_cast<int>(std::lround(musicGain_ * MIX_MAX_VOLUME)));
  if (Mix_FadeInMusic(m, -1, kMusicFadeInMs) != 0)
    std::fprintf(stderr, "kingskey: cannot play music %s (%s)\n", file.c_str(), Mix_GetError());
  if (paused_) Mix_PauseMusic();  // a piece started meanwhile waits for the focus too
}

void Audio::fadeOutMusic(int ms) { Mix_FadeOutMusic(ms); }

void Audio::setLevel(std::string_view parameter, double decibels) {
  if (parameter == "BGMVol") {
    musicGain_ = gain(decibels);
    Mix_VolumeMusic(static_cast<int>(std::lround(musicGain_ * MIX_MAX_VOLUME)));
  } else if (parameter == "SEVol") {
    effectGain_ = gain(decibels);
    Mix_Volume(-1, static_cast<int>(std::lround(effectGain_ * MIX_MAX_VOLUME)));
  }
}

void Audio::pause() {
  paused_ = true;
  Mix_PauseMusic();
  Mix_Pause(-1);
}

void Audio::resume() {
  paused_ = false;
  Mix_ResumeMusic();
  Mix_Resume(-1);
}

}  // namespace kk::engine
