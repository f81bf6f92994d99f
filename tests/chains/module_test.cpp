// The chains live in one module with the sockets that start them.
#include <gtest/gtest.h>

#include "closeups/closeups.h"
#include "harness.h"

namespace kk {
namespace {

// A name claimed by both the sockets and the chains would stop the game at
// start-up; building the whole close-up module catches it here already.
TEST(CloseupsModule, SocketsAndChainsBuildTogether) {
  test::GameOptions o;
  o.modules = {registerCloseups};
  test::TestGame g(o);
  ASSERT_NO_THROW(g.start());
  EXPECT_TRUE(g.gm().hasMethod("Map1_1_KingsKey_Lock01"));
  EXPECT_TRUE(g.gm().hasMethod("PushButton_Close_UseCI"));
}

// The whole road from the key box's socket button to the walls: the key put
// in for the first time in room Map1_1 gives the controls back 6.7 s after
// the press, with the left wall open and the right wall shown shut.
TEST(CloseupsModule, KeyIntoTheFirstKeyBoxRunsTheLockChain) {
  test::GameOptions o;
  o.modules = {registerCloseups};
  o.configure = [](GameManager& gm) {
    for (int s = 1; s <= 10; ++s) {
      test::flagOf(gm, "flag_Use05_" + std::to_string(s) + "A") = false;
      test::flagOf(gm, "flag_Use05_" + std::to_string(s) + "B") = false;
    }
    gm.flag_Item05A = true;
  };
  test::TestGame g(o);
  g.start();
  g.tap("PushButton_CI_Use05_2");
  g.wait(8);
  EXPECT_TRUE(g.gm().flag_Use05_2A);
  EXPECT_TRUE(g.has("1.500 run Map1_1_KingsKey_Lock01"));
  EXPECT_TRUE(g.has("1.700 run Map1_1_KingsKey_Lock02"));
  EXPECT_TRUE(g.has("6.700 show map1_1[6]"));
  EXPECT_TRUE(g.has("6.700 show map1_1[4]"));
  EXPECT_EQ(g.matching("show MoveButton[0]"), std::vector<std::string>{"6.700 show MoveButton[0]"});
  EXPECT_TRUE(g.gm().Map1_1WallL_Open);
}

}  // namespace
}  // namespace kk
