// A new game: the opening sequence step by step at its times, its two save
// points (0.1 s and 7.5 s, both before the opening counts as seen), and the
// first close of the item close-up starting the music.
#include <gtest/gtest.h>

#include "explore_bench.h"

namespace kk::test {
namespace {

class Opening : public ::testing::Test {
 protected:
  Opening() : g(exploreOptions({}, &others, /*newGame=*/true)) { g.start(); }

  // The trace without the item bar's redraws, which have their own tests.
  Steps withoutBar() const {
    Steps out;
    for (const auto& l : g.lines())
      if (l.find(" UI_Item[") == std::string::npos) out.push_back(l);
    return out;
  }

  Others others;
  TestGame g;
};

TEST_F(Opening, StartUpOfANewGameShowsTheOpeningInRoomOne) {
  // Start-up itself, then the restore pass for the authored starting places
  // (the B variants of items 01-04 on the left walls, the A variants of
  // 06-09 in the gate rooms' centre walls, the key in the great hall).
  const Steps want = {
      "0.000 scene GameScene",
      "0.000 start GameManager",
      "0.000 schedule StartFadeOFF 2",
      "0.000 show CI_OpeningDemo[0]",
      "0.000 schedule OpDemo_01 4",
      "0.000 schedule OpeningDemo_End01 7.5",
      "0.000 panel 0 0 0",
      "0.000 schedule UIItemIcon_Update 0.1",
      "0.000 schedule CollectIcon_Update 0.1",
      "0.000 show map5_1[35]",
      "0.000 show map1_1[23]",
      "0.000 show map1_1a[23]",
      "0.000 show map1_2[23]",
      "0.000 show map1_3[23]",
      "0.000 show map1_4[23]",
      "0.000 show map1_4a[23]",
      "0.000 show map3_1[19]",
      "0.000 show map3_2[19]",
      "0.000 show map3_3[19]",
      "0.000 show map3_4[19]",
      "0.000 show map4_1[10]",
      "0.000 hide map4_1[4]",
  };
  EXPECT_EQ(g.lines(), want);
  EXPECT_EQ(g.gm().MapNo, 1);
  EXPECT_TRUE(g.gm().inMap1_1);
  EXPECT_FALSE(g.gm().OpningDemo);
  EXPECT_FALSE(g.gm().BGMStart);  // no music during the opening
}

TEST_F(Opening, SequenceRunsLineForLineAtItsTimes) {
  const size_t m = withoutBar().size();
  g.wait(7.7);
  const Steps all = withoutBar();
  const Steps got(all.begin() + static_cast<long>(m), all.end());
  const Steps want = {
      "0.100 run UIItemIcon_Update",
      "0.100 save SaveFile.es3",
      "0.100 run CollectIcon_Update",
      "2.000 run StartFadeOFF",
      "2.000 hide screenFade[0]",
      "4.000 run OpDemo_01",
      "4.000 hide CI_OpeningDemo[4]",
      "4.000 show CI_OpeningDemo[5]",
      "4.000 schedule OpDemo_02 0.5",
      "4.500 run OpDemo_02",
      "4.500 hide CI_OpeningDemo[3]",
      "4.500 hide CI_OpeningDemo[5]",
      "4.500 show CI_OpeningDemo[6]",
      "4.500 sound SE_UI[20]",
      "4.500 schedule OpDemo_03 1",
      "5.500 run OpDemo_03",
      "5.500 hide CI_OpeningDemo[2]",
      "5.500 sound SE_BG[1]",
      "5.500 show CI_OpeningDemo[7]",
      "5.500 sound SE_BG[5]",
      "5.500 schedule OpDemo_04 0.3",
      "5.800 run OpDemo_04",
      "5.800 hide CI_OpeningDemo[6]",
      "5.800 show CI_OpeningDemo[8]",
      "5.800 hide CI_OpeningDemo[7]",
      "7.500 run OpeningDemo_End01",
      "7.500 hide CI_OpeningDemo[0]",
      "7.500 save SaveFile.es3",
      "7.500 schedule OpeningDemo_02 0.2",
      "7.700 run OpeningDemo_02",
      "7.700 tween UI_Item10BONIcon_Tap",
      "7.700 sound SE_UI[2]",
      "7.700 show CI_Items[0]",
      "7.700 show CI_Items[30]",
  };
  EXPECT_EQ(got, want);
  // The bar at 7.5 s shows item 10 as variant B.
  EXPECT_TRUE(g.has("7.500 show UI_Item[30]"));
  EXPECT_TRUE(g.has("7.500 hide UI_Item[10]"));
  EXPECT_TRUE(g.gm().OpningDemo);
  EXPECT_TRUE(g.gm().Hint_Use10);
}

// Both save points of the opening come before the opening counts as seen:
// the first without item 10, the second with it, both in room 1.
TEST_F(Opening, SavePointsAtPointOneAndSevenPointFive) {
  g.wait(0.1);
  auto v = savedValues(g);
  EXPECT_EQ(v["MapNo"], 1);
  EXPECT_EQ(v["OpningDemo"], false);
  EXPECT_EQ(v["flag_Item10B"], false);

  g.wait(7.5 - 0.1);
  v = savedValues(g);
  EXPECT_EQ(v["MapNo"], 1);
  EXPECT_EQ(v["OpningDemo"], false);
  EXPECT_EQ(v["flag_Item10B"], true);
  EXPECT_EQ(g.matching("save ").size(), 2u);

  const auto dump = nlohmann::json::parse(g.host().dumpJson().substr(g.host().dumpJson().find('{')));
  EXPECT_EQ(dump["GameManager"]["flag_Item10B"], true);
  EXPECT_EQ(dump["GameManager"]["MapNo"], 1);
}

// Closing the close-up the opening left open starts the music, saves with
// the opening seen, and picks the first-floor music half a second later; a
// second close does not start it again.
TEST_F(Opening, FirstCloseAfterTheOpeningStartsTheMusicOnce) {
  g.wait(7.7);
  const size_t m = g.mark();
  g.tap("PushButton_Close_ItemsCI");
  g.wait(0.5);
  const Steps music = only(textSince(g, m), {"schedule BGMCtrl", "save ", "run BGMCtrl", "show BGM_obj", "hide BGM_obj"});
  Steps want = {"schedule BGMCtrl 0.5", "save SaveFile.es3", "run BGMCtrl", "show BGM_obj[0]", "show BGM_obj[1]"};
  for (int s = 2; s <= 10; ++s) want.push_back("hide " + at("BGM_obj", s));
  EXPECT_EQ(music, want);
  EXPECT_TRUE(g.gm().BGMStart);
  EXPECT_EQ(savedValues(g)["OpningDemo"], true);
  EXPECT_EQ(savedValues(g)["BGMStart"], true);

  const size_t m2 = g.mark();
  g.tap("PushButton_Close_ItemsCI");
  g.wait(1);
  EXPECT_TRUE(only(textSince(g, m2), {"schedule BGMCtrl", "save "}).empty());
}

// An opening cut short after its 7.5 s save starts again on the next start,
// with item 10 B already held.
TEST_F(Opening, CutShortOpeningPlaysAgainWithItemTenHeld) {
  g.wait(7.6);
  g.load("GameScene");
  EXPECT_FALSE(g.gm().OpningDemo);
  EXPECT_TRUE(g.gm().flag_Item10B);
  EXPECT_EQ(g.gm().MapNo, 1);
  EXPECT_TRUE(g.has("7.600 show CI_OpeningDemo[0]"));
  EXPECT_TRUE(g.has("7.600 schedule OpDemo_01 4"));
}

}  // namespace
}  // namespace kk::test
