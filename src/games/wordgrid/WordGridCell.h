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

    Engine::Color selectedColor{1.0f, 0.55f, 0.2f, 1.0f};
    Engine::Color readyForSelectionColor{1.0f, 1.0f, 1.0f, 0.45f};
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
    // Locked, selected, ready for selection or idle (invisible).
    Engine::Color CurrentColor() const;

protected:
    void Update() override;

private:
    void FindParts();
};

}
