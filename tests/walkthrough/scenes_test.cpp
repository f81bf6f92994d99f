// The same play-through on the authored scenes: every tap must find a
// visible control, and every slot, clip and tween the logic names must be
// in the scene, or a fault line says where the two disagree.
#include <gtest/gtest.h>

#include "harness.h"
#include "route.h"

namespace kk::walk {
namespace {

TEST(OnTheScenes, ThePlayThroughFindsEveryControlAndEveryPieceOfContent) {
  if (!scenesAvailable()) GTEST_SKIP() << "this build has no engine to load the scenes";
  test::TempDir dir;
  Player p(dir.path(), Content::Scenes);
  ASSERT_NO_FATAL_FAILURE(playThrough(p));
  escapeToTheEnding(p);
  EXPECT_EQ(p.scene(), "End3Scene");
  EXPECT_TRUE(p.faults().empty()) << ::testing::PrintToString(p.faults());
}

}  // namespace
}  // namespace kk::walk
