// The save file must survive anything a player's disk can hold: every bad
// file is refused without a crash and kept aside, never lost.
#include "platform/save_store.h"
#include "platform/save_writer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/game_manager.h"
#include "harness.h"

namespace kk {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void writeFile(const fs::path& p, const std::string& s) {
  std::ofstream out(p, std::ios::binary);
  out << s;
}

std::string envelope(const std::string& values) {
  return R"({"format": "kingskey-save", "version": 1, "values": )" + values + "}";
}

TEST(SaveFile, RoundTripKeepsSaveOrderAndTypes) {
  test::TempDir dir;
  SaveStore store(dir.path());
  SaveList list = {{"MapNo", SaveValue::Type::Int, 14}, {"OpningDemo", SaveValue::Type::Bool, 1},
                   {"BGMStart", SaveValue::Type::Bool, 0}};
  ASSERT_TRUE(store.save(kSaveFileName, list));
  const std::string text = readFile(dir.path() / kSaveFileName);
  EXPECT_EQ(text,
            "{\"format\": \"kingskey-save\", \"version\": 1, \"values\": {\"MapNo\": 14, \"OpningDemo\": true, "
            "\"BGMStart\": false}}\n");
  LoadResult r = store.load(kSaveFileName);
  ASSERT_EQ(r.status, LoadResult::Status::Loaded);
  ASSERT_EQ(r.values.size(), 3u);
  EXPECT_EQ(r.values[0].kind, LoadedValue::Kind::Int);
  EXPECT_EQ(r.values[0].intValue, 14);
  EXPECT_TRUE(r.values[1].boolValue);
  EXPECT_FALSE(fs::exists(dir.path() / "SaveFile.es3.tmp"));
}

TEST(SaveFile, MissingFileIsANewGame) {
  test::TempDir dir;
  EXPECT_EQ(SaveStore(dir.path()).load(kSaveFileName).status, LoadResult::Status::NoFile);
}

// Files that are not a save at all: refused, moved aside byte for byte.
TEST(SaveFile, UnreadableFilesAreKeptAsideNotDestroyed) {
  std::string deep(200000, '[');
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"truncated", R"({"format": "kingskey-save", "version": 1, "values": {"MapNo": 3, "OpningDe)"},
      {"an array", "[1, 2, 3]"},
      {"a bare number", "12"},
      {"another format", R"({"format": "other", "version": 1, "values": {}})"},
      {"no version", R"({"format": "kingskey-save", "values": {}})"},
      {"values not an object", R"({"format": "kingskey-save", "version": 1, "values": [true]})"},
      {"deep nesting", deep},
      {"deep nesting inside values", envelope(R"({"MapNo": )" + deep)},
      {"binary junk", std::string("\x00\xff\xfe{\"format\"", 13)},
      {"several megabytes of junk", std::string(3 << 20, 'x')},
  };
  for (const auto& [what, content] : cases) {
    SCOPED_TRACE(what);
    test::TempDir dir;
    writeFile(dir.path() / kSaveFileName, content);
    LoadResult r = SaveStore(dir.path()).load(kSaveFileName);
    EXPECT_EQ(r.status, LoadResult::Status::Corrupt);
    EXPECT_FALSE(r.message.empty());
    EXPECT_FALSE(fs::exists(dir.path() / kSaveFileName));
    ASSERT_TRUE(fs::exists(dir.path() / "SaveFile.es3.bad"));
    EXPECT_EQ(readFile(dir.path() / "SaveFile.es3.bad"), content);
  }
}

