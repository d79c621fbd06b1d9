/*
 * Shows one letter on a coloured background and derives both colours from the cell's state flags
 * in every Update. Other code only has to set the flags; a colour written straight to the image or
 * text lasts until the next Update.
 */
#include "games/wordgrid/WordGridCell.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quillet::Games::WordGrid {

// Parts that are already assigned are kept, and missing ones are looked up again on each call, so
// SetText works even before Init.
void WordGridCell::FindParts() {
    if (!image) image = GetComponent<Engine::Image>();
    if (!uiText) uiText = GetComponentInChildren<Engine::Text>(true);
}

void WordGridCell::Init(const std::string& text, float width, float height) {
    FindParts();
    if (uiText) {
        uiText->SetColor(letterColor);
        // Letters fill most of the cell: big enough for a first-grader's finger and eyes on a tablet.
        uiText->SetFontSize(static_cast<int>(height * LETTER_SIZE));
    }
    SetText(text);
    SetDimensions(width, height);
}

void WordGridCell::SetDimensions(float width, float height) {
    transform().SetSizeDelta({width, height});
    // The first child is resized too, so it keeps covering the cell.
    if (transform().childCount() > 0) transform().GetChild(0).SetSizeDelta({width, height});
}

std::string WordGridCell::Text() const { return uiText ? uiText->text() : std::string(); }

void WordGridCell::SetText(std::string text) {
    FindParts();
    if (uiText) uiText->SetText(std::move(text));
}

// The order sets the priority: a locked cell has a transparent background even while it is
// selected, and selection wins over readiness. CurrentLetterColor still gives a locked cell the
// marked letter colour.
Engine::Color WordGridCell::CurrentColor() const {
    if (isLocked) return Engine::Color::WHITE.WithAlpha(0.0f);
    if (selected) return selectedColor;
    if (readyForSelection) return readyForSelectionColor;
    return Engine::Color::WHITE.WithAlpha(0.0f);
}

Engine::Color WordGridCell::CurrentLetterColor() const {
    return isLocked || selected ? markedLetterColor : letterColor;
}

void WordGridCell::Update() {
    if (image) image->SetColor(CurrentColor());
    if (uiText) uiText->SetColor(CurrentLetterColor());
}

}
