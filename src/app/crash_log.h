#pragma once
// What a crash leaves behind: on a fatal signal the program writes
// crash.log into the save folder (what happened, a backtrace, the last
// lines of the game's trace) and the next start says where it is.
#include <array>
#include <cstddef>
#include <filesystem>
#include <ostream>
#include <streambuf>
#include <string>

namespace kk::app {

// A trace stream that passes everything on and keeps the last lines in a
// fixed ring, so that a crash can write them without allocating. What it
// passes on waits in a fixed buffer until the stream is flushed (the host
// flushes at the end of each frame and of each command) or the buffer is
// full, so that a busy frame costs one write, not one a line; a crash
// writes what waits to `fd`, the descriptor behind `out`.
class TraceTail : public std::streambuf {
 public:
  static constexpr size_t kLines = 40;
  static constexpr size_t kLineChars = 240;  // longer lines (dumps) are cut
  static constexpr size_t kPendingChars = 16 << 10;

  explicit TraceTail(std::ostream& out, int fd = -1) : out_(out.rdbuf()), fd_(fd) {}
  ~TraceTail() override { sync(); }
  TraceTail(const TraceTail&) = delete;
  TraceTail& operator=(const TraceTail&) = delete;
  // Lines finished so far.
  uint64_t lines() const { return lines_; }
  // Writes the kept lines, oldest first, to a file descriptor (signal-safe).
  void writeTo(int fd) const;
  // The kept lines as one text (tests).
  std::string text() const;
  // Writes what waits to be passed on to the descriptor given (signal-safe).
  void writePending() const;

 protected:
  int_type overflow(int_type ch) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  void keep(char c);
  void pass(const char* s, size_t n);
  bool drain();
  std::streambuf* out_;
  int fd_;
  std::array<char, kPendingChars> pending_{};
  size_t pendingSize_ = 0;
  std::array<std::array<char, kLineChars + 1>, kLines> ring_{};
  std::array<size_t, kLines> length_{};
  uint64_t lines_ = 0;  // the ring's current line is lines_ % kLines
};

// From now on a fatal signal (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT)
// writes `saveDir`/crash.log with `version` and `tail`'s lines (when given),
// says so on standard error and ends the program as the signal would.
void installCrashLog(const std::filesystem::path& saveDir, const std::string& version, const TraceTail* tail);

// At start: if the last run left a crash.log in `saveDir`, moves it to
// crash.previous.log (so that it is told once) and returns a line saying
// where it is; else "".
std::string takeCrashNotice(const std::filesystem::path& saveDir);

// Crashes on purpose when KINGSKEY_CRASH_TEST is set, to test the above.
void crashIfAsked();

}  // namespace kk::app
