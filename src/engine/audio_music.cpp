#include "engine/audio_music.h"

namespace kk::engine {

void MusicDeck::want(const std::string& file, int64_t nowMs) {
  wanted_ = file;
  step(nowMs);
}

void MusicDeck::advance(int64_t nowMs) { step(nowMs); }

void MusicDeck::step(int64_t nowMs) {
  if (fadeEndMs_ >= 0) {
    // A fade that has begun runs to its end even if the old piece is wanted
    // back meanwhile: the output cannot take a fade back.
    if (nowMs < fadeEndMs_) return;
    fadeEndMs_ = -1;
    playing_.clear();
  }
  if (playing_ == wanted_) return;
  if (!playing_.empty()) {
    if (out_) out_->fadeOutMusic(kFadeMs);
    fadeEndMs_ = nowMs + kFadeMs;
    return;
  }
  playing_ = wanted_;
  if (out_) out_->startMusic(playing_);
}

}  // namespace kk::engine
