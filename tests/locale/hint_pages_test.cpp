// Each page of the hint board carries the words of its own subject: page n
// of a family names item or lock n, says where to look and then gives the
// answer, so the board opened at a close-up helps with that close-up.
#include <gtest/gtest.h>

#include <set>

#include "engine/engine.h"

namespace kk::engine {
namespace {

std::string two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Every text key shown under object `root`.
std::set<std::string> keysUnder(const SceneData& s, int root) {
  std::set<std::string> keys;
  for (size_t i = 0; i < s.objects.size(); ++i) {
    for (int p = static_cast<int>(i); p >= 0; p = s.objects[p].parent) {
      if (p != root) continue;
      if (!s.objects[i].visual.textKey.empty()) keys.insert(s.objects[i].visual.textKey);
      break;
    }
  }
  return keys;
}

TEST(HintPages, EveryPageNamesItsSubjectAndGivesItsNudgeAndAnswer) {
  EngineOptions eo;
  eo.assetsDir = KK_ASSETS_DIR;
  Engine engine(eo);
  SceneSettings settings;
  std::string error;
  ASSERT_TRUE(engine.loadScene("GameScene", settings, error)) << error;
  const SceneData& s = engine.scene();
  struct Family {
    const char* group;
    const char* key;
    int pages;
  } families[] = {{"HintCI_Items", "item", 10}, {"HintCI_Use", "use", 10}, {"HintCI_Ans", "ans", 15}};
  for (const Family& f : families) {
    auto g = s.groups.find(f.group);
    ASSERT_NE(g, s.groups.end()) << f.group;
    for (int n = 1; n <= f.pages; ++n) {
      SCOPED_TRACE(std::string(f.group) + "[" + std::to_string(n) + "]");
      ASSERT_GT(static_cast<int>(g->second.size()), n);
      const int page = g->second[n];
      ASSERT_GE(page, 0);
      std::set<std::string> keys = keysUnder(s, page);
      const std::string hint = std::string("hint.") + f.key + "." + two(n);
      EXPECT_TRUE(keys.count(hint + ".nudge"));
      EXPECT_TRUE(keys.count(hint + ".answer"));
      const std::string subject = std::string(f.key) == "ans" ? "lock." + two(n) + ".title" : "item." + two(n) + ".A.name";
      EXPECT_TRUE(keys.count(subject));
      for (const std::string& k : keys) {
        if (!k.starts_with("hint.")) continue;
        EXPECT_TRUE(k.starts_with(hint + ".")) << k << " on the wrong page";
      }
    }
  }
}

}  // namespace
}  // namespace kk::engine
