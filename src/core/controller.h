#pragma once
// Base of every scene controller: a named method table (taps and delayed
// calls find methods by name), start-up, per-frame update, dump, and thin
// forwarding helpers onto the scene port.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/ads.h"
#include "core/refs.h"
#include "core/save_values.h"
#include "core/scene_port.h"

namespace kk {

class JsonWriter;

class Controller {
 public:
  using Method = std::function<void()>;

  Controller(std::string className, ScenePort& port) : className_(std::move(className)), port_(port) {}
  virtual ~Controller() = default;
  Controller(const Controller&) = delete;
  Controller& operator=(const Controller&) = delete;

  const std::string& className() const { return className_; }
  ScenePort& port() { return port_; }

  virtual void start() {}
  virtual void update() {}
  virtual void dump(JsonWriter& out) const;
  virtual void onAdEvent(AdKind, AdEvent, std::string_view /*error*/) {}
  // Controllers that outlive scene switches (the language controller).
  virtual bool persistent() const { return false; }
  // The controller that keeps the save file: the host loads the file into
  // it before any start-up of its scene runs. applySaved returns a log line
  // for every value it refused.
  virtual bool keepsSave() const { return false; }
  virtual std::vector<std::string> applySaved(const std::vector<LoadedValue>& /*values*/) { return {}; }

  // Registers a by-name method. A name registered twice is a programming
  // error and throws std::logic_error while the controller is being built.
  void registerMethod(std::string name, Method fn);
  bool hasMethod(std::string_view name) const;
  // Runs a method now; a missing name is a content fault.
  void invoke(std::string_view name);
  const std::map<std::string, Method, std::less<>>& methods() const { return methods_; }

  // Port shorthands used throughout the logic.
  void show(Group g, int slot) { port_.show(g, slot); }
  void hide(Group g, int slot) { port_.hide(g, slot); }
  void sound(Bank b, int index) { port_.playSound(b, index); }
  void clip(Anim h, std::string_view name) { port_.playClip(h, name); }
  void clip(Anim h) { port_.playDefaultClip(h); }
  void stop(Anim h) { port_.stopClip(h); }
  void tween(std::string_view id) { port_.restartTween(id); }
  void schedule(std::string_view method, double delaySeconds) { port_.schedule(*this, method, delaySeconds); }
  void panel(double x, double y, double z) { port_.setPanelPosition(x, y, z); }
  void picture(Group g, int slot, PicList list, int index) { port_.swapPicture(g, slot, list, index); }
  void log(std::string_view text) { port_.log(text); }

 private:
  std::string className_;
  ScenePort& port_;
  std::map<std::string, Method, std::less<>> methods_;
};

}  // namespace kk
