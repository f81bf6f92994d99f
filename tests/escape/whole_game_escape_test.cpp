// The escape in the whole game as the program builds it: every module of
// the game scene, the real room display, the ending scenes and the title.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "real_game.h"

namespace kk {
namespace {

// A saved game standing in the great hall with the exit open, holding
// every item as variant A except item 03 (held as B): a good escape.
void writeSave(const std::filesystem::path& dir) {
  std::ofstream out(dir / kSaveFileName);
  out << R"({"format":"kingskey-save","version":1,"values":{"MapNo":15,"OpningDemo":true,"BGMStart":true,)"
      << R"("Map5_1_BigWall_Open":true,"Map5_1_ExitWall_Open":true,)"
      << R"("flag_Item01A":true,"flag_Item02A":true,"flag_Item03B":true,"flag_Item04A":true,"flag_Item05A":true,)"
      << R"("flag_Item06A":true,"flag_Item07A":true,"flag_Item08A":true,"flag_Item09A":true,"flag_Item10A":true}})";
}

std::vector<std::string> linesOf(const std::string& trace) {
  std::vector<std::string> r;
  std::istringstream in(trace);
  for (std::string l; std::getline(in, l);) r.push_back(l);
  return r;
}

bool has(const std::string& trace, const std::string& line) {
  for (const auto& l : linesOf(trace))
    if (l == line) return true;
  return false;
}

TEST(WholeGameEscape, FromTheConfirmationToTheEndingAndBackToTheTitle) {
  test::RealGame g;
  writeSave(g.dir.path());
  ASSERT_TRUE(g.host.loadScene("GameScene"));
  g.host.advance(1000);
  auto* gm = g.gm();
  ASSERT_NE(gm, nullptr);
  ASSERT_TRUE(gm->inMap5_1) << g.trace.str();

  g.host.tap("PushButton_ExitCheck_Yes");  // at 1.000
  EXPECT_TRUE(gm->Exit_GoodTreasure);
  g.host.advance(27300);
  const std::string t = g.trace.str();
  for (const char* line : {"1.300 run ExitDemo01_01", "1.400 save SaveFile.es3", "2.600 show screenFade[4]",
                           "2.800 run ExitDemo01_02", "7.800 run Move_toMap7_01", "19.800 run Move_toMap8_01",
                           "21.800 show map8_1[2]", "22.300 show map8_1[21]", "23.300 show map8_1[33]",
                           "26.800 run Result_Item10Check", "27.300 show map8_1[4]", "28.300 show map8_1[10]",
                           "28.300 show BGM_obj[5]"})
    EXPECT_TRUE(has(t, line)) << line;
  EXPECT_EQ(gm->MapNo, GameManager::MAP_8_1);
  EXPECT_TRUE(gm->inMap8_1);
  EXPECT_EQ(t.find(" fault "), std::string::npos) << t;

  g.host.tap("PushButton_Close_Result");
  g.host.advance(2500);
  EXPECT_TRUE(has(g.trace.str(), "30.800 switch End2Scene"));
  ASSERT_EQ(g.host.sceneName(), "End2Scene");
  EXPECT_EQ(g.gm(), nullptr);

  g.host.advance(2000);
  g.host.tap("PushButton_Continue");
  g.host.advance(3500);
  EXPECT_TRUE(has(g.trace.str(), "36.300 switch TitleScene"));
  EXPECT_EQ(g.host.sceneName(), "TitleScene");
  EXPECT_EQ(g.trace.str().find(" fault "), std::string::npos) << g.trace.str();
}


}  // namespace
}  // namespace kk
