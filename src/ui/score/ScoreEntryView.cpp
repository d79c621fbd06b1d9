/*
 * Writes one highscore entry into the widgets of its row. Show stores the entry in the view model
 * and calls ViewModelUpdated, which fills those widgets that are set. The place is set separately
 * through SetPlacement, since it depends on the list and not on the entry.
 */
#include "ui/score/ScoreEntryView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/render/Utf8.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace Quillet::UI {

namespace {

// Recalculates the layout first, so that the width compared belongs to the text and font size just
// set.
bool FitsOneLine(Engine::Text& text, float width) {
    text.CalculateLayoutInputHorizontal();
    return text.preferredWidth() <= width;
}

}

std::string ScoreEntryView::ShortDate(const Engine::DateTime& stamp) {
    // The entry's own offset is added before cutting to whole days: 23:30 UTC with an offset of +1
    // hour is 00:30 on the next day, and that day is shown.
    const auto local = stamp.UtcInstant() + stamp.Offset();
    const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(local)};
    char text[16];
    std::snprintf(text, sizeof text, "%02u.%02u.%04d", static_cast<unsigned>(day.day()),
                  static_cast<unsigned>(day.month()), static_cast<int>(day.year()));
    return text;
}

void ScoreEntryView::Show(const ScoreEntry& entry, int listIndex, bool showIndicator) {
    _listIndex = listIndex;
    if (!_viewModel) _viewModel = std::make_shared<ScoreEntryViewModel>();
    _viewModel->SetShowIndicator(showIndicator);
    _viewModel->SetModel(entry);
    // Called directly because the list index is not part of the view model: a row object reused
    // for an equal entry at another index must still change its background.
    ViewModelUpdated();
}

void ScoreEntryView::SetPlacement(std::int32_t place) {
    if (placeText) placeText->SetText(std::to_string(place) + ".");
}

void ScoreEntryView::ViewModelUpdated() {
    if (!_viewModel) return;
    if (dateText) dateText->SetText(ShortDate(_viewModel->TimeStamp()));
    if (nameText) ShowName(_viewModel->Name());
    if (pointsText) pointsText->SetText(std::to_string(_viewModel->ScorePoints()));
    if (background) background->SetColor(_listIndex % 2 == 0 ? evenRowColor : oddRowColor);
    if (indicator) indicator->SetActive(_viewModel->ShowIndicator());
}

void ScoreEntryView::ShowName(const std::string& name) {
    Engine::Text& text = *nameText;
    // Remembered once, because a reused row would otherwise start from the size the previous long
    // name was shrunk to.
    if (_nameFontSize == 0) _nameFontSize = text.fontSize();
    // A typed name is shown as typed, never read as markup.
    text.SetSupportRichText(false);
    text.SetFontSize(_nameFontSize);
    text.SetText(name);
    const float width = text.transform().rect().width;
    // A label without a width has no column to fit.
    if (width <= 0.0f) return;
    // A size of 40 may shrink to 28. The loop below stops there without measuring that last size;
    // the cutting loop does so.
    const int smallest = std::max(1, static_cast<int>(std::lround(_nameFontSize * NAME_MIN_SCALE)));
    for (int size = _nameFontSize; size > smallest && !FitsOneLine(text, width);) text.SetFontSize(--size);
    std::string kept = name;
    while (!kept.empty() && !FitsOneLine(text, width)) {
        // Steps back over UTF-8 continuation bytes to the start of the last character, so a
        // two-byte "ë" goes as a whole. If nothing fits, only the ellipsis remains.
        std::size_t last = kept.size() - 1;
        while (last > 0 && Engine::Utf8::IsContinuation(kept[last])) --last;
        kept.erase(last);
        text.SetText(kept + ELLIPSIS);
    }
}

}
