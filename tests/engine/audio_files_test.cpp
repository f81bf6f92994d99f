// Every sound and piece of music the scenes name is there, decodes with the
// mixer the game plays it with, and is heard. Decoded through SDL_mixer on
// SDL's dummy audio device, so no sound card is needed.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/scene_loader.h"

namespace kk::engine {
namespace {

namespace fs = std::filesystem;

constexpr int kRate = 44100;

struct Heard {
  double seconds = 0;
  double peakDb = -200;  // loudest sample, dB of full scale
  double rmsDb = -200;
};

class AudioFiles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Mix_Init(MIX_INIT_OGG);
    ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
  }
  static void TearDownTestSuite() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  // The files every scene names: bank entries and music, each once.
  static void named(std::set<std::string>& sounds, std::set<std::string>& music) {
    for (const auto& f : fs::directory_iterator(fs::path(KK_ASSETS_DIR) / "scenes")) {
      SceneData s;
      std::string error;
      ASSERT_TRUE(loadSceneFile(f.path(), s, error)) << error;
      for (const auto& [bank, entries] : s.soundBanks)
        for (const auto& e : entries)
          if (e) sounds.insert(*e);
      for (const Object& o : s.objects)
        if (!o.music.empty()) music.insert(o.music);
    }
  }

  static Heard decode(const std::string& file) {
    Heard h;
    Mix_Chunk* c = Mix_LoadWAV((fs::path(KK_ASSETS_DIR) / file).string().c_str());
    EXPECT_NE(c, nullptr) << file << ": " << Mix_GetError();
    if (!c) return h;
    const auto* s = reinterpret_cast<const int16_t*>(c->abuf);
    const size_t n = c->alen / sizeof(int16_t);
    int peak = 0;
    double sum = 0;
    for (size_t i = 0; i < n; ++i) {
      peak = std::max(peak, std::abs(static_cast<int>(s[i])));
      sum += static_cast<double>(s[i]) * s[i];
    }
    h.seconds = static_cast<double>(n) / 2 / kRate;
    if (peak > 0) h.peakDb = 20 * std::log10(peak / 32768.0);
    if (n > 0 && sum > 0) h.rmsDb = 10 * std::log10(sum / n / (32768.0 * 32768.0));
    Mix_FreeChunk(c);
    return h;
  }
};

TEST_F(AudioFiles, EveryEffectDecodesAndIsHeard) {
  std::set<std::string> sounds, music;
  ASSERT_NO_FATAL_FAILURE(named(sounds, music));
  ASSERT_FALSE(sounds.empty());
  for (const std::string& f : sounds) {
    EXPECT_TRUE(f.ends_with(".ogg")) << f;
    const Heard h = decode(f);
    // A tap is short; nothing the logic plays as a one-shot runs on for long.
    EXPECT_GT(h.seconds, 0.03) << f;
    EXPECT_LT(h.seconds, 5.0) << f;
    EXPECT_GT(h.peakDb, -14) << f << " is barely there";
    EXPECT_LT(h.peakDb, -0.5) << f << " reaches full scale";
    EXPECT_GT(h.rmsDb, -50) << f << " is mostly silence";
  }
}

TEST_F(AudioFiles, EveryPieceOfMusicDecodesIsLongAndIsHeardThroughout) {
  std::set<std::string> sounds, music;
  ASSERT_NO_FATAL_FAILURE(named(sounds, music));
  ASSERT_GE(music.size(), 9u) << "title, three room families, escape, result and three endings";
  for (const std::string& f : music) {
    EXPECT_TRUE(f.ends_with(".ogg")) << f;
    Mix_Music* m = Mix_LoadMUS((fs::path(KK_ASSETS_DIR) / f).string().c_str());
    EXPECT_NE(m, nullptr) << f << ": " << Mix_GetError();
    if (m) Mix_FreeMusic(m);
    const Heard h = decode(f);
    EXPECT_GE(h.seconds, 45.0) << f;
    EXPECT_LT(h.peakDb, -0.5) << f << " reaches full scale";
    EXPECT_GT(h.rmsDb, -30) << f << " is too quiet for the level the pieces share";
    EXPECT_LT(h.rmsDb, -12) << f << " is too loud for the level the pieces share";
  }
}

}  // namespace
}  // namespace kk::engine
