// The sound controller's switches and cues.
#include <gtest/gtest.h>

#include "frontend_bench.h"

namespace kk {
namespace {

// Adds the sound controller to the shared frontend options, then checks the trace lines that taps
// and named calls leave behind. Each test starts a game of its own, so mixer state left by the
// switches cannot reach the cue checks.
test::GameOptions withSound() {
  test::GameOptions o = test::frontendGame();
  o.extraControllers.push_back({"SoundManager", makeSoundManager});
  return o;
}

TEST(SoundManager, SwitchesSetTheMixerToZeroOrMinusEightyDecibels) {
  // The ON look is the one tapped to mute.
  const std::vector<test::TapEffect> cases = {
      {"PushButton_BGM_ON",
       {"sound SE_UI[0]", "show Button_BGM[0]", "hide Button_BGM[1]", "mixer BGMVol -80", "tween BGMOFFIcon_Tap01"}},
      {"PushButton_BGM_OFF",
       {"sound SE_UI[0]", "show Button_BGM[1]", "hide Button_BGM[0]", "mixer BGMVol 0", "tween BGMONIcon_Tap01"}},
      {"PushButton_SE_ON",
       {"sound SE_UI[0]", "hide Button_SE[1]", "show Button_SE[0]", "mixer SEVol -80", "tween SEOFFIcon_Tap01"}},
      {"PushButton_SE_OFF",
       {"sound SE_UI[0]", "show Button_SE[1]", "hide Button_SE[0]", "mixer SEVol 0", "tween SEONIcon_Tap01"}},
  };
  test::TestGame g(withSound());
  g.start();
  test::expectTapEffects(g, cases);
}

TEST(SoundManager, CuesPlayOnTheSoundControllersOwnBanks) {
  const std::pair<const char*, const char*> cues[] = {
      {"ZervaLogo01", "sound SE_Title[0]"},
      {"EscDemo1_RockFall01", "sound SE_BG[8]"},
      {"CI_MedalGetSE01", "sound SE_UI[8]"},
  };
  test::TestGame g(withSound());
  g.start();
  for (const auto& [cue, line] : cues) {
    // Marked anew for each cue; a mark taken before the loop would make the second comparison
    // include the first cue's lines too.
    const size_t m = g.mark();
    g.call(cue);
    // The whole list must match in order: ZervaLogo01 gives "run ZervaLogo01", then "sound
    // SE_Title[0]", and an extra or missing line fails.
    EXPECT_EQ(test::textSince(g, m), (std::vector<std::string>{std::string("run ") + cue, line}));
  }
}

}  // namespace
}  // namespace kk
