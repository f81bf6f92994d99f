// Medals and the gallery: pickups save and open the collection, the full
// set is marked on the next page-1 opening, pictures and their arrows wrap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collection/collection.h"
#include "harness.h"

namespace kk {
namespace {

using test::TestGame;

// Builds a game that holds nothing but the collection module. The callback seeds state such as
// medals already held, and tests that want the plain starting state leave it empty.
test::GameOptions collectionOptions(std::function<void(GameManager&)> configure = {}) {
  test::GameOptions o;
  o.modules = {registerCollection};
  o.configure = std::move(configure);
  return o;
}

// Pads to two digits as the control and flag names need: two(4) gives "04", so a flag name becomes
// flag_Collect04.
std::string two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::vector<std::string> since(const TestGame& g, size_t m) { return g.linesSince(m); }

// Pairs a medal number with the scene object that its pickup must hide. The objects follow no
// formula across the nine medals, so they are listed by hand.
struct MedalPlace {
  int n;
  const char* object;
};

// Each medal gets its own game, so every pickup is the first one and none sees flags left by
// another. The one second wait puts the tap at 1.000, which makes the delays easy to read in the
// trace.
TEST(MedalPickup, MarksHidesSavesAndOpensTheCollection) {
  const MedalPlace places[] = {{1, "CI_map1[9]"},  {2, "CI_map1[14]"}, {3, "CI_map1[19]"},
                               {4, "CI_map1[24]"}, {5, "CI_map1[29]"}, {6, "CI_map1[30]"},
                               {7, "CI_map1[31]"}, {8, "CI_map4[4]"},  {9, "CI_map4[8]"}};
  for (const MedalPlace& p : places) {
    SCOPED_TRACE(p.n);
    TestGame g(collectionOptions());
    g.start();
    g.wait(1);
    const std::string nn = two(p.n);
    size_t m = g.mark();
    g.tap("PushButton_Collect" + nn + "_Get01");
    // The whole trace is compared, so an extra line or a changed order fails. Page 1 keeps two
    // looks per medal: slot 20 + n while missing and 30 + n once held. Medal 3 therefore hides
    // CI_Gallery01[23] and shows CI_Gallery01[33]. The opening and the save are only scheduled
    // here, 0.1 and 0.2 seconds ahead.
    EXPECT_EQ(since(g, m),
              (std::vector<std::string>{
                  "1.000 tap PushButton_Collect" + nn + "_Get01", "1.000 hide " + std::string(p.object),
                  "1.000 schedule PushButton_UI_CollectON 0.1", "1.000 hide CI_Gallery01[" + std::to_string(20 + p.n) + "]",
                  "1.000 show CI_Gallery01[" + std::to_string(30 + p.n) + "]",
                  "1.000 clip CI_Medal" + nn + "_ON CI_Medal_ON01", "1.000 schedule MakeSavePoint 0.2"}));
    EXPECT_TRUE(test::flagOf(g.gm(), "flag_Collect" + nn));
    EXPECT_TRUE(g.gm().flag_MedalStart);
    g.wait(0.1);
    // 0.1 s later the collection opens over the settings panel, page 1.
    EXPECT_TRUE(g.has("1.100 run PushButton_UI_CollectON"));
    EXPECT_TRUE(g.has("1.100 show CI_Setting[0]"));
    EXPECT_TRUE(g.has("1.100 show CI_Gallery01[0]"));
    EXPECT_TRUE(g.gm().flag_inCollect01);
    EXPECT_TRUE(g.gm().inGallery01);
    // At 1.100 the collection is already open but the save, due at 1.200, has not run.
    EXPECT_TRUE(g.matching("save ").empty());
    g.wait(0.1);
    EXPECT_TRUE(g.has("1.200 save SaveFile.es3"));
    // The collection button appears only at the next CollectIcon_Update.
    EXPECT_TRUE(g.matching("show UpperUI[6]").empty());
  }
}

// Closing the app between the pickup and the save loses the medal.
TEST(MedalPickup, TheSavedFileHoldsTheMedalOnlyAfterTheSave) {
  // The save is due 0.2 s after the tap. At 0.15 there must be no file yet, and the further 0.05 s
  // reaches the save.
  TestGame g(collectionOptions());
  g.start();
  g.tap("PushButton_Collect04_Get01");
  g.wait(0.15);
  EXPECT_FALSE(std::filesystem::exists(g.saveDir() / "SaveFile.es3"));
  g.wait(0.05);
  // A second game with its own save folder plays the next launch. The file is copied in before
  // start(), so the medal flags read afterwards can only come from it; medal 5 stays false because
  // it was never picked up.
  TestGame again(collectionOptions());
  std::filesystem::copy_file(g.saveDir() / "SaveFile.es3", again.saveDir() / "SaveFile.es3");
  again.start();
  EXPECT_TRUE(again.gm().flag_Collect04);
  EXPECT_TRUE(again.gm().flag_MedalStart);
  EXPECT_FALSE(again.gm().flag_Collect05);
}

// With flag_MedalStart still false the button plays the refusal sound and stops: no panel or page
// is shown, and flag_inCollect01 stays false.
TEST(CollectionButton, BeforeAnyMedalOnlyRefuses) {
  TestGame g(collectionOptions());
  g.start();
  size_t m = g.mark();
  g.tap("PushButton_UI_CollectON");
  EXPECT_EQ(since(g, m), (std::vector<std::string>{"0.000 tap PushButton_UI_CollectON", "0.000 sound SE_UI[5]"}));
  EXPECT_FALSE(g.gm().flag_inCollect01);
}

// The slots are the four trace lines for CI_Setting[5] to [8]. They form two pairs, 5/6 and 7/8,
// and exactly one slot of each pair is shown.
struct GradeCase {
  std::vector<const char*> grades;  // empty: no escape yet
  std::vector<std::string> slots;
};

TEST(CollectionButton, ShowsTheSettingsPanelWithItsGradeSlots) {
  // A good grade flips only the first pair, to slot 6. A perfect grade flips both, to 6 and 8. No
  // escape yet and an escape without treasure look the same.
  const GradeCase cases[] = {
      {{}, {"show CI_Setting[5]", "hide CI_Setting[6]", "show CI_Setting[7]", "hide CI_Setting[8]"}},
      {{"Exit_NoTreasure"}, {"show CI_Setting[5]", "hide CI_Setting[6]", "show CI_Setting[7]", "hide CI_Setting[8]"}},
      {{"Exit_GoodTreasure"}, {"hide CI_Setting[5]", "show CI_Setting[6]", "show CI_Setting[7]", "hide CI_Setting[8]"}},
      {{"Exit_PerfectTreasure"},
       {"hide CI_Setting[5]", "show CI_Setting[6]", "hide CI_Setting[7]", "show CI_Setting[8]"}},
      // A file with more than one grade (an exit sets only one): the panel's
      // order decides, no treasure before good before perfect.
      {{"Exit_PerfectTreasure", "Exit_NoTreasure"},
       {"show CI_Setting[5]", "hide CI_Setting[6]", "show CI_Setting[7]", "hide CI_Setting[8]"}},
      {{"Exit_PerfectTreasure", "Exit_GoodTreasure"},
       {"hide CI_Setting[5]", "show CI_Setting[6]", "show CI_Setting[7]", "hide CI_Setting[8]"}},
  };
  for (const GradeCase& c : cases) {
    // Labels a case by its first grade and the number of further ones, for example
    // "Exit_PerfectTreasure +1". The empty case is tested first because it has no grades[0] to
    // read.
    SCOPED_TRACE(c.grades.empty() ? "none" : std::string(c.grades[0]) + " +" + std::to_string(c.grades.size() - 1));
    // flag_MedalStart is needed or the button would only refuse. Medal 2 alone is held, so the
    // page 1 lines show both looks: medal 1 missing (21 shown, 31 hidden) and medal 2 held (22
    // hidden, 32 shown).
    TestGame g(collectionOptions([&c](GameManager& gm) {
      gm.flag_MedalStart = true;
      gm.flag_Collect02 = true;
      for (const char* grade : c.grades) test::flagOf(gm, grade) = true;
    }));
    g.start();
    size_t m = g.mark();
    g.tap("PushButton_UI_CollectON");
    std::vector<std::string> expected = {"tap PushButton_UI_CollectON", "show CI_Setting[0]", "hide CI_Setting[3]",
                                         "show CI_Setting[4]"};
    // The grade slots come after the panel itself and before page 1 opens, so they are inserted
    // between those two groups.
    expected.insert(expected.end(), c.slots.begin(), c.slots.end());
    // then page 1, with its own sound (the panel's sound is not played)
    expected.insert(expected.end(), {"sound SE_UI[2]", "show CI_Gallery01[0]", "show CI_Gallery01[20]",
                                     "show CI_Gallery01[21]", "hide CI_Gallery01[31]", "hide CI_Gallery01[22]",
                                     "show CI_Gallery01[32]"});
    auto lines = since(g, m);
    // Only the start of the trace is compared, up to medal 2; the lines after that are left
    // unchecked. The size check stops the test before the loop could index past the end.
    ASSERT_GE(lines.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], "0.000 " + expected[i]) << i;
  }
}

// The set is judged when page 1 opens, not when a medal is taken. Eight medals and an opening
// leave flag_MedalFull false, the ninth pickup alone changes nothing, and the opening it schedules
// sets the flag.
TEST(GalleryPage1, MarksTheFullSetOnlyWhenItNextOpens) {
  TestGame g(collectionOptions([](GameManager& gm) {
    gm.flag_Collect01 = gm.flag_Collect02 = gm.flag_Collect03 = gm.flag_Collect04 = true;
    gm.flag_Collect05 = gm.flag_Collect06 = gm.flag_Collect07 = gm.flag_Collect08 = true;
    gm.flag_MedalStart = true;
  }));
  g.start();
  g.tap("PushButton_Gallery01Menu");
  EXPECT_FALSE(g.gm().flag_MedalFull) << "eight medals are not the set";
  g.tap("PushButton_Collect09_Get01");
  EXPECT_FALSE(g.gm().flag_MedalFull) << "the pickup itself does not check";
  g.wait(0.1);  // the pickup opens page 1
  EXPECT_TRUE(g.gm().flag_MedalFull);
  // The time matters here: the first opening already showed medals 1 to 8 at 0.000 and the pickup
  // showed the ninth then, so only lines at 0.100 prove that the scheduled opening drew all nine.
  for (int n = 1; n <= 9; ++n) EXPECT_TRUE(g.has("0.100 show CI_Gallery01[" + std::to_string(30 + n) + "]")) << n;
  // Never cleared by the game: a later opening keeps it.
  g.tap("PushButton_Close_CI_Gallery");
  g.tap("PushButton_Gallery01Menu");
  EXPECT_TRUE(g.gm().flag_MedalFull);
}

// flag_MedalFull is seeded without any medal flags, which shows that the extras depend on that
// flag alone and that opening page 1 with medals missing does not clear it. The picture also opens
// although medal 4 is not held.
TEST(GalleryPage1, PictureViewShowsTheExtrasOnlyWithTheFullSet) {
  for (bool full : {false, true}) {
    SCOPED_TRACE(full);
    TestGame g(collectionOptions([full](GameManager& gm) { gm.flag_MedalFull = full; }));
    g.start();
    g.tap("PushButton_Gallery01Menu");
    size_t m = g.mark();
    g.tap("PushButton_Gallery01_04");
    const std::string extra = full ? "show" : "hide";
    // The list in slot 20 gives way to picture 4 in slot 4, with slot 10 shown beside it. Slots 11
    // and 12 are the extras, and they are hidden explicitly when the set is incomplete.
    EXPECT_EQ(since(g, m), (std::vector<std::string>{
                               "0.000 tap PushButton_Gallery01_04", "0.000 sound SE_UI[2]",
                               "0.000 clip CI_Medal04_ON CI_Medal_Tap01", "0.000 hide CI_Gallery01[20]",
                               "0.000 show CI_Gallery01[10]", "0.000 " + extra + " CI_Gallery01[11]",
                               "0.000 " + extra + " CI_Gallery01[12]", "0.000 show CI_Gallery01[4]",
                               "0.000 schedule GalleryDisplay04 0.01"}));
    // The tap only schedules GalleryDisplay04, so inDisplay04 is checked after its 0.01 s delay.
    g.wait(0.01);
    EXPECT_TRUE(g.gm().inDisplay04);
  }
}

TEST(GalleryPictures, PagesTwoAndThreePlayTheEntrysDefaultClip) {
  TestGame g(collectionOptions());
  g.start();
  size_t m = g.mark();
  g.tap("PushButton_Gallery03Menu");
  g.tap("PushButton_Gallery03_08");
  // The mark was taken before page 3 opened, so the stored trace covers both taps, the page
  // opening and the entry.
  test::expectGolden(since(g, m), "collection/gallery_page_three_entry");
  EXPECT_TRUE(g.gm().inGallery03);
  EXPECT_FALSE(g.gm().inGallery01);
}

// Picture numbers run from 1 to 9. The arrow is the last letter of the control name, and
// arrowSound tells whether a SE_UI[0] line is expected before the picture is hidden.
struct ArrowCase {
  int page;
  int from;
  const char* arrow;
  int to;
  bool arrowSound;
};

TEST(GalleryArrows, StepToTheNeighbourAndWrap) {
  // Both ends wrap: 9 to the right gives 1, and 1 to the left gives 9. The arrow sound differs by
  // page: page 1 plays it both ways, while pages 2 and 3 play it for the right arrow only.
  const ArrowCase cases[] = {
      {1, 9, "R", 1, true}, {1, 1, "L", 9, true}, {1, 4, "R", 5, true}, {1, 4, "L", 3, true},
      {2, 9, "R", 1, true}, {2, 1, "L", 9, false}, {3, 5, "L", 4, false}, {3, 9, "R", 1, true},
  };
  for (const ArrowCase& c : cases) {
    const std::string page = two(c.page);
    SCOPED_TRACE("page " + page + " picture " + std::to_string(c.from) + " arrow " + c.arrow);
    TestGame g(collectionOptions());
    g.start();
    g.tap("PushButton_Gallery" + page + "Menu");
    g.tap("PushButton_Gallery" + page + "_" + two(c.from));
    // Lets the picture's delayed display step finish, so its inDisplay flag is set before the
    // arrow is tapped.
    g.wait(0.01);
    size_t m = g.mark();
    g.tap(std::string("PushButton_Gallery0_MoveButton_") + c.arrow);
    std::vector<std::string> expected = {"0.010 tap PushButton_Gallery0_MoveButton_" + std::string(c.arrow)};
    if (c.arrowSound) expected.push_back("0.010 sound SE_UI[0]");
    // An arrow hides the current picture and schedules the target's own button 0.1 s later. From
    // picture 1 of page 2, the left arrow hides CI_Gallery02[1] and schedules
    // PushButton_Gallery02_09.
    expected.push_back("0.010 hide CI_Gallery" + page + "[" + std::to_string(c.from) + "]");
    expected.push_back("0.010 schedule PushButton_Gallery" + page + "_" + two(c.to) + " 0.1");
    EXPECT_EQ(since(g, m), expected);
    // Covers both delays in turn: 0.1 s until the target's button runs and 0.01 s until its
    // display flag is set.
    g.wait(0.11);
    EXPECT_TRUE(test::flagOf(g.gm(), "inDisplay" + two(c.to)));
    // Exactly one display flag may remain, so stepping must also clear the flag of the picture it
    // left.
    for (int n = 1; n <= 9; ++n) {
      if (n != c.to) {
        EXPECT_FALSE(test::flagOf(g.gm(), "inDisplay" + two(n))) << n;
      }
    }
  }
}

// The arrows go through all nine pictures of page 1, collected or not.
TEST(GalleryArrows, NineRightStepsComeBackToTheStart) {
  TestGame g(collectionOptions());
  g.start();
  g.tap("PushButton_Gallery01Menu");
  g.tap("PushButton_Gallery01_02");
  g.wait(0.01);
  std::vector<int> seen;
  for (int i = 0; i < 9; ++i) {
    g.tap("PushButton_Gallery0_MoveButton_R");
    g.wait(0.11);
    // Every set flag is recorded, not just the first. A flag left over from the previous picture
    // would add an extra number and break the expected sequence.
    for (int n = 1; n <= 9; ++n)
      if (test::flagOf(g.gm(), "inDisplay" + two(n))) seen.push_back(n);
  }
  EXPECT_EQ(seen, (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 1, 2}));
}

