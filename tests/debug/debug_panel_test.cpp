// The developer panel: its refresh, its switch families and its close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debug/debug_panel.h"
#include "harness.h"

namespace kk {
namespace {

// The panel runs methods that other parts of the game scene own; here each
// one only leaves a line in the trace, so the test sees which ran and when.
void registerNeighbours(GameManager& gm) {
  // The name is captured by value because the loop variable changes on each pass; it points at a
  // string literal, so it stays valid when the method runs later. A call appears in the trace as
  // "log ran" and the name. These names must not be registered by another module too, since
  // duplicates throw.
  for (const char* name : {"FreeMove01", "DisplayMap", "UIItemIcon_Update", "CollectIcon_Update"})
    gm.registerMethod(name, [&gm, name] { gm.log(std::string("ran ") + name); });
}

// The panel opens only when host.debug is set, so it is on by default here and a single test turns
// it off.
test::GameOptions panelGame(bool debugBuild = true) {
  test::GameOptions o;
  o.modules = {registerDebug, registerNeighbours};
  o.host.debug = debugBuild;
  return o;
}

std::vector<std::string> untimed(const test::TestGame& g, size_t mark) {
  std::vector<std::string> r;
  // Cuts the time, so "0.000 tap X" becomes "tap X". A line without a space is kept whole, because
  // npos + 1 wraps to 0.
  for (const std::string& l : g.linesSince(mark)) r.push_back(l.substr(l.find(' ') + 1));
  return r;
}

std::string slot(int n) { return "CI_Debug[" + std::to_string(n) + "]"; }

TEST(DebugPanel, EveryValueHasTwoControlsOnItsOwnSlots) {
  int controls = 0;
  {
    test::TestGame g(panelGame());
    g.start();
    // Each matching name adds 1. The 220 controls are two for each of the 110 values, one on the
    // off look and one on the on look.
    for (const auto& [name, fn] : g.gm().methods()) controls += name.starts_with("PushButton_Xdebug_");
  }
  EXPECT_EQ(controls, 220);

  // The key is the middle of the control name, and off and on are the CI_Debug slots of the two
  // looks. Keys and flags are numbered differently: Use05A2 stands for flag_Use05_2A, while Use01A
  // stands for flag_Use01_1A.
  struct Case {
    const char* key;
    const char* flag;
    int off, on;
  };
  // One or two members of every family, the ends of each range included.
  const Case cases[] = {
      {"Item01A", "flag_Item01A", 1, 11},          {"Item10A", "flag_Item10A", 10, 20},
      {"Item01B", "flag_Item01B", 181, 191},       {"Item10B", "flag_Item10B", 190, 200},
      {"Use01A", "flag_Use01_1A", 31, 41},         {"Use10B", "flag_Use10_1B", 210, 220},
      {"Use05A2", "flag_Use05_2A", 225, 235},      {"Use10B2", "flag_Use10_2B", 250, 260},
      {"Use05A3", "flag_Use05_3A", 263, 273},      {"Use05B9", "flag_Use05_9B", 289, 299},
      {"Use05A10", "flag_Use05_10A", 270, 280},    {"Use05B10", "flag_Use05_10B", 290, 300},
      {"Ans01", "flag_Ans01", 51, 71},             {"Ans15", "flag_Ans15", 65, 85},
      {"Collect00", "flag_MedalStart", 110, 120},  {"Collect01", "flag_Collect01", 101, 111},
      {"Collect09", "flag_Collect09", 109, 119},   {"Epi01", "flag_Epi01", 131, 141},
      {"Epi03", "flag_Epi03", 133, 143},           {"Exit01", "Exit_NoTreasure", 151, 152},
      {"Exit02", "Exit_GoodTreasure", 153, 154},   {"Exit03", "Exit_PerfectTreasure", 155, 156},
      {"CorrectAnsButton", "Debug_CorrectButtonON", 90, 91},
      {"FreeMove", "Debug_FreeMoveON", 92, 93},    {"ADMob", "admob_ON", 94, 95},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    test::TestGame g(panelGame());
    g.start();
    const std::string base = std::string("PushButton_Xdebug_") + c.key;
    size_t m = g.mark();
    // The suffix names the look being tapped, not the result. The OFF control sits on the off look
    // and switches the value on; the ON control further down switches it off.
    g.tap(base + "OFF");
    std::vector<std::string> lines = untimed(g, m);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 4),
              (std::vector<std::string>{"sound SE_UI[0]", "hide " + slot(c.off), "show " + slot(c.on)}));
    EXPECT_TRUE(test::flagOf(g.gm(), c.flag));
    m = g.mark();
    g.tap(base + "ON");
    lines = untimed(g, m);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 4),
              (std::vector<std::string>{"sound SE_UI[0]", "show " + slot(c.off), "hide " + slot(c.on)}));
    EXPECT_FALSE(test::flagOf(g.gm(), c.flag));
  }
}

