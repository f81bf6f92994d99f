/*
 * Checks the state record of the game controller and its table of named methods. The save list
 * fixes the order, names and types of the saved values, and applySaved puts loaded values back by
 * name, so both sides depend on the same unique names. Starting values and lock positions are read
 * after start(), when the scene's own values are in place. No feature modules are registered, so
 * what is seen here belongs to the core alone.
 */
#include "core/game_manager.h"

#include <gtest/gtest.h>

#include <set>

#include "harness.h"

namespace kk {
namespace {

TEST(StateRecord, SaveListHas172ValuesInDeclarationOrder) {
  test::TestGame g;
  g.start();
  SaveList list = g.gm().saveList();
  // Stops here on a wrong size, since the checks below index up to entry 171.
  ASSERT_EQ(list.size(), 172u);
  EXPECT_EQ(list.front().name, "MapNo");
  EXPECT_EQ(list.front().type, SaveValue::Type::Int);
  // Spot checks at the boundaries of each family of the save order.
  const std::pair<size_t, const char*> expected[] = {
      {1, "OpningDemo"},          {3, "Exit_NoTreasure"},     {6, "Map2BoxEye01_Open"},
      {10, "Map1_1C_GateOpen"},   {25, "Map1_4WallR_Open"},   {26, "Map1_1L_Item01A_ON"},
      {34, "Map2_BoxDoor_Open"},  {35, "Map3_1WallC_Item06A_ON"}, {63, "Map3_4_BoxGateOpen"},
      {66, "Map4_1_BoxL_Item05BGet"}, {69, "Map5_1_ShakeStart"}, {70, "flag_Collect01"},
      {80, "flag_MedalFull"},     {81, "flag_Item01A"},       {100, "flag_Item10B"},
      {101, "flag_Use01_1A"},     {116, "flag_Use04_2B"},     {117, "flag_Use05_1A"},
      {136, "flag_Use05_10B"},    {137, "flag_Use06_1A"},     {156, "flag_Use10_2B"},
      {157, "flag_Ans01"},        {171, "flag_Ans15"}};
  // The table counts from 0 while the message counts from 1, so a failure at index 70 is reported
  // as entry 71.
  for (auto [i, name] : expected) EXPECT_EQ(list[i].name, name) << "entry " << i + 1;
  // The spot checks would miss a name listed twice; the set shrinks below 172 if that happens.
  std::set<std::string> unique;
  for (auto& v : list) unique.insert(v.name);
  EXPECT_EQ(unique.size(), 172u);
}

TEST(StateRecord, StartingValuesComeFromTheScene) {
  test::TestGame g;
  g.start();
  GameManager& gm = g.gm();
  // The nine variants never found loose start in their sockets.
  EXPECT_TRUE(gm.Map1_1L_Item01B_ON && gm.Map1_2L_Item02B_ON && gm.Map1_3L_Item03B_ON && gm.Map1_4L_Item04B_ON);
  EXPECT_TRUE(gm.Map3_1WallC_Item06A_ON && gm.Map3_2WallC_Item07A_ON && gm.Map3_3WallC_Item08A_ON &&
              gm.Map3_4WallC_Item09A_ON);
  // Counts the set A sockets of the ten without fixing which one it is. With the eight values
  // above, it makes up the nine.
  int keySockets = 0;
  for (int s = 1; s <= 10; ++s) keySockets += test::flagOf(gm, "flag_Use05_" + std::to_string(s) + "A") ? 1 : 0;
  EXPECT_EQ(keySockets, 1);
  for (int i = 1; i <= 10; ++i) {
    char a[32];
    std::snprintf(a, sizeof a, "flag_Item%02dA", i);
    EXPECT_FALSE(test::flagOf(gm, a)) << a;
  }
}

TEST(StateRecord, PositionArraysHaveTheirFixedLengths) {
  test::TestGame g;
  g.start();
  // Lock numbers start at 1, so lock 13 reads lengths[12], which is 0: it has no positions.
  // Numbers outside 1 to 15 give an empty result as well.
  const size_t lengths[] = {8, 10, 8, 8, 8, 8, 10, 10, 10, 8, 5, 8, 0, 12, 8};
  for (int lock = 1; lock <= 15; ++lock) {
    auto p = g.gm().positions(lock);
    EXPECT_EQ(p.size(), lengths[lock - 1]) << "lock " << lock;
    for (int v : p) EXPECT_EQ(v, 0);
  }
  EXPECT_TRUE(g.gm().positions(0).empty());
  EXPECT_TRUE(g.gm().positions(16).empty());
}

TEST(StateRecord, ApplySavedChecksTypes) {
  test::TestGame g;
  g.start();
  GameManager& gm = g.gm();
  // Of the five values two are applied and one is refused. The unknown name and the unsaved hint
  // are dropped without being reported, so refused holds a single entry.
  std::vector<LoadedValue> vals = {
      {"MapNo", LoadedValue::Kind::Int, false, 9},
      {"flag_Item03A", LoadedValue::Kind::Bool, true, 0},
      {"flag_Item03B", LoadedValue::Kind::Int, false, 1},        // wrong type
      {"NoSuchFlag", LoadedValue::Kind::Bool, true, 0},          // unknown: ignored
      {"Hint_Item01", LoadedValue::Kind::Bool, true, 0},         // not saved: ignored
  };
  auto refused = gm.applySaved(vals);
  EXPECT_EQ(gm.MapNo, 9);
  EXPECT_TRUE(gm.flag_Item03A);
  EXPECT_FALSE(gm.flag_Item03B);
  EXPECT_FALSE(gm.Hint_Item01);
  ASSERT_EQ(refused.size(), 1u);
  // 1LL << 40 has the right kind but does not fit a 32-bit int. It is refused whole rather than
  // cut down, and MapNo keeps its 9.
  auto huge = gm.applySaved({{"MapNo", LoadedValue::Kind::Int, false, 1LL << 40}});
  EXPECT_EQ(gm.MapNo, 9);
  EXPECT_EQ(huge.size(), 1u);
}

TEST(Controller, DuplicateMethodNamesAreRefused) {
  test::TestGame g;
  g.start();
  // MakeSavePoint already exists in a game without extra modules, so a second registration under
  // that name must throw instead of replacing it.
  EXPECT_THROW(g.gm().registerMethod("MakeSavePoint", [] {}), std::logic_error);
}

}  // namespace
}  // namespace kk