// One picture was open, yet closing sweeps slots 1 to 10 of all three pages and brings back all
// three lists, so it does not depend on which page was in use. UpperUI[6] is shown at the end
// because flag_MedalStart was seeded.
TEST(GalleryClose, PictureCloseBackToListsAndRefreshesTheButton) {
  TestGame g(collectionOptions([](GameManager& gm) { gm.flag_MedalStart = true; }));
  g.start();
  g.tap("PushButton_Gallery02Menu");
  g.tap("PushButton_Gallery02_03");
  g.wait(0.01);
  size_t m = g.mark();
  g.tap("PushButton_Close_GalleryImages");
  auto lines = since(g, m);
  std::vector<std::string> expected = {"0.010 tap PushButton_Close_GalleryImages", "0.010 sound SE_UI[3]"};
  for (int p = 1; p <= 3; ++p)
    for (int s = 1; s <= 10; ++s) expected.push_back("0.010 hide CI_Gallery" + two(p) + "[" + std::to_string(s) + "]");
  for (int p = 1; p <= 3; ++p) expected.push_back("0.010 show CI_Gallery" + two(p) + "[20]");
  expected.push_back("0.010 show UpperUI[6]");
  EXPECT_EQ(lines, expected);
  EXPECT_TRUE(g.gm().inDisplay03) << "closing a picture keeps the display flags";
}

