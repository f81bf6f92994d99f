/*
 * Keeps a flat model of the authored scene and works out which controls a tap could reach.
 * loadScene turns parent-relative positions into screen boxes once; afterwards the game's calls
 * change just the active bytes and the panel position, and the queries combine those with the
 * fixed boxes. The passes over the objects count on parents standing before their children and on
 * later objects being drawn on top.
 */
#include "verify/scene_view.h"

#include <algorithm>

#include "engine/scene_loader.h"

namespace kk::verify {

bool SceneView::loadScene(std::string_view sceneName, SceneSettings& settings, std::string& error) {
  // The file is read into a separate object, so a failed load leaves the present scene and its
  // looks as they were.
  engine::SceneData next;
  if (!engine::loadSceneFile(assetsDir_ / "scenes" / (std::string(sceneName) + ".json"), next, error)) return false;
  scene_ = std::move(next);
  settings = scene_.settings;
  const size_t n = scene_.objects.size();
  looks_.active.assign(n, 0);
  boxes_.assign(n, Box{});
  panel_ = scene_.find("panelMaps");
  panelX0_ = panel_ >= 0 ? scene_.objects[panel_].x : 0;
  panelY0_ = panel_ >= 0 ? scene_.objects[panel_].y : 0;
  looks_.panelX = panelX0_;
  looks_.panelY = panelY0_;
  struct World {
    double x, y, scale;
  };
  std::vector<World> world(n);
  for (size_t i = 0; i < n; ++i) {
    const engine::Object& o = scene_.objects[i];
    looks_.active[i] = o.active ? 1 : 0;
    World parent{0, 0, 1};
    if (o.parent >= 0) parent = world[o.parent];
    // A child's offset is scaled by its parent: under a parent at x 100 with scale 0.5, a child at
    // x 40 lands at 120.
    world[i] = {parent.x + o.x * parent.scale, parent.y + o.y * parent.scale, parent.scale * o.scale};
    Box& b = boxes_[i];
    b.onPanel = static_cast<int>(i) == panel_ || (o.parent >= 0 && boxes_[o.parent].onPanel);
    const double w = o.w * world[i].scale, h = o.h * world[i].scale;
    b.cx = scene_.width / 2.0 + world[i].x;
    // Authored y runs upwards from the middle and screen y downwards from the top: in a scene 1000
    // high, y 200 becomes 300.
    b.cy = scene_.height / 2.0 - world[i].y;
    b.left = b.cx - o.anchorX * w;
    b.top = b.cy - (1.0 - o.anchorY) * h;
    b.right = b.left + w;
    b.bottom = b.top + h;
  }
  return true;
}

void SceneView::set(Group g, int slot, uint8_t on) {
  auto it = scene_.groups.find(g.name);
  if (it == scene_.groups.end() || slot < 0 || slot >= static_cast<int>(it->second.size())) return;
  const int o = it->second[slot];
  if (o >= 0) looks_.active[o] = on;
}

std::vector<uint8_t> SceneView::visibility() const {
  std::vector<uint8_t> v(scene_.objects.size());
  for (size_t i = 0; i < v.size(); ++i) {
    const int p = scene_.objects[i].parent;
    v[i] = looks_.active[i] && (p < 0 || v[p]);
  }
  return v;
}

SceneView::Box SceneView::placed(int object) const {
  Box b = boxes_[object];
  if (b.onPanel) {
    const double dx = looks_.panelX - panelX0_, dy = looks_.panelY - panelY0_;
    b.cx += dx, b.left += dx, b.right += dx;
    b.cy -= dy, b.top -= dy, b.bottom -= dy;
  }
  return b;
}

std::vector<int> SceneView::reachableControls() const {
  const std::vector<uint8_t> vis = visibility();
  std::vector<int> takers;  // shown objects a tap can land on, in drawing order
  for (size_t i = 0; i < vis.size(); ++i) {
    const engine::Object& o = scene_.objects[i];
    if (vis[i] && (!o.onTap.empty() || o.blocksTaps)) takers.push_back(static_cast<int>(i));
  }
  std::vector<int> out;
  for (size_t k = 0; k < takers.size(); ++k) {
    const int c = takers[k];
    if (scene_.objects[c].onTap.empty()) continue;
    const Box b = placed(c);
    if (b.cx < 0 || b.cx >= scene_.width || b.cy < 0 || b.cy >= scene_.height) continue;
    bool reached = true;
    // Goes from the topmost taker down to the one just above c; the first box over the point
    // decides. A cover with the same bindings still counts as reaching c, since the tap does the
    // same thing.
    for (size_t j = takers.size(); j-- > k + 1;) {
      const Box a = placed(takers[j]);
      if (b.cx >= a.left && b.cx < a.right && b.cy >= a.top && b.cy < a.bottom) {
        reached = scene_.objects[takers[j]].onTap == scene_.objects[c].onTap;
        break;
      }
    }
    if (reached) out.push_back(c);
  }
  return out;
}

std::optional<std::vector<std::string>> SceneView::visibleBinding(std::string_view handler) {
  const std::vector<uint8_t> vis = visibility();
  // Searched from the top down, so of several shown objects with this handler the last drawn one
  // answers.
  for (size_t i = scene_.objects.size(); i-- > 0;) {
    const engine::Object& o = scene_.objects[i];
    if (vis[i] && std::find(o.onTap.begin(), o.onTap.end(), handler) != o.onTap.end()) return o.onTap;
  }
  return std::nullopt;
}

}  // namespace kk::verify
