/*
 * Shows a finished run between its neighbours in the score table and writes it to the store once.
 * ShowScores resets the state for a new result, the subclasses choose which rows to fill, and
 * StoreScore or SubmitScore writes the entry. An entry written early is renamed on submit, not
 * added a second time. The list passed in does not contain the new result, and newPlace counts
 * from zero.
 */
#include "results/ResultPlacementHelperBase.h"

#include "core/ScoreData.h"
#include "engine/core/GameObject.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/score/NewResultBox.h"
#include "ui/score/ScoreEntryView.h"

namespace Quillet::Results {

// Of the places after the third, one behind the whole list is Last: place 3 of 3 entries gives
// Last, place 3 of 5 gives Default.
ResultPlacementHelperBase::Placement ResultPlacementHelperBase::PlacementFor(std::int32_t newPlace, std::size_t count) {
    if (newPlace <= 0) return Placement::Highscore;
    if (newPlace == 1) return Placement::Second;
    if (newPlace == 2) return Placement::Third;
    return static_cast<std::size_t>(newPlace) >= count ? Placement::Last : Placement::Default;
}

void ResultPlacementHelperBase::ShowScores(const std::shared_ptr<GameInfo>& gameInfo,
                                           const std::vector<ScoreEntry>& scoreList, std::int32_t newScore,
                                           std::int32_t newPlace) {
    // A copy, so a later change to the shared record, such as another difficulty, can't redirect
    // the score to a different table.
    _gameInfo = gameInfo ? std::optional<GameInfo>(*gameInfo) : std::nullopt;
    _theme = gameInfo ? gameInfo->CurrentTheme : Theme::None;
    _newScore = newScore;
    _stored.reset();
    _submitted = false;
    if (UI::NewResultBox* box = newResultBox.Get()) {
        if (box->Place) box->Place->SetText(std::to_string(newPlace + 1) + ".");
        if (box->Score) box->Score->SetText(std::to_string(newScore));
        if (box->NameInput) {
            box->NameInput->SetCharacterLimit(static_cast<int>(ScoreEntry::NAME_LIMIT));
            box->NameInput->SetText(_store ? ScoreData::LastUsedName(*_store) : std::string());
        }
    }
    ShowScoreList(scoreList, newPlace);
}

// Takes the time of the call, so WriteEntry keeps the entry it stored instead of building it again
// for the rename.
ScoreEntry ResultPlacementHelperBase::GetNewScoreEntry() const {
    return {ScoreEntry::CleanName(TypedName()), _newScore, Engine::DateTime::Now()};
}

void ResultPlacementHelperBase::StoreScore() {
    if (_gameInfo && !_stored && !_submitted) WriteEntry();
}

// Needs _gameInfo to hold a value; both callers check that. _stored is set even without a store,
// which marks the entry as done.
void ResultPlacementHelperBase::WriteEntry() {
    ScoreEntry entry = GetNewScoreEntry();
    if (_store) ScoreData::AddScore(*_store, &*_gameInfo, entry, _theme);
    _stored = std::move(entry);
}

void ResultPlacementHelperBase::SubmitScore() {
    if (!_gameInfo || _submitted) return;
    // Set at the start, so a second submit, or a StoreScore after it, changes nothing.
    _submitted = true;
    if (_store) ScoreData::SetLastUsedName(*_store, TypedName());
    const std::string name = ScoreEntry::CleanName(TypedName());
    if (!_stored)
        WriteEntry();
    else if (_stored->name != name && _store && ScoreData::RenameScore(*_store, &*_gameInfo, *_stored, name, _theme))
        _stored->name = name;
    // After submitting, selecting the field must no longer trigger its listeners.
    if (Engine::Event<>* select = OnInputSelect()) select->Clear();
}

Engine::Event<>* ResultPlacementHelperBase::OnInputSelect() const {
    return newResultBox ? newResultBox->OnInputSelect() : nullptr;
}

Engine::RectTransform* ResultPlacementHelperBase::NewResultBoxTransform() const {
    return newResultBox ? newResultBox->InputTransform() : nullptr;
}

std::string ResultPlacementHelperBase::TypedName() const {
    return newResultBox && newResultBox->NameInput ? newResultBox->NameInput->text() : std::string();
}

// index counts in the list without the new result, place on the finished table from 1. A row
// beyond the end of the list is hidden.
void ResultPlacementHelperBase::ShowRow(const Engine::Ref<UI::ScoreEntryView>& row,
                                        const std::vector<ScoreEntry>& scoreList, std::size_t index,
                                        std::int32_t place) {
    UI::ScoreEntryView* view = row.Get();
    if (!view) return;
    const bool shown = index < scoreList.size();
    view->gameObject().SetActive(shown);
    if (!shown) return;
    view->Show(scoreList[index], place - 1);
    view->SetPlacement(place);
}

void HighscorePlacementHelper::ShowScoreList(const std::vector<ScoreEntry>& scoreList, std::int32_t) {
    ShowRow(_2nd, scoreList, 0, 2);
    ShowRow(_3rd, scoreList, 1, 3);
}

void SecondPlacementHelper::ShowScoreList(const std::vector<ScoreEntry>& scoreList, std::int32_t) {
    ShowRow(_1st, scoreList, 0, 1);
    ShowRow(_3rd, scoreList, 1, 3);
}

void ThirdPlacementHelper::ShowScoreList(const std::vector<ScoreEntry>& scoreList, std::int32_t) {
    ShowRow(_1st, scoreList, 0, 1);
    ShowRow(_2nd, scoreList, 1, 2);
    ShowRow(_4th, scoreList, 2, 4);
}

void LastPlacementHelper::ShowScoreList(const std::vector<ScoreEntry>& scoreList, std::int32_t) {
    ShowRow(_1st, scoreList, 0, 1);
    // With 5 entries this shows index 4 as place 5, and the new result stands behind it as 6. An
    // empty list gives index 0, which ShowRow hides.
    const std::size_t last = scoreList.empty() ? 0 : scoreList.size() - 1;
    ShowRow(_2ndLast, scoreList, last, static_cast<std::int32_t>(last) + 1);
}

void DefaultPlacementHelper::ShowScoreList(const std::vector<ScoreEntry>& scoreList, std::int32_t newPlace) {
    // For newPlace 3 the row before is index 2 at place 3 and the row after is index 3 at place 5,
    // leaving place 4 to the new result. The max keeps the subtraction from going below zero and
    // wrapping around in size_t.
    const auto before = static_cast<std::size_t>(std::max(newPlace, 1) - 1);
    ShowRow(_1st, scoreList, 0, 1);
    ShowRow(_beforeNew, scoreList, before, newPlace);
    ShowRow(_afterNew, scoreList, before + 1, newPlace + 2);
}

}
