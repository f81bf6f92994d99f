// Every socket walked through its decision table: the six moves, the
// refusal and the combinations that do nothing, with the four flags after
// the transition, the bar refresh, the button's return and the chain started.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "socket_game.h"

namespace kk {
namespace {

using test::TestGame;

// Drives sockets through presses in simulated time and judges them by their four flags and by the
// exact trace lines. One table row describes a socket, and the same row feeds all four tests. For
// each row and starting combination a fresh game is built with those flags, started, marked,
// tapped and waited on; the flags are then read back in the same order and the trace since the
// mark is compared with lines built from the row's names and delays. The mark has to come after
// the start, so that start-up lines stay out of the comparison.
struct Socket {
  const char* name;
  const char* handler;
  const char* button;  // the button's slot, as the trace writes it
  // The two variants have separate socket flags, so a state with both set can be written down as
  // well; the last test starts from such states.
  const char* socketA;
  const char* socketB;
  // Held flags belong to the item, not to the socket: flag_Item05A serves all ten Use05 rows, and
  // flag_Item01A serves Use01_1, Map1_1L and Use01_2.
  const char* heldA;
  const char* heldB;
  // Start of the transition's method name, which can differ from the row's own name: Use06_1 runs
  // transitions that begin with Map03_1Box.
  const char* prefix;
  bool upperNO;  // "A_ItemNO" rather than "A_ItemNo"
  // Seconds from the press to the transition: putT for filling an empty socket, otherT for both
  // swaps and takes.
  double putT, otherT;
  // The method that shows the button again. A refused press schedules it too, after a fixed 0.2 s
  // instead of the row's delays.
  const char* reenabler;
  // Counted from the press, not from the transition. Use10_1, for example, gives its button back
  // after 5 s for a put or a take but after 1.2 s for a swap.
  double reenPut, reenSwap, reenTake;  // negative: no re-enabler
  // Chain started by a put, with its delay also counted from the press; null where filling starts
  // nothing, as for Map1_1L.
  const char* fill;
  double fillDelay;
  // Chain started by a take. It may be null although fill is set, as for Use06_1, and it may be
  // the same method as fill, as for Use01_2.
  const char* empty;
  double emptyDelay;
};

// Written from the game's design tables, not from the socket code.
const Socket kSockets[] = {
    {"Use01_1", "PushButton_CI_Use01_1", "CI_Use01[2]", "flag_Use01_1A", "flag_Use01_1B", "flag_Item01A",
     "flag_Item01B", "Use01_1", false, 0.3, 0.3, "CI_Use01_1Button_ON", 0.5, 0.5, 0.5, "Map1_1C_EyeOpen_01", 0.7,
     "Map1_1C_EyeClose_01", 0.7},
    {"Use02_1", "PushButton_CI_Use02_1", "CI_Use02[2]", "flag_Use02_1A", "flag_Use02_1B", "flag_Item02A",
     "flag_Item02B", "Use02_1", false, 0.3, 0.3, "CI_Use02_1Button_ON", 0.5, 0.5, 0.5, "Map1_2C_EyeOpen_01", 0.7,
     "Map1_2C_EyeClose_01", 0.7},
    {"Use03_1", "PushButton_CI_Use03_1", "CI_Use03[2]", "flag_Use03_1A", "flag_Use03_1B", "flag_Item03A",
     "flag_Item03B", "Use03_1", false, 0.3, 0.3, "CI_Use03_1Button_ON", 0.5, 0.5, 0.5, "Map1_3C_EyeOpen_01", 0.7,
     "Map1_3C_EyeClose_01", 0.7},
    {"Use04_1", "PushButton_CI_Use04_1", "CI_Use04[2]", "flag_Use04_1A", "flag_Use04_1B", "flag_Item04A",
     "flag_Item04B", "Use04_1", false, 0.3, 0.3, "CI_Use04_1Button_ON", 0.5, 0.5, 0.5, "Map1_4C_EyeOpen_01", 0.7,
     "Map1_4C_EyeClose_01", 0.7},
    {"Map1_1L", "PushButton_CI_Item01BGet", "CI_map1[13]", "Map1_1L_Item01A_ON", "Map1_1L_Item01B_ON",
     "flag_Item01A", "flag_Item01B", "Map01_1L", true, 0.3, 0.2, "CI_Item01BGet_Button_ON", 1, 0.2, 0.2, nullptr, 0,
     nullptr, 0},
    {"Map1_2L", "PushButton_CI_Item02BGet", "CI_map1[18]", "Map1_2L_Item02A_ON", "Map1_2L_Item02B_ON",
     "flag_Item02A", "flag_Item02B", "Map01_2L", true, 0.3, 0.2, "CI_Item02BGet_Button_ON", 0.5, 0.2, 0.2, nullptr,
     0, nullptr, 0},
    {"Map1_3L", "PushButton_CI_Item03BGet", "CI_map1[23]", "Map1_3L_Item03A_ON", "Map1_3L_Item03B_ON",
     "flag_Item03A", "flag_Item03B", "Map01_3L", true, 0.3, 0.2, "CI_Item03BGet_Button_ON", 0.5, 0.2, 0.2, nullptr,
     0, nullptr, 0},
    {"Map1_4L", "PushButton_CI_Item04BGet", "CI_map1[28]", "Map1_4L_Item04A_ON", "Map1_4L_Item04B_ON",
     "flag_Item04A", "flag_Item04B", "Map01_4L", true, 0.3, 0.2, "CI_Item04BGet_Button_ON", 0.5, 0.2, 0.2, nullptr,
     0, nullptr, 0},
    {"Use06_1", "PushButton_CI_Use06_1", "CI_Use06[4]", "flag_Use06_1A", "flag_Use06_1B", "flag_Item06A",
     "flag_Item06B", "Map03_1Box", true, 0.3, 0.2, "CI_Use06_1_Button_ON", 1, 1, 1, "CI_Map3_1C_GateOpen01", 1,
     nullptr, 0},
    {"Use07_1", "PushButton_CI_Use07_1", "CI_Use07[4]", "flag_Use07_1A", "flag_Use07_1B", "flag_Item07A",
     "flag_Item07B", "Map03_2Box", true, 0.3, 0.2, "CI_Use07_1_Button_ON", 1, 1, 1, "CI_Map3_2C_GateOpen01", 1,
     nullptr, 0},
    {"Use08_1", "PushButton_CI_Use08_1", "CI_Use08[4]", "flag_Use08_1A", "flag_Use08_1B", "flag_Item08A",
     "flag_Item08B", "Map03_3Box", true, 0.3, 0.2, "CI_Use08_1_Button_ON", 1, 1, 1, "CI_Map3_3C_GateOpen01", 1,
     nullptr, 0},
    {"Use09_1", "PushButton_CI_Use09_1", "CI_Use09[4]", "flag_Use09_1A", "flag_Use09_1B", "flag_Item09A",
     "flag_Item09B", "Map03_4Box", true, 0.3, 0.2, "CI_Use09_1_Button_ON", 1, 1, 1, "CI_Map3_4C_GateOpen01", 1,
     nullptr, 0},
    {"Map3_1WallC", "PushButton_CI_Map3_1WallC", "CI_map3[4]", "Map3_1WallC_Item06A_ON", "Map3_1WallC_Item06B_ON",
     "flag_Item06A", "flag_Item06B", "Map03_1C", true, 0.3, 0.2, "CI_Map3_1C_Button_ON", 1, 1, 1, nullptr, 0,
     nullptr, 0},
    {"Map3_2WallC", "PushButton_CI_Map3_2WallC", "CI_map3[14]", "Map3_2WallC_Item07A_ON", "Map3_2WallC_Item07B_ON",
     "flag_Item07A", "flag_Item07B", "Map03_2C", true, 0.3, 0.2, "CI_Map3_2C_Button_ON", 1, 1, 1, nullptr, 0,
     nullptr, 0},
    {"Map3_3WallC", "PushButton_CI_Map3_3WallC", "CI_map3[24]", "Map3_3WallC_Item08A_ON", "Map3_3WallC_Item08B_ON",
     "flag_Item08A", "flag_Item08B", "Map03_3C", true, 0.3, 0.2, "CI_Map3_3C_Button_ON", 1, 1, 1, nullptr, 0,
     nullptr, 0},
    {"Map3_4WallC", "PushButton_CI_Map3_4WallC", "CI_map3[34]", "Map3_4WallC_Item09A_ON", "Map3_4WallC_Item09B_ON",
     "flag_Item09A", "flag_Item09B", "Map03_4C", true, 0.3, 0.2, "CI_Map3_4C_Button_ON", 1, 1, 1, nullptr, 0,
     nullptr, 0},
    {"Use05_1", "PushButton_CI_Use05_1", "CI_Use05[12]", "flag_Use05_1A", "flag_Use05_1B", "flag_Item05A",
     "flag_Item05B", "Use05_1", false, 0.3, 0.3, "CI_Use05_1Button_ON", 2, 1, 1, "Map4_1_KingsKey_Lock01", 2,
     "Map4_1_KingsKey_Open01", 1},
    {"Use05_2", "PushButton_CI_Use05_2", "CI_Use05[22]", "flag_Use05_2A", "flag_Use05_2B", "flag_Item05A",
     "flag_Item05B", "Use05_2", false, 0.3, 0.3, "CI_Use05_2Button_ON", 1, 1, 1, "Map1_1_KingsKey_Lock01", 1.5,
     "Map1_1_KingsKey_Open01", 1},
    {"Use05_3", "PushButton_CI_Use05_3", "CI_Use05[32]", "flag_Use05_3A", "flag_Use05_3B", "flag_Item05A",
     "flag_Item05B", "Use05_3", false, 0.3, 0.3, "CI_Use05_3Button_ON", 1, 1, 1, "Map1_2_KingsKey_Lock01", 1.5,
     "Map1_2_KingsKey_Open01", 1},
    {"Use05_4", "PushButton_CI_Use05_4", "CI_Use05[42]", "flag_Use05_4A", "flag_Use05_4B", "flag_Item05A",
     "flag_Item05B", "Use05_4", false, 0.3, 0.3, "CI_Use05_4Button_ON", 1, 1, 0.5, "Map1_3_KingsKey_Lock01", 1.5,
     "Map1_3_KingsKey_Open01", 0.5},
    {"Use05_5", "PushButton_CI_Use05_5", "CI_Use05[52]", "flag_Use05_5A", "flag_Use05_5B", "flag_Item05A",
     "flag_Item05B", "Use05_5", false, 0.3, 0.3, "CI_Use05_5Button_ON", 1, 1, 1, "Map1_4_KingsKey_Lock01", 1.5,
     "Map1_4_KingsKey_Open01", 1},
    {"Use05_6", "PushButton_CI_Use05_6", "CI_Use05[61]", "flag_Use05_6A", "flag_Use05_6B", "flag_Item05A",
     "flag_Item05B", "Use05_6", false, 0.3, 0.3, "CI_Use05_6Button_ON", 2, 1, 1, "Map3_1_KingsKey_Lock01", 0.5,
     "Map3_1_KingsKey_Open01", 0.5},
    {"Use05_7", "PushButton_CI_Use05_7", "CI_Use05[71]", "flag_Use05_7A", "flag_Use05_7B", "flag_Item05A",
     "flag_Item05B", "Use05_7", false, 0.3, 0.3, "CI_Use05_7Button_ON", 1, 1, 1, "Map3_2_KingsKey_Lock01", 0.5,
     "Map3_2_KingsKey_Open01", 0.5},
    {"Use05_8", "PushButton_CI_Use05_8", "CI_Use05[81]", "flag_Use05_8A", "flag_Use05_8B", "flag_Item05A",
     "flag_Item05B", "Use05_8", false, 0.3, 0.3, "CI_Use05_8Button_ON", 1, 1, 1, "Map3_3_KingsKey_Lock01", 0.5,
     "Map3_3_KingsKey_Open01", 0.5},
    {"Use05_9", "PushButton_CI_Use05_9", "CI_Use05[91]", "flag_Use05_9A", "flag_Use05_9B", "flag_Item05A",
     "flag_Item05B", "Use05_9", false, 0.3, 0.3, "CI_Use05_9Button_ON", 1, 1, 1, "Map3_4_KingsKey_Lock01", 0.5,
     "Map3_4_KingsKey_Open01", 0.5},
    {"Use05_10", "PushButton_CI_Use05_10", "CI_Use05[101]", "flag_Use05_10A", "flag_Use05_10B", "flag_Item05A",
     "flag_Item05B", "Use05_10", false, 0.3, 0.3, "CI_Use05_10Button_ON", 1, 1, 1, "Map5_1C_ExitGate_Close01", 0.6,
     "Map5_1C_ExitGate_Open01", 0.6},
    // Sockets in the room views of the box room and the great hall.
    {"Use10_1", "PushButton_Map2_Use10_1", "map2_1[7]", "flag_Use10_1A", "flag_Use10_1B", "flag_Item10A",
     "flag_Item10B", "Use10_1", false, 0.3, 0.3, "Map2_Use10_1Button_ON", 5, 1.2, 5, "Map2_BoxOpen_01", 1,
     "Map2_BoxClose_01", 1},
    {"Use01_2", "PushButton_Map5_1_Use01_2", "map5_1[1]", "flag_Use01_2A", "flag_Use01_2B", "flag_Item01A",
     "flag_Item01B", "Use01_2", false, 0.2, 0.3, "CI_Use01_2Button_ON", 0.5, 0.5, 0.5, "Map5_BigWall_MoveCheck", 0.5,
     "Map5_BigWall_MoveCheck", 0.5},
    {"Use02_2", "PushButton_Map5_1_Use02_2", "map5_1[2]", "flag_Use02_2A", "flag_Use02_2B", "flag_Item02A",
     "flag_Item02B", "Use02_2", false, 0.2, 0.3, "CI_Use02_2Button_ON", 0.5, 0.5, 0.5, "Map5_BigWall_MoveCheck", 0.5,
     "Map5_BigWall_MoveCheck", 0.5},
    {"Use03_2", "PushButton_Map5_1_Use03_2", "map5_1[3]", "flag_Use03_2A", "flag_Use03_2B", "flag_Item03A",
     "flag_Item03B", "Use03_2", false, 0.2, 0.3, "CI_Use03_2Button_ON", 0.5, 0.5, 0.5, "Map5_BigWall_MoveCheck", 0.5,
     "Map5_BigWall_MoveCheck", 0.5},
    {"Use04_2", "PushButton_Map5_1_Use04_2", "map5_1[4]", "flag_Use04_2A", "flag_Use04_2B", "flag_Item04A",
     "flag_Item04B", "Use04_2", false, 0.2, 0.3, "CI_Use04_2Button_ON", 0.5, 0.5, 0.5, "Map5_BigWall_MoveCheck", 0.5,
     "Map5_BigWall_MoveCheck", 0.5},
    {"Use06_2", "PushButton_Map5_1_Use06_2", "map5_1[6]", "flag_Use06_2A", "flag_Use06_2B", "flag_Item06A",
     "flag_Item06B", "Use06_2", false, 0.2, 0.2, "CI_Use06_2Button_ON", 0.5, 0.5, 0.5, "Map5_BigWall_MoveCheck", 0.5,
     "Map5_BigWall_MoveCheck", 0.5},
    {"Use07_2", "PushButton_Map5_1_Use07_2", "map5_1[7]", "flag_Use07_2A", "flag_Use07_2B", "flag_Item07A",
     "flag_Item07B", "Use07_2", false, 0.2, 0.3, "CI_Use07_2Button_ON", 0.5, 0.5, 0.5, "Map5_BigWall_MoveCheck", 0.5,
     "Map5_BigWall_MoveCheck", 0.5},
    {"Use08_2", "PushButton_Map5_1_Use08_2", "map5_1[8]", "flag_Use08_2A", "flag_Use08_2B", "flag_Item08A",
     "flag_Item08B", "Use08_2", false, 0.2, 0.3, "CI_Use08_2Button_ON", 0.5, 0.5, 0.5, "Map5_BigWall_MoveCheck", 0.5,
     "Map5_BigWall_MoveCheck", 0.5},
    {"Use09_2", "PushButton_Map5_1_Use09_2", "map5_1[9]", "flag_Use09_2A", "flag_Use09_2B", "flag_Item09A",
     "flag_Item09B", "Use09_2", false, 0.2, 0.3, "CI_Use09_2Button_ON", 0.5, 0.5, 0.5, "Map5_BigWall_MoveCheck", 0.5,
     "Map5_BigWall_MoveCheck", 0.5},
    // Putting item 10 into the exit socket opens the gate instead of giving the button back.
    {"Use10_2", "PushButton_Map5_1_Use10_2", "map5_1[12]", "flag_Use10_2A", "flag_Use10_2B", "flag_Item10A",
     "flag_Item10B", "Use10_2", false, 0.2, 0.3, "CI_Use10_2Button_ON", -1, 0.5, 0.5, "Map5_ExitGateOpen01", 0.5,
     nullptr, 0},
};

// The four flags in the order socket A, socket B, held A, held B.
using Four = std::array<bool, 4>;

// Names are seen from the socket: SwapAtoB takes A out and puts B in. The tests use the value just
// to tell put, take and swap apart, since the flags and the name ending stand in the move's row.
enum class Move { PutA, PutB, SwapAtoB, SwapBtoA, TakeA, TakeB };

// One allowed press: the flags it starts from, the flags its transition must leave, and the ending
// of that transition's name in the mixed-case spelling.
struct MoveCase {
  Move move;
  const char* label;
  Four before, after;
  const char* mixedEnding;
};

// In each row a variant that exists before the move exists once afterwards, in the hand or in the
// socket. Swapping A out goes from {1,0,0,1} to {0,1,1,0}: A moves from socket to hand while B
// moves the other way.
const MoveCase kMoves[] = {
    {Move::PutA, "put A", {0, 0, 1, 0}, {1, 0, 0, 0}, "No_ItemA"},
    {Move::PutB, "put B", {0, 0, 0, 1}, {0, 1, 0, 0}, "No_ItemB"},
    // Holding both, the plain copy goes in and the treasure stays in hand:
    // refusing here would leave no socket of the item that takes either.
    {Move::PutB, "both held: put B", {0, 0, 1, 1}, {0, 1, 1, 0}, "No_ItemB"},
    {Move::SwapAtoB, "swap A out, B in", {1, 0, 0, 1}, {0, 1, 1, 0}, "A_ItemB"},
    {Move::SwapBtoA, "swap B out, A in", {0, 1, 1, 0}, {1, 0, 0, 1}, "B_ItemA"},
    {Move::TakeA, "take A back", {1, 0, 0, 0}, {0, 0, 1, 0}, "A_ItemNo"},
    {Move::TakeB, "take B back", {0, 1, 0, 0}, {0, 0, 0, 1}, "B_ItemNo"},
};

// Uses the host's own formatting, so that an expected delay is spelled as the trace spells it.
std::string fmt(double seconds) { return Host::formatDelay(seconds); }
// Adding 0.5 before the cast rounds to the nearest millisecond. Without it a sum or product that
// lands a hair below a whole number would be cut to the millisecond before, and the expected line
// would not match.
std::string stamp(double seconds) { return Host::formatTime(static_cast<int64_t>(seconds * 1000 + 0.5)); }

// Joins prefix and ending: taking A from Use01_1 gives Use01_1A_ItemNo, while the same move on
// Map1_1L gives Map01_1LA_ItemNO.
std::string transitionName(const Socket& s, const MoveCase& m) {
  std::string e = m.mixedEnding;
  // Just the endings of the two takes finish in "No". A put's "No_ItemA" has it at the front and
  // keeps its spelling even in rows with upperNO set.
  if (s.upperNO && e.ends_with("No")) e.back() = 'O';
  return std::string(s.prefix) + e;
}

// Passes the false flags along with the true ones, so the starting state of all four is spelled
// out and does not rest on defaults.
test::GameOptions optionsFor(const Socket& s, Four f) {
  return test::socketGame(
      {{s.socketA, f[0]}, {s.socketB, f[1]}, {s.heldA, f[2]}, {s.heldB, f[3]}});
}

// Reads in the order that optionsFor writes, so the result compares directly with a move's before
// and after.
Four flagsOf(TestGame& g, const Socket& s) {
  return {test::flagOf(g, s.socketA), test::flagOf(g, s.socketB), test::flagOf(g, s.heldA), test::flagOf(g, s.heldB)};
}

// Gives the list's size when the line is missing; callers must check the index before they use it.
size_t indexOf(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

// Matches part of a line, so a method can be ruled out whatever time stamp or delay its line would
// carry.
bool anyContains(const std::vector<std::string>& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// Runs all seven moves on each socket and ties together what one press must set off: the
// transition, the bar refresh, the button's return and the chain.
TEST(SocketDecision, EveryMoveOfEverySocketCommitsItsFlagsAtTheTransition) {
  for (const Socket& s : kSockets) {
    for (const MoveCase& m : kMoves) {
      SCOPED_TRACE(std::string(s.name) + ": " + m.label);
      // A new game for each move keeps flags and pending steps of the previous one out of this
      // trace.
      TestGame g(optionsFor(s, m.before));
      g.start();
      const size_t mark = g.mark();
      g.tap(s.handler);
      const bool put = m.move == Move::PutA || m.move == Move::PutB;
      // A move that is neither put nor take is a swap; the choices of delay and chain below rely
      // on that.
      const bool take = m.move == Move::TakeA || m.move == Move::TakeB;
      const double t = put ? s.putT : s.otherT;
      const std::string tr = transitionName(s, m);

      // The press changes no flag; the transition does.
      g.wait(t - 0.001);
      // The clock stands one millisecond before the transition, so a flag committed at the press
      // or too early shows up here.
      EXPECT_EQ(flagsOf(g, s), m.before);
      // The two waits add up to 6 s whatever t is, which is past the longest delay in the table,
      // the 5 s of Use10_1's button.
      g.wait(6.001 - t);
      EXPECT_EQ(flagsOf(g, s), m.after);

      const auto lines = g.linesSince(mark);
      // What happened at the instant of the press, with the time stamps already removed, which is
      // why the lines below are compared without one.
      const auto press = test::linesAt(lines, "0.000");
      // Guards the two indexed reads that follow.
      ASSERT_GE(press.size(), 2u);
      EXPECT_EQ(press[0], std::string("tap ") + s.handler);
      EXPECT_EQ(press[1], std::string("hide ") + s.button);

      // One transition, run once, handing over to the bar refresh.
      EXPECT_EQ(std::count(press.begin(), press.end(), "schedule " + tr + " " + fmt(t)), 1);
      // The exact count above would not notice a second, different transition; this one counts
      // whatever starts with the prefix. Re-enablers and chains start differently, so they are not
      // counted: for Use01_1 they are CI_Use01_1Button_ON and Map1_1C_EyeOpen_01.
      EXPECT_EQ(std::count_if(press.begin(), press.end(),
                              [&](const std::string& l) { return l.starts_with("schedule " + std::string(s.prefix)); }),
                1);
      const size_t run = indexOf(lines, stamp(t) + " run " + tr);
      // A transition that did not run at its time has the list's size as its index, and the search
      // below would then start beyond the end.
      ASSERT_LT(run, lines.size());
      // Looks for the next scheduling of any method, since the transition may show or hide things
      // first. The first thing it schedules must be the bar refresh.
      auto next = std::find_if(lines.begin() + static_cast<long>(run) + 1, lines.end(),
                               [](const std::string& l) { return l.find(" schedule ") != std::string::npos; });
      ASSERT_NE(next, lines.end());
      EXPECT_EQ(*next, stamp(t) + " schedule UIItemIcon_Update 0.1");

      // The button comes back when its re-enabler runs.
      const double r = put ? s.reenPut : take ? s.reenTake : s.reenSwap;
      if (r < 0) {
        // Searches the whole 6 s, not just the press, so a later step may not schedule the
        // button's return either. This applies to the put into Use10_2.
        EXPECT_FALSE(anyContains(lines, std::string("schedule ") + s.reenabler));
      } else {
        EXPECT_EQ(std::count(press.begin(), press.end(), std::string("schedule ") + s.reenabler + " " + fmt(r)), 1);
        const size_t back = indexOf(lines, stamp(r) + " run " + s.reenabler);
        // The bound covers the line after the run as well, because that line is read next and must
        // be the one showing the button.
        ASSERT_LT(back + 1, lines.size());
        EXPECT_EQ(lines[back + 1], stamp(r) + " show " + s.button);
      }

      // Filling and emptying start the socket's chain; swaps start none.
      const char* chain = put ? s.fill : take ? s.empty : nullptr;
      const double chainDelay = put ? s.fillDelay : s.emptyDelay;
      if (chain) {
        EXPECT_EQ(std::count(press.begin(), press.end(), std::string("schedule ") + chain + " " + fmt(chainDelay)), 1);
      }
      // For swaps the whole trace is searched, so a chain may not start from the transition or any
      // other later step within the 6 s.
      if (!put && !take) {
        if (s.fill) {
          EXPECT_FALSE(anyContains(lines, std::string("schedule ") + s.fill));
        }
        if (s.empty) {
          EXPECT_FALSE(anyContains(lines, std::string("schedule ") + s.empty));
        }
      }
      // Also covers a take from a socket that has a filling chain but no emptying one, such as
      // Use06_1: taking the item out must not start the gate's opening.
      if (!chain && s.fill) {
        EXPECT_FALSE(anyContains(press, std::string("schedule ") + s.fill));
      }
    }
  }
}

// Compares the complete trace of 2 s, so anything extra, such as a transition, a bar refresh or a
// chain, fails the test as surely as a missing line does.
TEST(SocketDecision, AnEmptySocketAndEmptyHandsAreRefused) {
  for (const Socket& s : kSockets) {
    SCOPED_TRACE(s.name);
    TestGame g(optionsFor(s, {0, 0, 0, 0}));
    g.start();
    const size_t mark = g.mark();
    g.tap(s.handler);
    g.wait(2);
    const auto lines = g.linesSince(mark);
    // The 0.2 s holds for all rows, including Use10_2, whose row has no button return after a put.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         std::string("0.000 tap ") + s.handler,
                         std::string("0.000 hide ") + s.button,
                         "0.000 sound SE_UI[5]",
                         std::string("0.000 schedule ") + s.reenabler + " 0.2",
                         std::string("0.200 run ") + s.reenabler,
                         std::string("0.200 show ") + s.button,
                     }));
    EXPECT_EQ(flagsOf(g, s), (Four{0, 0, 0, 0}));
  }
}

// With both variants in hand, an empty socket does at the press, in its
// chain and in its re-enabler exactly what it does for a player holding B
// alone; only the bar, which still shows A, differs.
TEST(SocketDecision, BothVariantsHeldPressAnEmptySocketAsPuttingBIn) {
  // Takes its list by value and filters that copy. Lines about the bar's slots are dropped because
  // the two games hold different items and so draw the bar differently.
  auto withoutTheBar = [](std::vector<std::string> lines) {
    std::erase_if(lines, [](const std::string& l) { return l.find(" UI_Item[") != std::string::npos; });
    return lines;
  };
  for (const Socket& s : kSockets) {
    SCOPED_TRACE(s.name);
    // The reference game: B alone in hand, the plain put that the both-held game must match.
    TestGame bOnly(optionsFor(s, {0, 0, 0, 1}));
    TestGame both(optionsFor(s, {0, 0, 1, 1}));
    std::vector<std::string> seen[2];
    int k = 0;
    // The order matters: seen[0] is the game with B alone and seen[1] the one with both variants.
    for (TestGame* g : {&bOnly, &both}) {
      g->start();
      const size_t mark = g->mark();
      g->tap(s.handler);
      // Long enough for the 5 s button return of Use10_1 and for 3 s of whatever the chains go on
      // to do after that.
      g->wait(8);
      seen[k++] = withoutTheBar(g->linesSince(mark));
    }
    EXPECT_EQ(seen[1], seen[0]);
    // Equal traces would also result if both games skipped the refresh, so it is pinned down here:
    // once, 0.1 s after the transition, at 0.400 for a putT of 0.3 and at 0.300 for 0.2.
    EXPECT_EQ(std::count(seen[1].begin(), seen[1].end(), stamp(s.putT + 0.1) + " run UIItemIcon_Update"), 1)
        << "the bar refresh (a save point) follows the transition";
    // B has gone into the socket and A is still in hand.
    EXPECT_EQ(flagsOf(both, s), (Four{0, 1, 1, 0}));
  }
}

// Holding the variant that lies in the socket, or a socket recorded as
// holding both: nothing moves, no flag changes, no save, but the button
// comes back so the socket is not lost for good.
TEST(SocketDecision, CombinationsOutsideTheMovesChangeNothingAndGiveTheButtonBack) {
  // In the first four rows the variant in the socket is also in hand, alone or with the other one.
  // In the last three both socket flags are set.
  const Four kOthers[] = {{1, 0, 1, 0}, {1, 0, 1, 1}, {0, 1, 0, 1},
                          {0, 1, 1, 1}, {1, 1, 0, 0}, {1, 1, 1, 0}, {1, 1, 1, 1}};
  for (const Socket& s : kSockets) {
    for (const Four& f : kOthers) {
      SCOPED_TRACE(std::string(s.name) + " " + std::to_string(f[0]) + std::to_string(f[1]) + std::to_string(f[2]) +
                   std::to_string(f[3]));
      TestGame g(optionsFor(s, f));
      g.start();
      const size_t mark = g.mark();
      g.tap(s.handler);
      g.wait(6);
      // The whole 6 s must hold these five lines and nothing else. Unlike the refusal there is no
      // sound, and the missing bar refresh is what shows that no save point is reached.
      EXPECT_EQ(g.linesSince(mark), (std::vector<std::string>{
                                        std::string("0.000 tap ") + s.handler,
                                        std::string("0.000 hide ") + s.button,
                                        std::string("0.000 schedule ") + s.reenabler + " 0.2",
                                        std::string("0.200 run ") + s.reenabler,
                                        std::string("0.200 show ") + s.button,
                                    }));
      // The trace alone would not reveal a flag changed without a line, so the four flags are
      // compared with the starting ones too.
      EXPECT_EQ(flagsOf(g, s), f);
    }
  }
}

}  // namespace
}  // namespace kk
