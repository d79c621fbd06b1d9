/*
 * Finds the column count that gives the largest cards, then centres the grid on the area.
 */
#include "games/memory/MemoryCardLayout.h"

#include <algorithm>

namespace Quillet::Games::Memory {

CardGrid LayOutCards(int count, Engine::Vec2 area, float cardAspect, float gapShare) {
    CardGrid best;
    if (count <= 0) return best;
    for (int columns = 2; columns <= count; ++columns) {
        if (count % columns != 0) continue;
        const int rows = count / columns;
        const float cellWidth = area.x / static_cast<float>(columns);
        const float cellHeight = area.y / static_cast<float>(rows);
        // For 12 cards in 1800 x 800, aspect 0.8 and gap 0.1, six columns give min(300, 320) * 0.9
        // = 270 and four only 192.
        const float width = std::min(cellWidth, cellHeight * cardAspect) * (1.0f - gapShare);
        if (width <= best.cardSize.x) continue;
        best.columns = columns;
        best.rows = rows;
        best.cardSize = {width, width / cardAspect};
    }
    // Steps follow the card size, not the cell, so gaps stay proportional: 270 / 0.9 = 300.
    const float stepX = best.cardSize.x / (1.0f - gapShare);
    const float stepY = best.cardSize.y / (1.0f - gapShare);
    for (int r = 0; r < best.rows; ++r)
        for (int c = 0; c < best.columns; ++c)
            best.places.push_back({(static_cast<float>(c) - static_cast<float>(best.columns - 1) * 0.5f) * stepX,
                                   (static_cast<float>(best.rows - 1) * 0.5f - static_cast<float>(r)) * stepY});
    return best;
}

}
