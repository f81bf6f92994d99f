// Resuming a saved game: the resume rule for every kind of saved room
// number, the restore pass that gives every room its saved look, and the
// music control.
#include <gtest/gtest.h>

#include <optional>

#include "explore_bench.h"

namespace kk::test {
namespace {

struct ResumeCase {
  int32_t saved;
  int32_t resumed;
  bool drawn;  // a room display follows 0.1 s after start
};

// Box-room views and numbers past the last room resume in room 1, the
// escape sequence in the great hall; 0, 13 and negative numbers draw nothing.
constexpr ResumeCase kResume[] = {
    {1, 1, true},    {5, 1, true},    {6, 1, true},    {7, 1, true},    {8, 1, true},
    {19, 1, true},   {1000, 1, true}, {2, 2, true},    {3, 3, true},    {4, 4, true},
    {9, 9, true},    {10, 10, true},  {11, 11, true},  {12, 12, true},  {14, 14, true},
    {15, 15, true},  {16, 15, true},  {17, 15, true},  {18, 15, true},  {0, 0, false},
    {13, 13, false}, {-1, -1, false}, {-500, -500, false},
};

std::optional<int32_t> roomFlagSet(GameManager& gm) {
  constexpr int32_t rooms[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18};
  constexpr const char* names[] = {"inMap1_1", "inMap1_2", "inMap1_3", "inMap1_4", "inMap2_1", "inMap2_2",
                                   "inMap2_3", "inMap2_4", "inMap3_1", "inMap3_2", "inMap3_3", "inMap3_4",
                                   "inMap4_1", "inMap5_1", "inMap6_1", "inMap7_1", "inMap8_1"};
  std::optional<int32_t> found;
  for (size_t i = 0; i < std::size(rooms); ++i)
    if (flagOf(gm, names[i])) {
      EXPECT_FALSE(found) << "two room flags set";
      found = rooms[i];
    }
  return found;
}

TEST(Resume, RuleForEverySavedRoomNumber) {
  for (const ResumeCase& c : kResume) {
    SCOPED_TRACE("saved MapNo " + std::to_string(c.saved));
    Others others;
    TestGame g(exploreOptions(
        [&c](GameManager& gm) {
          gm.OpningDemo = true;
          gm.MapNo = c.saved;
          gm.inMap1_2 = true;  // a stale room flag is cleared by start-up
        },
        &others));
    g.start();
    EXPECT_EQ(g.gm().MapNo, c.resumed);
    EXPECT_EQ(g.matching("schedule StartMapDisplay 0.1").size(), c.drawn ? 1u : 0u);
    EXPECT_FALSE(roomFlagSet(g.gm()));
    EXPECT_TRUE(g.has("0.000 hide CI_OpeningDemo[0]"));
    EXPECT_FALSE(g.has("0.000 show CI_OpeningDemo[0]"));
    EXPECT_TRUE(g.gm().BGMStart);
    EXPECT_TRUE(g.has("0.000 schedule BGMCtrl 0.5"));

    g.wait(0.1);
    EXPECT_EQ(roomFlagSet(g.gm()), c.drawn ? std::optional<int32_t>(c.resumed) : std::nullopt);
    EXPECT_EQ(g.matching("panel ").size(), c.drawn ? 1u : 0u);
  }
}

// For the first 0.1 s of a resume no room flag is set, so a movement tap in
// that time does nothing at all.
TEST(Resume, MoveTappedBeforeTheRoomIsDrawnDoesNothing) {
  Others others;
  TestGame g(exploreOptions(
      [](GameManager& gm) {
        gm.OpningDemo = true;
        gm.MapNo = 2;
      },
      &others));
  g.start();
  g.wait(0.05);
  const size_t m = g.mark();
  g.tap("PushButton_MapMove_Right");
  EXPECT_EQ(textSince(g, m), Steps{"tap PushButton_MapMove_Right"});
  g.wait(1);
  EXPECT_EQ(g.gm().MapNo, 2);
}

// The restore pass, one saved flag at a time against a record with every
// flag clear: the lines the flag adds to the pass, in order, and the
// baseline lines it takes away.
struct RestoreCase {
  const char* name;
  std::vector<const char*> flags;
  Steps added;
  Steps removed;
};

const RestoreCase kRestore[] = {
    {"eye socket of room 1, variant A", {"flag_Use01_1A"}, {"show map1_1[20]", "show map1_1a[20]"}, {}},
    {"offering of item 03, variant B", {"flag_Use03_2B"}, {"show map5_1[43]"}, {}},
    {"key in room 11's key socket", {"flag_Use05_8B"}, {"show map3_3[22]"}, {}},
    {"key in the great hall", {"flag_Use05_10A"}, {"show map5_1[35]"}, {}},
    {"box room socket, variant B", {"flag_Use10_1B"}, {"show map2_1[9]", "clip map2_Box_Move Map2_Box_OpenStop"}, {}},
    {"stand of room 12, variant A", {"flag_Use09_1A"}, {"show map3_4[17]"}, {}},
    {"lock 01", {"flag_Ans01"}, {"hide map1_1[1]", "hide map1_1a[1]", "show map1_1[2]"}, {}},
    {"lock 03", {"flag_Ans03"}, {"hide map1_3[1]", "show map1_3[2]"}, {}},
    {"lock 06", {"flag_Ans06"}, {"hide map4_1[15]"}, {}},
    {"lock 15", {"flag_Ans15"}, {"show map5_1[12]", "show map5_1[52]"}, {}},
    {"room 1 gate and walls",
     {"Map1_1C_GateOpen", "Map1_1WallC_Open", "Map1_1WallL_Open", "Map1_1WallR_Open"},
     {"hide map1_1[10]", "hide map1_1a[10]", "hide map1_1[7]", "hide map1_1a[7]", "hide map1_1[15]",
      "hide map1_1a[15]", "show map1_1[6]", "hide map1_1[11]", "hide map1_1a[11]", "show map1_1[5]"},
     {}},
    {"room 3 left wall", {"Map1_3WallL_Open"}, {"hide map1_3[15]", "show map1_3[6]"}, {}},
    {"room 4 left-wall socket, variant A", {"Map1_4L_Item04A_ON"}, {"show map1_4[22]", "show map1_4a[22]"}, {}},
    {"box room doors", {"Map2_BoxDoor_Open"}, {"show map2_1[7]", "hide map2_1[10]"}, {}},
    {"room 9 wall socket holds A", {"Map3_1WallC_Item06A_ON"}, {"show map3_1[19]"},
     {"hide map3_1[19]", "hide map3_1[20]"}},
    {"room 10 wall open, variant B still loose", {"Map3_2_WallC_Open"},
     {"hide map3_2[11]", "hide map3_2[12]", "show map3_2[4]", "show map3_2[13]"}, {}},
    {"room 10 wall open, variant B taken", {"Map3_2_WallC_Open", "Map3_2_Item07BGet"},
     {"hide map3_2[11]", "hide map3_2[12]", "hide map3_2[4]", "hide map3_2[13]"}, {}},
    {"room 11 inner gate", {"Map3_3_Use08Gate_Open"}, {"hide map3_3[14]", "hide map3_3[15]"}, {}},
    {"room 11 box stand", {"Map3_3_Use08BoxStandON"},
     {"show map3_3[16]", "tween Map3_3_Box_Use08_1ON", "show map3_3[5]"}, {}},
    {"room 12 box open", {"Map3_4_BoxGateOpen"},
     {"show map3_4[23]", "hide map3_4[24]", "clip map3_4_BoxT_Move Map3_4_Box_OpenStop", "show map3_4[7]"}, {}},
    {"one switch only", {"Map4_1_BoxL_SwitchON"}, {}, {}},
    {"both switches, key B on the stand",
     {"Map4_1_BoxL_SwitchON", "Map4_1_BoxR_SwitchON", "flag_Use05_1B"},
     {"show map4_1[17]", "hide map4_1[10]", "show map4_1[4]", "hide map4_1[16]", "show map4_1[17]"},
     {"show map4_1[10]", "hide map4_1[4]"}},
    {"both switches, nothing on the stand", {"Map4_1_BoxL_SwitchON", "Map4_1_BoxR_SwitchON"},
     {"hide map4_1[10]", "show map4_1[4]", "hide map4_1[16]", "hide map4_1[17]"},
     {"show map4_1[10]", "hide map4_1[4]"}},
    {"big wall open, exit lock closed", {"Map5_1_BigWall_Open"},
     {"clip map5_1Wall_L01_Move Map5_1WallL01_OpenStop", "clip map5_1Wall_L02_Move Map5_1WallL01_OpenStop",
      "clip map5_1Wall_L03_Move Map5_1WallL01_OpenStop", "clip map5_1Wall_L04_Move Map5_1WallL01_OpenStop",
      "clip map5_1Wall_R01_Move Map5_1WallR01_OpenStop", "clip map5_1Wall_R02_Move Map5_1WallR01_OpenStop",
      "clip map5_1Wall_R03_Move Map5_1WallR01_OpenStop", "clip map5_1Wall_R04_Move Map5_1WallR01_OpenStop",
      "show map5_1[13]", "show map5_1[14]", "show map5_1[10]", "show map5_1[11]", "hide map5_1[12]",
      "hide map5_1[52]"},
     {}},
    {"exit wall open", {"Map5_1_ExitWall_Open"}, {"hide map5_1[16]", "show map5_1[15]"}, {}},
    {"exit shaking", {"Map5_1_ShakeStart"}, {"show map5_1[19]", "clip map5_1ExitShake"}, {}},
    {"escaped, no treasure", {"Exit_NoTreasure"}, {"show UpperUI[2]", "hide UpperUI[3]", "hide UpperUI[4]"}, {}},
    {"escaped, good", {"Exit_GoodTreasure"}, {"hide UpperUI[2]", "show UpperUI[3]", "hide UpperUI[4]"}, {}},
    {"escaped, perfect", {"Exit_PerfectTreasure"}, {"hide UpperUI[2]", "hide UpperUI[3]", "show UpperUI[4]"}, {}},
};

// The pass's lines: from the last start-up schedule to the end of start-up.
Steps restoreLines(const std::vector<const char*>& flags, Others& others, GameManager** out = nullptr,
                   std::unique_ptr<TestGame>* keep = nullptr) {
  auto g = std::make_unique<TestGame>(exploreOptions(
      [&flags](GameManager& gm) {
        gm.OpningDemo = true;
        for (const char* f : flags) flagOf(gm, f) = true;
      },
      &others));
  g->start();
  Steps all = textSince(*g, 0);
  auto it = std::find(all.begin(), all.end(), "schedule CollectIcon_Update 0.1");
  EXPECT_NE(it, all.end());
  Steps pass(it + 1, all.end());
  if (out) *out = &g->gm();
  if (keep) *keep = std::move(g);
  return pass;
}

// Removes each line of `sub` once from `from`, in order of appearance.
Steps minus(Steps from, const Steps& sub, Steps* missing) {
  for (const auto& s : sub) {
    auto it = std::find(from.begin(), from.end(), s);
    if (it == from.end())
      missing->push_back(s);
    else
      from.erase(it);
  }
  return from;
}

TEST(Restore, EachSavedFlagGivesItsLook) {
  Others base;
  const Steps baseline = restoreLines({}, base);
  // With nothing saved the pass still hides every empty wall socket of the
  // gate rooms and shows the switch room's closed look.
  expectGolden(baseline, "exploration/restore_nothing_saved");
  for (const RestoreCase& c : kRestore) {
    SCOPED_TRACE(c.name);
    Others others;
    const Steps pass = restoreLines(c.flags, others);
    Steps removed;
    const Steps added = minus(pass, baseline, &removed);
    EXPECT_EQ(added, c.added);
    EXPECT_EQ(removed, c.removed);
  }
}

// All twenty offering looks of the great hall: item n's variant A in
// map5_1[30 + n], B in [40 + n]; the key's offering is its tenth socket.
TEST(Restore, EveryOfferingInTheGreatHall) {
  Others base;
  const Steps baseline = restoreLines({}, base);
  for (int n = 1; n <= 10; ++n) {
    for (char v : {'A', 'B'}) {
      const std::string f = n == 5 ? std::string("flag_Use05_10") + v
                                   : "flag_Use" + std::string(n < 10 ? "0" : "") + std::to_string(n) + "_2" + v;
      SCOPED_TRACE(f);
      Others others;
      Steps removed;
      const Steps added = minus(restoreLines({f.c_str()}, others), baseline, &removed);
      EXPECT_EQ(added, Steps{"show " + at("map5_1", (v == 'A' ? 30 : 40) + n)});
      EXPECT_TRUE(removed.empty());
    }
  }
}

// Any grade of a past escape opens the whole collection on every start,
// even without a single medal picked up, and refreshes the collection icon.
TEST(Restore, PastEscapeOpensTheWholeCollection) {
  for (const char* grade : {"Exit_NoTreasure", "Exit_GoodTreasure", "Exit_PerfectTreasure"}) {
    SCOPED_TRACE(grade);
    Others others;
    GameManager* gm = nullptr;
    std::unique_ptr<TestGame> g;
    restoreLines({grade}, others, &gm, &g);
    for (const char* medal : {"flag_Collect01", "flag_Collect05", "flag_Collect09", "flag_MedalStart",
                              "flag_MedalFull"})
      EXPECT_TRUE(flagOf(*gm, medal)) << medal;
    EXPECT_EQ(others.collectRefreshes, 1);
  }
  Others none;
  GameManager* gm = nullptr;
  std::unique_ptr<TestGame> g;
  restoreLines({}, none, &gm, &g);
  EXPECT_FALSE(gm->flag_MedalFull);
  EXPECT_EQ(none.collectRefreshes, 0);
}

// The music by area: each room's flag picks slot 1, 2 or 3 under slot 0;
// with no room flag set (a move, or the escape) the music stays as it is.
TEST(Music, RoomFlagsChooseTheMusic) {
  struct MusicCase {
    const char* room;
    int music;  // 0: no change
  };
  const MusicCase cases[] = {{"inMap1_1", 1}, {"inMap1_4", 1}, {"inMap2_3", 1}, {"inMap3_1", 2}, {"inMap3_4", 2},
                             {"inMap4_1", 2}, {"inMap5_1", 3}, {"inMap6_1", 0}, {"inMap8_1", 0}, {nullptr, 0}};
  for (const MusicCase& c : cases) {
    SCOPED_TRACE(c.room ? c.room : "no room");
    Others others;
    TestGame g(exploreOptions([](GameManager& gm) { gm.OpningDemo = true; }, &others));
    g.start();
    g.wait(1);
    if (c.room) flagOf(g.gm(), c.room) = true;
    const size_t m = g.mark();
    g.call("BGMCtrl");
    Steps want = {"run BGMCtrl"};
    if (c.music) {
      want.push_back("show BGM_obj[0]");
      for (int s = 1; s <= 10; ++s) want.push_back((s == c.music ? "show " : "hide ") + at("BGM_obj", s));
    }
    EXPECT_EQ(textSince(g, m), want);
  }
}

}  // namespace
}  // namespace kk::test
