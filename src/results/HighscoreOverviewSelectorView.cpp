/*
 * Fills one overview row from its game record and passes its two buttons on to the overview. A new
 * record arrives through the view model, and ViewModelUpdated redraws title, score, icon and
 * stripe. Whether a game can start is decided here; the navigation and loading are left to the
 * parent.
 */
#include "results/HighscoreOverviewSelectorView.h"

#include "core/AppInfoService.h"
#include "core/ScoreData.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "results/HighscoreOverviewNavView.h"
#include "ui/menus/MenuButtonView.h"
#include "ui/menus/MenuSounds.h"

namespace Quillet::Results {

void HighscoreOverviewSelectorView::Construct(Services::AppInfoService& appInfo, Engine::KeyValueStore& store,
                                              Engine::AudioManager& audio) {
    _appInfo = &appInfo;
    _store = &store;
    _audio = &audio;
}

std::string HighscoreOverviewSelectorView::BestScoreText() const {
    if (!_store || !_appInfo) return "0";
    // No difficulty is passed: the lookup depends on the one the overview wrote into the record
    // beforehand.
    const std::optional<ScoreEntry> best =
        ScoreData::GetHighestScore(*_store, ViewModel()->Model().get(), _appInfo->CurrentTheme());
    return std::to_string(best ? best->scorePoints : 0);
}

bool HighscoreOverviewSelectorView::IsPlayable() const {
    const std::string& id = ViewModel()->Id();
    // HasCurrent comes before Current, so a row without a running application just counts as not
    // playable.
    return !id.empty() && Engine::Application::HasCurrent() && Engine::Application::Current().Scenes().HasScene(id);
}

void HighscoreOverviewSelectorView::ViewModelUpdated() {
    const UI::GameInfoViewModel& model = *ViewModel();
    if (titleText) titleText->SetText(model.GameTitle());
    if (scoreButton) scoreButton->ViewModel()->SetLabel(BestScoreText());
    if (gameButton) gameButton->ViewModel()->SetIconSprite(model.GetIconSprite());
    // The first row has index 0 and takes evenRowColor, the second oddRowColor.
    if (background) background->SetColor(transform().GetSiblingIndex() % 2 == 0 ? evenRowColor : oddRowColor);
}

void HighscoreOverviewSelectorView::ShowScores() {
    if (HighscoreOverviewNavView* overview = parent.Get()) overview->SelectGame(ViewModel()->Model());
}

void HighscoreOverviewSelectorView::StartGame() {
    if (!IsPlayable()) {
        // The overview plays the switch sound for a game that starts, so only the refusal plays it
        // here.
        UI::PlaySwitch(_audio);
        UI::SayComingSoon(_audio);
        if (gameButton) Engine::Tweens::PunchRotation(gameButton->transform(), 8.0f, 0.5f, 8, 0.5f).SetUnscaled();
        return;
    }
    if (HighscoreOverviewNavView* overview = parent.Get()) overview->StartGame(ViewModel()->Model());
}

}
