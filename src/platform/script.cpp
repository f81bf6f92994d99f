/*
 * Runs a text script by splitting each line into words, checking them and making the matching host
 * call. Lines take effect as they are read, so a bad line stops the run but leaves the earlier
 * ones done. A failed screenshot is only traced through the host, and the script goes on.
 */
#include "platform/script.h"

#include <cmath>
#include <sstream>
#include <vector>

#include "core/number_text.h"

namespace kk {

namespace {

// A blank line gives an empty list and no word is ever empty, which the w[0][0] test in runScript
// relies on.
std::vector<std::string> words(const std::string& line) {
  std::istringstream ss(line);
  std::vector<std::string> w;
  for (std::string s; ss >> s;) w.push_back(s);
  return w;
}

bool parseNumber(const std::string& s, double& out) {
  // NaN must be refused here: it would pass the range test of wait, as both comparisons are false
  // for it.
  return parseNumberText(s, out) && std::isfinite(out);
}

bool parseAdKind(const std::string& s, AdKind& k) {
  for (AdKind c : kAdKinds)
    if (adKindName(c) == s) {
      k = c;
      return true;
    }
  return false;
}

bool parseAdEvent(const std::string& s, AdEvent& e) {
  for (AdEvent c : kAdEvents)
    if (adEventName(c) == s) {
      e = c;
      return true;
    }
  return false;
}

}  // namespace

int runScript(Host& host, std::istream& in, std::ostream& err, const std::string& sourceName) {
  std::string line;
  int lineNo = 0;
  auto bad = [&](const std::string& why) {
    err << sourceName << ":" << lineNo << ": " << why << ": " << line << "\n";
    return 2;
  };
  while (std::getline(in, line)) {
    ++lineNo;
    // Splitting would drop the carriage return of a CRLF line anyway, but the error message quotes
    // the line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto w = words(line);
    if (w.empty() || w[0][0] == '#') continue;
    const std::string& cmd = w[0];
    if (cmd == "tap" || cmd == "call") {
      if (w.size() != 2) return bad(cmd + " takes one method name");
      if (cmd == "tap")
        host.tap(w[1]);
      else
        host.call(w[1]);
    } else if (cmd == "wait") {
      double s = 0;
      if (w.size() != 2 || !parseNumber(w[1], s) || s < 0 || s > 1e6) return bad("wait takes seconds from 0 to 1000000");
      // Rounds to whole milliseconds, so 1.2346 becomes 1235; the limit above keeps the result at
      // or below 1000000000.
      host.advance(static_cast<int64_t>(std::llround(s * 1000.0)));
    } else if (cmd == "click") {
      double x = 0, y = 0;
      if (w.size() != 3 || !parseNumber(w[1], x) || !parseNumber(w[2], y)) return bad("click takes X Y");
      host.click(x, y);
    } else if (cmd == "ad") {
      AdKind k;
      AdEvent e;
      if (w.size() != 3 || !parseAdKind(w[1], k) || !parseAdEvent(w[2], e))
        return bad("ad takes rewarded|interstitial|banner1|banner2 and loaded|failed|closed|reward");
      host.deliverAdEvent(k, e, e == AdEvent::Failed ? "No fill" : "");
    } else if (cmd == "dump") {
      if (w.size() != 1) return bad("dump takes nothing");
      host.writeDump();
    } else if (cmd == "screenshot") {
      if (w.size() != 2) return bad("screenshot takes a file name");
      std::string error;
      if (!host.backend()) {
        host.traceLine("fault", "screenshot needs the scene content (not available in this build)");
      } else if (!host.backend()->screenshot(w[1], error)) {
        host.traceLine("fault", "screenshot " + w[1] + ": " + error);
      }
    } else {
      return bad("unknown command " + cmd);
    }
  }
  return 0;
}

}  // namespace kk
