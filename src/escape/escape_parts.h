#pragma once
// The halves of the escape: the exit confirmation and the escape run
// through rooms 16 and 17, and the result screen of room 18.
#include <string_view>

#include "core/game_manager.h"

namespace kk::escape {

using Flag = bool GameManager::*;

// The three grades, each with its result picture, sound, music and ending.
struct Grade {
  Flag flag;
  int picture;       // map8_1 slot of the grade picture
  int pictureSound;  // SE_UI entry played with it
  int music;         // BGM_obj slot of the grade music
  std::string_view endScene;
};
extern const Grade kGrades[3];

void registerExit(GameManager& gm);
void registerResult(GameManager& gm);

}  // namespace kk::escape
