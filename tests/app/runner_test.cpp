// The kingskey program as other tools drive it: options, script errors, and
// a save file that survives the program being killed while it saves.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

#include "harness.h"
#include "platform/save_store.h"

namespace kk {
namespace {

namespace fs = std::filesystem;

const std::string kBinary = std::string(KK_BINARY_DIR) + "/kingskey";

struct RunResult {
  int status = -1;
  std::string out;
};

// Runs kingskey with arguments through /bin/sh-free execv; stdout captured.
RunResult run(const std::vector<std::string>& args, const std::string& script) {
  test::TempDir tmp;
  fs::path scriptFile = tmp.path() / "script.txt";
  std::ofstream(scriptFile) << script;
  fs::path outFile = tmp.path() / "out.txt";
  std::fflush(stdout);
  pid_t pid = fork();
  if (pid == 0) {
    FILE* in = std::freopen(scriptFile.c_str(), "r", stdin);
    FILE* out = std::freopen(outFile.c_str(), "w", stdout);
    FILE* err = std::freopen("/dev/null", "w", stderr);
    (void)in, (void)out, (void)err;
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(kBinary.c_str()));
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(kBinary.c_str(), argv.data());
    _exit(127);
  }
  RunResult r;
  int st = 0;
  waitpid(pid, &st, 0);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  r.out = test::readFile(outFile);
  return r;
}

TEST(Runner, BadCommandLinesAndScriptLinesExitWithTwo) {
  test::TempDir save;
  const std::string dir = save.path().string();
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"headless", "--no-such-option"}, ""},
      {{"headless", "--ads", "sometimes"}, ""},
      {{"headless", "--start-scene", "NoSuchScene", "--save-dir", dir}, ""},
      {{"headless", "--start-scene", "GameScene", "--save-dir", dir}, "jump 3\n"},
      {{"headless", "--start-scene", "GameScene", "--save-dir", dir}, "wait soon\n"},
      {{"headless", "--start-scene", "GameScene", "--save-dir", dir}, "wait -1\n"},
      {{"headless", "--start-scene", "GameScene", "--save-dir", dir}, "ad rewarded exploded\n"},
      {{"headless", "--start-scene", "GameScene", "--save-dir", dir}, "tap\n"},
  };
  for (const auto& [args, script] : cases) {
    SCOPED_TRACE(args.back() + " / " + script);
    EXPECT_EQ(run(args, script).status, 2);
  }
}

