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
  expectGolden(g.lines(), "exploration/opening_start_up");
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
  expectGolden(got, "exploration/opening_sequence");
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
