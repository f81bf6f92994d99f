// The shipped program plays the same game: the perfect play-through's taps
// and waits, fed to `kingskey headless` as a script, give the trace the
// game gave in this process, line for line.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "harness.h"
#include "route.h"

namespace kk::walk {
namespace {

namespace fs = std::filesystem;

// Runs the runner on `script` with its own save folder; its standard output.
std::string runHeadless(const fs::path& work, const std::string& script, int* status) {
  const std::string binary = std::string(KK_BINARY_DIR) + "/kingskey";
  const fs::path scriptFile = work / "script.txt", outFile = work / "out.txt", saves = work / "saves";
  fs::create_directories(saves);
  std::ofstream(scriptFile) << script;
  std::fflush(stdout);
  const pid_t pid = fork();
  if (pid == 0) {
    FILE* out = std::freopen(outFile.c_str(), "w", stdout);
    FILE* err = std::freopen("/dev/null", "w", stderr);
    (void)out, (void)err;
    const std::string saveDir = saves.string(), file = scriptFile.string();
    // The player here plays on the logic alone; so does the runner.
    const char* argv[] = {binary.c_str(), "headless",     "--no-content", "--save-dir",
                          saveDir.c_str(), "--script", file.c_str(),   nullptr};
    execv(binary.c_str(), const_cast<char* const*>(argv));
    _exit(127);
  }
  int st = 0;
  waitpid(pid, &st, 0);
  *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return test::readFile(outFile);
}

TEST(RunnerReplay, ThePerfectPlayThroughAsAScriptGivesTheSameTrace) {
  test::TempDir dir, work;
  Player p(dir.path());
  ASSERT_NO_FATAL_FAILURE(playThrough(p));
  escapeToTheEnding(p);
  continueToTheTitle(p);
  ASSERT_EQ(p.scene(), "TitleScene");

  int status = -1;
  const std::string out = runHeadless(work.path(), p.script(), &status);
  EXPECT_EQ(status, 0);
  std::vector<std::string> theirs;
  std::istringstream in(out);
  for (std::string l; std::getline(in, l);) theirs.push_back(l);
  const std::vector<std::string> ours = p.lines();
  const size_t n = std::min(ours.size(), theirs.size());
  for (size_t i = 0; i < n; ++i)
    ASSERT_EQ(theirs[i], ours[i]) << "first difference at trace line " << i + 1;
  EXPECT_EQ(theirs.size(), ours.size());
  // The runner's save folder ends as ours does.
  const std::string ourSave = test::readFile(dir.path() / "SaveFile.es3");
  EXPECT_FALSE(ourSave.empty());
  EXPECT_EQ(ourSave, test::readFile(work.path() / "saves" / "SaveFile.es3"));
}

}  // namespace
}  // namespace kk::walk
