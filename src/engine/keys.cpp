#include "engine/keys.h"

#include <SDL_keycode.h>

#include <string_view>

#include "core/room_slots.h"
#include "engine/engine.h"

namespace kk::engine {

namespace {

// The movement controls' slots in the MoveButton group, per arrow.
int moveSlot(KeyAction a) {
  switch (a) {
    case KeyAction::Left: return slot::move::Left;
    case KeyAction::Right: return slot::move::Right;
    case KeyAction::Up: return slot::move::Up;
    case KeyAction::Down: return slot::move::Down;
    default: return -1;
  }
}

// The centre of object `i` when a tap there reaches it (it is shown and
// nothing drawn over it takes the tap).
std::optional<TapPoint> reachable(Engine& engine, size_t i) {
  const Placement& p = engine.placements()[i];
  if (!p.visible || p.width <= 0 || p.height <= 0) return std::nullopt;
  TapPoint t{p.left + p.width / 2, p.top + p.height / 2};
  auto hit = engine.hitTest(t.x, t.y);
  if (!hit || *hit != engine.scene().objects[i].onTap) return std::nullopt;
  return t;
}

// The topmost reachable control in drawing order [begin, end) that `wanted` accepts.
template <class Pred>
std::optional<TapPoint> topmost(Engine& engine, size_t begin, size_t end, Pred wanted) {
  const SceneData& s = engine.scene();
  for (size_t i = end; i-- > begin;) {
    const Object& o = s.objects[i];
    if (o.onTap.empty() || !wanted(o.onTap)) continue;
    if (auto t = reachable(engine, i)) return t;
  }
  return std::nullopt;
}

}  // namespace

KeyAction keyActionOf(int sdlKeycode) {
  switch (sdlKeycode) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyAction::Back;
    case SDLK_LEFT: return KeyAction::Left;
    case SDLK_RIGHT: return KeyAction::Right;
    case SDLK_UP: return KeyAction::Up;
    case SDLK_DOWN: return KeyAction::Down;
    default: return KeyAction::None;
  }
}

bool closesPanel(const std::vector<std::string>& bindings) {
  for (std::string_view m : bindings) {
    if (m.starts_with("PushButton_Close_")) return true;
    if (m.ends_with("Check_No") || m == "PushButton_ADCheck_Bake") return true;
  }
  return false;
}

std::optional<TapPoint> keyTarget(Engine& engine, KeyAction action) {
  const SceneData& s = engine.scene();
  if (action == KeyAction::Back) return topmost(engine, 0, s.objects.size(), closesPanel);
  int slot = moveSlot(action);
  if (slot < 0) return std::nullopt;
  auto g = s.groups.find("MoveButton");
  if (g == s.groups.end() || slot >= static_cast<int>(g->second.size()) || g->second[slot] < 0) return std::nullopt;
  // The slot may be the control itself or a frame holding it.
  size_t first = static_cast<size_t>(g->second[slot]);
  return topmost(engine, first, static_cast<size_t>(s.objects[first].subtreeEnd),
                 [](const std::vector<std::string>&) { return true; });
}

}  // namespace kk::engine
