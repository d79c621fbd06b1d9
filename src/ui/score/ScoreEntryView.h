#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "navigation/mvvm/ViewBase.h"
#include "ui/score/ScoreEntryViewModel.h"

#include <cstdint>
#include <string>

namespace Engine {
class GameObject;
class Image;
class Text;
}

namespace Quillet::UI {

// One row of a highscore list: place, date, name and points, on a background that alternates by the
// row's index in its list. A name too wide for its column is drawn smaller, down to NAME_MIN_SCALE of the
// font, and beyond that cut with an ellipsis. Every part is optional.
class ScoreEntryView : public Brambly::Library::MVVM::ViewBase<ScoreEntryViewModel> {
public:
    // "04.03.2021": the day the entry was made, in the local time it was made in.
    static std::string ShortDate(const Engine::DateTime& stamp);
    static constexpr float NAME_MIN_SCALE = 0.7f;
    static constexpr const char* ELLIPSIS = "\u2026";

    // Shows the entry; the row's list index picks its background colour.
    void Show(const ScoreEntry& entry, int listIndex, bool showIndicator = false);
    // "3." in the place text.
    void SetPlacement(std::int32_t place);

    using Brambly::Library::MVVM::ViewBase<ScoreEntryViewModel>::ViewModelUpdated;
    void ViewModelUpdated() override;

    Engine::Ref<Engine::Text> placeText;
    Engine::Ref<Engine::Text> dateText;
    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Engine::Text> pointsText;
    Engine::Ref<Engine::Image> background;
    Engine::Ref<Engine::GameObject> indicator;
    Engine::Color evenRowColor = Engine::Color::WHITE;
    Engine::Color oddRowColor = Engine::Color::WHITE;

private:
    void ShowName(const std::string& name);

    int _listIndex = 0;
    // The name's font size as the row was built; 0 until the first name is shown.
    int _nameFontSize = 0;
};

}
