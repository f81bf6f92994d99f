#pragma once
// Which music piece sounds, and when. Exactly one piece plays at a time: the
// piece wanted is the music of the object shown most recently among the
// music objects still visible; a change of piece fades the old one out
// first and starts the new one only once the fade has ended, so two pieces
// never sound together. The same piece wanted again simply plays on, which
// lets a sequence hand one piece from one music object to the next.
//
// No SDL here: the window's output is SDL_mixer's music stream (Audio),
// tests attach a recorder.
#include <cstdint>
#include <string>

namespace kk::engine {

class MusicOutput {
 public:
  virtual ~MusicOutput() = default;
  // Plays `file` (relative to the assets) in a loop from its start.
  virtual void startMusic(const std::string& file) = 0;
  // The playing piece fades to silence over `ms` and stops.
  virtual void fadeOutMusic(int ms) = 0;
};

class MusicDeck {
 public:
  static constexpr int kFadeMs = 500;

  void attach(MusicOutput* out) { out_ = out; }
  MusicOutput* output() const { return out_; }
  // The piece the scene asks for now ("" for silence).
  void want(const std::string& file, int64_t nowMs);
  // Lets a running fade end and the next piece start once time has passed.
  void advance(int64_t nowMs);
  // The piece heard now ("" for none); while fading it is the old one.
  const std::string& playing() const { return playing_; }
  bool fading() const { return fadeEndMs_ >= 0; }
  const std::string& wanted() const { return wanted_; }

 private:
  void step(int64_t nowMs);

  MusicOutput* out_ = nullptr;
  std::string playing_, wanted_;
  int64_t fadeEndMs_ = -1;
};

}  // namespace kk::engine
