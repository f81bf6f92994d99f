#pragma once
// Keys stand for taps: Esc and the back key tap the close control of the
// topmost open close-up or panel, the arrow keys tap the movement control
// pointing that way. A key finds a shown control that a tap could reach and
// names the point to tap, so the game runs exactly what a tap there runs.
#include <optional>
#include <string>
#include <vector>

namespace kk::engine {

class Engine;

enum class KeyAction { None, Back, Left, Right, Up, Down };

struct TapPoint {
  double x = 0, y = 0;
};

// What a key stands for, by its SDL key code: Esc and the back key (of
// phones and browsers) go back, the arrows move; every other key is no tap.
KeyAction keyActionOf(int sdlKeycode);

// Whether a control bound to these methods closes what it lies in: the close
// controls of close-ups and panels and the "no" and "back" answers of the
// confirmation panels.
bool closesPanel(const std::vector<std::string>& bindings);

// The logical point a key taps, or nothing when no shown control answers it
// (nothing open for Back, no movement that way for an arrow).
std::optional<TapPoint> keyTarget(Engine& engine, KeyAction action);

}  // namespace kk::engine
