/*
 * Keeps one row per game offered in the current theme in step with the chosen difficulty, and
 * turns taps into navigation, scene loads or the delete dialog. A difficulty change goes into the
 * view model and comes back through ViewModelUpdated, which recolours the switch and hands the
 * rows their records again. A theme change rebuilds the rows, while deleted scores only refresh
 * them. The records are shared with the app info service, so the difficulty written into them here
 * travels with them to the score table or the game.
 */
#include "results/HighscoreOverviewNavView.h"

#include "core/AppInfoService.h"
#include "core/DialogService.h"
#include "core/GameInfo.h"
#include "core/ISceneService.h"
#include "core/NavigationService.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "navigation/NavigationParameters.h"
#include "navigation/ParameterKeys.h"
#include "results/HighscoreOverviewSelectorView.h"
#include "ui/menus/MenuButtonView.h"
#include "ui/menus/MenuSounds.h"

namespace Quillet::Results {

using Brambly::Library::Navigation::NavigationParameters;
using Brambly::Library::Navigation::ParameterKeys;

// Keeps plain pointers and owns nothing, so the services must outlive the view. It has to run
// before Awake, which without _appInfo neither builds rows nor subscribes.
void HighscoreOverviewNavView::Construct(Services::AppInfoService& appInfo, Services::NavigationService& navService,
                                         Services::ISceneService& scenes, Services::DialogService& dialogs,
                                         Engine::AudioManager& audio) {
    _appInfo = &appInfo;
    _navService = &navService;
    _scenes = &scenes;
    _dialogs = &dialogs;
    _audio = &audio;
}

void HighscoreOverviewNavView::Awake() {
    CreateGameSelectors();
    if (!_appInfo) return;
    // Removing before adding keeps one subscription per handler even if Awake runs again; two
    // would rebuild the list twice for one change.
    _appInfo->ThemeChanged.Remove(this, &HighscoreOverviewNavView::CreateGameSelectors);
    _appInfo->ThemeChanged.Add(this, &HighscoreOverviewNavView::CreateGameSelectors);
    _appInfo->HighscoresDeleted.Remove(this, &HighscoreOverviewNavView::UpdateGameSelectors);
    _appInfo->HighscoresDeleted.Add(this, &HighscoreOverviewNavView::UpdateGameSelectors);
}

void HighscoreOverviewNavView::OnDestroy() {
    // The service outlives this view, so a handler left behind would be called on a destroyed
    // object.
    if (_appInfo) {
        _appInfo->ThemeChanged.Remove(this, &HighscoreOverviewNavView::CreateGameSelectors);
        _appInfo->HighscoresDeleted.Remove(this, &HighscoreOverviewNavView::UpdateGameSelectors);
    }
    ViewBase::OnDestroy();
}

Theme HighscoreOverviewNavView::CurrentTheme() const { return _appInfo ? _appInfo->CurrentTheme() : Theme::None; }

// Writes into the shared record, not a copy. It must run before SetModel, because the row looks up
// its best score through the record's selected difficulty.
void HighscoreOverviewNavView::SelectDifficultyOf(GameInfo& record) const {
    record.SelectedDifficulty = record.GetGameDifficultyById(ViewModel()->SelectedDifficultyId());
}

void HighscoreOverviewNavView::CreateGameSelectors() {
    // The old references go first, so even the early return below leaves no row listed.
    _rows.clear();
    if (!contentList || !rowTemplate || !_appInfo) return;
    // At once: a row destroyed at the end of the frame would still count among the new rows' siblings,
    // and the row colours follow the sibling position.
    for (int i = contentList->childCount() - 1; i >= 0; --i)
        Engine::Object::DestroyImmediate(&contentList->GetChild(i).gameObject());
    for (const std::shared_ptr<GameInfo>& record : _appInfo->GameInfoList()) {
        if (!record->IsOfferedIn(CurrentTheme())) continue;
        HighscoreOverviewSelectorView* row = rowTemplate(*contentList);
        if (!row) continue;
        row->parent = this;
        SelectDifficultyOf(*record);
        row->ViewModel()->SetModel(record);
        _rows.emplace_back(row);
    }
}

// Keeps the row objects and swaps only their records, so the order and colours stay as
// CreateGameSelectors made them.
void HighscoreOverviewNavView::UpdateGameSelectors() {
    if (!_appInfo) return;
    for (const std::shared_ptr<GameInfo>& record : _appInfo->GameInfoList()) {
        // The first design's id serves as the game's key below, and front() needs a list that
        // isn't empty.
        if (!record->IsOfferedIn(CurrentTheme()) || record->graphicDesigns.empty()) continue;
        for (const Engine::Ref<HighscoreOverviewSelectorView>& row : _rows) {
            HighscoreOverviewSelectorView* view = row.Get();
            const std::shared_ptr<GameInfo>& shown = view ? view->ViewModel()->Model() : nullptr;
            // Matching by id instead of by pointer still finds the row when the service holds a
            // new object for the same game.
            if (!shown || shown->graphicDesigns.empty() || shown->graphicDesigns.front().id != record->graphicDesigns.front().id)
                continue;
            SelectDifficultyOf(*record);
            view->ViewModel()->SetModel(record);
            break;
        }
    }
}

// With id 2 the first button becomes Unselected and the second Selected; an id other than 1 or 2
// leaves both unselected.
void HighscoreOverviewNavView::ViewModelUpdated() {
    const std::int32_t id = ViewModel()->SelectedDifficultyId();
    if (_difficulty_1) _difficulty_1->ViewModel()->SetButtonState(id == 1 ? UI::ButtonState::Selected : UI::ButtonState::Unselected);
    if (_difficulty_2) _difficulty_2->ViewModel()->SetButtonState(id == 2 ? UI::ButtonState::Selected : UI::ButtonState::Unselected);
    UpdateGameSelectors();
}

void HighscoreOverviewNavView::SetDifficulty(std::int32_t id) {
    UI::PlaySwitch(_audio);
    ViewModel()->SetSelectedDifficultyId(id);
}

void HighscoreOverviewNavView::OnNavigatedTo(Brambly::Library::Navigation::NavigationBag) {
    // Coming back to the screen must lift the lock of the last successful start, or no game could
    // be started from here again.
    _gameStarting = false;
    SetDifficulty(1);
    if (_appInfo) _appInfo->SetNewHighscoreAvailableForCurrentTheme(false);
}

void HighscoreOverviewNavView::SelectGame(const std::shared_ptr<GameInfo>& record) {
    if (!_navService || !record) return;
    UI::PlaySwitch(_audio);
    auto parameters = std::make_shared<NavigationParameters>();
    parameters->Add(ParameterKeys::GAME_INFO, record);
    _navService->NavigateToHighscoreGame(std::move(parameters));
}

void HighscoreOverviewNavView::StartGame(const std::shared_ptr<GameInfo>& record) {
    // One load at a time: a second tap while the first game loads would load its scene twice.
    if (!_scenes || !record || _gameStarting) return;
    UI::PlaySwitch(_audio);
    // Set before the load, because the result screen's placement helper takes the theme for
    // storing the score from this record.
    record->CurrentTheme = CurrentTheme();
    // A refused load leaves the buttons live for the next tap.
    _gameStarting = _scenes->LoadGameScene(record, true);
}

// Deletes nothing itself: the rows change when HighscoresDeleted reaches UpdateGameSelectors.
void HighscoreOverviewNavView::DeleteAll() {
    UI::PlaySwitch(_audio);
    if (_dialogs) _dialogs->ShowDeleteAllDialog();
}

void HighscoreOverviewNavView::OnBackPressed() {
    if (_navService) _navService->NavigateToGameSelection(nullptr, true);
}

}
