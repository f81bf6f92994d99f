#pragma once
// The authored scene as the logic leaves it, without the engine's drawing:
// which objects are active and where the room panel stands. It answers the
// one question the explorers ask, which controls a finger could reach now:
// a control that is shown, lies on the screen and is the topmost control or
// cover at its centre. Positions are the authored ones (clips and tweens
// that move objects are left out), so it is a model of the screen, not the
// screen itself.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene_data.h"
#include "platform/content_backend.h"

namespace kk::verify {

class SceneView final : public ContentBackend {
 public:
  explicit SceneView(std::filesystem::path assetsDir) : assetsDir_(std::move(assetsDir)) {}

  // What changes while the game runs.
  struct Looks {
    std::vector<uint8_t> active;
    double panelX = 0, panelY = 0;
  };
  const Looks& looks() const { return looks_; }
  void restore(const Looks& l) { looks_ = l; }

  // Objects with bindings that a tap at their centre reaches, bottom first.
  std::vector<int> reachableControls() const;
  const engine::SceneData& scene() const { return scene_; }

  // ---- ContentBackend ----
  bool loadScene(std::string_view sceneName, SceneSettings& settings, std::string& error) override;
  void show(Group g, int slot) override { set(g, slot, 1); }
  void hide(Group g, int slot) override { set(g, slot, 0); }
  void playSound(Bank, int) override {}
  void playClip(Anim, std::string_view) override {}
  void playDefaultClip(Anim) override {}
  void stopClip(Anim) override {}
  void restartTween(std::string_view) override {}
  void setPanelPosition(double x, double y, double) override {
    looks_.panelX = x;
    looks_.panelY = y;
  }
  void swapPicture(Group, int, PicList, int) override {}
  void setMixerLevel(std::string_view, double) override {}
  bool hasLanguage(std::string_view) override { return true; }
  void setLanguage(std::string_view) override {}
  void openLink(std::string_view) override {}
  std::optional<std::vector<std::string>> visibleBinding(std::string_view handler) override;
  std::optional<std::vector<std::string>> hitTest(double, double) override { return std::nullopt; }
  bool screenshot(const std::string&, std::string& error) override {
    error = "no pictures here";
    return false;
  }

 private:
  struct Box {
    double cx = 0, cy = 0, left = 0, top = 0, right = 0, bottom = 0;  // screen, y down
    bool onPanel = false;
  };
  void set(Group g, int slot, uint8_t on);
  std::vector<uint8_t> visibility() const;
  Box placed(int object) const;

  std::filesystem::path assetsDir_;
  engine::SceneData scene_;
  std::vector<Box> boxes_;  // authored, with the panel at its authored place
  int panel_ = -1;
  double panelX0_ = 0, panelY0_ = 0;
  Looks looks_;
};

}  // namespace kk::verify
