#pragma once
// The two halves of the collection: the medals (pickups, the collection
// button and the medal checks) and the three-page gallery.
#include "core/game_manager.h"

namespace kk::collection {

using Flag = bool GameManager::*;

// flag_Collect01 ... flag_Collect09, medal n at index n - 1.
extern const Flag kMedalFlags[9];

void registerMedals(GameManager& gm);
void registerGallery(GameManager& gm);

// Page 1 of the gallery (PushButton_Gallery01Menu).
void openPage1(GameManager& gm);
// Sets flag_MedalFull once all nine medals are collected.
void medalFullCheck(GameManager& gm);
// Shows the collection button once a medal has been found.
void collectIconUpdate(GameManager& gm);

}  // namespace kk::collection
