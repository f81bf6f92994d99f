// A save folder that cannot take a write: mounted read-only, or on a file
// system with no room left. The game program starts on it from the last
// good save, says in its log that the save failed, plays on, and leaves
// that save exactly as it was. Each run happens in a mount namespace of its
// own (unshare), so the small file systems exist only for that run.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "harness.h"

namespace kk {
namespace {

namespace fs = std::filesystem;

// Runs a shell script; its standard output, and its exit status in `status`.
std::string shell(const std::string& script, int* status) {
  FILE* p = ::popen(script.c_str(), "r");
  if (!p) return {};
  std::string out;
  char buf[512];
  while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  const int st = ::pclose(p);
  *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return out;
}

const std::string kBinary = std::string(KK_BINARY_DIR) + "/kingskey";

// A good save from a short game on a healthy folder.
std::string goodSave(const fs::path& work) {
  const fs::path saves = work / "healthy";
  fs::create_directories(saves);
  std::ofstream(work / "first.txt") << "wait 3\n";
  int status = -1;
  shell(kBinary + " headless --start-scene GameScene --save-dir " + saves.string() + " --script " +
            (work / "first.txt").string() + " >/dev/null 2>&1",
        &status);
  return status == 0 ? test::readFile(saves / "SaveFile.es3") : std::string();
}

TEST(SaveFolderFaults, AReadOnlyOrFullFolderKeepsTheLastGoodSaveAndTheGamePlaysOn) {
  test::TempDir work;
  const std::string good = goodSave(work.path());
  ASSERT_FALSE(good.empty()) << "the game wrote no save on a healthy folder";
  std::ofstream(work.path() / "good.es3", std::ios::binary) << good;
  std::ofstream(work.path() / "play.txt") << "wait 3\ndump\n";

  struct Case {
    const char* what;
    const char* spoil;  // shell lines run on the mounted folder $D after the good save is in
  };
  const Case cases[] = {
      {"read-only folder", "mount -o remount,ro \"$D\" || exit 77"},
      {"full disk", "dd if=/dev/zero of=\"$D/filler\" bs=1k >/dev/null 2>&1; true"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path dir = work.path() / "mnt";
    fs::create_directories(dir);
    const fs::path trace = work.path() / "trace.txt";
    const std::string script = std::string("unshare -rm sh -c '") + "D=" + dir.string() +
                               "; mount -t tmpfs -o size=64k tmpfs \"$D\" || exit 77; "
                               "cp " + (work.path() / "good.es3").string() + " \"$D/SaveFile.es3\"; " +
                               c.spoil + "; " + kBinary + " headless --start-scene GameScene --save-dir \"$D\" --script " +
                               (work.path() / "play.txt").string() + " >" + trace.string() +
                               " 2>/dev/null; echo \"status $?\"; cat \"$D/SaveFile.es3\"' 2>/dev/null";
    int status = -1;
    const std::string out = shell(script, &status);
    if (status == 77 || out.empty()) GTEST_SKIP() << "no private mount namespace here (unshare -rm)";
    ASSERT_EQ(out.rfind("status 0\n", 0), 0u) << out;
    EXPECT_EQ(out.substr(9), good) << "the last good save is untouched";
    const std::string t = test::readFile(trace);
    EXPECT_NE(t.find(" load SaveFile.es3\n"), std::string::npos) << "the game resumed from it";
    EXPECT_NE(t.find(" save SaveFile.es3\n"), std::string::npos) << "and reached a save point";
    EXPECT_NE(t.find(" log cannot "), std::string::npos) << "whose failure is logged:\n" << t.substr(0, 2000);
    EXPECT_EQ(t.find(" fault "), std::string::npos);
    EXPECT_NE(t.find(" dump {"), std::string::npos) << "the game played on to the end of its script";
  }
}

}  // namespace
}  // namespace kk
