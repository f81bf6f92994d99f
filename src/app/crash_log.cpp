#include "app/crash_log.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#ifndef __EMSCRIPTEN__
#define BACKWARD_HAS_DW 1
#include <backward.hpp>
#endif

namespace kk::app {

namespace fs = std::filesystem;

// ---- TraceTail ----

void TraceTail::keep(char c) {
  size_t at = lines_ % kLines;
  if (c == '\n') {
    ++lines_;
    length_[lines_ % kLines] = 0;
    return;
  }
  if (length_[at] < kLineChars) ring_[at][length_[at]++] = c;
}

bool TraceTail::drain() {
  const auto n = static_cast<std::streamsize>(pendingSize_);
  const bool ok = pendingSize_ == 0 || out_->sputn(pending_.data(), n) == n;
  pendingSize_ = 0;
  return ok;
}

void TraceTail::pass(const char* s, size_t n) {
  if (pendingSize_ + n > pending_.size()) {
    drain();
    out_->pubsync();
  }
  if (n > pending_.size()) {
    out_->sputn(s, static_cast<std::streamsize>(n));  // a dump longer than the buffer
    out_->pubsync();
    return;
  }
  std::memcpy(pending_.data() + pendingSize_, s, n);
  pendingSize_ += n;
}

int TraceTail::sync() {
  const bool ok = drain();
  return out_->pubsync() == 0 && ok ? 0 : -1;
}

TraceTail::int_type TraceTail::overflow(int_type ch) {
  if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
  const char c = traits_type::to_char_type(ch);
  keep(c);
  pass(&c, 1);
  return ch;
}

std::streamsize TraceTail::xsputn(const char* s, std::streamsize n) {
  for (std::streamsize i = 0; i < n; ++i) keep(s[i]);
  pass(s, static_cast<size_t>(n));
  return n;
}

namespace {

void put(int fd, const char* s, size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, s, n);
    if (w <= 0) return;
    s += w;
    n -= static_cast<size_t>(w);
  }
}
void put(int fd, const char* s) { put(fd, s, std::strlen(s)); }

}  // namespace

void TraceTail::writeTo(int fd) const {
  uint64_t first = lines_ >= kLines - 1 ? lines_ - (kLines - 1) : 0;
  for (uint64_t l = first; l <= lines_; ++l) {
    size_t at = l % kLines;
    if (length_[at] == 0 && l == lines_) break;  // the line being written is empty
    put(fd, ring_[at].data(), length_[at]);
    put(fd, "\n");
  }
}

void TraceTail::writePending() const {
  if (fd_ >= 0) put(fd_, pending_.data(), pendingSize_);
}

std::string TraceTail::text() const {
  std::string out;
  uint64_t first = lines_ >= kLines - 1 ? lines_ - (kLines - 1) : 0;
  for (uint64_t l = first; l <= lines_; ++l) {
    size_t at = l % kLines;
    if (length_[at] == 0 && l == lines_) break;
    out.append(ring_[at].data(), length_[at]);
    out += '\n';
  }
  return out;
}

// ---- The signal handler ----

