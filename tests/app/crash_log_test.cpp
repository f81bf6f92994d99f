// What a crash leaves: crash.log in the save folder with the signal, a
// backtrace and the last trace lines, told about at the next start.
#include "app/crash_log.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "harness.h"

namespace kk::app {
namespace {

namespace fs = std::filesystem;

const std::string kBinary = std::string(KK_BINARY_DIR) + "/kingskey";

struct Outcome {
  int status = -1;  // exit status, or 128 + signal
  std::string out, err;
};

Outcome run(const std::vector<std::string>& args, const std::string& script, bool crash) {
  test::TempDir tmp;
  std::ofstream(tmp.path() / "in") << script;
  std::fflush(stdout);
  pid_t pid = fork();
  if (pid == 0) {
    if (crash) setenv("KINGSKEY_CRASH_TEST", "1", 1);
    FILE* in = std::freopen((tmp.path() / "in").c_str(), "r", stdin);
    FILE* out = std::freopen((tmp.path() / "out").c_str(), "w", stdout);
    FILE* err = std::freopen((tmp.path() / "err").c_str(), "w", stderr);
    (void)in, (void)out, (void)err;
    std::vector<char*> argv{const_cast<char*>(kBinary.c_str())};
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(kBinary.c_str(), argv.data());
    _exit(127);
  }
  int st = 0;
  waitpid(pid, &st, 0);
  Outcome r;
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
  r.out = test::readFile(tmp.path() / "out");
  r.err = test::readFile(tmp.path() / "err");
  return r;
}


TEST(CrashLog, AForcedCrashLeavesABacktraceAndTheLastTraceLinesToldAtTheNextStart) {
  test::TempDir save;
  const std::vector<std::string> args = {"headless", "--save-dir", save.path().string()};
  Outcome crashed = run(args, "wait 1.5\n", true);
  EXPECT_EQ(crashed.status, 128 + SIGSEGV);
  const fs::path log = save.path() / "crash.log";
  ASSERT_TRUE(fs::exists(log)) << crashed.err;
  std::string text = test::readFile(log);
  EXPECT_NE(text.find("stopped on SIGSEGV"), std::string::npos) << text;
  // The backtrace names our own functions, resolved from the debug information.
  EXPECT_NE(text.find("crashIfAsked"), std::string::npos) << text;
  EXPECT_NE(text.find("in main"), std::string::npos) << text;
  // The trace ends with the last line the game wrote before the crash.
  std::string lastLine = crashed.out.substr(crashed.out.rfind('\n', crashed.out.size() - 2) + 1);
  EXPECT_EQ(lastLine, "1.000 run DelayIDFA\n");
  EXPECT_NE(text.find("last lines of the game's trace:\n"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - lastLine.size()), lastLine);
  EXPECT_NE(crashed.err.find(log.string()), std::string::npos) << crashed.err;

  // The next start says where the log is, once.
  Outcome next = run(args, "", false);
  EXPECT_EQ(next.status, 0);
  const fs::path kept = save.path() / "crash.previous.log";
  EXPECT_NE(next.err.find(kept.string()), std::string::npos) << next.err;
  EXPECT_EQ(test::readFile(kept), text);
  EXPECT_FALSE(fs::exists(log));
  EXPECT_EQ(run(args, "", false).err, "");
}

// The trace is written out once a frame, not once a line: lines wait in the
// tail until the stream is flushed, and a crash before that still writes
// them to the program's output (they are in the crash log's ring anyway).
TEST(CrashLog, TheTailHoldsLinesUntilAFlushAndACrashStillWritesThem) {
  int fd[2];
  ASSERT_EQ(pipe(fd), 0);
  std::ostringstream out;
  {
    TraceTail tail(out, fd[1]);
    std::ostream trace(&tail);
    const std::string frame = "0.000 scene TitleScene\n0.016 run DelayIDFA\n";
    trace << frame;
    EXPECT_EQ(out.str(), "") << "written before the frame ended";
    EXPECT_EQ(tail.lines(), 2u);
    EXPECT_EQ(tail.text(), frame);
    tail.writePending();  // what the crash handler does
    char got[128] = {};
    ASSERT_EQ(read(fd[0], got, sizeof got - 1), static_cast<ssize_t>(frame.size()));
    EXPECT_EQ(std::string(got), frame);
    trace.flush();
    EXPECT_EQ(out.str(), frame);
    // More than the buffer holds goes out on its own, in order.
    const std::string dump = "0.016 dump " + std::string(3 * TraceTail::kPendingChars, 'x') + "\n";
    trace << "0.016 log a\n" << dump << "0.033 log b\n";
    EXPECT_EQ(out.str(), frame + "0.016 log a\n" + dump);
  }  // the tail's end flushes what is left
  EXPECT_TRUE(out.str().ends_with("0.033 log b\n"));
  close(fd[0]);
  close(fd[1]);
}

TEST(CrashLog, TheTailKeepsTheLastLinesAndCutsLongOnes) {
  std::ostringstream out;
  TraceTail tail(out);
  std::ostream trace(&tail);
  for (int i = 0; i < 100; ++i) trace << "0.000 log line " << i << "\n";
  trace << std::string(1000, 'x') << "\n" << "unfinished";
  trace.flush();
  std::string kept = tail.text();
  // Everything passed through untouched.
  EXPECT_NE(out.str().find("0.000 log line 0\n"), std::string::npos);
  EXPECT_NE(out.str().find(std::string(1000, 'x')), std::string::npos);
  // The ring holds the newest lines, oldest first, the long one cut.
  EXPECT_EQ(kept.find("line 61\n"), std::string::npos);
  EXPECT_EQ(kept.rfind("0.000 log line 62\n", 0), 0u) << kept;
  EXPECT_NE(kept.find("0.000 log line 99\n" + std::string(TraceTail::kLineChars, 'x') + "\nunfinished\n"),
            std::string::npos)
      << kept;
  EXPECT_EQ(tail.lines(), 101u);
}

}  // namespace
}  // namespace kk::app
