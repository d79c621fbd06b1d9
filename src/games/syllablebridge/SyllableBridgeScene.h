#pragma once

#include "games/shared/GameEntry.h"

namespace Quillet::Games::SyllableBridge {

inline constexpr const char* SCENE_NAME = "Game_SyllableBridge";

// The syllable bridge as the registry lists it.
GameEntry Entry();

}