#ifndef __EMSCRIPTEN__
namespace {

// Everything the handler needs is made ready before any crash.
struct CrashState {
  char path[4096] = {};
  char version[64] = {};
  const TraceTail* tail = nullptr;
};
CrashState g_crash;
constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

const char* signalName(int sig) {
  switch (sig) {
    case SIGSEGV: return "SIGSEGV (invalid memory access)";
    case SIGBUS: return "SIGBUS (bus error)";
    case SIGILL: return "SIGILL (illegal instruction)";
    case SIGFPE: return "SIGFPE (arithmetic fault)";
    case SIGABRT: return "SIGABRT (aborted)";
    default: return "a fatal signal";
  }
}

void onFatalSignal(int sig, siginfo_t* info, void* context) {
  // The trace lines still waiting for the end of their frame go out first,
  // as they would have.
  if (g_crash.tail) g_crash.tail->writePending();
  int fd = ::open(g_crash.path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd >= 0) {
    put(fd, "King's Key ");
    put(fd, g_crash.version);
    put(fd, " stopped on ");
    put(fd, signalName(sig));
    put(fd, "\n\n");
    // Resolving the backtrace allocates and reads the program's debug
    // information: not signal-safe, but the process is lost anyway, and
    // everything above is already on disk.
    backward::StackTrace st;
    auto* uctx = static_cast<ucontext_t*>(context);
    void* pc = nullptr;
#if defined(REG_RIP)
    pc = reinterpret_cast<void*>(uctx->uc_mcontext.gregs[REG_RIP]);
#elif defined(__aarch64__)
    pc = reinterpret_cast<void*>(uctx->uc_mcontext.pc);
#endif
    if (pc)
      st.load_from(pc, 32, context, info ? info->si_addr : nullptr);
    else
      st.load_here(32, context, info ? info->si_addr : nullptr);
    if (FILE* f = ::fdopen(::dup(fd), "w")) {
      backward::Printer printer;
      printer.address = true;
      printer.snippet = false;
      printer.color_mode = backward::ColorMode::never;
      printer.print(st, f);
      std::fclose(f);
    }
    if (g_crash.tail) {
      put(fd, "\nthe last lines of the game's trace:\n");
      g_crash.tail->writeTo(fd);
    }
    ::fsync(fd);
    ::close(fd);
    put(2, "kingskey: the game stopped on ");
    put(2, signalName(sig));
    put(2, "; what it was doing is in ");
    put(2, g_crash.path);
    put(2, "\n");
  }
  // The handler was reset on entry: the signal now ends the process as it
  // would have without us (a core file where the system keeps them).
  ::raise(sig);
}

}  // namespace

void installCrashLog(const fs::path& saveDir, const std::string& version, const TraceTail* tail) {
  std::error_code ec;
  fs::create_directories(saveDir, ec);
  std::string path = (saveDir / "crash.log").string();
  std::snprintf(g_crash.path, sizeof g_crash.path, "%s", path.c_str());
  std::snprintf(g_crash.version, sizeof g_crash.version, "%s", version.c_str());
  g_crash.tail = tail;
  // A stack of its own, so that a stack overflow can still be reported; the
  // debug-information reader behind the backtrace needs a deep one.
  // Mapped, not allocated: its pages cost nothing until a crash touches
  // them (zeroing 8 MB at every start took milliseconds).
  constexpr size_t kAltStack = 8 << 20;
  static void* altStack = ::mmap(nullptr, kAltStack, PROT_READ | PROT_WRITE,
                                 MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
  if (altStack != MAP_FAILED) {
    stack_t ss{};
    ss.ss_sp = altStack;
    ss.ss_size = kAltStack;
    ::sigaltstack(&ss, nullptr);
  }
  struct sigaction sa{};
  sa.sa_sigaction = onFatalSignal;
  sa.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
  sigemptyset(&sa.sa_mask);
  for (int sig : kSignals) ::sigaction(sig, &sa, nullptr);
}

#else
// In the browser a crash ends in the page's console; there is no signal to catch.
void installCrashLog(const fs::path&, const std::string&, const TraceTail*) {}
#endif

std::string takeCrashNotice(const fs::path& saveDir) {
  std::error_code ec;
  fs::path log = saveDir / "crash.log";
  if (!fs::is_regular_file(log, ec)) return {};
  fs::path previous = saveDir / "crash.previous.log";
  fs::rename(log, previous, ec);
  if (ec) return "kingskey: the last run stopped on a crash; its crash log is " + log.string();
  return "kingskey: the last run stopped on a crash; its crash log is " + previous.string();
}

void crashIfAsked() {
  if (const char* env = std::getenv("KINGSKEY_CRASH_TEST"); env && *env) {
    std::fflush(nullptr);
    ::raise(SIGSEGV);
  }
}

}  // namespace kk::app
