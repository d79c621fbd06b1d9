#pragma once

#include "games/shared/GameEntry.h"

namespace Quillet::Games::WordGrid {

inline constexpr const char* SCENE_NAME = "Game_WordGrid";
// The level data the build generates.
inline constexpr const char* LEVEL_DATA_PATH = "GameConfigurations/WordGrid";

// The word grid as the registry lists it.
GameEntry Entry();

}
