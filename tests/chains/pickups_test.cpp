// Loose items taken in close-ups and the two close buttons.
#include <gtest/gtest.h>

#include "chain_bench.h"

namespace kk::chains_test {
namespace {

// Taps each pickup button and the two close buttons on a fresh Bench, then compares the log lines
// of a given instant with the exact lines expected. The pickup test takes its button names, slots
// and flags from a table, so another pickup needs only another row. The close-button tests set
// hint flags beforehand to see which ones a button clears, and the last test closes a close-up
// between a pickup and its delayed steps.
struct PickupCase {
  const char* handler;
  const char* hidden;
  const char* held;
  const char* itemCloseup;
  const char* boxButton;  // null where no socket button is uncovered
  const char* boxSlot;
};

// In the first four rows the slot shown later is the one after the slot hidden, as 51 then 52. The
// last two rows leave both box fields null, and the two must be null together because the test
// checks only boxButton before it reads boxSlot.
const PickupCase kPickupCases[] = {
    {"PushButton_CI_Item01AGat", "CI_Use05[51]", "flag_Item01A", "PushButton_UI_Item01A_ON", "CI_Use05_5_ButtonON_01",
     "CI_Use05[52]"},
    {"PushButton_CI_Item02AGat", "CI_Use05[21]", "flag_Item02A", "PushButton_UI_Item02A_ON", "CI_Use05_2_ButtonON_01",
     "CI_Use05[22]"},
    {"PushButton_CI_Item03AGat", "CI_Use05[31]", "flag_Item03A", "PushButton_UI_Item03A_ON", "CI_Use05_3_ButtonON_01",
     "CI_Use05[32]"},
    {"PushButton_CI_Item04AGat", "CI_Use05[41]", "flag_Item04A", "PushButton_UI_Item04A_ON", "CI_Use05_4_ButtonON_01",
     "CI_Use05[42]"},
    {"PushButton_CI_Item05BGat", "CI_map4[10]", "flag_Item05B", "PushButton_UI_Item05B_ON", nullptr, nullptr},
    {"PushButton_CI_Item10AGat", "CI_map4[15]", "flag_Item10A", "PushButton_UI_Item10A_ON", nullptr, nullptr},
};

TEST(Pickups, EachTakesItsVariantAndFollowsWithBarItemCloseupAndBoxButton) {
  for (const PickupCase& c : kPickupCases) {
    SCOPED_TRACE(c.handler);
    Bench b;
    b.tapAt(1, c.handler);
    b.waitUntil(2);
    std::vector<std::string> expected = {std::string("tap ") + c.handler, "sound SE_UI[7]",
                                         std::string("hide ") + c.hidden, "schedule UIItemIcon_Update 0.1",
                                         std::string("schedule ") + c.itemCloseup + " 0.2"};
    // The log is compared in order, so this line has to come last. Tapped at 1 s, the three delays
    // of 0.1, 0.2 and 0.3 fall due at 1.1, 1.2 and 1.3.
    if (c.boxButton) expected.push_back(std::string("schedule ") + c.boxButton + " 0.3");
    EXPECT_EQ(b.at("1.000"), expected);
    EXPECT_TRUE(test::flagOf(b.gm(), c.held));
    // Only the switch room's key is recorded as taken; the other boxes
    // decide from where the variant is now.
    EXPECT_EQ(b.gm().Map4_1_BoxL_Item05BGet, std::string(c.held) == "flag_Item05B");
    // Only the run lines are looked for here, so whatever else those two steps log does not
    // matter.
    EXPECT_TRUE(b.game().has("1.100 run UIItemIcon_Update"));
    EXPECT_TRUE(b.game().has(std::string("1.200 run ") + c.itemCloseup));
    if (c.boxButton) {
      EXPECT_EQ(b.at("1.300"), (std::vector<std::string>{std::string("run ") + c.boxButton,
                                                         std::string("show ") + c.boxSlot}));
    } else {
      EXPECT_TRUE(b.at("1.300").empty());
    }
  }
}

TEST(CloseButtons, SocketCloseupsCloseAndEveryItemHintIsCleared) {
  Bench b([](GameManager& gm) {
    gm.Hint_Item03 = true;
    gm.Hint_Item10 = true;
    gm.Hint_Use03 = true;
    gm.Hint_Ans07 = true;
  });
  b.tapAt(1, "PushButton_Close_UseCI");
  EXPECT_EQ(b.at("1.000"), concat({"tap PushButton_Close_UseCI"}, socketCloseupsClosed()));
  // The width of two digits gives Hint_Item01 up to Hint_Item10, matching the flag names; the
  // longest needs 12 bytes with its terminator.
  for (int n = 1; n <= 10; ++n) {
    char hint[16];
    std::snprintf(hint, sizeof hint, "Hint_Item%02d", n);
    EXPECT_FALSE(test::flagOf(b.gm(), hint)) << hint;
  }
  // The socket and lock hints belong to other close buttons.
  EXPECT_TRUE(b.gm().Hint_Use03);
  EXPECT_TRUE(b.gm().Hint_Ans07);
}

TEST(CloseButtons, WallCloseupsCloseTheirFramesAndViewsOnly) {
  Bench b([](GameManager& gm) { gm.Hint_Item01 = true; });
  b.tapAt(1, "PushButton_Close_Map1CI");
  test::expectGolden(b.at("1.000"), "chains/wall_closeups_closed");
  EXPECT_TRUE(b.gm().Hint_Item01);
}

// Closing the close-up must not swallow steps already under way.
TEST(CloseButtons, ClosingDoesNotCancelPendingSteps) {
  Bench b;
  b.tapAt(1, "PushButton_CI_Item03AGat");
  // At 1.1 s the steps due at 1.2 and 1.3 from the tap at 1 s are still waiting, so both must
  // survive the close.
  b.tapAt(1.1, "PushButton_Close_UseCI");
  b.waitUntil(2);
  EXPECT_TRUE(b.game().has("1.300 show CI_Use05[32]"));
  EXPECT_TRUE(b.game().has("1.200 run PushButton_UI_Item03A_ON"));
}

}  // namespace
}  // namespace kk::chains_test
