#pragma once
// What the host asks of the loaded scene content. The host prints the trace
// line of every operation; a backend applies it to real scene objects and
// throws ContentFault when the content lacks what is addressed. With no
// backend (logic tests), every slot, clip and tween the logic names exists.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ads.h"
#include "core/content_operations.h"
#include "core/refs.h"
#include "core/scene_settings.h"

namespace kk {

class ContentBackend {
 public:
  virtual ~ContentBackend() = default;
  // Loads a scene's content; returns its settings, or an error message.
  virtual bool loadScene(std::string_view sceneName, SceneSettings& settings, std::string& error) = 0;
  KK_CONTENT_OPERATIONS(KK_CONTENT_OPERATION_PURE)
  // The mixer, the localisation service and outside links (the trace line of
  // a link is the host's).
  KK_WORLD_OPERATIONS(KK_WORLD_OPERATION_PURE)
  // The handlers bound to the visible control that has `handler` among its
  // bindings, in binding order; nullopt if no visible control has it.
  virtual std::optional<std::vector<std::string>> visibleBinding(std::string_view handler) = 0;
  // The bindings of the topmost visible control at logical coordinates.
  virtual std::optional<std::vector<std::string>> hitTest(double x, double y) = 0;
  // Advances animations and tweens to the given time.
  virtual void advanceTo(int64_t /*nowMs*/) {}
  virtual bool screenshot(const std::string& file, std::string& error) = 0;
  // True when the backend runs an advertising service of its own that
  // answers loads itself (through Host::postAdEvent); otherwise the host
  // answers every load on the next frame.
  virtual bool answersAds() { return false; }
  // A developer run (--debug): content kept for developers exists.
  virtual void setDeveloperRun(bool /*on*/) {}
  // An advertising request the logic made (its trace line is the host's).
  virtual void adRequest(AdKind /*kind*/, AdRequest /*request*/) {}
};

}  // namespace kk