// Compares the two ways in. Only the collection button opens the settings panel, so only that
// route hides CI_Setting[0] again and schedules inCollect01.
TEST(GalleryClose, ClosingFromTheCollectionButtonAlsoClosesTheSettingsPanel) {
  for (bool fromButton : {false, true}) {
    SCOPED_TRACE(fromButton);
    TestGame g(collectionOptions([](GameManager& gm) { gm.flag_MedalStart = true; }));
    g.start();
    if (fromButton)
      g.tap("PushButton_UI_CollectON");
    else
      g.tap("PushButton_Gallery01Menu");
    // Mixes pages on purpose: page 3 is opened over page 1 and then a page 1 picture is chosen.
    // The close must clear all three inGallery flags and inDisplay06 whatever the mix.
    g.tap("PushButton_Gallery03Menu");
    g.tap("PushButton_Gallery01_06");
    g.wait(0.01);
    size_t m = g.mark();
    g.tap("PushButton_Close_CI_Gallery");
    std::vector<std::string> expected = {"0.010 tap PushButton_Close_CI_Gallery", "0.010 sound SE_UI[3]",
                                         "0.010 hide CI_Gallery01[0]", "0.010 hide CI_Gallery02[0]",
                                         "0.010 hide CI_Gallery03[0]"};
    if (fromButton) expected.insert(expected.end(), {"0.010 hide CI_Setting[0]", "0.010 schedule inCollect01 0.1"});
    EXPECT_EQ(since(g, m), expected);
    GameManager& gm = g.gm();
    EXPECT_FALSE(gm.inGallery01 || gm.inGallery02 || gm.inGallery03);
    EXPECT_FALSE(gm.inDisplay06);
    // After the button route the flag outlives the close by 0.1 s, until the scheduled inCollect01
    // clears it. After the menu route it was never set.
    EXPECT_EQ(gm.flag_inCollect01, fromButton);
    g.wait(0.1);
    EXPECT_FALSE(g.gm().flag_inCollect01);
  }
}

TEST(CollectIcon, FollowsTheFirstMedalAndTheFullSetCall) {
  TestGame g(collectionOptions());
  g.start();
  // With no medal held, the update must not show the button, which also makes the later count of
  // one meaningful.
  g.call("CollectIcon_Update");
  EXPECT_TRUE(g.matching("show UpperUI[6]").empty());
  g.tap("PushButton_Gallery00_NoMedal");
  EXPECT_TRUE(g.has("0.000 sound SE_UI[5]"));
  // One call gives all nine medals, sets both set flags and refreshes the button. The count covers
  // the whole trace, so it also proves the button was shown just once.
  g.call("Exit_MedalFull01");
  GameManager& gm = g.gm();
  for (int n = 1; n <= 9; ++n) EXPECT_TRUE(test::flagOf(gm, "flag_Collect" + two(n))) << n;
  EXPECT_TRUE(gm.flag_MedalStart);
  EXPECT_TRUE(gm.flag_MedalFull);
  EXPECT_EQ(g.matching("show UpperUI[6]").size(), 1u);
}

}  // namespace
}  // namespace kk
