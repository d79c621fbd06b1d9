#pragma once

#include "engine/core/Vec2.h"

namespace Engine {
class GameObject;
}

namespace Quillet::Puzzle {

// Golden stars and bright paper confetti fly out from `centre` (a position in `parent`), turn and fade, then go.
void StarBurst(Engine::GameObject& parent, Engine::Vec2 centre, int count);

}
