#pragma once
// A game scene with only the close-up chains registered, started the way a
// socket would start them: the test calls the chain's first step by name at
// the moment the socket's delayed call would come due.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "closeups/chains.h"
#include "harness.h"

namespace kk::chains_test {

class Bench {
 public:
  explicit Bench(std::function<void(GameManager&)> configure = {}) : g_(options(std::move(configure))) {
    g_.start();
  }

  GameManager& gm() { return g_.gm(); }
  test::TestGame& game() { return g_; }

  // Advances the clock to `seconds` and runs `method` there.
  void callAt(double seconds, const std::string& method) {
    waitUntil(seconds);
    g_.call(method);
  }
  void tapAt(double seconds, const std::string& handler) {
    waitUntil(seconds);
    g_.tap(handler);
  }
  void waitUntil(double seconds) {
    const double now = static_cast<double>(g_.host().nowMs()) / 1000.0;
    if (seconds > now) g_.wait(seconds - now);
  }

  // Every trace line stamped `time` ("6.700"), without the stamp, in order.
  std::vector<std::string> at(const std::string& time) const { return test::linesAt(g_.lines(), time); }
  // Every line (with its stamp) whose text after the stamp is `text`.
  std::vector<std::string> when(const std::string& text) const {
    std::vector<std::string> out;
    for (const std::string& l : g_.lines()) {
      const auto space = l.find(' ');
      if (space != std::string::npos && l.substr(space + 1) == text) out.push_back(l.substr(0, space));
    }
    return out;
  }

 private:
  static test::GameOptions options(std::function<void(GameManager&)> configure) {
    test::GameOptions o;
    o.modules = {registerCloseupChains};
    o.configure = std::move(configure);
    return o;
  }
  test::TestGame g_;
};

// The lines a run of PushButton_Close_UseCI writes: the eye-socket, key-socket
// and box-stand close-ups, in this order.
inline std::vector<std::string> socketCloseupsClosed() {
  return {"sound SE_UI[3]",     "hide CI_Use01[0]",   "hide CI_Use01[1]",   "hide CI_Use02[0]",
          "hide CI_Use02[1]",   "hide CI_Use03[0]",   "hide CI_Use03[1]",   "hide CI_Use04[0]",
          "hide CI_Use04[1]",   "hide CI_Use05[0]",   "hide CI_Use05[10]",  "hide CI_Use05[20]",
          "hide CI_Use05[30]",  "hide CI_Use05[40]",  "hide CI_Use05[50]",  "hide CI_Use05[60]",
          "hide CI_Use05[70]",  "hide CI_Use05[80]",  "hide CI_Use05[90]",  "hide CI_Use05[100]",
          "hide CI_Use06[0]",   "hide CI_Use06[1]",   "hide CI_Use07[0]",   "hide CI_Use07[1]",
          "hide CI_Use08[0]",   "hide CI_Use08[1]",   "hide CI_Use09[0]",   "hide CI_Use09[1]"};
}

inline std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace kk::chains_test
