// The exit: grading, the escape run and result timeline, the choice of
// ending, and the ending scenes' way back to the title.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "escape/escape.h"
#include "harness.h"
#include "platform/scene_file.h"

namespace kk {
namespace {

using test::TestGame;

// Pads to two digits so that the result matches the item flag names: 3 gives "03", while 10 stays
// "10".
std::string two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Stand-in for the room display of the escape rooms: it sets the room flag
// and schedules each room's own steps with the delays the room display
// gives them, so that the run can be followed here end to end.
void escapeRoomDisplay(GameManager& gm) {
  // Each delay counts from the moment the room is displayed, not from the confirmation tap. The
  // result room is displayed at 18.8 s of the run, so its 7.5 s step lands at 26.3 and its 8.5 s
  // step at 27.3, the times the tests below wait for. The lambda keeps a reference to the manager,
  // which therefore has to outlive the registered method.
  gm.registerMethod("DisplayMap", [&gm] {
    if (gm.MapNo == GameManager::MAP_6_1) {
      gm.inMap6_1 = true;
      gm.schedule("EscDemo1_Rock01_Fall", 1.3);
      gm.schedule("EscDemo1_Rock02_Fall", 1.8);
      gm.schedule("EscDemo1_4Sisters_ON", 2.5);
      gm.schedule("Move_toMap7_01", 5);
    } else if (gm.MapNo == GameManager::MAP_7_1) {
      gm.inMap7_1 = true;
      gm.schedule("EscDemo2_4Sisters_ON01", 5);
      gm.schedule("Move_toMap8_01", 12);
    } else if (gm.MapNo == GameManager::MAP_8_1) {
      gm.inMap8_1 = true;
      gm.schedule("Result_01SuccessON_01", 1);
      gm.schedule("Result_02ItemCheckON_01", 2);
      gm.schedule("Result_03TreasureON_01", 7.5);
      gm.schedule("Result_04BGMStart_01", 8.5);
    }
  });
}

// A title scene that only records that it was reached.
void addTitle(SceneCatalog& c) {
  // An empty controller list is enough here, since the tests look only at the scene name and the
  // switch lines.
  c.add("TitleScene", [](ScenePort&, const SceneSettings&) { return std::vector<ControllerSlot>{}; });
}

void addEndings(SceneCatalog& c) {
  for (int n = 1; n <= 3; ++n)
    c.add("End" + std::to_string(n) + "Scene", [n](ScenePort& port, const SceneSettings& s) {
      // n is captured by value because the builder is called after the loop has moved on; the port
      // and settings come from the caller for each load.
      std::vector<ControllerSlot> out;
      out.push_back({"End" + std::to_string(n) + "Manager", makeEndManager(n, port, s)});
      return out;
    });
  addTitle(c);
}

// Held items as a string of ten characters: 'A', 'B', '2' (both) or '-'.
test::GameOptions escapeOptions(std::string held) {
  // The held string is captured by value, as configure runs later, inside the test game. It needs
  // all ten characters, because the loop indexes positions 0 to 9 without checking the length.
  test::GameOptions o;
  o.modules = {registerEscape, escapeRoomDisplay};
  o.configure = [held](GameManager& gm) {
    gm.MapNo = GameManager::MAP_5_1;
    gm.inMap5_1 = true;
    for (int n = 1; n <= 10; ++n) {
      const char c = held[static_cast<size_t>(n - 1)];
      // Both flags are assigned for every item, true or false, so nothing set earlier survives.
      // '2' sets both variants and '-' clears both.
      test::flagOf(gm, "flag_Item" + two(n) + "A") = c == 'A' || c == '2';
      test::flagOf(gm, "flag_Item" + two(n) + "B") = c == 'B' || c == '2';
    }
  };
  o.moreScenes = addEndings;
  return o;
}

struct GradeCase {
  const char* held;
  const char* grade;
  const char* ending;
};

// The rows sit on the borders of the grading: no variant A gives no treasure, one to nine give
// good, all ten give perfect. A lone A is tried in the first, fifth and last position, so a count
// that skips either end of the item list would fail.
constexpr GradeCase kGradeCases[] = {
    {"----------", "Exit_NoTreasure", "End1Scene"},
    {"BBBBBBBBBB", "Exit_NoTreasure", "End1Scene"},  // variant B is no treasure
    {"AAAAAAAAAA", "Exit_PerfectTreasure", "End3Scene"},
    {"2222222222", "Exit_PerfectTreasure", "End3Scene"},
    {"AAAAAAAAAB", "Exit_GoodTreasure", "End2Scene"},
    {"A---------", "Exit_GoodTreasure", "End2Scene"},
    {"---------A", "Exit_GoodTreasure", "End2Scene"},
    {"BBBBABBBBB", "Exit_GoodTreasure", "End2Scene"},
};

TEST(ExitGrade, ComesFromTheVariantAFlagsAtOnce) {
  const char* grades[] = {"Exit_NoTreasure", "Exit_GoodTreasure", "Exit_PerfectTreasure"};
  for (const GradeCase& c : kGradeCases) {
    SCOPED_TRACE(c.held);
    // A previous escape's grade is replaced.
    test::GameOptions o = escapeOptions(c.held);
    // The original function has to be copied out before o.configure is replaced; the new lambda
    // then calls this copy and not itself.
    auto base = o.configure;
    o.configure = [base](GameManager& gm) {
      base(gm);
      // All three grades start out true, so the test also proves that the confirmation clears the
      // two that do not apply.
      gm.Exit_NoTreasure = gm.Exit_GoodTreasure = gm.Exit_PerfectTreasure = true;
    };
    TestGame g(o);
    g.start();
    size_t m = g.mark();
    g.tap("PushButton_ExitCheck_Yes");
    // No time passes between the tap and these checks, so the grade must be set by the tap itself
    // and not by the step scheduled for 0.3 s.
    EXPECT_EQ(g.linesSince(m), (std::vector<std::string>{"0.000 tap PushButton_ExitCheck_Yes", "0.000 sound SE_UI[17]",
                                                         "0.000 schedule ExitDemo01_01 0.3"}));
    // Flag changes leave no line in the log, so they are read from the manager. The std::string
    // makes this a comparison of text and not of pointers.
    for (const char* grade : grades) EXPECT_EQ(test::flagOf(g.gm(), grade), std::string(grade) == c.grade) << grade;
  }
}

TEST(ExitGrade, NoClosesThePanelOnly) {
  TestGame g(escapeOptions("AAAAA-----"));
  g.start();
  size_t m = g.mark();
  g.tap("PushButton_ExitCheck_No");
  // One second is well past the 0.3 s delay of the first exit step, so a run started by mistake
  // would show up in the log.
  g.wait(1);
  EXPECT_EQ(g.linesSince(m), (std::vector<std::string>{"0.000 tap PushButton_ExitCheck_No", "0.000 sound SE_UI[3]",
                                                       "0.000 hide CI_exitCheck[0]"}));
  // Five variant A items would grade as good, so this flag staying false shows that no grading
  // took place.
  EXPECT_FALSE(g.gm().Exit_GoodTreasure);
}

// Every step from the confirmation tap to the leave control, with its time.
TEST(EscapeTimeline, FromTheConfirmationToTheLeaveControl) {
  TestGame g(escapeOptions("A-B2------"));
  g.start();
  size_t m = g.mark();
  g.tap("PushButton_ExitCheck_Yes");
  // The wait ends exactly on the last result step, at 27.3 s, so the recorded log includes it and
  // nothing later.
  g.wait(27.3);
  // Item 1 held as A, 3 as B, 4 as both, the rest not at all ("A-B2------").
  test::expectGolden(g.linesSince(m), "escape/timeline_to_the_leave_control");
  EXPECT_EQ(g.gm().MapNo, GameManager::MAP_8_1);
  EXPECT_TRUE(g.gm().inMap8_1);
  // Each move has to clear the flag of the room it leaves; only the result room's flag may remain
  // set.
  EXPECT_FALSE(g.gm().inMap5_1 || g.gm().inMap6_1 || g.gm().inMap7_1);
}

// The save point of the run stores the new grade with the great hall as room.
TEST(EscapeTimeline, SavesTheGradeWhileStillInTheGreatHall) {
  TestGame g(escapeOptions("AAAAAAAAAA"));
  g.start();
  g.tap("PushButton_ExitCheck_Yes");
  // 0.4 s is just past the first exit step at 0.3 s, and the room is still the great hall.
  g.wait(0.4);
  // The second game holds no items and is given no grade, so a perfect grade in it can only come
  // from the copied file.
  TestGame again(escapeOptions("----------"));
  // The copy has to be in place before start, which loads it. This overload of copy_file throws if
  // the source is missing or the target already exists, so a save that was never written fails the
  // test here.
  std::filesystem::copy_file(g.saveDir() / "SaveFile.es3", again.saveDir() / "SaveFile.es3");
  again.start();
  EXPECT_EQ(again.gm().MapNo, GameManager::MAP_5_1);
  EXPECT_TRUE(again.gm().Exit_PerfectTreasure);
  EXPECT_FALSE(again.gm().Exit_GoodTreasure || again.gm().Exit_NoTreasure);
}

// The expected log lines for one grade, without their times; the held string selects the grade
// through the normal confirmation.
struct GradeLook {
  const char* held;
  const char* picture;
  const char* sound;
  const char* music;
};

TEST(ResultScreen, GradePictureSoundAndMusic) {
  const GradeLook looks[] = {
      {"BBBBBBBBBB", "show map8_1[3]", "sound SE_UI[6]", "show BGM_obj[4]"},
      {"AB--------", "show map8_1[4]", "sound SE_UI[6]", "show BGM_obj[5]"},
      {"AAAAAAAAAA", "show map8_1[5]", "sound SE_UI[10]", "show BGM_obj[6]"},
  };
  for (const GradeLook& l : looks) {
    SCOPED_TRACE(l.held);
    TestGame g(escapeOptions(l.held));
    g.start();
    g.tap("PushButton_ExitCheck_Yes");
    g.wait(27.3);
    // The picture and its sound belong to the step 7.5 s after the room display, the music to the
    // one a second later.
    EXPECT_TRUE(g.has(std::string("26.300 ") + l.picture));
    EXPECT_TRUE(g.has(std::string("26.300 ") + l.sound));
    EXPECT_TRUE(g.has(std::string("27.300 ") + l.music));
    // The leave control appears once, whichever grade was reached.
    EXPECT_EQ(g.matching("show map8_1[10]").size(), 1u);
  }
}

// Both leave controls pick the ending from the grade set at the
// confirmation; the ending's return control then goes to the title.
TEST(EscapeToEnding, BothLeaveControlsLoadTheEndingOfTheGradeThenTheTitle) {
  for (const GradeCase& c : kGradeCases) {
    // Every grade is run with both controls, since each has its own delay: 2.5 s for the close
    // control (27.3 to 29.8) and 2 s for the other (27.3 to 29.3).
    for (bool closeControl : {true, false}) {
      SCOPED_TRACE(std::string(c.held) + (closeControl ? " close" : " end"));
      TestGame g(escapeOptions(c.held));
      g.start();
      g.tap("PushButton_ExitCheck_Yes");
      g.wait(27.3);
      if (closeControl) {
        g.tap("PushButton_Close_Result");
        EXPECT_TRUE(g.has("27.300 hide map8_1[10]"));
        EXPECT_TRUE(g.has("27.300 show screenFade[8]"));
        // Stopping one millisecond short and then adding it pins the delay from both sides: the
        // game scene is still there at 29.799 and gone at 29.800.
        g.wait(2.499);
        EXPECT_EQ(g.host().sceneName(), "GameScene");
        g.wait(0.001);
        EXPECT_TRUE(g.has("29.800 show BGM_obj[10]"));
        EXPECT_TRUE(g.has(std::string("29.800 switch ") + c.ending));
      } else {
        g.tap("PushButton_Result01_End01");
        EXPECT_TRUE(g.has("27.300 show CI_result[0]"));
        EXPECT_TRUE(g.has("27.300 show screenFade[10]"));
        g.wait(1.999);
        EXPECT_EQ(g.host().sceneName(), "GameScene");
        g.wait(0.001);
        EXPECT_TRUE(g.has(std::string("29.300 switch ") + c.ending));
      }
      // This count has to be taken before the return control is used, because going to the title
      // logs a switch of its own.
      EXPECT_EQ(g.matching("switch ").size(), 1u);
      // An assertion that ends the test, as the taps that follow make sense only in the ending
      // scene.
      ASSERT_EQ(g.host().sceneName(), c.ending);
      const std::string t0 = closeControl ? "29.800" : "29.300";
      EXPECT_TRUE(g.has(t0 + " scene " + c.ending));
      // The ending plays on; its return control leads to the title.
      g.wait(1);
      g.tap("PushButton_Continue");
      g.wait(3.5);
      EXPECT_EQ(g.host().sceneName(), "TitleScene");
    }
  }
}

// A save file holding more than one grade (no exit sets two): every grade
// that is set runs its own picture, music and ending request, and the last
// request, the best grade, is the scene that loads.
TEST(ResultScreen, EveryGradeSetRunsItsOwnStep) {
  // The lists hold the expected lines in order, from the lowest grade to the best. The leave
  // control, map8_1[10], is expected once at the head of the music step, however many grades are
  // set.
  struct Case {
    std::vector<const char*> grades;
    std::vector<std::string> picture, music, switches;
    const char* loaded;
  };
  const Case cases[] = {
      {{"Exit_NoTreasure", "Exit_PerfectTreasure"},
       {"show map8_1[3]", "sound SE_UI[6]", "show map8_1[5]", "sound SE_UI[10]"},
       {"show map8_1[10]", "show BGM_obj[4]", "show BGM_obj[6]"},
       {"switch End1Scene", "switch End3Scene"},
       "End3Scene"},
      {{"Exit_NoTreasure", "Exit_GoodTreasure", "Exit_PerfectTreasure"},
       {"show map8_1[3]", "sound SE_UI[6]", "show map8_1[4]", "sound SE_UI[6]", "show map8_1[5]", "sound SE_UI[10]"},
       {"show map8_1[10]", "show BGM_obj[4]", "show BGM_obj[5]", "show BGM_obj[6]"},
       {"switch End1Scene", "switch End2Scene", "switch End3Scene"},
       "End3Scene"},
      {{"Exit_NoTreasure", "Exit_GoodTreasure"},
       {"show map8_1[3]", "sound SE_UI[6]", "show map8_1[4]", "sound SE_UI[6]"},
       {"show map8_1[10]", "show BGM_obj[4]", "show BGM_obj[5]"},
       {"switch End1Scene", "switch End2Scene"},
       "End2Scene"},
  };
  // Cuts each line after its first space, so "0.000 show map8_1[3]" becomes "show map8_1[3]". The
  // steps are called directly here, so their times carry no meaning.
  auto untimed = [](const std::vector<std::string>& lines) {
    std::vector<std::string> r;
    for (const auto& l : lines) r.push_back(l.substr(l.find(' ') + 1));
    return r;
  };
  for (const Case& c : cases) {
    for (const char* leave : {"CloseResult01", "LoadEndScene01"}) {
      SCOPED_TRACE(std::to_string(c.grades.size()) + " grades, " + leave);
      test::GameOptions o = escapeOptions("A---------");
      auto base = o.configure;
      // The base setup runs first because it puts the game in the great hall; the room is then
      // changed to the result room. The grades are set by hand, and no confirmation tap follows
      // that would grade the items again. Holding c by reference works because cases outlives each
      // game.
      o.configure = [base, &c](GameManager& gm) {
        base(gm);
        gm.MapNo = GameManager::MAP_8_1;
        for (const char* grade : c.grades) test::flagOf(gm, grade) = true;
      };
      TestGame g(o);
      g.start();
      size_t m = g.mark();
      g.call("Result_03TreasureON_01");
      std::vector<std::string> expected = {"run Result_03TreasureON_01"};
      expected.insert(expected.end(), c.picture.begin(), c.picture.end());
      EXPECT_EQ(untimed(g.linesSince(m)), expected);
      // A fresh mark keeps the picture step's lines out of the music comparison.
      m = g.mark();
      g.call("Result_04BGMStart_01");
      expected = {"run Result_04BGMStart_01"};
      expected.insert(expected.end(), c.music.begin(), c.music.end());
      EXPECT_EQ(untimed(g.linesSince(m)), expected);
      // No wait is needed: when called directly, the leave step logs its requests and the scene
      // has changed by the time the call returns.
      g.call(leave);
      std::vector<std::string> switches;
      for (const auto& l : g.matching("switch ")) switches.push_back(l.substr(l.find(' ') + 1));
      EXPECT_EQ(switches, c.switches);
      EXPECT_EQ(g.host().sceneName(), c.loaded);
    }
  }
}

// The names that differ between the endings; the tests build their expected log lines from them,
// so one body covers all three.
struct EndNames {
  int n;
  std::string cls, objects, bank, on, off;
};

const EndNames kEndNames[] = {
    {1, "End1Manager", "Ending1obj", "SE_End1", "End01_BGMON", "End01_BGMOFF"},
    {2, "End2Manager", "Ending2obj", "SE_End2", "End02_BGMON", "End02_BGMOFF"},
    {3, "End3Manager", "Ending3obj", "SE_End3", "End03_BGMON", "End03_BGMOFF"},
};

// No modules and no item setup, because these tests load an ending directly instead of playing the
// escape.
test::GameOptions endingOptions() {
  test::GameOptions o;
  o.moreScenes = addEndings;
  return o;
}

TEST(EndingScene, OpeningMusicAndFadeThenTheReturnControl) {
  for (const EndNames& e : kEndNames) {
    SCOPED_TRACE(e.cls);
    TestGame g(endingOptions());
    const std::string scene = "End" + std::to_string(e.n) + "Scene";
    g.load(scene);
    // Ten seconds reaches the fade removal exactly, so both scheduled opening steps are in the
    // log, and the tap below happens at 10.000.
    g.wait(10);
    auto since = g.lines();
    const std::vector<std::string> opening = {
        "0.000 scene " + scene,        "0.000 start " + e.cls,
        "0.000 schedule " + e.on + " 1", "0.000 schedule StartFade_Off 10",
        "1.000 run " + e.on,           "1.000 show " + e.objects + "[3]",
        "10.000 run StartFade_Off",    "10.000 hide " + e.objects + "[0]"};
    EXPECT_EQ(since, opening);
    size_t m = g.mark();
    g.tap("PushButton_Continue");
    g.wait(3.5);
    // The times follow from the tap at 10 s: the music object is hidden 2 s later, at 12, and the
    // title loads 3.5 s later, at 13.5. The music therefore ends before the scene does.
    EXPECT_EQ(g.linesSince(m), (std::vector<std::string>{
                                   "10.000 tap PushButton_Continue", "10.000 sound " + e.bank + "[0]",
                                   "10.000 show " + e.objects + "[2]", "10.000 schedule " + e.off + " 2",
                                   "10.000 show " + e.objects + "[1]", "10.000 schedule LoadTitleScene 3.5",
                                   "12.000 run " + e.off, "12.000 hide " + e.objects + "[3]",
                                   "13.500 run LoadTitleScene", "13.500 switch TitleScene", "13.500 scene TitleScene"}));
  }
}

// Leaving before the fade is removed: the title comes 3.5 s after the tap
// and the removal scheduled for 10 s dies with the scene.
TEST(EndingScene, EarlyReturnDropsThePendingFadeRemoval) {
  TestGame g(endingOptions());
  g.load("End2Scene");
  g.wait(0.5);
  g.tap("PushButton_Continue");
  // Runs on to 20.5 s, far beyond the 10 s at which the removal would have run.
  g.wait(20);
  EXPECT_TRUE(g.has("4.000 switch TitleScene"));
  EXPECT_TRUE(g.matching("run StartFade_Off").empty());
  // The music start is due at 1 s, after the tap at 0.5 s, and still runs once: the return control
  // does not cancel steps already pending.
  EXPECT_TRUE(g.matching("run End02_BGMON").size() == 1u);
}

TEST(EndingScene, OnlyThePerfectEndingHasASecondReturnControl) {
  for (const EndNames& e : kEndNames) {
    SCOPED_TRACE(e.cls);
    TestGame g(endingOptions());
    g.load("End" + std::to_string(e.n) + "Scene");
    g.tap("PushButton_Restart");
    g.wait(3.5);
    // In the third ending this control behaves like the other one, with the title 3.5 s after the
    // tap. In the first two the tap logs one fault and the scene stays.
    if (e.n == 3) {
      EXPECT_TRUE(g.has("0.000 show Ending3obj[1]"));
      EXPECT_TRUE(g.has("3.500 switch TitleScene"));
    } else {
      EXPECT_EQ(g.matching("fault").size(), 1u);
      EXPECT_TRUE(g.matching("switch").empty());
    }
  }
}

TEST(EndingScene, ReviewOpensTheStorePageAndStays) {
  TestGame g(endingOptions());
  g.load("End1Scene");
  g.tap("PushButton_Review");
  // The second tap shows that the control can be used again: each tap plays the sound and opens
  // the link.
  g.tap("PushButton_Review");
  g.wait(5);
  EXPECT_EQ(g.matching("sound SE_End1[0]").size(), 2u);
  // The address is a setting of the scene.
  SceneSettings s;
  std::string error;
  ASSERT_TRUE(readSceneSettings(std::filesystem::path(KK_ASSETS_DIR) / "scenes" / "End1Scene.json", s, error)) << error;
  const std::string url = s.getString("reviewUrl", "");
  ASSERT_FALSE(url.empty());
  // The expected address is read from the scene's settings file, so changing it there needs no
  // change here.
  EXPECT_EQ(g.matching("link " + url).size(), 2u);
  EXPECT_EQ(g.host().sceneName(), "End1Scene");
}

}  // namespace
}  // namespace kk
