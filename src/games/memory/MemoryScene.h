#pragma once

#include "games/shared/GameEntry.h"

namespace Quillet::Games::Memory {

inline constexpr const char* SCENE_NAME = "Game_Memory";

// Memory as the registry lists it.
GameEntry Entry();

}
