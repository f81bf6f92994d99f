#include "engine/audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kk::engine {

namespace {
constexpr int kMusicChannels = 16;  // channels 0..15 are kept for music objects
constexpr int kChannels = 64;
}  // namespace

double Audio::gain(double decibels) {
  if (decibels <= -80) return 0;
  return std::clamp(std::pow(10.0, decibels / 20.0), 0.0, 1.0);
}

std::unique_ptr<Audio> Audio::open(const std::filesystem::path& assetsDir) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "kingskey: no audio (%s)\n", SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    std::fprintf(stderr, "kingskey: no audio (%s)\n", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  Mix_ReserveChannels(kMusicChannels);
  return std::unique_ptr<Audio>(new Audio(assetsDir));
}

Audio::~Audio() {
  Mix_HaltChannel(-1);
  for (auto& [f, c] : chunks_) Mix_FreeChunk(c);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* Audio::chunk(const std::string& file) {
  auto it = chunks_.find(file);
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* c = Mix_LoadWAV((assetsDir_ / file).string().c_str());
  if (!c) std::fprintf(stderr, "kingskey: cannot load sound %s (%s)\n", file.c_str(), Mix_GetError());
  chunks_[file] = c;  // a failed file is remembered so it is tried once
  return c;
}

void Audio::playOnce(const std::string& file) {
  Mix_Chunk* c = chunk(file);
  if (!c) return;
  int ch = Mix_PlayChannel(-1, c, 0);
  if (ch >= 0) Mix_Volume(ch, static_cast<int>(std::lround(effectGain_ * MIX_MAX_VOLUME)));
}

void Audio::setMusic(int object, const std::string& file, bool playing) {
  auto it = musicChannels_.find(object);
  if (!playing) {
    if (it != musicChannels_.end()) {
      Mix_HaltChannel(it->second);
      musicChannels_.erase(it);
    }
    return;
  }
  if (it != musicChannels_.end()) return;
  Mix_Chunk* c = chunk(file);
  if (!c) return;
  for (int ch = 0; ch < kMusicChannels; ++ch) {
    bool taken = false;
    for (auto& [o, used] : musicChannels_) taken = taken || used == ch;
    if (taken) continue;
    Mix_Volume(ch, static_cast<int>(std::lround(musicGain_ * MIX_MAX_VOLUME)));
    if (Mix_PlayChannel(ch, c, -1) >= 0) musicChannels_[object] = ch;
    return;
  }
}

void Audio::stopAll() {
  Mix_HaltChannel(-1);
  musicChannels_.clear();
}

void Audio::setLevel(std::string_view parameter, double decibels) {
  if (parameter == "BGMVol") {
    musicGain_ = gain(decibels);
    for (auto& [o, ch] : musicChannels_) Mix_Volume(ch, static_cast<int>(std::lround(musicGain_ * MIX_MAX_VOLUME)));
  } else if (parameter == "SEVol") {
    effectGain_ = gain(decibels);
    for (int ch = kMusicChannels; ch < kChannels; ++ch)
      Mix_Volume(ch, static_cast<int>(std::lround(effectGain_ * MIX_MAX_VOLUME)));
  }
}

void Audio::pause(bool paused) {
  if (paused)
    Mix_Pause(-1);
  else
    Mix_Resume(-1);
}

}  // namespace kk::engine
