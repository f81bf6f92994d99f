#pragma once
// Sound through SDL2_mixer: one-shots that overlap freely on the effect
// channels, and one looping channel per music object while it is active.
// The mixer levels "BGMVol" (music) and "SEVol" (effects) are in decibels;
// -80 dB is silent.
#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace kk::engine {

class Audio {
 public:
  // nullptr when no audio device can be opened (the game then stays silent).
  static std::unique_ptr<Audio> open(const std::filesystem::path& assetsDir);
  ~Audio();
  void playOnce(const std::string& file);
  void setMusic(int object, const std::string& file, bool playing);
  void stopAll();
  void setLevel(std::string_view parameter, double decibels);
  void pause(bool paused);
  // Linear gain (0 to 1) of a level in decibels.
  static double gain(double decibels);

 private:
  explicit Audio(std::filesystem::path assetsDir) : assetsDir_(std::move(assetsDir)) {}
  Mix_Chunk* chunk(const std::string& file);
  std::filesystem::path assetsDir_;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::map<int, int> musicChannels_;  // music object -> channel
  double musicGain_ = 1, effectGain_ = 1;
};

}  // namespace kk::engine
