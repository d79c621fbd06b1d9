#pragma once

#include "games/shared/GameEntry.h"

namespace Quillet::Games::SpeedReading {

inline constexpr const char* SCENE_NAME = "Game_SpeedReading";

// Speed reading as the registry lists it.
GameEntry Entry();

}
