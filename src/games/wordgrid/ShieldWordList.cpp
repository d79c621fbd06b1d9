/*
 * Builds one tappable row object per word, with an optional picture and a text, and rebuilds them
 * all on each Show. Every row's word and text component are remembered in _shown, which answers
 * the later queries for texts and positions. A tap travels from the row's invisible plate through
 * its button to wordTapped.
 */
#include "games/wordgrid/ShieldWordList.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quillet::Games::WordGrid {

namespace {

constexpr float PICTURE_SIZE = 96.0f;
constexpr float PICTURE_GAP = 24.0f;
// A found word's picture steps back with its word.
constexpr float FOUND_PICTURE_ALPHA = 0.55f;

}

void ShieldWordList::Show(const std::vector<Row>& rows) {
    Clear();
    for (std::size_t i = 0; i < rows.size(); ++i) BuildRow(rows[i], static_cast<int>(i), static_cast<int>(rows.size()));
}

void ShieldWordList::Clear() {
    for (int i = transform().childCount() - 1; i >= 0; --i)
        Engine::Object::DestroyImmediate(&transform().GetChild(i).gameObject());
    // The entries point at text components that were just destroyed with their rows, so they must
    // go too.
    _shown.clear();
}

void ShieldWordList::BuildRow(const Row& row, int index, int count) {
    // The width is read once per build, so the panel needs its final size before Show.
    const float width = transform().rect().width;
    Engine::GameObject* rowObject = Engine::GameObject::Create("Word", gameObject());
    // Centres the rows around y = 0 with the first on top: three rows of height 112 sit at 112, 0
    // and -112.
    rowObject->transform().SetAnchoredPosition({0.0f, rowHeight * (0.5f * static_cast<float>(count - 1) - index)});
    rowObject->transform().SetSizeDelta({width, rowHeight});
    // An invisible plate over the whole row: a child's tap anywhere on it counts.
    auto* plate = rowObject->AddComponent<Engine::Image>();
    plate->SetColor(Engine::Color::WHITE.WithAlpha(0.0f));
    auto* button = rowObject->AddComponent<Engine::Button>();
    // `row` belongs to the caller and may be gone by the time of a tap, so the handler captures
    // its own copy.
    const std::string word = row.word;
    button->onClick.Add(this, [this, word] { wordTapped.Invoke(word); });

    float textLeft = -width * 0.5f;
    if (row.picture) {
        Engine::GameObject* picture = Engine::GameObject::Create("Picture", *rowObject);
        // For a width of 600 the picture's centre is at -300 + 24 + 48 = -228, and the text area
        // then starts at -228 + 48 + 24 = -156.
        const float x = -width * 0.5f + PICTURE_GAP + PICTURE_SIZE * 0.5f;
        picture->transform().SetAnchoredPosition({x, 0.0f});
        picture->transform().SetSizeDelta({PICTURE_SIZE, PICTURE_SIZE});
        auto* image = picture->AddComponent<Engine::Image>();
        image->SetSprite(row.picture);
        image->SetPreserveAspect(true);
        // Picture and text let touches through, so the plate beneath receives the tap.
        image->SetRaycastTarget(false);
        if (row.foundColour) image->SetColor(Engine::Color::WHITE.WithAlpha(FOUND_PICTURE_ALPHA));
        textLeft = x + PICTURE_SIZE * 0.5f + PICTURE_GAP;
    }
    Engine::GameObject* label = Engine::GameObject::Create("Text", *rowObject);
    const float textWidth = width * 0.5f - textLeft;
    // Continuing the 600 example, the text is 456 wide with its middle at 72, moved left by half a
    // gap to 60. Without a picture it spans the full width around 0.
    label->transform().SetAnchoredPosition(
        {textLeft + textWidth * 0.5f - (row.picture ? PICTURE_GAP * 0.5f : 0.0f), 0.0f});
    label->transform().SetSizeDelta({textWidth, rowHeight});
    auto* text = label->AddComponent<Engine::Text>();
    text->SetText(row.text);
    text->SetFontSize(fontSize);
    text->SetBold(row.foundColour.has_value());
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    text->SetColor(row.foundColour.value_or(textColour));
    _shown.emplace_back(row.word, text);
}

std::vector<std::string> ShieldWordList::Texts() const {
    std::vector<std::string> texts;
    for (const auto& [word, text] : _shown) texts.push_back(text->text());
    return texts;
}

std::optional<Engine::Vec3> ShieldWordList::RowPosition(const std::string& word) const {
    for (const auto& [shown, text] : _shown)
        if (shown == word) return text->transform().parent()->position();
    return std::nullopt;
}

}