// Files that are saves but hold odd values: the good values load, the bad
// ones keep their starting values and are logged.
TEST(SaveFile, HostileValuesKeepStartingValues) {
  struct Case {
    const char* what;
    std::string values;
    int mapNo;
    bool item01A;
    size_t logged;
  };
  const Case cases[] = {
      {"well formed", R"({"MapNo": 4, "flag_Item01A": true})", 4, true, 0},
      {"room 13 is kept as saved", R"({"MapNo": 13})", 13, false, 0},
      {"negative room", R"({"MapNo": -7})", -7, false, 0},
      {"MapNo as text", R"({"MapNo": "4", "flag_Item01A": true})", 0, true, 1},
      {"MapNo beyond 32 bits", R"({"MapNo": 99999999999})", 0, false, 1},
      {"MapNo beyond 64 bits", R"({"MapNo": 123456789012345678901234567890})", 0, false, 1},
      {"MapNo as a fraction", R"({"MapNo": 2.5})", 0, false, 1},
      {"flag as a number", R"({"flag_Item01A": 1})", 0, false, 1},
      {"flag as an object", R"({"flag_Item01A": {"nested": [true]}})", 0, false, 1},
      {"flag as null", R"({"flag_Item01A": null})", 0, false, 1},
      {"unknown keys are ignored", R"({"NotAField": true, "flag_Item01A": true})", 0, true, 0},
      {"not-saved fields are ignored", R"({"Hint_Item01": true, "admob_ON": false})", 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TestGame g;
    writeFile(g.saveDir() / kSaveFileName, envelope(c.values));
    g.start();
    EXPECT_TRUE(g.has("0.000 load SaveFile.es3"));
    EXPECT_EQ(g.gm().MapNo, c.mapNo);
    EXPECT_EQ(g.gm().flag_Item01A, c.item01A);
    EXPECT_EQ(g.matching("log save file:").size(), c.logged);
    EXPECT_FALSE(fs::exists(g.saveDir() / "SaveFile.es3.bad"));
  }
}

TEST(SaveFile, ACorruptFileStartsANewGameAndIsLogged) {
  test::TestGame g;
  writeFile(g.saveDir() / kSaveFileName, "{\"format\": \"kingskey-save\", \"vers");
  g.start();
  EXPECT_TRUE(g.matching("load").empty());
  ASSERT_EQ(g.matching("log SaveFile.es3").size(), 1u);
  EXPECT_NE(g.matching("log SaveFile.es3")[0].find("kept as SaveFile.es3.bad"), std::string::npos);
  EXPECT_EQ(g.gm().MapNo, 0);
  EXPECT_TRUE(g.gm().Map1_1L_Item01B_ON);  // starting values of the scene
  g.gm().MakeSavePoint();                  // the next save does not touch the kept copy
  EXPECT_TRUE(fs::exists(g.saveDir() / "SaveFile.es3.bad"));
  EXPECT_EQ(SaveStore(g.saveDir()).load(kSaveFileName).status, LoadResult::Status::Loaded);
}

TEST(SaveFile, ASaveWrittenByOneRunIsReadByTheNext) {
  test::TempDir dir;
  {
    test::TestGame g;
    g.start();
    g.gm().MapNo = 11;
    g.gm().flag_Ans07 = true;
    g.gm().Hint_Ans07 = true;  // scene-lifetime: not saved
    g.gm().Ans07buttonNO[3] = 5;
    g.gm().MakeSavePoint();
    fs::copy_file(g.saveDir() / kSaveFileName, dir.path() / kSaveFileName);
  }
  test::TestGame g2;
  fs::copy_file(dir.path() / kSaveFileName, g2.saveDir() / kSaveFileName);
  g2.start();
  EXPECT_EQ(g2.gm().MapNo, 11);
  EXPECT_TRUE(g2.gm().flag_Ans07);
  EXPECT_FALSE(g2.gm().Hint_Ans07);
  EXPECT_EQ(g2.gm().Ans07buttonNO[3], 0);
}

TEST(SaveFile, DeleteRemovesTheFile) {
  test::TestGame g;
  g.start();
  g.gm().MakeSavePoint();
  ASSERT_TRUE(fs::exists(g.saveDir() / kSaveFileName));
  g.gm().port().deleteFile(kSaveFileName);
  EXPECT_FALSE(fs::exists(g.saveDir() / kSaveFileName));
  EXPECT_TRUE(g.has("0.000 delete SaveFile.es3"));
  g.gm().port().deleteFile(kSaveFileName);  // deleting what is not there is fine
  EXPECT_EQ(g.matching("delete").size(), 2u);
}

}  // namespace
}  // namespace kk

namespace kk {
namespace {

// The game's own runs write saves on a worker thread: the newest save must
// win, a deletion must not be undone by an older write still waiting, and
// nothing may be lost when the host ends.
TEST(BackgroundSaves, NewestSaveWinsAndDeletionSticks) {
  test::TempDir dir;
  const std::string file = kSaveFileName;
  {
    SaveWriter w{SaveStore(dir.path())};
    for (int i = 0; i < 200; ++i) w.submit(file, SaveStore::encode({{"MapNo", SaveValue::Type::Int, i}}));
    w.flush();
    LoadResult r = SaveStore(dir.path()).load(file);
    ASSERT_EQ(r.status, LoadResult::Status::Loaded);
    EXPECT_EQ(r.values[0].intValue, 199);
    for (int i = 0; i < 50; ++i) w.submit(file, SaveStore::encode({{"MapNo", SaveValue::Type::Int, 7}}));
    w.cancel(file);
    SaveStore(dir.path()).remove(file);
    w.flush();
    EXPECT_FALSE(std::filesystem::exists(dir.path() / file));
    w.submit(file, SaveStore::encode({{"MapNo", SaveValue::Type::Int, 3}}));
  }  // the writer ends: its last save is written first
  LoadResult r = SaveStore(dir.path()).load(file);
  ASSERT_EQ(r.status, LoadResult::Status::Loaded);
  EXPECT_EQ(r.values[0].intValue, 3);
}

TEST(BackgroundSaves, TheHostWritesBeforeItReadsAndWhenItEnds) {
  test::GameOptions o;
  o.host.backgroundSaves = true;
  {
    test::TestGame g(o);
    g.start();
    g.gm().MapNo = 12;
    g.gm().MakeSavePoint();
    g.gm().MapNo = 4;
    g.gm().MakeSavePoint();
    g.load("GameScene");  // reads its own latest save
    EXPECT_EQ(g.gm().MapNo, 4);
    g.gm().MapNo = 9;
    g.gm().MakeSavePoint();
    g.gm().port().deleteFile(kSaveFileName);
    g.host().flushSaves();
    EXPECT_FALSE(fs::exists(g.saveDir() / kSaveFileName));
    g.gm().MapNo = 10;
    g.gm().MakeSavePoint();
    g.host().flushSaves();
    EXPECT_EQ(SaveStore(g.saveDir()).load(kSaveFileName).values[0].intValue, 10);
  }
}

}  // namespace
}  // namespace kk
