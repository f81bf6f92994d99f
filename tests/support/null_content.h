#pragma once
// Scene content that takes every operation and shows nothing, with every
// language: a test derives from it and overrides only what its case is about
// (the bindings of a control, the languages the localisation service has).
#include <optional>
#include <string>
#include <vector>

#include "platform/content_backend.h"

namespace kk::test {

class NullContent : public ContentBackend {
 public:
  bool loadScene(std::string_view, SceneSettings&, std::string&) override { return true; }
#define KK_NULL_CONTENT_OPERATION(name, params, args) \
  void name params override { ignore args; }
  KK_CONTENT_OPERATIONS(KK_NULL_CONTENT_OPERATION)
#undef KK_NULL_CONTENT_OPERATION
#define KK_NULL_WORLD_OPERATION(result, name, params, args, standIn) \
  result name params override {                                      \
    ignore args;                                                     \
    return standIn;                                                  \
  }
  KK_WORLD_OPERATIONS(KK_NULL_WORLD_OPERATION)
#undef KK_NULL_WORLD_OPERATION
  // Every handler is bound to a visible control of its own.
  std::optional<std::vector<std::string>> visibleBinding(std::string_view handler) override {
    return std::vector<std::string>{std::string(handler)};
  }
  std::optional<std::vector<std::string>> hitTest(double, double) override { return std::nullopt; }
  bool screenshot(const std::string&, std::string&) override { return false; }

 private:
  template <class... T>
  static void ignore(const T&...) {}
};

}  // namespace kk::test
