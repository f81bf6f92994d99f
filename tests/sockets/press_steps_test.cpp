// What each kind of socket does at the press, step by step and in order:
// the pictures, looks, sounds and delayed calls of each case, and the
// sockets that differ from their kind.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "socket_game.h"

namespace kk {
namespace {

using Lines = std::vector<std::string>;
using Flags = std::map<std::string, bool>;

// One row of the press table: the state to start from, the button to tap and the log the tap must
// leave. The rows are built by position, so the order of these fields is part of the table's
// format.
struct Press {
  // Reaches the test output only through SCOPED_TRACE and has no effect on the run, but it is what
  // tells one failing row from another.
  const char* label;
  // Handed to tap as a string, so a misspelt name is not caught by the compiler.
  const char* handler;
  // State set up before the game starts. The map sorts by name and keeps one entry for each name,
  // so the order in which a row writes its flags has no effect.
  Flags flags;
  // Order counts. A delayed call is listed as its "schedule name delay" line at the moment it is
  // asked for, and what it does later is not part of the row.
  Lines steps;  // after the tap line, all at 0.000
};

// Plays one row in a game of its own and returns what the press logged. Time is not moved on after
// the tap, so delayed calls show up as schedule lines and not as their effects.
Lines pressLines(const Press& p) {
  test::TestGame g(test::socketGame(p.flags));
  g.start();
  // Taken after start and before the tap, so nothing logged while starting can get into the
  // comparison.
  const size_t mark = g.mark();
  g.tap(p.handler);
  // The time stamp is matched as text with three decimals, so "0" or "0.0" would not be the same
  // stamp.
  auto at0 = test::linesAt(g.linesSince(mark), "0.000");
  // The check matters because erasing at begin() of an empty vector is undefined. With nothing
  // logged the result stays empty and the row fails in the comparison, since each row expects at
  // least one step. The first line is dropped by position, without looking at its text.
  if (!at0.empty()) at0.erase(at0.begin());  // the tap itself
  return at0;
}

// Must stay above kPresses. These maps are filled at run time, in the order they are defined in
// this file, and rows such as "eye put A" copy kItem01A while the table is being built; placed
// below, it would be copied before it exists.
const Flags kItem01A{{"flag_Item01A", true}}, kItem01B{{"flag_Item01B", true}};

// The flags choose the case. With flag_Item01A alone the first row puts A in. With flag_Use01_1A
// and flag_Item01B the second row swaps: picture 3 and looks 20 are hidden, picture 4 and looks 21
// shown. With flag_Use01_1B alone B comes out. The eye's EyeOpen and EyeClose calls belong to put
// and take; a swap leaves the socket filled and schedules neither. Delays vary inside one kind as
// well: the left wall schedules its transition at 0.3 for a put but 0.2 for a swap, so a new row
// cannot borrow them from its neighbour.
const Press kPresses[] = {
    // An eye socket with its room drawn in two groups.
    {"eye put A", "PushButton_CI_Use01_1", kItem01A,
     {"hide CI_Use01[2]", "schedule Use01_1No_ItemA 0.3", "show CI_Use01[3]", "clip CI_Use01_1_Item01A_ON",
      "sound SE_UI[15]", "show map1_1[20]", "show map1_1a[20]", "schedule CI_Use01_1Button_ON 0.5",
      "schedule Map1_1C_EyeOpen_01 0.7"}},
    {"eye swap A out", "PushButton_CI_Use01_1", {{"flag_Use01_1A", true}, {"flag_Item01B", true}},
     {"hide CI_Use01[2]", "schedule Use01_1A_ItemB 0.3", "hide CI_Use01[3]", "show CI_Use01[4]",
      "clip CI_Use01_1_Item01B_ON", "sound SE_UI[19]", "hide map1_1[20]", "hide map1_1a[20]", "show map1_1[21]",
      "show map1_1a[21]", "schedule CI_Use01_1Button_ON 0.5"}},
    {"eye swap B out", "PushButton_CI_Use01_1", {{"flag_Use01_1B", true}, {"flag_Item01A", true}},
     {"hide CI_Use01[2]", "schedule Use01_1B_ItemA 0.3", "hide CI_Use01[4]", "show CI_Use01[3]",
      "clip CI_Use01_1_Item01A_ON", "sound SE_UI[15]", "show map1_1[20]", "show map1_1a[20]", "hide map1_1[21]",
      "hide map1_1a[21]", "schedule CI_Use01_1Button_ON 0.5"}},
    {"eye take B", "PushButton_CI_Use01_1", {{"flag_Use01_1B", true}},
     {"hide CI_Use01[2]", "schedule Use01_1B_ItemNo 0.3", "hide CI_Use01[4]", "sound SE_UI[20]", "hide map1_1[21]",
      "hide map1_1a[21]", "schedule CI_Use01_1Button_ON 0.5", "schedule Map1_1C_EyeClose_01 0.7"}},
    {"eye of a room with one group", "PushButton_CI_Use02_1", {{"flag_Item02B", true}},
     {"hide CI_Use02[2]", "schedule Use02_1No_ItemB 0.3", "show CI_Use02[4]", "clip CI_Use02_1_Item02B_ON",
      "sound SE_UI[19]", "show map1_2[21]", "schedule CI_Use02_1Button_ON 0.5", "schedule Map1_2C_EyeOpen_01 0.7"}},

    // Left walls hand the variant over with its item close-up.
    {"left wall put A", "PushButton_CI_Item01BGet", kItem01A,
     {"hide CI_map1[13]", "schedule Map01_1LNo_ItemA 0.3", "show CI_map1[11]", "clip CI_Map1_1L_Item01A_ON",
      "sound SE_UI[15]", "show map1_1[22]", "show map1_1a[22]", "schedule CI_Item01BGet_Button_ON 1"}},
    {"left wall swap A out", "PushButton_CI_Item01BGet", {{"Map1_1L_Item01A_ON", true}, {"flag_Item01B", true}},
     {"hide CI_map1[13]", "schedule Map01_1LA_ItemB 0.2", "hide CI_map1[11]", "show CI_map1[12]",
      "clip CI_Map1_1L_Item01B_ON", "sound SE_UI[19]", "schedule PushButton_UI_Item01A_ON 0.5", "sound SE_UI[7]",
      "hide map1_1[22]", "hide map1_1a[22]", "show map1_1[23]", "show map1_1a[23]",
      "schedule CI_Item01BGet_Button_ON 0.2"}},
    {"left wall swap B out", "PushButton_CI_Item03BGet", {{"Map1_3L_Item03B_ON", true}, {"flag_Item03A", true}},
     {"hide CI_map1[23]", "schedule Map01_3LB_ItemA 0.2", "show CI_map1[21]", "hide CI_map1[22]",
      "clip CI_Map1_3L_Item03A_ON", "sound SE_UI[15]", "schedule PushButton_UI_Item03B_ON 0.5", "sound SE_UI[7]",
      "show map1_3[22]", "hide map1_3[23]", "schedule CI_Item03BGet_Button_ON 0.2"}},
    {"left wall take B", "PushButton_CI_Item04BGet", {{"Map1_4L_Item04B_ON", true}},
     {"hide CI_map1[28]", "schedule Map01_4LB_ItemNO 0.2", "hide CI_map1[27]", "schedule PushButton_UI_Item04B_ON 0.5",
      "sound SE_UI[7]", "hide map1_4[23]", "hide map1_4a[23]", "schedule CI_Item04BGet_Button_ON 0.2"}},

    // Box stands open the inner gate only while it is closed.
    {"box stand put B, gate closed", "PushButton_CI_Use06_1", {{"flag_Item06B", true}},
     {"hide CI_Use06[4]", "schedule Map03_1BoxNo_ItemB 0.3", "show CI_Use06[6]", "clip map3_1_Item06B_ON",
      "sound SE_UI[19]", "show map3_1[18]", "schedule CI_Use06_1_Button_ON 1", "schedule CI_Map3_1C_GateOpen01 1"}},
    {"box stand put A, gate open", "PushButton_CI_Use09_1", {{"flag_Item09A", true}, {"Map3_4_Use09Gate_Open", true}},
     {"hide CI_Use09[4]", "schedule Map03_4BoxNo_ItemA 0.3", "show CI_Use09[5]", "clip map3_4_Item09A_ON",
      "sound SE_UI[15]", "show map3_4[17]", "schedule CI_Use09_1_Button_ON 1"}},
    {"box stand swap A out", "PushButton_CI_Use06_1", {{"flag_Use06_1A", true}, {"flag_Item06B", true}},
     {"hide CI_Use06[4]", "schedule Map03_1BoxA_ItemB 0.2", "hide CI_Use06[5]", "show CI_Use06[6]",
      "clip map3_1_Item06B_ON", "sound SE_UI[19]", "sound SE_UI[7]", "schedule PushButton_UI_Item06A_ON 0.5",
      "hide map3_1[17]", "show map3_1[18]", "schedule CI_Use06_1_Button_ON 1"}},
    {"box stand swap B out", "PushButton_CI_Use06_1", {{"flag_Use06_1B", true}, {"flag_Item06A", true}},
     {"hide CI_Use06[4]", "schedule Map03_1BoxB_ItemA 0.2", "show CI_Use06[5]", "clip map3_1_Item06A_ON",
      "hide CI_Use06[6]", "sound SE_UI[15]", "sound SE_UI[7]", "schedule PushButton_UI_Item06B_ON 0.5",
      "show map3_1[17]", "hide map3_1[18]", "schedule CI_Use06_1_Button_ON 1"}},
    {"box stand take A", "PushButton_CI_Use07_1", {{"flag_Use07_1A", true}, {"Map3_2_Use07Gate_Open", true}},
     {"hide CI_Use07[4]", "schedule Map03_2BoxA_ItemNO 0.2", "hide CI_Use07[5]", "sound SE_UI[20]", "sound SE_UI[7]",
      "schedule PushButton_UI_Item07A_ON 0.5", "hide map3_2[17]", "schedule CI_Use07_1_Button_ON 1"}},

    {"centre wall take A", "PushButton_CI_Map3_2WallC", {{"Map3_2WallC_Item07A_ON", true}},
     {"hide CI_map3[14]", "schedule Map03_2CA_ItemNO 0.2", "hide CI_map3[15]", "sound SE_UI[20]", "sound SE_UI[7]",
      "schedule PushButton_UI_Item07A_ON 0.5", "hide map3_2[19]", "schedule CI_Map3_2C_Button_ON 1"}},
    {"centre wall put B", "PushButton_CI_Map3_4WallC", {{"flag_Item09B", true}},
     {"hide CI_map3[34]", "schedule Map03_4CNo_ItemB 0.3", "show CI_map3[36]", "clip map3_4WallC_Item09B_ON",
      "sound SE_UI[19]", "show map3_4[20]", "schedule CI_Map3_4C_Button_ON 1"}},

    // Key boxes: the going-in picture now, the settle call a second later.
    {"key box put A", "PushButton_CI_Use05_2", {{"flag_Item05A", true}},
     {"hide CI_Use05[22]", "schedule Use05_2No_ItemA 0.3", "show CI_Use05[23]", "schedule CI_Use05_2AON_01 1",
      "schedule CI_Use05_2Button_ON 1", "schedule Map1_1_KingsKey_Lock01 1.5"}},
    {"key box swap A out", "PushButton_CI_Use05_3", {{"flag_Use05_3A", true}, {"flag_Item05B", true}},
     {"hide CI_Use05[32]", "schedule Use05_3A_ItemB 0.3", "hide CI_Use05[34]", "show CI_Use05[35]",
      "schedule CI_Use05_3BON_01 1", "sound SE_UI[19]", "schedule CI_Use05_3Button_ON 1"}},
    {"key box swap B out", "PushButton_CI_Use05_2", {{"flag_Use05_2B", true}, {"flag_Item05A", true}},
     {"hide CI_Use05[22]", "schedule Use05_2B_ItemA 0.3", "hide CI_Use05[26]", "show CI_Use05[23]",
      "schedule CI_Use05_2AON_01 1", "sound SE_UI[15]", "schedule CI_Use05_2Button_ON 1"}},
    {"key box of Map1_4 swaps silently", "PushButton_CI_Use05_5", {{"flag_Use05_5B", true}, {"flag_Item05A", true}},
     {"hide CI_Use05[52]", "schedule Use05_5B_ItemA 0.3", "hide CI_Use05[56]", "show CI_Use05[53]",
      "schedule CI_Use05_5AON_01 1", "schedule CI_Use05_5Button_ON 1"}},
    {"key box of Map1_4 puts with the settle call", "PushButton_CI_Use05_5", {{"flag_Item05B", true}},
     {"hide CI_Use05[52]", "schedule Use05_5No_ItemB 0.3", "show CI_Use05[55]", "schedule CI_Use05_5BON_01 1",
      "schedule CI_Use05_5Button_ON 1", "schedule Map1_4_KingsKey_Lock01 1.5"}},
    {"key box of Map1_3 take B", "PushButton_CI_Use05_4", {{"flag_Use05_4B", true}},
     {"hide CI_Use05[42]", "schedule Use05_4B_ItemNo 0.3", "hide CI_Use05[46]", "sound SE_UI[20]",
      "schedule CI_Use05_4Button_ON 0.5", "schedule Map1_3_KingsKey_Open01 0.5"}},

    // Key sockets on the gate rooms' top walls and in the great hall.
    {"top wall put A", "PushButton_CI_Use05_6", {{"flag_Item05A", true}},
     {"hide CI_Use05[61]", "schedule Use05_6No_ItemA 0.3", "show CI_Use05[62]", "clip map3_1_Item05A_ON",
      "sound SE_UI[15]", "show map3_1[21]", "hide map3_1[22]", "schedule CI_Use05_6Button_ON 2",
      "schedule Map3_1_KingsKey_Lock01 0.5"}},
    {"top wall put B", "PushButton_CI_Use05_8", {{"flag_Item05B", true}},
     {"hide CI_Use05[81]", "schedule Use05_8No_ItemB 0.3", "show CI_Use05[83]", "clip map3_3_Item05B_ON",
      "sound SE_UI[19]", "hide map3_3[21]", "show map3_3[22]", "schedule CI_Use05_8Button_ON 1",
      "schedule Map3_3_KingsKey_Lock01 0.5"}},
    {"top wall swap A out", "PushButton_CI_Use05_7", {{"flag_Use05_7A", true}, {"flag_Item05B", true}},
     {"hide CI_Use05[71]", "schedule Use05_7A_ItemB 0.3", "hide CI_Use05[72]", "show CI_Use05[73]",
      "clip map3_2_Item05B_ON", "sound SE_UI[19]", "sound SE_UI[7]", "hide map3_2[21]", "show map3_2[22]",
      "schedule PushButton_UI_Item05A_ON 0.5", "schedule CI_Use05_7Button_ON 1"}},
    {"top wall swap B out", "PushButton_CI_Use05_9", {{"flag_Use05_9B", true}, {"flag_Item05A", true}},
     {"hide CI_Use05[91]", "schedule Use05_9B_ItemA 0.3", "hide CI_Use05[93]", "show CI_Use05[92]",
      "clip map3_4_Item05A_ON", "sound SE_UI[15]", "sound SE_UI[7]", "show map3_4[21]", "hide map3_4[22]",
      "schedule PushButton_UI_Item05B_ON 0.5", "schedule CI_Use05_9Button_ON 1"}},
    {"top wall take A", "PushButton_CI_Use05_6", {{"flag_Use05_6A", true}},
     {"hide CI_Use05[61]", "schedule Use05_6A_ItemNo 0.3", "hide CI_Use05[62]", "sound SE_UI[20]", "hide map3_1[21]",
      "hide map3_1[22]", "schedule CI_Use05_6Button_ON 1", "schedule Map3_1_KingsKey_Open01 0.5"}},
    {"great hall key put A", "PushButton_CI_Use05_10", {{"flag_Item05A", true}},
     {"hide CI_Use05[101]", "schedule Use05_10No_ItemA 0.3", "show CI_Use05[102]", "clip CI_Use05_10_Item05AON",
      "sound SE_UI[15]", "show map5_1[35]", "hide map5_1[45]", "schedule CI_Use05_10Button_ON 1",
      "schedule Map5_1C_ExitGate_Close01 0.6"}},
    {"great hall key take B", "PushButton_CI_Use05_10", {{"flag_Use05_10B", true}},
     {"hide CI_Use05[101]", "schedule Use05_10B_ItemNo 0.3", "hide CI_Use05[103]", "sound SE_UI[20]",
      "hide map5_1[35]", "hide map5_1[45]", "schedule CI_Use05_10Button_ON 1",
      "schedule Map5_1C_ExitGate_Open01 0.6"}},

    // The switch room's stand changes no room look at the press.
    {"stand put B", "PushButton_CI_Use05_1", {{"flag_Item05B", true}},
     {"hide CI_Use05[12]", "schedule Use05_1No_ItemB 0.3", "show CI_Use05[15]", "clip CI_Use05_1_Item05BON",
      "sound SE_UI[19]", "schedule CI_Use05_1Button_ON 2", "schedule Map4_1_KingsKey_Lock01 2"}},
    {"stand swap B out", "PushButton_CI_Use05_1", {{"flag_Use05_1B", true}, {"flag_Item05A", true}},
     {"hide CI_Use05[12]", "schedule Use05_1B_ItemA 0.3", "hide CI_Use05[15]", "show CI_Use05[13]",
      "clip CI_Use05_1_Item05AON", "sound SE_UI[15]", "schedule CI_Use05_1Button_ON 1"}},
    {"stand take A", "PushButton_CI_Use05_1", {{"flag_Use05_1A", true}},
     {"hide CI_Use05[12]", "schedule Use05_1A_ItemNo 0.3", "hide CI_Use05[13]", "sound SE_UI[20]",
      "schedule CI_Use05_1Button_ON 1", "schedule Map4_1_KingsKey_Open01 1"}},

    // The box room's socket raises and lowers the box.
    {"box room put A", "PushButton_Map2_Use10_1", {{"flag_Item10A", true}},
     {"hide map2_1[7]", "schedule Use10_1No_ItemA 0.3", "show map2_1[8]", "clip map2_Use10_1A_ON", "sound SE_UI[18]",
      "schedule Map2_BoxOpen_01 1", "schedule Map2_Use10_1Button_ON 5"}},
    {"box room swap A out", "PushButton_Map2_Use10_1", {{"flag_Use10_1A", true}, {"flag_Item10B", true}},
     {"hide map2_1[7]", "schedule Use10_1A_ItemB 0.3", "hide map2_1[8]", "show map2_1[9]", "clip map2_Use10_1B_ON",
      "sound SE_UI[19]", "schedule Map2_Use10_1Button_ON 1.2"}},
    {"box room swap B out", "PushButton_Map2_Use10_1", {{"flag_Use10_1B", true}, {"flag_Item10A", true}},
     {"hide map2_1[7]", "schedule Use10_1B_ItemA 0.3", "show map2_1[8]", "hide map2_1[9]", "clip map2_Use10_1A_ON",
      "sound SE_UI[18]", "schedule Map2_Use10_1Button_ON 1.2"}},
    {"box room take B", "PushButton_Map2_Use10_1", {{"flag_Use10_1B", true}},
     {"hide map2_1[7]", "schedule Use10_1B_ItemNo 0.3", "hide map2_1[9]", "sound SE_UI[20]",
      "schedule Map2_BoxClose_01 1", "schedule Map2_Use10_1Button_ON 5"}},

    // The great hall's offerings.
    {"offering put A", "PushButton_Map5_1_Use01_2", kItem01A,
     {"hide map5_1[1]", "schedule Use01_2No_ItemA 0.2", "sound SE_UI[15]", "show map5_1[31]", "clip map5_1_Item01A_ON",
      "schedule CI_Use01_2Button_ON 0.5", "schedule Map5_BigWall_MoveCheck 0.5"}},
    {"offering take A", "PushButton_Map5_1_Use01_2", {{"flag_Use01_2A", true}},
     {"hide map5_1[1]", "schedule Use01_2A_ItemNo 0.3", "sound SE_UI[20]", "hide map5_1[31]",
      "schedule PushButton_UI_Item01A_ON 0.5", "sound SE_UI[7]", "schedule CI_Use01_2Button_ON 0.5",
      "schedule Map5_BigWall_MoveCheck 0.5"}},
    {"offering swap A out", "PushButton_Map5_1_Use08_2", {{"flag_Use08_2A", true}, {"flag_Item08B", true}},
     {"hide map5_1[8]", "schedule Use08_2A_ItemB 0.3", "sound SE_UI[19]", "hide map5_1[38]", "show map5_1[48]",
      "clip map5_1_Item08B_ON", "schedule PushButton_UI_Item08A_ON 0.5", "sound SE_UI[7]",
      "schedule CI_Use08_2Button_ON 0.5"}},
    {"offering swap B out", "PushButton_Map5_1_Use06_2", {{"flag_Use06_2B", true}, {"flag_Item06A", true}},
     {"hide map5_1[6]", "schedule Use06_2B_ItemA 0.2", "sound SE_UI[15]", "show map5_1[36]", "hide map5_1[46]",
      "clip map5_1_Item06A_ON", "schedule PushButton_UI_Item06B_ON 0.5", "sound SE_UI[7]",
      "schedule CI_Use06_2Button_ON 0.5"}},
    {"offering of item 02 takes B back quietly", "PushButton_Map5_1_Use02_2", {{"flag_Use02_2B", true}},
     {"hide map5_1[2]", "schedule Use02_2B_ItemNo 0.3", "sound SE_UI[20]", "hide map5_1[42]",
      "schedule PushButton_UI_Item02B_ON 0.5", "schedule CI_Use02_2Button_ON 0.5",
      "schedule Map5_BigWall_MoveCheck 0.5"}},
    {"offering of item 02 takes A back with the sound", "PushButton_Map5_1_Use02_2", {{"flag_Use02_2A", true}},
     {"hide map5_1[2]", "schedule Use02_2A_ItemNo 0.3", "sound SE_UI[20]", "hide map5_1[32]",
      "schedule PushButton_UI_Item02A_ON 0.5", "sound SE_UI[7]", "schedule CI_Use02_2Button_ON 0.5",
      "schedule Map5_BigWall_MoveCheck 0.5"}},
    {"exit socket put B", "PushButton_Map5_1_Use10_2", {{"flag_Item10B", true}},
     {"hide map5_1[12]", "schedule Use10_2No_ItemB 0.2", "sound SE_UI[19]", "show map5_1[50]",
      "clip map5_1_Item10B_ON", "schedule Map5_ExitGateOpen01 0.5"}},
    {"exit socket take A", "PushButton_Map5_1_Use10_2", {{"flag_Use10_2A", true}},
     {"hide map5_1[12]", "schedule Use10_2A_ItemNo 0.3", "sound SE_UI[20]", "hide map5_1[40]",
      "schedule PushButton_UI_Item10A_ON 0.5", "sound SE_UI[7]", "schedule CI_Use10_2Button_ON 0.5"}},
};

// Covers a new socket as soon as a row is added to the table; nothing here depends on the kind.
// Since pressLines builds a new game for each row, the rows can be reordered freely.
TEST(SocketPress, EachKindRunsItsStepsInOrder) {
  for (const Press& p : kPresses) {
    // EXPECT_EQ carries on after a failure and reports the same source line for each row, so the
    // label is needed to find the row that broke.
    SCOPED_TRACE(p.label);
    // Compares the whole list, so a missing, extra or swapped step fails. "eye put A" must give
    // exactly its nine lines, from the hide of CI_Use01[2] to the schedule of Map1_1C_EyeOpen_01.
    EXPECT_EQ(pressLines(p), p.steps);
  }
}

// The key boxes' settle calls replace the going-in picture by the resting one.
TEST(SocketPress, KeyBoxSettlesTheKeyASecondLater) {
  // Unlike a table row, this one looks at what the delayed calls do once they run, so the game has
  // to be moved on in time after the tap.
  struct Settle {
    const char* label;
    Flags flags;
    const char* handler;
    // The complete log stamped 1.000, with the "run" lines kept. The settle call and the button's
    // return are both scheduled with a delay of 1 and run in the order they were scheduled, so the
    // picture changes before the button is shown again.
    Lines at1;
  };
  // One case fills an empty box and the other replaces A by B, as both ways in go through a settle
  // call. In the first, picture 33 gives way to 34; in the second, 45 gives way to 46. Each
  // variant has its own settle sound, 18 for A and 19 for B.
  const Settle kSettles[] = {
      {"A", {{"flag_Item05A", true}}, "PushButton_CI_Use05_3",
       {"run CI_Use05_3AON_01", "sound SE_UI[18]", "hide CI_Use05[33]", "show CI_Use05[34]", "run CI_Use05_3Button_ON",
        "show CI_Use05[32]"}},
      {"B by swap", {{"flag_Use05_4A", true}, {"flag_Item05B", true}}, "PushButton_CI_Use05_4",
       {"run CI_Use05_4BON_01", "sound SE_UI[19]", "hide CI_Use05[45]", "show CI_Use05[46]", "run CI_Use05_4Button_ON",
        "show CI_Use05[42]"}},
  };
  for (const Settle& s : kSettles) {
    SCOPED_TRACE(s.label);
    // A new game for each case, so the log and the clock of the first cannot leak into the second.
    test::TestGame g(test::socketGame(s.flags));
    g.start();
    const size_t mark = g.mark();
    g.tap(s.handler);
    // Goes a little past 1.0, so the result does not hang on whether a call due exactly at the end
    // of the wait still runs.
    g.wait(1.2);
    // The filter drops the press's own lines at 0.000 and those of the transition scheduled at
    // 0.3, leaving just the two calls due at one second.
    EXPECT_EQ(test::linesAt(g.linesSince(mark), "1.000"), s.at1);
  }
}

// The switch room draws its stand from the transitions, so a transition run
// by itself redraws it.
TEST(SocketPress, StandTransitionsRedrawTheSwitchRoomsStand) {
  // A transition and the two look changes it must log, for map4_1[16] and then map4_1[17].
  struct Redraw {
    const char* transition;
    // Look 16 goes with variant A: shown when A goes in, hidden in the other cases.
    const char* first;
    // Look 17 goes with variant B. No case shows both looks, and taking the key out hides both.
    const char* second;
  };
  // The outcome depends on what goes in and not on what was there before: Use05_1No_ItemA and
  // Use05_1B_ItemA expect the same pair, as do the two that put B in and the two that empty the
  // stand. Both looks are set each time, so the old one cannot stay visible beside the new one.
  const Redraw kRedraws[] = {
      {"Use05_1No_ItemA", "show map4_1[16]", "hide map4_1[17]"}, {"Use05_1B_ItemA", "show map4_1[16]", "hide map4_1[17]"},
      {"Use05_1No_ItemB", "hide map4_1[16]", "show map4_1[17]"}, {"Use05_1A_ItemB", "hide map4_1[16]", "show map4_1[17]"},
      {"Use05_1A_ItemNo", "hide map4_1[16]", "hide map4_1[17]"}, {"Use05_1B_ItemNo", "hide map4_1[16]", "hide map4_1[17]"},
  };
  for (const Redraw& r : kRedraws) {
    SCOPED_TRACE(r.transition);
    // No flags are given, even for transitions that replace or remove a key. The redraw therefore
    // has to come from the transition itself and not from a state prepared by the test.
    test::TestGame g(test::socketGame({}));
    g.start();
    const size_t mark = g.mark();
    // Calls the transition directly instead of tapping, so no press lines are mixed in. In play it
    // comes 0.3 after the press, which is when the stand in the room changes.
    g.call(r.transition);
    // The extra parentheses keep the commas inside the braces from being read as further macro
    // arguments, and std::string is needed because two C strings cannot be joined with +. The list
    // is exact, so a transition that logged any other change at once would fail.
    EXPECT_EQ(test::linesAt(g.linesSince(mark), "0.000"),
              (Lines{std::string("run ") + r.transition, r.first, r.second, "schedule UIItemIcon_Update 0.1"}));
  }
  // Other key sockets leave the room to the press.
  test::TestGame g(test::socketGame({}));
  g.start();
  const size_t mark = g.mark();
  // The "top wall put A" row already expects this socket's press to show map3_1[21] and hide
  // map3_1[22].
  g.call("Use05_6No_ItemA");
  // Only the run line and the icon update are allowed; a room look here would mean the transition
  // repeats what the press has done.
  EXPECT_EQ(test::linesAt(g.linesSince(mark), "0.000"), (Lines{"run Use05_6No_ItemA", "schedule UIItemIcon_Update 0.1"}));
}

// Taps one wall through take, put and take again, then takes B from another wall as the
// counter-case. It reads the game's fields instead of the log, because what matters is the state
// that remains.
TEST(SocketPress, TakingVariantAOutOfACentreWallIsRememberedForGood) {
  // The wall starts with A in it, so the first tap is a take.
  test::TestGame g(test::socketGame({{"Map3_4WallC_Item09A_ON", true}}));
  g.start();
  g.tap("PushButton_CI_Map3_4WallC");
  // Checked before any wait: the flag has to be set by the press itself, not by one of the calls
  // it schedules.
  EXPECT_TRUE(g.gm().Map3_4_Item09AGet);
  // Long enough for what a centre wall press schedules, the transition at 0.2 or 0.3 and the
  // button's return at 1, so the next tap meets a settled wall.
  g.wait(1.5);
  // Putting A back and taking it again leaves the flag set; taking B never sets it.
  g.tap("PushButton_CI_Map3_4WallC");
  g.wait(1.5);
  // Shows that the second tap really put A back. Without this the last tap might not be a take,
  // and the final check would prove nothing about taking A twice.
  EXPECT_TRUE(g.gm().Map3_4WallC_Item09A_ON);
  g.tap("PushButton_CI_Map3_4WallC");
  g.wait(1.5);
  // Checked after the wait, so neither the second take nor its delayed calls may clear or toggle
  // the flag.
  EXPECT_TRUE(g.gm().Map3_4_Item09AGet);

  // A separate game on another wall, holding B from the start, so no earlier take of A can have
  // touched the flag checked below.
  test::TestGame b(test::socketGame({{"Map3_1WallC_Item06B_ON", true}}));
  b.start();
  b.tap("PushButton_CI_Map3_1WallC");
  b.wait(1.5);
  // Proves that the take went through. If the tap had done nothing, the check that follows would
  // pass for the wrong reason.
  EXPECT_TRUE(b.gm().flag_Item06B);
  // The flag belongs to variant A of this same wall, so it must stay false however B is moved.
  EXPECT_FALSE(b.gm().Map3_1_Item06AGet);
}

}  // namespace
}  // namespace kk
