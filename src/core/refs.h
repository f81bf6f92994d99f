#pragma once
// Typed names of scene content. The logic addresses scene content only by
// these names; the port resolves them (recording port: prints them; engine
// port: looks them up in the loaded scene).
#include <string_view>

namespace kk {

// An ordered list of scene objects, addressed by slot (written map1_1[23]).
struct Group {
  std::string_view name;
};
// An ordered list of one-shot sounds (SE_UI[7]).
struct Bank {
  std::string_view name;
};
// A field bound to the animation player of one scene object.
struct Anim {
  std::string_view name;
};
// An ordered list of pictures used by picture swaps.
struct PicList {
  std::string_view name;
};

}  // namespace kk
