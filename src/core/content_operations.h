#pragma once
// The operations on the loaded scene's content, listed once. The scene port
// (what controllers call), the host (which traces them and hands them on),
// the content backend (which applies them to real objects) and the tests'
// do-nothing content all expand these lists, so an operation is added or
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

// The operations on the world around the scene that the port and the content
// backend share: the sound mixer, the localisation service and outside
// links. Each has a result type and what a stand-in without a world answers
// (empty for none).
//
//   X(result, name, (parameters), (arguments), stand-in answer)
#define KK_WORLD_OPERATIONS(X)                                                                   \
  X(void, setMixerLevel, (std::string_view parameter, double decibels), (parameter, decibels), ) \
  X(bool, hasLanguage, (std::string_view languageName), (languageName), true)                    \
  X(void, setLanguage, (std::string_view languageName), (languageName), )                        \
  X(void, openLink, (std::string_view address), (address), )

#define KK_WORLD_OPERATION_PURE(result, name, params, args, standIn) virtual result name params = 0;
#define KK_WORLD_OPERATION_OVERRIDE(result, name, params, args, standIn) result name params override;
