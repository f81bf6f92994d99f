#pragma once
// The narrow interface through which every controller acts on the world.
// Two implementations: the recording port (tests and the headless runner:
// every call becomes a trace line, time is virtual) and the engine port.
//
// Operations that address missing content throw ContentFault; see
// content_fault.h for how that ends the running handler.
#include <string>
#include <string_view>

#include "core/ads.h"
#include "core/content_operations.h"
#include "core/refs.h"
#include "core/save_values.h"

namespace kk {

class Controller;

class ScenePort {
 public:
  virtual ~ScenePort() = default;

  // Objects, sounds, animation, pictures.
  KK_CONTENT_OPERATIONS(KK_CONTENT_OPERATION_PURE)

  // Time and scenes. `schedule` runs `method` of `owner` once after `delaySeconds`.
  virtual void schedule(Controller& owner, std::string_view method, double delaySeconds) = 0;
  virtual void switchScene(std::string_view sceneName) = 0;
  // The controller of class `className` on the scene object `objectName`, or nullptr.
  virtual Controller* findController(std::string_view objectName, std::string_view className) = 0;

  // Outside world: the mixer, the localisation service and links.
  KK_WORLD_OPERATIONS(KK_WORLD_OPERATION_PURE)
  virtual void log(std::string_view text) = 0;

  // Save component.
  virtual void saveFile(std::string_view fileName, const SaveList& values) = 0;
  virtual void deleteFile(std::string_view fileName) = 0;

  // The device's language.
  virtual std::string deviceLanguage() = 0;

  // Advertising service. Callbacks come back through Controller::onAdEvent.
  virtual void adInitialize() = 0;
  virtual void adCreateBanner(AdKind kind, std::string_view unitId, BannerPosition position) = 0;
  virtual void adCreate(AdKind kind, std::string_view unitId) = 0;  // interstitial or rewarded
  virtual void adLoad(AdKind kind) = 0;
  virtual bool adIsLoaded(AdKind kind) = 0;
  virtual void adShow(AdKind kind) = 0;
  virtual void adDestroy(AdKind kind) = 0;
  virtual void adSetPauseWhileFullscreen() = 0;

  // Whether this run may open the developer panel (development builds, --debug).
  virtual bool debugBuild() = 0;
};

}  // namespace kk
