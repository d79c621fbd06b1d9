#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "games/wordgrid/Location.h"

#include <string>

namespace Engine {
class Image;
class Text;
}

namespace Quillet::Games::WordGrid {

// One letter cell: a highlight image with the letter as its text child.
class WordGridCell : public Engine::Component {
public:
    // Letter height as a share of the cell height.
    static constexpr float LETTER_SIZE = 0.62f;

    // Under a finger that drags over two or more cells.
    Engine::Color selectedColor{1.0f, 0.97f, 0.86f, 0.92f};
    Engine::Color readyForSelectionColor{1.0f, 1.0f, 1.0f, 0.45f};
    // Letters are white on the tiles and dark on a drag or a found word's band, which are light.
    Engine::Color letterColor = Engine::Color::WHITE;
    Engine::Color markedLetterColor = Engine::Color::FromBytes(0x3D, 0x2C, 0x4F);
    Location location;
    // The only cell of the current selection.
    bool readyForSelection = false;
    // Part of a selection of two or more cells.
    bool selected = false;
    // Part of a found word: it can neither start nor be crossed by a selection.
    bool isLocked = false;
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Text> uiText;

    void Init(const std::string& text, float width, float height);
    void SetDimensions(float width, float height);
    std::string Text() const;
    void SetText(std::string text);
    // Selected, ready for selection, or clear: idle, or locked, where the found word's band shows.
    Engine::Color CurrentColor() const;
    Engine::Color CurrentLetterColor() const;

protected:
    void Update() override;

private:
    void FindParts();
};

}