TEST(DebugPanel, OpeningShowsEveryValueInItsFixedOrder) {
  test::TestGame g(panelGame());
  g.start();
  // Sets one value in each of several families, so that both looks turn up in the expected trace.
  // flag_Use05_10A has to be cleared, or slot 280 would be shown as on.
  g.gm().flag_Item02B = true;
  g.gm().flag_Use05_10A = false;  // the scene starts the king's key here
  g.gm().flag_Use05_7B = true;
  g.gm().admob_ON = true;
  g.gm().Exit_GoodTreasure = true;
  const size_t m = g.mark();
  g.tap("PushButton_CI_Debug");
  const std::vector<std::string> lines = untimed(g, m);

  // (off look, on look) of every value, in the refresh order.
  std::vector<std::pair<int, int>> looks;
  const auto family = [&looks](int off, int on) { looks.emplace_back(off, on); };
  // Both variants of an item are refreshed before the next item: slots 1/11 and 181/191 for the
  // first, then 2/12 and 182/192.
  for (int n = 1; n <= 10; ++n) {
    family(n, 10 + n);
    family(180 + n, 190 + n);
  }
  // Each number has two sockets with two variants each, in the order first A, first B, second A,
  // second B. For 9 the off looks are 39, 209, 229 and 249.
  for (int n = 1; n <= 10; ++n) {
    family(30 + n, 40 + n);
    family(200 + n, 210 + n);
    family(220 + n, 230 + n);
    family(240 + n, 250 + n);
    // Number 5 has ten sockets instead of two. The other eight follow its first two directly,
    // before number 6, which adds 16 values: socket 7 B uses slots 287 and 297.
    if (n == 5)
      for (int k = 3; k <= 10; ++k) {
        family(260 + k, 270 + k);
        family(280 + k, 290 + k);
      }
  }
  for (int n = 1; n <= 15; ++n) family(50 + n, 70 + n);
  family(90, 91);
  // The advert switch at 94 is refreshed before free movement at 92, so these lines do not follow
  // slot order.
  family(94, 95);
  family(92, 93);
  family(110, 120);
  for (int n = 1; n <= 9; ++n) family(100 + n, 110 + n);
  for (int n = 1; n <= 3; ++n) family(130 + n, 140 + n);
  family(151, 152);
  family(153, 154);
  family(155, 156);
  // 20 items, 56 sockets, 15 answers, 3 switches, the first medal flag, 9 medals, 3 episodes and 3
  // grades make 110.
  ASSERT_EQ(looks.size(), 110u);

  std::vector<std::string> expected = {"tap PushButton_CI_Debug", "sound SE_UI[0]", "show CI_Debug[0]"};
  for (const auto& [off, on] : looks) {
    // These are the off slots of the four values set above: 182 for flag_Item02B, 287 for
    // flag_Use05_7B, 94 for admob_ON and 153 for Exit_GoodTreasure. In either state the off look's
    // line comes first.
    const bool set = off == 182 || off == 287 || off == 94 || off == 153;
    expected.push_back((set ? "hide " : "show ") + slot(off));
    expected.push_back((set ? "show " : "hide ") + slot(on));
  }
  EXPECT_EQ(lines, expected);
}

