#pragma once

#include "games/shared/GameEntry.h"

namespace Quillet::Games::Bookworm {

inline constexpr const char* SCENE_NAME = "Game_Bookworm";
// The level data the build generates.
inline constexpr const char* LEVEL_DATA_PATH = "GameConfigurations/Bookworm";

// The bookworm as the registry lists it.
GameEntry Entry();

}
