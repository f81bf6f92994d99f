// The save file must survive anything a player's disk can hold: every bad
// file is refused without a crash and kept aside, never lost.
#include "platform/save_store.h"
#include "platform/save_writer.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "core/game_manager.h"
#include "harness.h"

namespace kk {
namespace {

namespace fs = std::filesystem;

std::string envelope(const std::string& values) {
  return R"({"format": "kingskey-save", "version": 1, "values": )" + values + "}";
}

TEST(SaveFile, RoundTripKeepsSaveOrderAndTypes) {
  test::TempDir dir;
  SaveStore store(dir.path());
  SaveList list = {{"MapNo", SaveValue::Type::Int, 14}, {"OpningDemo", SaveValue::Type::Bool, 1},
                   {"BGMStart", SaveValue::Type::Bool, 0}};
  ASSERT_TRUE(store.save(kSaveFileName, list));
  const std::string text = test::readFile(dir.path() / kSaveFileName);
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
    test::writeFile(dir.path() / kSaveFileName, content);
    LoadResult r = SaveStore(dir.path()).load(kSaveFileName);
    EXPECT_EQ(r.status, LoadResult::Status::Corrupt);
    EXPECT_FALSE(r.message.empty());
    EXPECT_FALSE(fs::exists(dir.path() / kSaveFileName));
    ASSERT_TRUE(fs::exists(dir.path() / "SaveFile.es3.bad"));
    EXPECT_EQ(test::readFile(dir.path() / "SaveFile.es3.bad"), content);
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
    test::writeFile(g.saveDir() / kSaveFileName, envelope(c.values));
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
  test::writeFile(g.saveDir() / kSaveFileName, "{\"format\": \"kingskey-save\", \"vers");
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

// The values come back in the file's order; a key given twice keeps its
// first place and its last value, as the game has always read it.
TEST(SaveFile, ValuesKeepTheFileOrderAndTheLastOfATwiceGivenKey) {
  // Enough keys that the reader's index grows several times while it reads,
  // each given again (in the reverse order) once all are in.
  std::string many;
  std::vector<std::pair<std::string, long long>> manyValues;
  for (int i = 0; i < 300; ++i) {
    many += (i ? ", \"k" : "\"k") + std::to_string(i) + "\": " + std::to_string(i);
    manyValues.emplace_back("k" + std::to_string(i), 1000 + i);
  }
  for (int i = 299; i >= 0; --i) many += ", \"k" + std::to_string(i) + "\": " + std::to_string(1000 + i);
  const struct {
    const char* what;
    std::string text;
    std::vector<std::pair<std::string, long long>> values;
  } cases[] = {
      {"file order, not sorted", envelope(R"({"zeta": 1, "MapNo": 2, "alpha": 3})"),
       {{"zeta", 1}, {"MapNo", 2}, {"alpha", 3}}},
      {"a key given twice", envelope(R"({"b": 1, "a": 2, "b": 3})"), {{"b", 3}, {"a", 2}}},
      {"values given twice: the last counts",
       R"({"values": {"x": 1}, "format": "kingskey-save", "version": 1, "values": {"y": 2, "x": 3}})",
       {{"y", 2}, {"x", 3}}},
      {"nested objects do not mix in their keys", envelope(R"({"a": {"b": 1, "c": {"d": 2}}, "e": 4})"),
       {{"a", 0}, {"e", 4}}},
      {"many keys, each given twice", envelope("{" + many + "}"), manyValues},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LoadResult r = SaveStore::decode(c.text);
    ASSERT_EQ(r.status, LoadResult::Status::Loaded);
    ASSERT_EQ(r.values.size(), c.values.size());
    for (size_t i = 0; i < c.values.size(); ++i) {
      EXPECT_EQ(r.values[i].name, c.values[i].first);
      EXPECT_EQ(r.values[i].intValue, c.values[i].second);
    }
  }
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

namespace kk {
namespace {

namespace fs = std::filesystem;

// A second, third ... bad file never overwrites the copies kept before it;
// past the bound the oldest copy goes and the log says so.
TEST(BadSaves, EveryRefusedFileKeepsItsOwnCopyOldestRemovedFirst) {
  test::TempDir dir;
  SaveStore store(dir.path());
  const int total = SaveStore::kMaxBadCopies + 3;
  for (int n = 0; n < total; ++n) {
    SCOPED_TRACE("bad file " + std::to_string(n));
    std::ofstream(dir.path() / kSaveFileName, std::ios::binary) << "junk number " << n;
    const LoadResult r = store.load(kSaveFileName);
    ASSERT_EQ(r.status, LoadResult::Status::Corrupt);
    const int kept = std::min(n + 1, SaveStore::kMaxBadCopies);
    const int newest = kept - 1;
    EXPECT_NE(r.message.find("kept as " + SaveStore::badCopyName(kSaveFileName, newest)), std::string::npos)
        << r.message;
    EXPECT_EQ(r.message.find("oldest") != std::string::npos, n >= SaveStore::kMaxBadCopies) << r.message;
    // Copy i holds bad file (n - newest + i): oldest first, none lost but the ones dropped.
    for (int i = 0; i < kept; ++i)
      EXPECT_EQ(test::readFile(dir.path() / SaveStore::badCopyName(kSaveFileName, i)),
                "junk number " + std::to_string(n - newest + i))
          << "copy " << i;
    EXPECT_FALSE(fs::exists(dir.path() / SaveStore::badCopyName(kSaveFileName, SaveStore::kMaxBadCopies)));
  }
}

// Things at the save's place that are not a file: refused at once (a pipe
// is never opened, so nothing waits for a writer), moved aside as they are,
// and the next save writes a proper file there.
TEST(BadSaves, AFolderAPipeOrALinkToNothingIsMovedAsideAndTheNextSaveWorks) {
  struct Case {
    const char* what;
    void (*make)(const fs::path& at);
    fs::file_type keptAs;
    const char* logged;
  };
  const Case cases[] = {
      {"a folder",
       [](const fs::path& at) {
         fs::create_directory(at);
         std::ofstream(at / "inside") << "kept with its folder";
       },
       fs::file_type::directory, "is a folder"},
      {"a pipe", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }, fs::file_type::fifo,
       "not a regular file"},
      {"a link to nothing", [](const fs::path& at) { fs::create_symlink(at.parent_path() / "gone", at); },
       fs::file_type::symlink, "link to nothing"},
      {"a link to a pipe",
       [](const fs::path& at) {
         ASSERT_EQ(::mkfifo((at.parent_path() / "pipe").c_str(), 0644), 0);
         fs::create_symlink(at.parent_path() / "pipe", at);
       },
       fs::file_type::symlink, "not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir dir;
    const fs::path at = dir.path() / kSaveFileName;
    c.make(at);
    SaveStore store(dir.path());
    const LoadResult r = store.load(kSaveFileName);
    EXPECT_EQ(r.status, LoadResult::Status::Corrupt);
    EXPECT_NE(r.message.find(c.logged), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("kept as SaveFile.es3.bad"), std::string::npos) << r.message;
    EXPECT_EQ(fs::symlink_status(dir.path() / "SaveFile.es3.bad").type(), c.keptAs);
    ASSERT_TRUE(store.save(kSaveFileName, {{"MapNo", SaveValue::Type::Int, 3}}));
    EXPECT_EQ(store.load(kSaveFileName).status, LoadResult::Status::Loaded);
    EXPECT_EQ(fs::symlink_status(dir.path() / "SaveFile.es3.bad").type(), c.keptAs);
  }
}

// The game itself on a bad save folder: it starts (a new game), logs why,
// and its first save point writes a good file; a folder that is not there
// yet is made.
TEST(BadSaves, TheGameStartsAnewOnABadSaveFolderAndSavesAgain) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> spoil;
    bool keptAside;
  };
  const Case cases[] = {
      {"no save folder yet", [](const fs::path& dir) { fs::remove_all(dir); }, false},
      {"the save is a folder", [](const fs::path& dir) { fs::create_directory(dir / kSaveFileName); }, true},
      {"the save is a pipe",
       [](const fs::path& dir) { ASSERT_EQ(::mkfifo((dir / kSaveFileName).c_str(), 0644), 0); }, true},
      {"the save is a link to nothing",
       [](const fs::path& dir) { fs::create_symlink(dir / "elsewhere", dir / kSaveFileName); }, true},
  };
  for (const auto& [what, spoil, keptAside] : cases) {
    SCOPED_TRACE(what);
    test::TestGame g;
    const fs::path dir = g.saveDir();
    spoil(dir);
    g.start();
    EXPECT_FALSE(g.matching("start GameManager").empty()) << "the game starts";
    EXPECT_EQ(g.matching("log SaveFile.es3").size(), keptAside ? 1u : 0u);
    EXPECT_EQ(fs::symlink_status(dir / "SaveFile.es3.bad").type() != fs::file_type::not_found, keptAside);
    g.gm().MapNo = 9;
    g.gm().MakeSavePoint();
    const LoadResult r = SaveStore(dir).load(kSaveFileName);
    ASSERT_EQ(r.status, LoadResult::Status::Loaded) << r.message;
  }
}

}  // namespace
}  // namespace kk
