// The player's language and sound choices outlast the program: they are
// kept in their own file beside the save file and come back at the next
// start, while a player who never chose keeps the device's language and the
// scenes' own switch looks.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/catalog.h"
#include "frontend/language_switcher.h"
#include "harness.h"
#include "platform/host.h"
#include "platform/preferences.h"

namespace kk {
namespace {

namespace fs = std::filesystem;

// One start of the program on `dir`, logic only, in the title scene.
struct Start {
  SceneCatalog catalog = makeCatalog();
  std::ostringstream trace;
  // Declared last so that it is destroyed first, before the catalog and trace it was built on.
  std::unique_ptr<Host> host;
  Start(const fs::path& dir, const std::string& device, const std::string& scene = "TitleScene") {
    HostOptions o;
    o.saveDir = dir;
    o.assetsDir = KK_ASSETS_DIR;
    o.deviceLanguage = device;
    host = std::make_unique<Host>(o, catalog, trace);
    std::string error;
    EXPECT_TRUE(host->loadScene(scene, &error)) << error;
  }
  // A plain substring search over the whole trace, so callers leave out the time stamp, and a bare
  // word such as "mixer" matches wherever it occurs.
  bool has(const std::string& text) const { return trace.str().find(text) != std::string::npos; }
  // The result of find is used unchecked, so the loaded scene must contain a LanguageSwitcher.
  Language language() { return host->find<LanguageSwitcher>()->currentLanguage; }
};

TEST(Preferences, FileRoundTripAndWhatItRefuses) {
  test::TempDir dir;
  EXPECT_TRUE(Preferences::load(dir.path()).empty()) << "no file: no choice";

  Preferences p;
  p.language = "KOR";
  p.music = false;
  ASSERT_TRUE(p.save(dir.path()));
  Preferences back = Preferences::load(dir.path());
  EXPECT_EQ(back.language, "KOR");
  EXPECT_EQ(back.music, false);
  // A choice never made stays unset, which is distinct from false: music was switched off, sounds
  // were not touched.
  EXPECT_FALSE(back.sounds.has_value());
  // A successful save must not leave this second file beside the real one.
  EXPECT_FALSE(fs::exists(dir.path() / "Preferences.json.new"));

  struct Case {
    const char* what;
    const char* text;
  } cases[] = {{"not JSON", "{ language"},
               {"not an object", "[\"JPN\"]"},
               {"a language the game lacks", R"({"language": "FRA"})"},
               {"values of the wrong kind", R"({"language": 3, "music": "off", "sounds": 0})"}};
  for (const Case& c : cases) {
    // The temporary stream closes at the end of the statement, so the text is on disk before load
    // reads it. Opening it also truncates the previous case's text.
    std::ofstream(dir.path() / "Preferences.json") << c.text;
    // One bad file yields no choices at all here and no exception, the same result as having no
    // file.
    EXPECT_TRUE(Preferences::load(dir.path()).empty()) << c.what;
  }
}

TEST(Preferences, TheChosenLanguageWinsOverTheDeviceAtTheNextStart) {
  test::TempDir dir;
  {
    Start first(dir.path(), "Korean");
    EXPECT_EQ(first.language(), Language::KOR) << "no choice yet: the device's language";
    first.host->tap("PushButton_ChangeLanguag_RUS");
    EXPECT_EQ(first.language(), Language::RUS);
  }
  EXPECT_EQ(Preferences::load(dir.path()).language, "RUS");
  Start second(dir.path(), "Korean");
  EXPECT_EQ(second.language(), Language::RUS);
  EXPECT_TRUE(second.has("lang Russian"));
  // The stored choice has to be applied directly: setting the device's language first and
  // correcting it afterwards would leave this line in the trace.
  EXPECT_FALSE(second.has("lang Korean"));
}

TEST(Preferences, MutedMusicAndSoundsStayMutedAndShowTheirMutedLooks) {
  test::TempDir dir;
  {
    Start first(dir.path(), "English");
    EXPECT_FALSE(first.has("mixer")) << "a player who chose nothing gets the scene as it is";
    first.host->tap("PushButton_BGM_ON");  // the playing look, tapped to mute
    first.host->tap("PushButton_SE_ON");
  }
  Preferences kept = Preferences::load(dir.path());
  EXPECT_EQ(kept.music, false);
  EXPECT_EQ(kept.sounds, false);
  // The choices are made in the title scene but must also hold when the program starts straight in
  // the game scene.
  for (const char* scene : {"TitleScene", "GameScene"}) {
    SCOPED_TRACE(scene);
    Start next(dir.path(), "English", scene);
    // Muting shows up as a mixer level of -80, playing as 0. In the button pairs index 0 is the
    // muted look and index 1 the playing one, so a muted start shows 0 and hides 1.
    EXPECT_TRUE(next.has("mixer BGMVol -80"));
    EXPECT_TRUE(next.has("mixer SEVol -80"));
    EXPECT_TRUE(next.has("show Button_BGM[0]"));
    EXPECT_TRUE(next.has("hide Button_BGM[1]"));
    EXPECT_TRUE(next.has("show Button_SE[0]"));
    EXPECT_TRUE(next.has("hide Button_SE[1]"));
  }
  // Music switched back on is kept as on.
  {
    Start again(dir.path(), "English");
    again.host->tap("PushButton_BGM_OFF");
  }
  // The value is an explicit true, not unset. An unset choice would produce no mixer line at the
  // next start, whereas this one sets the level to 0.
  EXPECT_EQ(Preferences::load(dir.path()).music, true);
  Start last(dir.path(), "English");
  EXPECT_TRUE(last.has("mixer BGMVol 0"));
  EXPECT_TRUE(last.has("show Button_BGM[1]"));
}

TEST(Preferences, ChoicesStayOutOfTheSaveFileAndSurviveARestartFromScratch) {
  test::TempDir dir;
  Start game(dir.path(), "English", "GameScene");
  game.host->tap("PushButton_ChangeLanguag_SPA");
  game.host->tap("PushButton_BGM_ON");
  game.host->advance(9000);  // the opening ends with a save point
  const std::string save = test::readFile(dir.path() / "SaveFile.es3");
  // Without this check an empty save would pass the searches below without proving anything.
  ASSERT_FALSE(save.empty());
  // Both the short code and the full name of the language are searched for, along with the mixer's
  // own name for the music level.
  for (const char* word : {"SPA", "Spanish", "music", "BGMVol", "language"})
    EXPECT_EQ(save.find(word), std::string::npos) << word << " in the save file";
  game.host->tap("PushButton_RestartCheck_Yes");
  game.host->advance(3000);
  EXPECT_FALSE(fs::exists(dir.path() / "SaveFile.es3"));
  // The host is still running, so these values reached the disk without waiting for the program to
  // end, and the restart that removed the save file left them alone.
  Preferences kept = Preferences::load(dir.path());
  EXPECT_EQ(kept.language, "SPA");
  EXPECT_EQ(kept.music, false);
}

}  // namespace
}  // namespace kk
