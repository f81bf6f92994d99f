#pragma once
// Which controllers each scene holds, on which scene objects. The app fills
// this from the modules; the host builds a scene's controllers from it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/controller.h"
#include "core/scene_settings.h"

namespace kk {

struct ControllerSlot {
  std::string objectName;  // the scene object that carries the controller
  std::unique_ptr<Controller> controller;
};

class SceneCatalog {
 public:
  using Builder = std::function<std::vector<ControllerSlot>(ScenePort&, const SceneSettings&)>;
  void add(std::string sceneName, Builder b) { scenes_.push_back({std::move(sceneName), std::move(b)}); }
  const Builder* find(std::string_view sceneName) const {
    for (auto& [n, b] : scenes_)
      if (n == sceneName) return &b;
    return nullptr;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> r;
    for (auto& s : scenes_) r.push_back(s.first);
    return r;
  }

 private:
  std::vector<std::pair<std::string, Builder>> scenes_;
};

}  // namespace kk
