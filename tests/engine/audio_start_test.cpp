// The window opens the sound device only after its first frame is on the
// screen. What the game asked of the sound before that (the mixer levels
// the player's switches set, a pause for a window without the focus, the
// title's music) must hold once the device is open. Played on SDL's dummy
// audio device, so no sound card is needed.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "app/catalog.h"
#include "engine/engine.h"
#include "harness.h"
#include "platform/host.h"

namespace kk::engine {
namespace {

struct Title {
  test::TempDir save;
  SceneCatalog catalog = makeCatalog();
  std::ostringstream trace;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<Host> host;
  Title() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EngineOptions eo;
    eo.assetsDir = KK_ASSETS_DIR;
    eo.audio = true;
    engine = std::make_unique<Engine>(eo);
    HostOptions ho;
    ho.assetsDir = KK_ASSETS_DIR;
    ho.saveDir = save.path();
    host = std::make_unique<Host>(ho, catalog, trace, engine.get());
    std::string error;
    EXPECT_TRUE(host->loadScene("TitleScene", &error)) << error;
    host->advance(12000);  // the title has started its music by then
  }
};

int openedDevices() {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  return Mix_QuerySpec(&rate, &format, &channels);
}

TEST(AudioStart, WhatWasAskedBeforeTheDeviceOpenedHoldsOnceItIs) {
  const struct {
    const char* what;
    bool muted, paused;
  } cases[] = {{"music on", false, false}, {"music muted", true, false}, {"window without the focus", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Title t;
    ASSERT_EQ(t.engine->playingMusic(), "audio/music_title.ogg");
    if (c.muted) t.engine->setMixerLevel("BGMVol", -80);
    if (c.paused) t.engine->pauseAudio(true);
    EXPECT_EQ(openedDevices(), 0) << "the device opened before the first frame";
    t.engine->startAudio();
    ASSERT_EQ(openedDevices(), 1);
    EXPECT_EQ(Mix_PlayingMusic(), 1) << "the title's music, asked for before the device opened";
    EXPECT_EQ(Mix_VolumeMusic(-1), c.muted ? 0 : MIX_MAX_VOLUME);
    EXPECT_EQ(Mix_PausedMusic(), c.paused ? 1 : 0);
    t.engine->startAudio();  // a second frame opens nothing more
    EXPECT_EQ(openedDevices(), 1);
  }
  EXPECT_EQ(openedDevices(), 0) << "closed with the engine";
}

}  // namespace
}  // namespace kk::engine
