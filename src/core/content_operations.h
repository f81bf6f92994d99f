#pragma once
// The operations on the loaded scene's content, listed once. The scene port
// (what controllers call), the host (which traces them and hands them on),
// the content backend (which applies them to real objects) and the tests'
// do-nothing content all expand this list, so an operation is added or
// changed in one place.
//
//   X(name, (parameters), (arguments))
#include <string_view>

#include "core/refs.h"

#define KK_CONTENT_OPERATIONS(X)                                                  \
  X(show, (Group g, int slot), (g, slot))                                         \
  X(hide, (Group g, int slot), (g, slot))                                         \
  X(playSound, (Bank bank, int index), (bank, index))                             \
  X(playClip, (Anim handle, std::string_view clip), (handle, clip))               \
  X(playDefaultClip, (Anim handle), (handle))                                     \
  X(stopClip, (Anim handle), (handle))                                            \
  X(restartTween, (std::string_view id), (id))                                    \
  X(setPanelPosition, (double x, double y, double z), (x, y, z))                  \
  X(swapPicture, (Group g, int slot, PicList list, int index), (g, slot, list, index))

// Declares each operation as a pure virtual function of an interface.
#define KK_CONTENT_OPERATION_PURE(name, params, args) virtual void name params = 0;
// Declares each operation as an override in an implementation.
#define KK_CONTENT_OPERATION_OVERRIDE(name, params, args) void name params override;
