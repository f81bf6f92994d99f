// Start-up of the advertising service, and the place held for the
// advertising-tracking permission step, which this app does not ask for.
#include "ads/ads.h"

namespace kk {

namespace {

class AdmobStartUp final : public Controller {
 public:
  explicit AdmobStartUp(ScenePort& port) : Controller("AdmobStartUp", port) {}
  // The service's completion callback has nothing to do.
  void start() override { port().adInitialize(); }
};

class IDFA final : public Controller {
 public:
  explicit IDFA(ScenePort& port) : Controller("IDFA", port) {
    registerMethod("DelayIDFA", [] {});
  }
  void start() override { schedule("DelayIDFA", 1); }
};

}  // namespace

std::unique_ptr<Controller> makeAdmobStartUp(ScenePort& port, const SceneSettings&) {
  return std::make_unique<AdmobStartUp>(port);
}

std::unique_ptr<Controller> makeIDFA(ScenePort& port, const SceneSettings&) { return std::make_unique<IDFA>(port); }

}  // namespace kk