TEST(Runner, AScriptRunsToItsEndAndPrintsTimedLines) {
  test::TempDir save;
  RunResult r = run({"headless", "--start-scene", "GameScene", "--save-dir", save.path().string()},
                    "# a comment\n\ncall MakeSavePoint\nwait 1.25\ndump\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("0.000 scene GameScene\n"), std::string::npos);
  EXPECT_NE(r.out.find("0.000 run MakeSavePoint\n0.000 save SaveFile.es3\n"), std::string::npos);
  EXPECT_NE(r.out.find("1.250 dump {\"scene\":\"GameScene\","), std::string::npos);
  EXPECT_NE(r.out.find("\"GameManager\":{\"MapNo\":"), std::string::npos);
  EXPECT_TRUE(fs::exists(save.path() / kSaveFileName));
}

// The runner answers each command as it comes, and loads the drawing
// libraries only when a screenshot asks for them (starting without them is
// most of a fast start); the sound library it never loads. The shared
// libraries a process has open are in /proc/PID/maps.
TEST(Runner, AnswersEachCommandAndLoadsTheDrawingLibrariesOnlyForAScreenshot) {
  test::TempDir save;
  int toGame[2], fromGame[2];
  ASSERT_EQ(pipe(toGame), 0);
  ASSERT_EQ(pipe(fromGame), 0);
  const std::string dir = save.path().string();
  std::fflush(stdout);
  pid_t pid = fork();
  if (pid == 0) {
    dup2(toGame[0], 0);
    dup2(fromGame[1], 1);
    close(toGame[1]);
    close(fromGame[0]);
    FILE* err = std::freopen("/dev/null", "w", stderr);
    (void)err;
    const char* argv[] = {kBinary.c_str(), "headless", "--save-dir", dir.c_str(), nullptr};
    execv(kBinary.c_str(), const_cast<char* const*>(argv));
    _exit(127);
  }
  close(toGame[0]);
  close(fromGame[1]);
  FILE* out = fdopen(fromGame[0], "r");
  // Sends one command and a dump, and reads until the dump's line: the
  // runner must have written its lines without waiting for more input.
  auto command = [&](const std::string& line) {
    const std::string text = line + "\ndump\n";
    EXPECT_EQ(write(toGame[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    std::string got;
    char buf[4096];
    while (std::fgets(buf, sizeof buf, out)) {
      got += buf;
      if (got.find(" dump {") != std::string::npos && got.back() == '\n') break;
    }
    return got;
  };
  auto mapped = [&](const std::string& library) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    for (std::string l; std::getline(maps, l);)
      if (l.find("/" + library) != std::string::npos) return true;
    return false;
  };
  EXPECT_NE(command("wait 1.5").find("1.000 run DelayIDFA\n"), std::string::npos);
  for (const char* lib : {"libSDL2-2.0", "libSDL2_image", "libSDL2_ttf", "libSDL2_mixer"})
    EXPECT_FALSE(mapped(lib)) << lib << " loaded before any screenshot";
  const std::string shot = (save.path() / "title.png").string();
  EXPECT_EQ(command("screenshot " + shot).find("fault"), std::string::npos);
  EXPECT_TRUE(fs::exists(shot));
  for (const char* lib : {"libSDL2-2.0", "libSDL2_image", "libSDL2_ttf"}) EXPECT_TRUE(mapped(lib)) << lib;
  EXPECT_FALSE(mapped("libSDL2_mixer")) << "the runner plays no sound";
  close(toGame[1]);
  int st = 0;
  waitpid(pid, &st, 0);
  std::fclose(out);
  EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0);
}

// Killing the game at any moment while it saves must leave a readable save.
TEST(Runner, KillingTheGameWhileItSavesNeverLosesTheSaveFile) {
  test::TempDir save;
  test::TempDir tmp;
  fs::path scriptFile = tmp.path() / "loop.txt";
  {
    std::ofstream s(scriptFile);
    for (int i = 0; i < 200000; ++i) s << "call MakeSavePoint\n";
  }
  ASSERT_EQ(run({"headless", "--start-scene", "GameScene", "--save-dir", save.path().string()}, "call MakeSavePoint\n")
                .status,
            0);
  // Each round kills the game once it has written a random number of trace
  // lines (every save point writes two), so the kill falls at a different
  // point of its work each time whatever the machine's speed.
  std::mt19937 rng(12345);
  for (int round = 0; round < 25; ++round) {
    std::fflush(stdout);
    int trace[2];
    ASSERT_EQ(pipe(trace), 0);
    pid_t pid = fork();
    if (pid == 0) {
      dup2(trace[1], STDOUT_FILENO);
      close(trace[0]);
      close(trace[1]);
      execl(kBinary.c_str(), kBinary.c_str(), "headless", "--start-scene", "GameScene", "--save-dir",
            save.path().c_str(), "--script", scriptFile.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(trace[1]);
    const long target = 50 + static_cast<long>(rng() % 1000);
    long lines = 0;
    char buf[4096];
    while (lines < target) {
      const ssize_t n = read(trace[0], buf, sizeof buf);
      if (n <= 0) break;
      for (ssize_t i = 0; i < n; ++i) lines += buf[i] == '\n';
    }
    kill(pid, SIGKILL);
    close(trace[0]);
    int st = 0;
    waitpid(pid, &st, 0);
    ASSERT_TRUE(WIFSIGNALED(st)) << "the game ended before it was killed; make the loop longer";
    LoadResult r = SaveStore(save.path()).load(kSaveFileName);
    ASSERT_EQ(r.status, LoadResult::Status::Loaded) << "round " << round << ": " << r.message;
    EXPECT_EQ(r.values.size(), 172u);
  }
}

}  // namespace
}  // namespace kk
