// Room movement: every move of the room graph with its sound, cover, clips
// and arrival, every tap that leads nowhere, and the timeline of one move.
#include <gtest/gtest.h>

#include "explore_bench.h"

namespace kk::test {
namespace {

using Movement = ExploreBench;

struct MoveCase {
  int32_t from;
  const char* control;
  Steps atTap;         // everything the tap does, in order
  int32_t to;
  Steps afterDrawing;  // what the arrival step does after drawing the room
};

const std::string L = "PushButton_MapMove_Left", R = "PushButton_MapMove_Right", U = "PushButton_MapMove_Up",
                  D = "PushButton_MapMove_Down";

// A slide of the room panel along the first floor: no cover.
Steps slide(const std::string& clip, const std::string& arrival) {
  return {"sound SE_UI[1]", "hide MoveButton[0]", "schedule MapFlagOFF 0.2", "clip MapMove01 " + clip,
          "schedule " + arrival + " 0.5"};
}
// A walk under the move cover.
Steps walk(const std::string& bank, const std::string& handle, const std::string& clip, const std::string& arrival) {
  return {"sound " + bank, "hide MoveButton[0]", "schedule MapFlagOFF 0.2", "show screenFade[1]",
          "clip " + handle + " " + clip, "schedule " + arrival + " 0.5"};
}
Steps down(int k) {
  const std::string n = std::to_string(k);
  return {"sound SE_UI[1]", "hide MoveButton[0]", "hide MoveButton[11]", "schedule MapFlagOFF 0.2",
          "clip MapMove01 Move_Map1_" + n + "_D", "schedule Map2_BoxEyeCheck 0.1",
          "schedule inMap1_" + n + "_Down01 0.5"};
}
Steps boxUp(int k) {
  const std::string n = std::to_string(k);
  return {"sound SE_UI[1]", "hide MoveButton[0]", "schedule MapFlagOFF 0.2", "clip MapMove01 Move_Map2_" + n + "_U",
          "hide MoveButton[12]", "schedule inMap2_" + n + "_Up01 0.5"};
}

std::vector<MoveCase> moves() {
  std::vector<MoveCase> m;
  for (int k = 1; k <= 4; ++k) {
    const std::string n = std::to_string(k);
    m.push_back({k, L.c_str(), slide("Move_Map1_" + n + "_L", "inMap1_" + n + "_Left01"), k == 1 ? 4 : k - 1, {}});
    m.push_back({k, R.c_str(), slide("Move_Map1_" + n + "_R", "inMap1_" + n + "_Right01"), k == 4 ? 1 : k + 1, {}});
    m.push_back({k, U.c_str(), walk("SE_UI[1]", "Map1_" + n + "_Move01", "Move_GoF01", "inMap1_" + n + "_Up01"),
                 8 + k, {"clip Map3_" + n + "_Move01 Move_StopF01"}});
    m.push_back({k, D.c_str(), down(k), 4 + k, {}});
    m.push_back({4 + k, U.c_str(), boxUp(k), k, {}});
    m.push_back({4 + k, D.c_str(), walk("SE_BG[13]", "Map2_1_Move01", "Move_GoF02_Step", "inMap2_1_Down01"),
                 14, {"clip Map4_1_Move01 Move_DownStop01"}});
    m.push_back({8 + k, D.c_str(), walk("SE_UI[1]", "Map3_" + n + "_Move01", "Move_GoB01", "inMap3_" + n + "_Down01"),
                 k, {"clip Map1_" + n + "_Move01 Move_StopB01"}});
  }
  m.push_back({12, U.c_str(), walk("SE_UI[1]", "Map3_4_Move01", "Move_GoF01", "inMap3_4_Up01"), 15,
               {"clip Map5_1_Move01 Move_StopF01"}});
  Steps up14 = walk("SE_BG[13]", "Map4_1_Move01", "Move_GoUp01", "inMap4_1_Up01");
  up14.push_back("show map5_1[19]");
  m.push_back({14, U.c_str(), up14, 5, {"clip Map2_1_Move01 Move_StopB01"}});
  m.push_back({15, D.c_str(), walk("SE_UI[1]", "Map5_1_Move01", "Move_GoB01", "inMap5_1_Down01"), 12,
               {"clip Map3_4_Move01 Move_StopB01", "hide map5_1[19]"}});
  return m;
}

// Every move: the tap's steps in order; half a second later the arrival
// step sets the room, draws it (its first line is the panel) and then plays
// the arrival clip.
TEST_F(Movement, EveryMoveOfTheRoomGraph) {
  begin();
  const auto all = moves();
  EXPECT_EQ(all.size(), 31u);
  for (const MoveCase& c : all) {
    SCOPED_TRACE("from " + std::to_string(c.from) + " " + c.control);
    draw(c.from);
    g().wait(1);
    EXPECT_EQ(stepsOf([&] { g().tap(c.control); }), c.atTap);
    auto sched = std::find_if(c.atTap.begin(), c.atTap.end(),
                              [](const std::string& l) { return l.starts_with("schedule inMap"); });
    ASSERT_NE(sched, c.atTap.end());
    const std::string arrival = sched->substr(9, sched->size() - 9 - 4);
    const size_t m = g().mark();
    g().wait(0.5);
    EXPECT_EQ(gm().MapNo, c.to);
    Steps after = textSince(g(), m);
    auto run = std::find(after.begin(), after.end(), "run " + arrival);
    ASSERT_NE(run, after.end());
    ASSERT_NE(run + 1, after.end());
    EXPECT_TRUE(run[1].starts_with("panel ")) << run[1];
    // The arrival step's own lines end the step: they follow the drawing.
    auto next = std::find_if(run + 1, after.end(), [](const std::string& s) { return s.starts_with("run "); });
    const Steps step(run + 1, next);
    const Steps tail(step.end() - static_cast<long>(c.afterDrawing.size()), step.end());
    EXPECT_EQ(tail, c.afterDrawing);
    g().wait(1);
  }
}

struct TapCase {
  int32_t from;
  std::vector<std::string> controls;
  Steps effect;
};

// Taps that lead nowhere: the refusal sound, the exit question in the
// great hall, or nothing at all; none moves.
const TapCase kNowhere[] = {
    {5, {L, R}, {"sound SE_UI[5]"}},  {6, {L, R}, {"sound SE_UI[5]"}},  {7, {L, R}, {"sound SE_UI[5]"}},
    {8, {L, R}, {"sound SE_UI[5]"}},  {9, {L, R, U}, {"sound SE_UI[5]"}}, {10, {L, R, U}, {"sound SE_UI[5]"}},
    {11, {L, R, U}, {"sound SE_UI[5]"}}, {12, {L, R}, {"sound SE_UI[5]"}}, {14, {D}, {"sound SE_UI[5]"}},
    {15, {U}, {"sound SE_UI[2]", "show CI_exitCheck[0]"}},
    {14, {L, R}, {}},
    {15, {L, R}, {}},
    {16, {L, R, U, D}, {}},
    {17, {L, R, U, D}, {}},
    {18, {L, R, U, D}, {}},
};

TEST_F(Movement, TapsThatLeadNowhere) {
  begin();
  for (const TapCase& c : kNowhere) {
    for (const std::string& control : c.controls) {
      SCOPED_TRACE("from " + std::to_string(c.from) + " " + control);
      draw(c.from);
      g().wait(1);
      EXPECT_EQ(stepsOf([&] { g().tap(control); }), c.effect);
      EXPECT_EQ(gm().MapNo, c.from);
    }
  }
}

// During a move no room flag is set, so a second tap does nothing, and
// the switch room's down step, never scheduled, only refuses.
TEST_F(Movement, NoRoomFlagMeansNoMoveAndTheSwitchRoomsDownStepRefuses) {
  begin({}, 1);
  g().tap(R);
  g().wait(0.3);
  for (const std::string& control : {L, R, U, D}) EXPECT_TRUE(stepsOf([&] { g().tap(control); }).empty()) << control;
  g().wait(0.5);
  EXPECT_EQ(gm().MapNo, 2);
  EXPECT_EQ(stepsOf([&] { g().call("inMap4_1_Down01"); }), Steps{"sound SE_UI[5]"});
  EXPECT_EQ(gm().MapNo, 2);
}

// Free movement shows every control, but what a tap does still follows the
// room graph.
TEST_F(Movement, FreeMovementDoesNotOpenWaysTheGraphLacks) {
  begin([](GameManager& gm) { gm.Debug_FreeMoveON = true; }, 9);
  EXPECT_EQ(stepsOf([&] { g().tap(L); }), Steps{"sound SE_UI[5]"});
  EXPECT_EQ(stepsOf([&] { g().tap(U); }), Steps{"sound SE_UI[5]"});
  draw(15);
  g().wait(1);
  EXPECT_TRUE(stepsOf([&] { g().tap(L); }).empty());
}

// Up from room 2: controls gone at once, the old room flag until 0.2 s,
// no room flag from 0.2 s, room 10 drawn at 0.5 s, cover gone at 1 s.
TEST_F(Movement, TimelineOfOneMove) {
  begin({}, 2);
  ASSERT_TRUE(gm().inMap1_2);
  const int64_t start = g().host().nowMs();
  auto stamp = [&](double dt) { return Host::formatTime(start + static_cast<int64_t>(dt * 1000 + 0.5)); };
  g().tap(U);
  EXPECT_TRUE(g().has(stamp(0) + " hide MoveButton[0]"));
  g().wait(0.19);
  EXPECT_TRUE(gm().inMap1_2);
  g().wait(0.01);
  for (std::string_view n : GameManager::sceneFlagNames())
    if (n.starts_with("inMap")) {
      EXPECT_FALSE(flag(n)) << n;
    }
  EXPECT_EQ(gm().MapNo, 2);
  g().wait(0.3);
  EXPECT_EQ(gm().MapNo, 10);
  EXPECT_TRUE(gm().inMap3_2);
  EXPECT_TRUE(g().has(stamp(0.5) + " clip Map3_2_Move01 Move_StopF01"));
  EXPECT_TRUE(g().has(stamp(0.5) + " show MoveButton[0]"));
  EXPECT_FALSE(g().has(stamp(1.0) + " hide screenFade[1]"));
  g().wait(0.5);
  EXPECT_TRUE(g().has(stamp(1.0) + " run MoveFadeOff"));
  EXPECT_TRUE(g().has(stamp(1.0) + " hide screenFade[1]"));
  EXPECT_TRUE(g().has(stamp(1.0) + " hide screenFade[4]"));
}

// A move down runs the box room's eye check at 0.1 s, before the view is
// drawn at 0.5 s.
TEST_F(Movement, DownFromTheFirstFloorChecksTheEyesBeforeDrawing) {
  begin({}, 3);
  g().tap(D);
  g().wait(0.1);
  EXPECT_EQ(others.eyeChecks, 1);
  EXPECT_EQ(gm().MapNo, 3);
  g().wait(0.4);
  EXPECT_EQ(gm().MapNo, 7);
  EXPECT_TRUE(gm().inMap2_3);
}

}  // namespace
}  // namespace kk::test
