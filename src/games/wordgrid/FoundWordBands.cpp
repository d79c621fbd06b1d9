/*
 * Turns a path of cell centres into child image objects: a straight leg becomes one stretched
 * piece, a diagonal leg a row of overlapping dots. Draw walks the centres once and closes a leg
 * wherever the direction changes or the path ends. It only adds children, so bands of earlier
 * words stay until Clear destroys them, and the child list is the only record of what has been
 * drawn.
 */
#include "games/wordgrid/FoundWordBands.h"

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

#include <cmath>

namespace Quillet::Games::WordGrid {

namespace {

// One rounded piece from `from` to `to` (equal for a round dot). Pieces stay unrotated: the nine-slice
// keeps its ends round only on axis-aligned rects.
void DrawPiece(Engine::GameObject& parent, Engine::Vec2 from, Engine::Vec2 to, float thickness, Engine::Color colour) {
    const Engine::Vec2 span{std::fabs(to.x - from.x), std::fabs(to.y - from.y)};
    Engine::GameObject* piece = Engine::GameObject::Create("Band", parent);
    // The piece sits at the midpoint and is one thickness longer than the span, so its ends reach
    // half a thickness past both centres. From x = 0 to 200 with thickness 80 it is 280 x 80,
    // centred at x = 100.
    piece->transform().SetAnchoredPosition((from + to) * 0.5f);
    piece->transform().SetSizeDelta({span.x + thickness, span.y + thickness});
    auto* image = piece->AddComponent<Engine::Image>();
    image->SetRaycastTarget(false);
    image->SetColor(colour);
    if (Engine::SpritePtr sprite = Engine::Assets::Main().LoadSprite(FoundWordBands::SPRITE)) {
        image->SetSprite(std::move(sprite));
        image->SetType(Engine::Image::Type::Sliced);
        // The ends are exactly half circles of the band's thickness.
        image->SetPixelsPerUnitMultiplier(2.0f * FoundWordBands::END_PIXELS / thickness);
    }
}

// A diagonal leg as round dots close enough to merge into one band.
void DrawDiagonal(Engine::GameObject& parent, Engine::Vec2 from, Engine::Vec2 to, int cells, float thickness,
                  Engine::Color colour) {
    constexpr int DOTS_PER_STEP = 5;
    // Three cells make two steps, so 10 intervals and, with both ends included, 11 dots. Draw
    // passes at least 2 cells, which keeps the divisor below above zero.
    const int dots = DOTS_PER_STEP * (cells - 1);
    for (int i = 0; i <= dots; ++i) {
        const Engine::Vec2 at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(dots));
        DrawPiece(parent, at, at, thickness, colour);
    }
}

}

void FoundWordBands::Draw(const std::vector<Engine::Vec2>& centres, float cellSize, Engine::Color colour) {
    if (centres.empty()) return;
    const float thickness = cellSize * THICKNESS;
    std::size_t legStart = 0;
    for (std::size_t i = 1; i < centres.size(); ++i) {
        const bool last = i + 1 == centres.size();
        const Engine::Vec2 step = centres[i] - centres[i - 1];
        // Testing `last` first keeps centres[i + 1] in range. The half-unit tolerance stops
        // rounding in the positions from splitting a straight leg.
        const bool turns = !last && (std::fabs((centres[i + 1] - centres[i]).x - step.x) > 0.5f ||
                                     std::fabs((centres[i + 1] - centres[i]).y - step.y) > 0.5f);
        if (last || turns) {
            const bool diagonal = std::fabs(step.x) > 0.5f && std::fabs(step.y) > 0.5f;
            if (diagonal)
                DrawDiagonal(gameObject(), centres[legStart], centres[i], static_cast<int>(i - legStart) + 1, thickness,
                             colour);
            else
                DrawPiece(gameObject(), centres[legStart], centres[i], thickness, colour);
            // The corner cell ends one leg and starts the next, so the two pieces overlap there
            // and the bend has no gap.
            legStart = i;
        }
    }
    // With a single centre the loop never runs, so its dot is drawn here.
    if (centres.size() == 1) DrawPiece(gameObject(), centres[0], centres[0], thickness, colour);
}

void FoundWordBands::Clear() {
    for (int i = transform().childCount() - 1; i >= 0; --i)
        Engine::Object::DestroyImmediate(&transform().GetChild(i).gameObject());
}

int FoundWordBands::Pieces() const { return transform().childCount(); }

}