TEST(DebugPanel, SwitchingOneVariantOnSwitchesTheOtherOff) {
  // The control switches the on flag on and must clear the off flag. The looks list gives the
  // switched variant's two lines first, then the two that put its partner back to off.
  struct Case {
    const char* control;
    const char* on;
    const char* off;
    std::vector<std::string> looks;
  };
  const Case cases[] = {
      {"PushButton_Xdebug_Item03BOFF", "flag_Item03B", "flag_Item03A",
       {"hide CI_Debug[183]", "show CI_Debug[193]", "show CI_Debug[3]", "hide CI_Debug[13]"}},
      {"PushButton_Xdebug_Item07AOFF", "flag_Item07A", "flag_Item07B",
       {"hide CI_Debug[7]", "show CI_Debug[17]", "show CI_Debug[187]", "hide CI_Debug[197]"}},
      {"PushButton_Xdebug_Use02AOFF", "flag_Use02_1A", "flag_Use02_1B",
       {"hide CI_Debug[32]", "show CI_Debug[42]", "show CI_Debug[202]", "hide CI_Debug[212]"}},
      {"PushButton_Xdebug_Use09B2OFF", "flag_Use09_2B", "flag_Use09_2A",
       {"hide CI_Debug[249]", "show CI_Debug[259]", "show CI_Debug[229]", "hide CI_Debug[239]"}},
      {"PushButton_Xdebug_Use05B4OFF", "flag_Use05_4B", "flag_Use05_4A",
       {"hide CI_Debug[284]", "show CI_Debug[294]", "show CI_Debug[264]", "hide CI_Debug[274]"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    test::TestGame g(panelGame());
    g.start();
    // The partner is set beforehand, so the final check proves that it was cleared and not merely
    // never set.
    test::flagOf(g.gm(), c.off) = true;
    const size_t m = g.mark();
    g.tap(c.control);
    std::vector<std::string> expected = {std::string("tap ") + c.control, "sound SE_UI[0]"};
    expected.insert(expected.end(), c.looks.begin(), c.looks.end());
    EXPECT_EQ(untimed(g, m), expected);
    EXPECT_TRUE(test::flagOf(g.gm(), c.on));
    EXPECT_FALSE(test::flagOf(g.gm(), c.off));
  }
}

// The on-look control of a variant switches only its own value off.
TEST(DebugPanel, SwitchingAVariantOffLeavesTheOtherAlone) {
  test::TestGame g(panelGame());
  g.start();
  // Both variants are set directly, because switching one on through its control would clear the
  // other.
  g.gm().flag_Item03A = true;
  g.gm().flag_Item03B = true;
  g.tap("PushButton_Xdebug_Item03AON");
  EXPECT_FALSE(g.gm().flag_Item03A);
  EXPECT_TRUE(g.gm().flag_Item03B);
}

TEST(DebugPanel, OnlyTheNoTreasureGradeGrantsAllMedals) {
  struct Case {
    const char* control;
    const char* grade;
    std::vector<std::string> effect;  // after the sound and the own look change
    bool medals;
  };
  // Every grade first resets the looks of the other two, off looks shown and then on looks hidden,
  // and then shows its own badge among UpperUI[2] to [4]. Only the first goes on to run
  // CollectIcon_Update, since it also changes the medals.
  const Case cases[] = {
      {"PushButton_Xdebug_Exit01OFF", "Exit_NoTreasure",
       {"show CI_Debug[153]", "show CI_Debug[155]", "hide CI_Debug[154]", "hide CI_Debug[156]", "show UpperUI[2]",
        "hide UpperUI[3]", "hide UpperUI[4]", "log ran CollectIcon_Update"},
       true},
      {"PushButton_Xdebug_Exit02OFF", "Exit_GoodTreasure",
       {"show CI_Debug[151]", "show CI_Debug[155]", "hide CI_Debug[152]", "hide CI_Debug[156]", "hide UpperUI[2]",
        "show UpperUI[3]", "hide UpperUI[4]"},
       false},
      {"PushButton_Xdebug_Exit03OFF", "Exit_PerfectTreasure",
       {"show CI_Debug[151]", "show CI_Debug[153]", "hide CI_Debug[152]", "hide CI_Debug[154]", "hide UpperUI[2]",
        "hide UpperUI[3]", "show UpperUI[4]"},
       false},
  };
  const char* grades[] = {"Exit_NoTreasure", "Exit_GoodTreasure", "Exit_PerfectTreasure"};
  const char* medals[] = {"flag_Collect01", "flag_Collect02", "flag_Collect03", "flag_Collect04",
                          "flag_Collect05", "flag_Collect06", "flag_Collect07", "flag_Collect08",
                          "flag_Collect09", "flag_MedalStart", "flag_MedalFull"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    test::TestGame g(panelGame());
    g.start();
    // All three grades start set, so the check below proves that switching one on clears the
    // others and leaves just one.
    for (const char* other : grades) test::flagOf(g.gm(), other) = true;
    const size_t m = g.mark();
    g.tap(c.control);
    const std::vector<std::string> lines = untimed(g, m);
    ASSERT_GE(lines.size(), 4u);
    // Skips the tap, the sound and the control's own two look lines, which are the same for every
    // switch.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.end()), c.effect);
    for (const char* grade : grades) EXPECT_EQ(test::flagOf(g.gm(), grade), std::string(grade) == c.grade) << grade;
    for (const char* medal : medals) EXPECT_EQ(test::flagOf(g.gm(), medal), c.medals) << medal;
  }
}

TEST(DebugPanel, ClearingAGradeHidesEveryBadge) {
  for (const char* key : {"Exit01", "Exit02", "Exit03"}) {
    SCOPED_TRACE(key);
    test::TestGame g(panelGame());
    g.start();
    const size_t m = g.mark();
    g.tap(std::string("PushButton_Xdebug_") + key + "ON");
    const std::vector<std::string> lines = untimed(g, m);
    // Four common lines and three badge lines make 7. All three badges are hidden whichever grade
    // is cleared, and no other grade's look is touched.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.end()),
              (std::vector<std::string>{"hide UpperUI[2]", "hide UpperUI[3]", "hide UpperUI[4]"}));
  }
}

TEST(DebugPanel, FreeMovementShowsEveryDirectionOrRedrawsTheRoom) {
  test::TestGame g(panelGame());
  g.start();
  size_t m = g.mark();
  g.tap("PushButton_Xdebug_FreeMoveOFF");
  EXPECT_TRUE(g.gm().Debug_FreeMoveON);
  EXPECT_EQ(untimed(g, m), (std::vector<std::string>{"tap PushButton_Xdebug_FreeMoveOFF", "sound SE_UI[0]",
                                                     "hide CI_Debug[92]", "show CI_Debug[93]", "log ran FreeMove01"}));
  m = g.mark();
  g.tap("PushButton_Xdebug_FreeMoveON");
  EXPECT_FALSE(g.gm().Debug_FreeMoveON);
  EXPECT_EQ(untimed(g, m), (std::vector<std::string>{"tap PushButton_Xdebug_FreeMoveON", "sound SE_UI[0]",
                                                     "show CI_Debug[92]", "hide CI_Debug[93]", "log ran DisplayMap"}));
}

TEST(DebugPanel, CorrectAnswerButtonsFollowTheirSwitchButNotTheRefresh) {
  test::TestGame g(panelGame());
  g.start();
  size_t m = g.mark();
  g.tap("PushButton_Xdebug_CorrectAnsButtonOFF");
  std::vector<std::string> lines = untimed(g, m);
  // Four common lines are followed by one for each of the 15 answer buttons. Slot 161 is expected
  // at index 4 and slot 175 at index 18.
  ASSERT_EQ(lines.size(), 4u + 15u);
  for (int n = 161; n <= 175; ++n) EXPECT_EQ(lines[static_cast<size_t>(4 + n - 161)], "show " + slot(n));
  EXPECT_TRUE(g.gm().Debug_CorrectButtonON);

  // The switch is still on at this point, yet opening the panel must not mention slots 161 to 175
  // at all. Only the switch itself shows or hides them.
  m = g.mark();
  g.tap("PushButton_CI_Debug");
  for (const std::string& l : untimed(g, m))
    for (int n = 161; n <= 175; ++n) EXPECT_EQ(l.find(slot(n)), std::string::npos) << l;

  m = g.mark();
  g.tap("PushButton_Xdebug_CorrectAnsButtonON");
  lines = untimed(g, m);
  ASSERT_EQ(lines.size(), 4u + 15u);
  for (int n = 161; n <= 175; ++n) EXPECT_EQ(lines[static_cast<size_t>(4 + n - 161)], "hide " + slot(n));
  EXPECT_FALSE(g.gm().Debug_CorrectButtonON);
}

TEST(DebugPanel, ClosingRedrawsTheItemBarThenTheCollectionButton) {
  test::TestGame g(panelGame());
  g.start();
  g.tap("PushButton_CI_Debug");
  const size_t m = g.mark();
  // Item switches change flags and panel looks without redrawing the item bar, so the redraw
  // happens at the close. The order is part of the check: the item bar first, then the collection
  // button.
  g.tap("PushButton_Close_DebugCI");
  EXPECT_EQ(untimed(g, m), (std::vector<std::string>{"tap PushButton_Close_DebugCI", "sound SE_UI[3]",
                                                     "hide CI_Debug[0]", "log ran UIItemIcon_Update",
                                                     "log ran CollectIcon_Update"}));
}

TEST(DebugPanel, ARunWithoutTheDeveloperOptionNeverOpensThePanel) {
  test::TestGame g(panelGame(false));
  g.start();
  const size_t m = g.mark();
  // The tap line is still recorded, but nothing follows it: without the developer option there is
  // neither a sound nor a refresh.
  g.tap("PushButton_CI_Debug");
  EXPECT_EQ(untimed(g, m), std::vector<std::string>{"tap PushButton_CI_Debug"});
}

}  // namespace
}  // namespace kk
