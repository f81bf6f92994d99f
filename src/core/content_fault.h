#pragma once
// A fault of the authored content (a missing slot, clip, tween id or method).
// The port throws it; the runtime catches it around every handler, writes a
// `fault` line and goes on. Handlers never catch it themselves: the rest of
// the failing handler simply does not run.
#include <string>
#include <utility>

namespace kk {

class ContentFault {
 public:
  explicit ContentFault(std::string what) : what_(std::move(what)) {}
  const std::string& what() const { return what_; }

 private:
  std::string what_;
};

}  // namespace kk
