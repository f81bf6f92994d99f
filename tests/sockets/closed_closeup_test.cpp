// A press commits its change through a delayed transition; closing the
// close-up in between must not lose it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "closeups/closeups.h"
#include "socket_game.h"

namespace kk {
namespace {

// Presses three sockets with a matching item in hand, closes the close-up 0.1 s later, and checks
// the flags before and after the 0.3 s transition as well as the order of the trace lines. The
// finder returns the list's size for a line that is not there, and the index checks below build on
// that.
size_t lineIndex(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

TEST(SocketClosedCloseup, TransitionStillRunsAfterTheCloseupWasClosed) {
  struct Closing {
    const char* handler;
    const char* close;
    const char* transition;
    const char* heldFlag;
    const char* socketFlag;
  };
  const Closing kCases[] = {
      {"PushButton_CI_Use01_1", "PushButton_Close_UseCI", "Use01_1No_ItemA", "flag_Item01A", "flag_Use01_1A"},
      {"PushButton_CI_Item02BGet", "PushButton_Close_Map1CI", "Map01_2LNo_ItemB", "flag_Item02B",
       "Map1_2L_Item02B_ON"},
      {"PushButton_CI_Use05_7", "PushButton_Close_UseCI", "Use05_7No_ItemA", "flag_Item05A", "flag_Use05_7A"},
  };
  for (const Closing& c : kCases) {
    SCOPED_TRACE(c.handler);
    test::GameOptions o = test::socketGame({{c.heldFlag, true}});
    o.modules = {registerCloseups};  // the real close buttons
    test::TestGame g(o);
    g.start();
    const size_t mark = g.mark();
    g.tap(c.handler);
    g.wait(0.1);
    g.tap(c.close);
    // At 0.1 s the transition is still pending, so neither the press nor the close may have moved
    // the item yet.
    EXPECT_TRUE(test::flagOf(g, c.heldFlag));
    EXPECT_FALSE(test::flagOf(g, c.socketFlag));
    // Brings the clock to 0.4 s, past the transition due 0.3 s after the press.
    g.wait(0.3);
    EXPECT_FALSE(test::flagOf(g, c.heldFlag));
    EXPECT_TRUE(test::flagOf(g, c.socketFlag));
    const auto lines = g.linesSince(mark);
    const size_t closed = lineIndex(lines, std::string("0.100 tap ") + c.close);
    const size_t ran = lineIndex(lines, std::string("0.300 run ") + c.transition);
    EXPECT_LT(closed, ran);
    // The close button really took the close-up off the screen.
    EXPECT_TRUE(std::any_of(lines.begin() + static_cast<long>(closed), lines.begin() + static_cast<long>(ran),
                            [](const std::string& l) { return l.starts_with("0.100 hide CI_"); }));
    // A transition that never ran gives an index equal to the list's size, which still passes the
    // order check above; it is stopped here, before the line after it is read.
    ASSERT_LT(ran + 1, lines.size());
    EXPECT_EQ(lines[ran + 1], "0.300 schedule UIItemIcon_Update 0.1");
  }
}

}  // namespace
}  // namespace kk
