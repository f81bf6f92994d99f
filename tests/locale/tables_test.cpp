// The seven tables as the game loads them, and every key the scenes ask for.
#include <gtest/gtest.h>

#include <set>

#include "engine/ad_service.h"
#include "engine/engine.h"

namespace kk::engine {
namespace {

const char* const kScenes[] = {"TitleScene", "GameScene", "End1Scene", "End2Scene", "End3Scene"};

// Load problems become failures of the calling test without ending it, so one run reports them
// together with whatever the tables that did load get wrong.
Locale loadTables() {
  Locale locale;
  std::vector<std::string> problems;
  locale.load(std::filesystem::path(KK_ASSETS_DIR) / "locale", &problems);
  for (const std::string& p : problems) ADD_FAILURE() << p;
  return locale;
}

// Every key a scene shows through a text or a label, with the object's name.
std::vector<std::pair<std::string, std::string>> sceneKeys(Engine& engine, const char* scene) {
  SceneSettings settings;
  std::string error;
  EXPECT_TRUE(engine.loadScene(scene, settings, error)) << error;
  std::vector<std::pair<std::string, std::string>> keys;
  // The pairs are copied out as strings, so they don't depend on the scene once the engine loads
  // the next one.
  for (const Object& o : engine.scene().objects)
    if (!o.visual.textKey.empty()) keys.push_back({o.name, o.visual.textKey});
  // An entry of a picture list can be null, so the pointer is tested before its key. The list's
  // name takes the place of the object name in the failure message.
  for (auto& [list, visuals] : engine.scene().pictureLists)
    for (const auto& v : visuals)
      if (v && !v->textKey.empty()) keys.push_back({list, v->textKey});
  return keys;
}

TEST(LocaleTables, AllSevenHoldEveryKeyWithAText) {
  Locale locale = loadTables();
  // The loops below visit just the tables that were loaded, so a language that is absent
  // altogether would go unnoticed without this count.
  ASSERT_EQ(locale.tables().size(), std::size(Locale::kLanguages));
  const auto& english = locale.tables().at("English");
  ASSERT_FALSE(english.empty());
  for (auto& [lang, table] : locale.tables()) {
    SCOPED_TRACE(lang);
    for (auto& [key, text] : english) {
      auto it = table.find(key);
      if (it == table.end()) {
        ADD_FAILURE() << key << " is missing";
        continue;
      }
      EXPECT_FALSE(it->second.empty()) << key;
    }
    // The loop above finds keys a table lacks, and this one finds keys it has beyond the English
    // ones. Together they require equal key sets.
    for (auto& [key, text] : table) EXPECT_TRUE(english.count(key)) << key << " is not in the English table";
  }
}

TEST(LocaleTables, EveryKeyTheScenesShowIsInEveryTable) {
  Locale locale = loadTables();
  EngineOptions eo;
  eo.assetsDir = KK_ASSETS_DIR;
  Engine engine(eo);
  for (const char* scene : kScenes) {
    for (auto& [object, key] : sceneKeys(engine, scene))
      for (auto& [lang, table] : locale.tables())
        EXPECT_TRUE(table.count(key)) << scene << ": " << object << " shows " << key << ", which " << lang << " lacks";
  }
}

TEST(LocaleTables, TheSimulatedAdvertsWordsAreInEveryTable) {
  Locale locale = loadTables();
  for (const char* key : AdService::kWords)
    for (auto& [lang, table] : locale.tables()) EXPECT_TRUE(table.count(key)) << key << " in " << lang;
  // The countdown's number goes where the translation puts it.
  for (auto& [lang, table] : locale.tables()) EXPECT_NE(table.at("ad.closes_in").find("{n}"), std::string::npos) << lang;
}

}  // namespace
}  // namespace kk::engine
