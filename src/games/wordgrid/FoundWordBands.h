#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

#include <vector>

namespace Quillet::Games::WordGrid {

// Rounded bands through the cells of found words, under the letters, each word in its own colour: a found
// word stays readable as a word among the others.
class FoundWordBands : public Engine::Component {
public:
    static constexpr const char* SPRITE = "Textures/WordGrid/Band";
    // Texture pixels of the band's rounded end (its nine-slice border).
    static constexpr float END_PIXELS = 79.0f;
    // Thickness of a band as a share of a cell.
    static constexpr float THICKNESS = 0.8f;

    // A band along `centres` (the cells' centres in this transform's space, in order), one piece per
    // straight leg, so a word around a corner gets a bent band; a diagonal is a string of round dots.
    void Draw(const std::vector<Engine::Vec2>& centres, float cellSize, Engine::Color colour);
    void Clear();
    int Pieces() const;
};

}
