// No dead end: from every moment the search reaches, an ending can still be
// reached, and each item's own game leaves its great-hall sockets within
// reach whatever the player does with its two variants.
#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "verify/softlock.h"

namespace kk::verify {
namespace {

std::string joined(const std::vector<std::string>& lines) {
  return std::accumulate(lines.begin(), lines.end(), std::string(),
                         [](std::string a, const std::string& b) { return a + "\n  " + b; });
}

SearchOptions options() {
  SearchOptions o;
  o.assetsDir = KK_ASSETS_DIR;
  return o;
}

TEST(Softlock, EveryItemsOwnGameKeepsItsGreatHallSocketsWithinReach) {
  const auto results = searchItemDeadEnds(options());
  ASSERT_EQ(results.size(), 10u);
  for (const ItemSearchResult& r : results) {
    SCOPED_TRACE("item " + std::to_string(r.item));
    EXPECT_GT(r.configurations, 1u) << "the item's variants can be moved about";
    EXPECT_EQ(r.dead, 0u) << "a dead configuration, reached by:" << joined(r.pathToDead) << "\nthere: " << r.deadState;
  }
}

// The first moments of a new game, breadth first: the first floor's rooms,
// its locks and sockets in every order up to the bound. (The whole game is
// far too large to search in full; the bound says how far this reaches.)
TEST(Softlock, NoDeadEndAmongTheFirstMomentsOfANewGame) {
  SearchOptions o = options();
  o.maxStates = 4000;
  const SearchResult r = searchSoftlocks(o);
  EXPECT_GE(r.states, o.maxStates);
  EXPECT_GT(r.byRoom.size(), 4u) << "the search left room 1";
  EXPECT_EQ(r.unsettled, 0u) << "every move came to rest";
  EXPECT_EQ(r.dead, 0u) << "a dead end, reached by:" << joined(r.pathToDead) << "\nthere: " << r.deadState;
}

// The search does report a dead end where there is one: a game in which
// item 06 has gone (A out of its wall, B recorded as picked up, neither in
// hand) can never open the great hall's big wall.
TEST(Softlock, AGameWithAnItemGoneForGoodIsDeadFromItsStart) {
  SearchOptions o = options();
  o.maxStates = 50;
  o.configure = [](GameManager& gm) {
    gm.Map3_1WallC_Item06A_ON = false;
    gm.Map3_1_Item06BGet = true;
    gm.flag_Item06A = gm.flag_Item06B = false;
  };
  const SearchResult r = searchSoftlocks(o);
  EXPECT_GE(r.dead, 1u);
  EXPECT_TRUE(r.pathToDead.empty()) << "dead at the very start";
  EXPECT_EQ(r.deadState.rfind("room 1;", 0), 0u) << r.deadState;
}

}  // namespace
}  // namespace kk::verify
