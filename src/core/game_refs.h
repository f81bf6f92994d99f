#pragma once
// Names of the game scene's content, from the one list in game_fields.def.
// Logic writes show(ref::map1_1, 23), clip(ref::map2_Box_Move, "..."),
// sound(ref::SE_UI, se::ui::PutA).
#include <string_view>

#include "core/game_fields.def"
#include "core/refs.h"
#include "core/room_slots.h"
#include "core/sounds.h"

namespace kk::ref {

#define KK_GROUP_CONST(n) inline constexpr Group n{#n};
KK_GROUPS(KK_GROUP_CONST)
#undef KK_GROUP_CONST

#define KK_ANIM_CONST(h, g, s) inline constexpr Anim h{#h};
KK_ANIM_HANDLES(KK_ANIM_CONST)
#undef KK_ANIM_CONST

inline constexpr Bank SE_UI{"SE_UI"};
inline constexpr Bank SE_BG{"SE_BG"};
inline constexpr Bank SE_EV{"SE_EV"};
inline constexpr Bank SE_Cha{"SE_Cha"};

// Picture lists of the wheel locks: Ans01buttonPicture ... Ans15buttonPicture.
inline constexpr PicList kAnsButtonPicture[15] = {
    {"Ans01buttonPicture"}, {"Ans02buttonPicture"}, {"Ans03buttonPicture"}, {"Ans04buttonPicture"},
    {"Ans05buttonPicture"}, {"Ans06buttonPicture"}, {"Ans07buttonPicture"}, {"Ans08buttonPicture"},
    {"Ans09buttonPicture"}, {"Ans10buttonPicture"}, {"Ans11buttonPicture"}, {"Ans12buttonPicture"},
    {"Ans13buttonPicture"}, {"Ans14buttonPicture"}, {"Ans15buttonPicture"}};

// The single panel object that carries all rooms side by side.
inline constexpr std::string_view panelMaps = "panelMaps";

// Where each animation handle is bound: (handle, group, slot). The group
// "panelMaps" stands for the single panel object.
struct AnimBinding {
  std::string_view handle;
  std::string_view group;
  int slot;
};
#define KK_ANIM_ROW(h, g, s) AnimBinding{#h, #g, s},
inline constexpr AnimBinding kAnimBindings[] = {KK_ANIM_HANDLES(KK_ANIM_ROW)};
#undef KK_ANIM_ROW

struct TweenHandle {
  std::string_view handle;
  std::string_view id;
};
#define KK_TWEEN_ROW(h, id) TweenHandle{#h, id},
inline constexpr TweenHandle kTweenHandles[] = {KK_TWEEN_HANDLES(KK_TWEEN_ROW)};
#undef KK_TWEEN_ROW

#define KK_GROUP_NAME(n) std::string_view{#n},
inline constexpr std::string_view kGroupNames[] = {KK_GROUPS(KK_GROUP_NAME)};
#undef KK_GROUP_NAME

}  // namespace kk::ref
