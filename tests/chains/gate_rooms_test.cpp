// The centre walls, inner gates and the box of the gate rooms.
#include <gtest/gtest.h>

#include "chain_bench.h"

namespace kk::chains_test {
namespace {

using Lines = std::vector<std::string>;

struct GateRoom {
  std::string prefix;  // "Map3_1"
  std::string view;    // "map3_1"
  std::string item;    // "06"
  std::string lock;    // "flag_Ans11"
  std::string keyGateSound;
};

const GateRoom kRooms[] = {
    {"Map3_1", "map3_1", "06", "flag_Ans11", "SE_BG[3]"},
    {"Map3_2", "map3_2", "07", "flag_Ans12", "SE_BG[3]"},
    {"Map3_3", "map3_3", "08", "flag_Ans13", "SE_BG[3]"},
    {"Map3_4", "map3_4", "09", "flag_Ans14", "SE_BG[0]"},
};

bool& flag(GameManager& gm, const std::string& name) { return test::flagOf(gm, name); }
bool& wallOpen(GameManager& gm, const GateRoom& r) { return flag(gm, r.prefix + "_WallC_Open"); }
bool& gateOpen(GameManager& gm, const GateRoom& r) { return flag(gm, r.prefix + "_Use" + r.item + "Gate_Open"); }
bool& itemBTaken(GameManager& gm, const GateRoom& r) { return flag(gm, r.prefix + "_Item" + r.item + "BGet"); }
bool& standA(GameManager& gm, const GateRoom& r) { return flag(gm, "flag_Use" + r.item + "_1A"); }

// Before the code lock is solved the key lies in its socket and nothing moves.
TEST(GateRoomKeyChains, DoNothingBeforeTheCodeLockIsSolved) {
  for (const GateRoom& r : kRooms) {
    SCOPED_TRACE(r.prefix);
    Bench b([&r](GameManager& gm) {
      wallOpen(gm, r) = true;
      standA(gm, r) = true;
    });
    b.callAt(0.5, r.prefix + "_KingsKey_Lock01");
    b.callAt(3, r.prefix + "_KingsKey_Open01");
    b.waitUntil(8);
    EXPECT_EQ(b.at("0.500"), Lines{"run " + r.prefix + "_KingsKey_Lock01"});
    EXPECT_EQ(b.at("3.000"), Lines{"run " + r.prefix + "_KingsKey_Open01"});
    EXPECT_EQ(b.game().lines().back(), "3.000 run " + r.prefix + "_KingsKey_Open01");
    EXPECT_TRUE(wallOpen(b.gm(), r));
  }
}

// Variant B still behind the wall: the wall opens and offers it again, and
// the inner gate stays shut even with the box stand filled.
TEST(GateRoomOpenChain, KeyOutBeforeVariantBIsTakenOpensTheWallOnly) {
  Bench b([](GameManager& gm) {
    gm.flag_Ans11 = true;
    gm.flag_Use06_1B = true;
  });
  b.callAt(0.5, "Map3_1_KingsKey_Open01");
  b.waitUntil(4);
  EXPECT_EQ(b.at("0.500"), (Lines{"run Map3_1_KingsKey_Open01", "hide MoveButton[0]",
                                  "schedule PushButton_Close_UseCI 0.1", "schedule Map3_1_KingsKey_Open02 0.2"}));
  EXPECT_EQ(b.at("0.700"), (Lines{"run Map3_1_KingsKey_Open02", "clip map3_1C_Gate_Top Map3_WallC_Top_Open",
                                  "clip map3_1C_Gate_Bottom Map3_WallC_Bott_Open", "sound SE_BG[3]",
                                  "show map3_1[4]", "schedule Map3_1_KingsKey_Open03 2.2"}));
  EXPECT_EQ(b.at("2.900"), (Lines{"run Map3_1_KingsKey_Open03", "sound SE_UI[6]", "show MoveButton[0]"}));
  EXPECT_TRUE(b.gm().Map3_1_WallC_Open);
  EXPECT_FALSE(b.gm().Map3_1_Use06Gate_Open);
}

// With variant B taken and the box stand filled, taking the key out opens
// the inner gate too and the room view shows the way through.
TEST(GateRoomOpenChain, KeyOutOpensWallAndGateOnceEarned) {
  for (const GateRoom& r : kRooms) {
    SCOPED_TRACE(r.prefix);
    Bench b([&r](GameManager& gm) {
      flag(gm, r.lock) = true;
      itemBTaken(gm, r) = true;
      standA(gm, r) = true;
    });
    b.callAt(0.5, r.prefix + "_KingsKey_Open01");
    b.waitUntil(4);
    EXPECT_EQ(b.at("0.700"), (Lines{"run " + r.prefix + "_KingsKey_Open02",
                                    "clip " + r.view + "C_Gate_Top Map3_WallC_Top_Open",
                                    "clip " + r.view + "C_Gate_Bottom Map3_WallC_Bott_Open", "sound SE_BG[3]",
                                    "clip " + r.view + "C_Gate_Left Map3_WallC_L_Open",
                                    "clip " + r.view + "C_Gate_Right Map3_WallC_R_Open", "sound " + r.keyGateSound,
                                    "schedule " + r.prefix + "_KingsKey_Open03 2.2"}));
    EXPECT_EQ(b.at("2.900"), (Lines{"run " + r.prefix + "_KingsKey_Open03", "sound SE_UI[6]",
                                    "hide " + r.view + "[10]", "show " + r.view + "[6]", "show MoveButton[0]"}));
    EXPECT_TRUE(wallOpen(b.gm(), r) && gateOpen(b.gm(), r));
  }
}

TEST(GateRoomLockChain, KeyInShutsWallAndGate) {
  Bench b([](GameManager& gm) {
    gm.flag_Ans12 = true;
    gm.Map3_2_WallC_Open = true;
    gm.Map3_2_Use07Gate_Open = true;
    gm.Map3_2_Item07BGet = true;
  });
  b.callAt(0.5, "Map3_2_KingsKey_Lock01");
  b.waitUntil(3);
  EXPECT_EQ(b.at("0.700"),
            (Lines{"run Map3_2_KingsKey_Lock02", "show map3_2[10]", "show map3_2[11]", "show map3_2[12]",
                   "clip map3_2C_Gate_Top Map3_WallC_Top_Close", "clip map3_2C_Gate_Bottom Map3_WallC_Bott_Close",
                   "sound SE_BG[3]", "show map3_2[14]", "show map3_2[15]",
                   "clip map3_2C_Gate_Left Map3_WallC_L_Close", "clip map3_2C_Gate_Right Map3_WallC_R_Close",
                   "sound SE_BG[3]", "hide map3_2[6]", "schedule Map3_2_KingsKey_Lock03 2"}));
  EXPECT_EQ(b.at("2.700"), (Lines{"run Map3_2_KingsKey_Lock03", "sound SE_UI[6]", "show MoveButton[0]"}));
  EXPECT_FALSE(b.gm().Map3_2_WallC_Open || b.gm().Map3_2_Use07Gate_Open);
}

// Variant B not yet taken: the key hides it behind the shut wall again.
TEST(GateRoomLockChain, KeyInHidesTheUntakenVariantB) {
  Bench b([](GameManager& gm) {
    gm.flag_Ans13 = true;
    gm.Map3_3_Use08Gate_Open = true;  // opened by the box stand alone
  });
  b.callAt(0.5, "Map3_3_KingsKey_Lock01");
  b.waitUntil(1);
  EXPECT_EQ(b.at("0.700"), (Lines{"run Map3_3_KingsKey_Lock02", "show map3_3[10]", "hide map3_3[4]",
                                  "hide map3_3[6]", "schedule Map3_3_KingsKey_Lock03 2"}));
  EXPECT_TRUE(b.gm().Map3_3_Use08Gate_Open);
}

// Room Map3_4's box opens on the first key removal after variant A of item
// 09 has been taken, offers the way on 3 s later, and shuts with the key.
TEST(GateRoomBox, OpensAfterVariantAIsTakenAndShutsWithTheKey) {
  Bench b([](GameManager& gm) {
    gm.flag_Ans14 = true;
    gm.Map3_4_WallC_Open = true;
  });
  b.callAt(0.5, "Map3_4_KingsKey_Open01");
  b.waitUntil(5);
  EXPECT_FALSE(b.gm().Map3_4_BoxGateOpen);  // variant A not taken yet
  EXPECT_TRUE(b.when("run Map3_4_BoxOpen01").empty());

  b.gm().Map3_4_Item09AGet = true;
  b.callAt(10, "Map3_4_KingsKey_Open01");
  b.waitUntil(14);
  EXPECT_EQ(b.at("10.200"), (Lines{"run Map3_4_KingsKey_Open02", "show map3_4[4]",
                                   "clip map3_4_BoxT_Move Map3_4_Box_Open", "clip map3_4_BoxF_Move Map3_4_BoxF_Open",
                                   "schedule Map3_4_BoxOpen01 3", "schedule Map3_4_KingsKey_Open03 2.2"}));
  EXPECT_TRUE(b.gm().Map3_4_BoxGateOpen);
  EXPECT_EQ(b.at("13.200"), (Lines{"run Map3_4_BoxOpen01", "hide map3_4[24]",
                                   "clip map3_4_BoxT_Move Map3_4_Box_OpenStop", "show map3_4[7]",
                                   "show MoveButton[3]"}));

  b.callAt(20, "Map3_4_KingsKey_Lock01");
  b.waitUntil(21);
  EXPECT_EQ(b.at("20.200"),
            (Lines{"run Map3_4_KingsKey_Lock02", "show map3_4[10]", "show map3_4[11]", "show map3_4[12]",
                   "clip map3_4C_Gate_Top Map3_WallC_Top_Close", "clip map3_4C_Gate_Bottom Map3_WallC_Bott_Close",
                   "sound SE_BG[3]", "hide map3_4[4]", "hide map3_4[6]", "show map3_4[23]", "show map3_4[24]",
                   "clip map3_4_BoxT_Move Map3_4_Box_Close", "clip map3_4_BoxF_Move Map3_4_BoxF_Close",
                   "hide map3_4[7]", "hide MoveButton[3]", "schedule Map3_4_KingsKey_Lock03 2"}));
  EXPECT_FALSE(b.gm().Map3_4_BoxGateOpen);
}

// The box stand opens the inner gate whatever the key and the code lock;
// the room view changes only where the centre wall is open as well, and
// then shows what the centre-wall socket holds.
TEST(GateChain, BoxStandOpensTheInnerGate) {
  struct Case {
    const char* what;
    bool wallOpen, socketA, socketB;
    Lines view;  // lines between hiding the gate halves and the controls
  };
  const Case cases[] = {
      {"wall shut", false, true, false, {}},
      {"socket holds A", true, true, false,
       {"hide map3_1[10]", "show map3_1[19]", "hide map3_1[20]", "show map3_1[6]"}},
      {"socket holds B", true, false, true,
       {"hide map3_1[10]", "hide map3_1[19]", "show map3_1[20]", "show map3_1[6]"}},
      {"socket empty", true, false, false,
       {"hide map3_1[10]", "hide map3_1[19]", "hide map3_1[20]", "show map3_1[6]"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bench b([&c](GameManager& gm) {
      gm.Map3_1_WallC_Open = c.wallOpen;
      gm.Map3_1WallC_Item06A_ON = c.socketA;
      gm.Map3_1WallC_Item06B_ON = c.socketB;
    });
    b.callAt(1, "CI_Map3_1C_GateOpen01");
    b.waitUntil(4);
    EXPECT_EQ(b.at("1.000"), concat(concat({"run CI_Map3_1C_GateOpen01"}, socketCloseupsClosed()),
                                    {"schedule CI_Map3_1C_GateOpen02 0.5"}));
    EXPECT_EQ(b.at("1.500"), (Lines{"run CI_Map3_1C_GateOpen02", "hide MoveButton[0]",
                                    "clip map3_1C_Gate_Left Map3_WallC_L_Open",
                                    "clip map3_1C_Gate_Right Map3_WallC_R_Open", "sound SE_BG[3]",
                                    "schedule CI_Map3_1C_GateOpen03 2.2"}));
    EXPECT_TRUE(b.gm().Map3_1_Use06Gate_Open);
    Lines end = {"run CI_Map3_1C_GateOpen03", "sound SE_UI[6]", "hide map3_1[14]", "hide map3_1[15]"};
    end = concat(end, c.view);
    end.push_back("show MoveButton[0]");
    EXPECT_EQ(b.at("3.700"), end);
  }
}

// Room Map3_4's gate chain works its gate only, never its box.
TEST(GateChain, RoomMap3_4LeavesItsBoxAlone) {
  Bench b([](GameManager& gm) { gm.Map3_4_Item09AGet = true; });
  b.callAt(1, "CI_Map3_4C_GateOpen01");
  b.waitUntil(4);
  EXPECT_TRUE(b.gm().Map3_4_Use09Gate_Open);
  EXPECT_FALSE(b.gm().Map3_4_BoxGateOpen);
  for (const std::string& l : b.game().lines()) EXPECT_EQ(l.find("Box"), std::string::npos) << l;
}

}  // namespace
}  // namespace kk::chains_test
