// The language controller: device language, buttons, the per-frame
// re-apply and its survival across scene switches.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "frontend/language_switcher.h"
#include "frontend_bench.h"
#include "null_content.h"

namespace kk {
namespace {

// Builds on the front-end game, so the title scene is available too, and adds the language
// controller to the game scene as an extra. The device name has to be in the host options before
// the game is built, because the controller makes its first choice from it at start.
test::GameOptions withLanguage(std::string device) {
  test::GameOptions o = test::frontendGame();
  o.extraControllers.push_back({"LanguageSwitcher", makeLanguageSwitcher});
  o.host.deviceLanguage = std::move(device);
  return o;
}

// Looks the controller up by type on every call, so a test may use it again after a scene switch
// without holding an old reference. A missing controller throws, which ends the test with a
// message instead of a null dereference.
LanguageSwitcher& switcher(test::TestGame& g) {
  auto* l = g.host().find<LanguageSwitcher>();
  if (!l) throw std::runtime_error("no language controller");
  return *l;
}

TEST(LanguageSwitcher, TheDeviceLanguagePicksTheLanguageAndLogsIt) {
  struct Case {
    const char* device;
    const char* code;
    const char* serviceName;
    const char* log;  // nullptr: no log line
  };
  // The two Chinese names go to different codes: ChineseSimplified gives CHN and the service name
  // Chinese, ChineseTraditional gives TWA. An unsupported or empty device name falls back to ENG
  // without a log line, so a null log tells the fallback apart from a device that really is
  // English.
  const Case cases[] = {
      {"English", "ENG", "English", "英語"},
      {"Japanese", "JPN", "Japanese", "日本語"},
      {"Korean", "KOR", "Korean", "韓国語"},
      {"Russian", "RUS", "Russian", "ロシア語"},
      {"Spanish", "SPA", "Spanish", "スペイン語"},
      {"ChineseSimplified", "CHN", "Chinese", "中国語"},
      {"ChineseTraditional", "TWA", "ChineseTraditional", "台湾語"},
      {"French", "ENG", "English", nullptr},
      {"", "ENG", "English", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    test::TestGame g(withLanguage(c.device));
    g.start();
    EXPECT_EQ(languageCode(switcher(g).currentLanguage), c.code);
    EXPECT_NE(g.host().dumpJson().find(std::string("\"LanguageSwitcher\":{\"currentLanguage\":\"") + c.code + "\"}"),
              std::string::npos);
    // The stamp 0.000 requires the handover to happen during start, before any time has passed.
    std::vector<std::string> expected = {std::string("0.000 lang ") + c.serviceName};
    if (c.log) expected.push_back(std::string("0.000 log ") + c.log);
    // The language is handed over first, then the choice is logged.
    std::vector<std::string> got;
    for (const std::string& l : g.lines())
      if (l.find(" lang ") != std::string::npos || l.find(" log ") != std::string::npos) got.push_back(l);
    EXPECT_EQ(got, expected);
  }
}

TEST(LanguageSwitcher, ButtonsChangeTheLanguageAndLogTheChoice) {
  struct Case {
    const char* code;
    const char* serviceName;
    const char* log;
  };
  // The game starts on the ENG fallback, so JPN comes before ENG: every tap then changes the
  // language and a new lang line is due.
  const Case cases[] = {
      {"JPN", "Japanese", "日本語選択"},       {"ENG", "English", "英語選択"}, {"KOR", "Korean", "韓国語選択"},
      {"TWA", "ChineseTraditional", "台湾語選択"}, {"CHN", "Chinese", "中国語選択"}, {"RUS", "Russian", "ロシア語選択"},
      {"SPA", "Spanish", "スペイン語選択"},
  };
  test::TestGame g(withLanguage("French"));
  g.start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // Lets frames run before the mark, so that nothing left from the previous tap counts for this
    // one.
    g.wait(0.1);
    const size_t m = g.mark();
    g.tap(std::string("PushButton_ChangeLanguag_") + c.code);
    // Gives the per-frame re-apply time to act; a second lang line would break the exact
    // comparison below.
    g.wait(0.1);
    EXPECT_EQ(languageCode(switcher(g).currentLanguage), c.code);
    std::vector<std::string> expected = {std::string("tap PushButton_ChangeLanguag_") + c.code};
    expected.push_back(std::string("lang ") + c.serviceName);
    expected.push_back(std::string("log ") + c.log);
    EXPECT_EQ(test::textSince(g, m), expected);
  }
}

TEST(LanguageSwitcher, AMissingLanguageIsStoredButTheShownLanguageStays) {
  test::GameOptions o = withLanguage("English");
  o.host.missingLanguages = {"Russian"};
  test::TestGame g(o);
  g.start();
  g.tap("PushButton_ChangeLanguag_RUS");
  g.wait(1);
  // The stored choice and the shown language part here: the field holds RUS and the choice is
  // logged, yet after a second of retries English is still the one language handed over.
  EXPECT_EQ(switcher(g).currentLanguage, Language::RUS);
  EXPECT_TRUE(g.has("0.000 log ロシア語選択"));
  EXPECT_EQ(g.matching("lang "), std::vector<std::string>{"0.000 lang English"});
}

// The localisation service of a real build: its tables may arrive late.
class LateTables final : public test::NullContent {
 public:
  std::set<std::string> available = {"English"};
  std::map<std::string, int> asked;

