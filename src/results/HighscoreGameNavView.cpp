#include "results/HighscoreGameNavView.h"

#include "core/AppInfoService.h"
#include "core/NavigationService.h"
#include "core/ScoreData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "navigation/NavigationParameters.h"
#include "navigation/ParameterKeys.h"
#include "ui/score/ScoreListScroller.h"
#include "ui/score/ScoreRows.h"

namespace Quillet::Results {

void HighscoreGameNavView::Construct(Services::AppInfoService& appInfo, Services::NavigationService& navService,
                                     Engine::KeyValueStore& store) {
    _appInfo = &appInfo;
    _navService = &navService;
    _store = &store;
}

void HighscoreGameNavView::OnNavigatedTo(Brambly::Library::Navigation::NavigationBag parameters) {
    std::shared_ptr<GameInfo> record;
    if (parameters) parameters->TryGetValue(Brambly::Library::Navigation::ParameterKeys::GAME_INFO, record);
    // Without a record the view model holds an empty one: no title, no difficulty, no table.
    ViewModel()->SetModel(std::move(record));
    // Opening the table counts as having seen the new score, so the flag is cleared even when no
    // record came along.
    if (_appInfo) _appInfo->SetNewHighscoreAvailableForCurrentTheme(false);
}

void HighscoreGameNavView::ViewModelUpdated() {
    const UI::GameInfoViewModel& model = *ViewModel();
    const GameInfo& record = *model.Model();
    if (titleText) titleText->SetText(model.GameTitle());
    if (difficultyText) difficultyText->SetText(record.SelectedDifficulty ? record.SelectedDifficulty->name : "");
    if (iconImage) {
        Engine::SpritePtr icon = model.GetIconSprite();
        iconImage->gameObject().SetActive(icon != nullptr);
        iconImage->SetSprite(std::move(icon));
    }
    std::vector<UI::ScoreRow> rows;
    if (_store && _appInfo) {
        for (ScoreEntry& entry : ScoreData::GetScoreList(*_store, &record, _appInfo->CurrentTheme()))
            rows.push_back({std::move(entry), false});
    }
    if (noEntries) noEntries->SetActive(rows.empty());
    if (scroller) scroller->ShowRows(rowTemplate, std::move(rows));
}

void HighscoreGameNavView::OnBackPressed() {
    if (_navService) _navService->NavigateToHighscoreOverview();
}

}
