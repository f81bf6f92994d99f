#pragma once
// Sound through SDL2_mixer: one-shots that overlap freely on the effect
// channels, and the music stream, which carries one piece at a time (the
// MusicDeck decides which, and when). The mixer levels "BGMVol" (music) and
// "SEVol" (effects) are in decibels; -80 dB is silent.
#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio_music.h"

namespace kk::engine {

class Audio final : public MusicOutput {
 public:
  // nullptr when no audio device can be opened (the game then stays silent).
  static std::unique_ptr<Audio> open(const std::filesystem::path& assetsDir);
  ~Audio() override;
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  void playOnce(const std::string& file);
  void startMusic(const std::string& file) override;
  void fadeOutMusic(int ms) override;
  void setLevel(std::string_view parameter, double decibels);
  // Holds every sound where it is (the window losing focus) and lets it go on.
  void pause();
  void resume();
  // Linear gain (0 to 1) of a level in decibels.
  static double gain(double decibels);

 private:
  explicit Audio(std::filesystem::path assetsDir) : assetsDir_(std::move(assetsDir)) {}
  Mix_Chunk* chunk(const std::string& file);
  Mix_Music* music(const std::string& file);
  std::filesystem::path assetsDir_;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::map<std::string, Mix_Music*> pieces_;
  double musicGain_ = 1, effectGain_ = 1;
  bool paused_ = false;
};

}  // namespace kk::engine
