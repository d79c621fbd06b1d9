#pragma once

#include "engine/core/Vec2.h"

#include <vector>

namespace Quillet::Games::Memory {

struct CardGrid {
    int columns = 0;
    int rows = 0;
    Engine::Vec2 cardSize;
    // Centres of the places, row by row from the top left, relative to the area's centre.
    std::vector<Engine::Vec2> places;
};

// The biggest cards of the given shape (width / height) that `count` cards can have in `area`, over the
// column counts that fill whole rows; wide screens get two long rows, tall ones a squarer grid.
CardGrid LayOutCards(int count, Engine::Vec2 area, float cardAspect, float gapShare);

}