  bool hasLanguage(std::string_view name) override {
    // Counts every question, also those answered with no, so the test can see the retries that
    // leave nothing in the trace.
    ++asked[std::string(name)];
    return available.count(std::string(name)) > 0;
  }
};

TEST(LanguageSwitcher, TheChoiceIsRetriedEveryFrameUntilTheServiceHasIt) {
  SceneCatalog catalog;
  catalog.add("TitleScene", [](ScenePort& port, const SceneSettings& s) {
    std::vector<ControllerSlot> out;
    out.push_back({"LanguageSwitcher", makeLanguageSwitcher(port, s)});
    return out;
  });
  // The host receives the tables by pointer and the trace by reference, so both are declared
  // before it and outlive it.
  LateTables tables;
  test::TempDir dir;
  HostOptions opt;
  opt.saveDir = dir.path();
  opt.framesPerSecond = 60;
  std::ostringstream trace;
  Host host(opt, catalog, trace, &tables);
  ASSERT_TRUE(host.loadScene("TitleScene"));
  host.tap("PushButton_ChangeLanguag_KOR");
  host.advance(1000);
  // 1000 ms at 60 frames per second is 60 frames, and each must ask for Korean again while the
  // table is absent.
  EXPECT_GE(tables.asked["Korean"], 60);
  EXPECT_EQ(trace.str().find("lang Korean"), std::string::npos);

  tables.available.insert("Korean");
  // One frame lasts about 16.7 ms, so 17 ms lets one run with the table present. The further
  // second would reveal a repeated handover.
  host.advance(17);
  host.advance(1000);
  const std::string t = trace.str();
  const size_t first = t.find("lang Korean");
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(t.find("lang Korean", first + 1), std::string::npos) << "the language is handed over once";
}

TEST(LanguageSwitcher, OneControllerSurvivesSceneSwitchesWithTheChoice) {
  test::TestGame g(withLanguage("English"));
  g.start();
  g.tap("PushButton_ChangeLanguag_SPA");
  g.tap("PushButton_GotoTitle");
  // Covers the one-second delay between the tap and the title scene's load.
  g.wait(1.5);
  ASSERT_EQ(g.host().sceneName(), "TitleScene");
  g.load("GameScene");
  int count = 0;
  for (Controller* c : g.host().controllers()) count += c->className() == "LanguageSwitcher";
  EXPECT_EQ(count, 1);
  // A single start line shows that the same controller was carried through both switches, not
  // rebuilt with a copied choice.
  EXPECT_EQ(g.matching("start LanguageSwitcher").size(), 1u);
  EXPECT_EQ(switcher(g).currentLanguage, Language::SPA);
  EXPECT_EQ(g.matching("lang "), (std::vector<std::string>{"0.000 lang English", "0.000 lang Spanish"}));
}

}  // namespace
}  // namespace kk
