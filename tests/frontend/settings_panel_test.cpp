// The settings panel of the game scene: grade slots, back to the title,
// restart from scratch, outside pages and language marks.
#include <gtest/gtest.h>

#include <filesystem>

#include "frontend_bench.h"

namespace kk {
namespace {

namespace fs = std::filesystem;

// Asks the file system itself, so the answer does not depend on the trace or on the save store.
bool saveExists(const test::TestGame& g) { return fs::exists(g.saveDir() / kSaveFileName); }

TEST(SettingsPanel, GradeSlotsFollowTheLastEscape) {
  struct Case {
    const char* grade;
    bool no, good, perfect;
    std::vector<std::string> slots;  // what happens to slots 3 ... 8, in order
  };
  // Slots 3 to 8 work as pairs in which one is shown and the other hidden. 3/4 is the same in
  // every row, 5/6 turns over from good upwards, and 7/8 only for perfect. Good therefore shows 4,
  // 6 and 7. Having no escape yet looks the same as an escape without treasure.
  const Case cases[] = {
      {"none yet", false, false, false,
       {"hide CI_Setting[3]", "show CI_Setting[4]", "show CI_Setting[5]", "hide CI_Setting[6]", "show CI_Setting[7]",
        "hide CI_Setting[8]"}},
      {"no treasure", true, false, false,
       {"hide CI_Setting[3]", "show CI_Setting[4]", "show CI_Setting[5]", "hide CI_Setting[6]", "show CI_Setting[7]",
        "hide CI_Setting[8]"}},
      {"good", false, true, false,
       {"hide CI_Setting[3]", "show CI_Setting[4]", "hide CI_Setting[5]", "show CI_Setting[6]", "show CI_Setting[7]",
        "hide CI_Setting[8]"}},
      {"perfect", false, false, true,
       {"hide CI_Setting[3]", "show CI_Setting[4]", "hide CI_Setting[5]", "show CI_Setting[6]", "hide CI_Setting[7]",
        "show CI_Setting[8]"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grade);
    // A fresh game for each grade keeps the flags and the open panel of one row out of the next.
    test::TestGame g(test::frontendGame());
    g.start();
    // The flags are set after start, so the slots must be worked out when the panel opens, not
    // when the scene loads.
    g.gm().Exit_NoTreasure = c.no;
    g.gm().Exit_GoodTreasure = c.good;
    g.gm().Exit_PerfectTreasure = c.perfect;
    const size_t m = g.mark();
    g.tap("PushButton_UI_Setting");
    std::vector<std::string> expected = {"tap PushButton_UI_Setting", "sound SE_UI[2]", "show CI_Setting[0]"};
    expected.insert(expected.end(), c.slots.begin(), c.slots.end());
    EXPECT_EQ(test::textSince(g, m), expected);
  }
}

TEST(SettingsPanel, SmallControlsPlayTheirSoundAndToggleTheirPanel) {
  // The first row closes a panel that no tap has opened: these controls send their hide or show
  // without looking at the panel's present state.
  const std::vector<test::TapEffect> cases = {
      {"PushButton_Close_SettingCI", {"sound SE_UI[3]", "hide CI_Setting[0]"}},
      {"PushButton_Restart", {"sound SE_UI[2]", "tween reStartIcon_Tap01", "show CI_Setting[1]"}},
      {"PushButton_RestartCheck_No", {"sound SE_UI[3]", "hide CI_Setting[1]"}},
      {"PushButton_LanguageSetting", {"show CI_Setting[2]", "sound SE_UI[16]", "tween KotobaIcon_Tap01"}},
      {"PushButton_Close_LanguageCI", {"sound SE_UI[3]", "hide CI_Setting[2]"}},
  };
  test::TestGame g(test::frontendGame());
  g.start();
  test::expectTapEffects(g, cases);
}

TEST(SettingsPanel, BackToTitleSavesAtTheTapStopsTheMusicThenLoadsTheTitle) {
  test::TestGame g(test::frontendGame());
  g.start();
  // Values other than the starting ones, so the saved room number can be recognised when the file
  // is read back.
  g.gm().MapNo = 6;
  g.gm().flag_Item04B = true;
  const size_t tap = g.mark();
  g.tap("PushButton_GotoTitle");
  // The save comes last but still within the tap, ahead of both scheduled steps, so the progress
  // is on disk before the scene can go away.
  EXPECT_EQ(test::textSince(g, tap),
            (std::vector<std::string>{"tap PushButton_GotoTitle", "sound SE_UI[0]", "tween goTitleIcon_Tap01",
                                      "hide CI_Setting[0]", "schedule LoadTitle01 1", "schedule LoadTitle_BGMOFF 0.5",
                                      "show screenFade[2]", "save SaveFile.es3"}));
  // Read back before time moves on, which ties the file's contents to the tap and not to a later
  // save.
  LoadResult saved = g.host().saveStore().load(kSaveFileName);
  ASSERT_EQ(saved.status, LoadResult::Status::Loaded);
  EXPECT_EQ(saved.values.front().name, "MapNo");
  EXPECT_EQ(saved.values.front().intValue, 6);

  // The waits close in on each deadline: 0.49 s is just before the music stops at 0.5, 0.51 s just
  // after it, and 1.01 s just after the scene switch at 1.0.
  g.wait(0.49);
  EXPECT_TRUE(g.matching("hide BGM_obj").empty());
  g.wait(0.02);
  EXPECT_TRUE(g.has("0.500 hide BGM_obj[0]"));
  EXPECT_TRUE(g.has("0.500 hide BGM_obj[1]"));
  EXPECT_EQ(g.host().sceneName(), "GameScene");
  g.wait(0.5);
  EXPECT_TRUE(g.has("1.000 switch TitleScene"));
  EXPECT_EQ(g.host().sceneName(), "TitleScene");
  // Leaving for the title keeps the save.
  EXPECT_TRUE(saveExists(g));
}

// Anything saved while the restart waits must not survive it.
TEST(SettingsPanel, RestartDeletesTheSaveAtOnceAndAgainAfterTwoSeconds) {
  test::TestGame g(test::frontendGame());
  g.start();
  // The room, the item and the demo flag all leave their starting values, so the checks at the end
  // can tell a reset from a state that was kept.
  g.gm().MapNo = 9;
  g.gm().flag_Item01A = true;
  g.gm().OpningDemo = true;
  g.call("MakeSavePoint");
  ASSERT_TRUE(saveExists(g));

  const size_t tap = g.mark();
  g.tap("PushButton_RestartCheck_Yes");
  // The first delete belongs to the tap itself; only the second one waits for the scheduled step.
  EXPECT_FALSE(saveExists(g));
  EXPECT_EQ(test::textSince(g, tap),
            (std::vector<std::string>{"tap PushButton_RestartCheck_Yes", "sound SE_UI[0]", "hide CI_Setting[0]",
                                      "hide CI_Setting[1]", "show screenFade[10]", "schedule Restert01 2",
                                      "delete SaveFile.es3"}));

  g.wait(1);
  g.call("MakeSavePoint");  // a save point falls within the wait
  ASSERT_TRUE(saveExists(g));
  // 1.99 s after the tap the new save is still there; at 2.01 s the scheduled step has deleted it
  // and the title scene is loaded.
  g.wait(0.99);
  EXPECT_TRUE(saveExists(g));
  g.wait(0.02);
  EXPECT_FALSE(saveExists(g));
  // Matches the whole list, so a third delete would fail as well as a missing one.
  EXPECT_EQ(g.matching("delete SaveFile.es3"), (std::vector<std::string>{"0.000 delete SaveFile.es3",
                                                                          "2.000 delete SaveFile.es3"}));
  EXPECT_EQ(g.host().sceneName(), "TitleScene");

  // The next game scene starts from the scene's starting values.
  const size_t m = g.mark();
  g.load("GameScene");
  // A load line here would mean that the new game scene had read a save, so the starting values
  // below would prove nothing.
  for (const std::string& l : g.linesSince(m)) EXPECT_EQ(l.find(" load "), std::string::npos) << l;
  EXPECT_EQ(g.gm().MapNo, 0);
  EXPECT_FALSE(g.gm().OpningDemo);
  EXPECT_FALSE(g.gm().flag_Item01A);
}

TEST(SettingsPanel, OutsidePagesOpenTheAddressesOfTheBuild) {
  struct Case {
    const char* control;
    const char* tween;
    const char* setting;
  };
  const Case cases[] = {
      {"PushButton_Twitter", "TwitterIcon_Tap01", "twitterUrl"},
      {"PushButton_PlayZerva", "GamesIcon_Tap01", "gamesUrl"},
      {"PushButton_ReviewStar", "ReviewIcon_Tap01", "reviewUrl"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    test::TestGame g(test::frontendGame());
    g.start();
    // A shell would split or run this; the platform must get it whole.
    const std::string address = std::string("https://example.test/") + c.setting + "?a=1&b=$(x) 'q'";
    // Set after start, so the address must be read at the tap and not kept from the loading of the
    // scene.
    g.gm().sceneSettings.set(c.setting, address);
    const size_t m = g.mark();
    g.tap(c.control);
    EXPECT_EQ(test::textSince(g, m), (std::vector<std::string>{std::string("tap ") + c.control,
                                                             std::string("tween ") + c.tween, "sound SE_UI[0]",
                                                             "link " + address}));
  }
}

TEST(SettingsPanel, AnOutsidePageWithoutAnAddressIsAContentFault) {
  test::TestGame g(test::frontendGame());
  g.start();
  g.gm().sceneSettings.set("gamesUrl", "");
  g.tap("PushButton_PlayZerva");
  // With no address the tap must not reach the platform at all, and it reports exactly one fault.
  EXPECT_TRUE(g.matching("link").empty());
  EXPECT_EQ(g.matching("fault").size(), 1u);
}

TEST(SettingsPanel, ALanguageMarkSelectsItsPairAndDeselectsTheOthers) {
  // Each number is the first slot of a pair. Tapping a mark hides that slot and shows the next
  // one, while the other pairs get the reverse: JPN hides 10 and shows 11, then ENG shows 12 and
  // hides 13, and so on.
  const std::pair<const char*, int> pairs[] = {{"JPN", 10}, {"ENG", 12}, {"KOR", 14}, {"TWA", 16},
                                               {"CHN", 18}, {"RUS", 20}, {"SPA", 22}};
  // One game serves all the taps, so from the second on, each must also undo the mark selected
  // before it.
  test::TestGame g(test::frontendGame());
  g.start();
  for (const auto& [code, first] : pairs) {
    SCOPED_TRACE(code);
    const size_t m = g.mark();
    g.tap(std::string("PushButton_Languag_") + code + "ON");
    std::vector<std::string> expected = {std::string("tap PushButton_Languag_") + code + "ON", "sound SE_UI[0]",
                                         "hide CI_Setting[" + std::to_string(first) + "]",
                                         "show CI_Setting[" + std::to_string(first + 1) + "]"};
    // The other six pairs follow in table order and are all set again, whether or not they were
    // selected, so a tap gives 4 + 6 x 2 = 16 lines. Reordering the table would change the
    // expected trace.
    for (const auto& [other, otherFirst] : pairs) {
      if (otherFirst == first) continue;
      expected.push_back("show CI_Setting[" + std::to_string(otherFirst) + "]");
      expected.push_back("hide CI_Setting[" + std::to_string(otherFirst + 1) + "]");
    }
    EXPECT_EQ(test::textSince(g, m), expected);
  }
}

}  // namespace
}  // namespace kk
