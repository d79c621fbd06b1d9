/*
 * Shows one game's score table in a panel, either on its own or with a fresh result marked in it.
 * Both public entry points settle the new-result fields first and then go through Open, which
 * stores the record and refreshes the view. Each refresh sets the texts and icon and rebuilds all
 * rows from the store, so no row list is kept between openings.
 */
#include "ui/game/HighscoreInPauseNavView.h"

#include "core/ScoreData.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "navigation/Panel.h"
#include "ui/score/ScoreListScroller.h"
#include "ui/score/ScoreRows.h"

#include <algorithm>

namespace Quillet::UI {

void HighscoreInPauseNavView::ShowHighscores(std::shared_ptr<GameInfo> gameInfo) {
    // Drops a result left over from an earlier opening over the result screen, which would
    // otherwise be added or marked here too.
    _newScore.reset();
    Open(std::move(gameInfo), false);
}

void HighscoreInPauseNavView::ShowHighscoresInResults(std::shared_ptr<GameInfo> gameInfo, ScoreEntry newScore,
                                                      bool stored) {
    _newScore = std::move(newScore);
    _newScoreStored = stored;
    Open(std::move(gameInfo), true);
}

void HighscoreInPauseNavView::Open(std::shared_ptr<GameInfo> gameInfo, bool overResults) {
    if (panel) panel->Show();
    if (fader) fader->SetActive(overResults);
    // Has to be set before the refresh below, which reads title, difficulty, icon and rows from
    // it.
    _record = std::move(gameInfo);
    ViewModelUpdated();
}

void HighscoreInPauseNavView::OnBackPressed() {
    if (panel) panel->Hide();
}

void HighscoreInPauseNavView::ViewModelUpdated() {
    if (titleText) titleText->SetText(_record ? _record->gameTitle : std::string());
    if (difficultyText)
        difficultyText->SetText(_record && _record->SelectedDifficulty ? _record->SelectedDifficulty->name
                                                                       : std::string());
    if (iconImage && _record && !_record->icon.empty()) {
        if (Engine::SpritePtr icon = Engine::Assets::Main().LoadSprite("Textures/GameIcons/" + _record->icon))
            iconImage->SetSprite(std::move(icon));
    }
    RebuildRows();
}

void HighscoreInPauseNavView::RebuildRows() {
    std::vector<ScoreRow> rows;
    if (_store && _record) {
        for (ScoreEntry& entry : ScoreData::GetScoreList(*_store, _record.get(), _record->CurrentTheme))
            rows.push_back({std::move(entry), false});
    }
    // Compares points, name and time stamp together to recognise the result. It dereferences
    // _newScore unchecked, so it may only run while a result is set, as the condition below
    // ensures.
    const auto isNewScore = [this](const ScoreRow& row) {
        return row.entry.scorePoints == _newScore->scorePoints && row.entry.name == _newScore->name &&
               row.entry.timeStamp == _newScore->timeStamp;
    };
    const auto storedRow = _newScore && _newScoreStored ? std::ranges::find_if(rows, isNewScore) : rows.end();
    if (storedRow != rows.end()) {
        // A result reported as stored but not found in the list falls through to the next branch
        // and is added like an unstored one.
        storedRow->isNew = true;
    } else if (_newScore) {
        rows.push_back({*_newScore, true});
        // Highest points first. The new row is appended last and the sort is stable, so with
        // stored 50 and 40 a new 40 ends up third, behind the equal older one.
        std::stable_sort(rows.begin(), rows.end(), [](const ScoreRow& a, const ScoreRow& b) {
            return a.entry.scorePoints > b.entry.scorePoints;
        });
    }
    if (noEntries) noEntries->SetActive(rows.empty());
    if (!scroller) return;
    const auto marked = std::ranges::find_if(rows, &ScoreRow::isNew);
    // Taken as an index before the rows are moved away, since the iterator is of no use
    // afterwards; -1 means that no row is marked.
    const int markedIndex = marked == rows.end() ? -1 : static_cast<int>(marked - rows.begin());
    scroller->ShowRows(rowTemplate, std::move(rows));
    if (markedIndex >= 0) scroller->ScrollToRow(markedIndex);
}

}
