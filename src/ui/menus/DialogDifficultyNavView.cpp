/*
 * Runs the dialog in which the difficulty is picked, and reuses it as the help of a running game.
 * ShowDialog puts a game record into the view model, ViewModelUpdated fills in title, icon and one
 * button per difficulty, and a tapped button reports its id to SelectDifficultyId, which writes
 * the choice into the shared record and loads the game's scene. As help, OnNavigatedTo hides the
 * buttons and loads the tutorial under its short name instead.
 */
#include "ui/menus/DialogDifficultyNavView.h"

#include "core/AppInfoService.h"
#include "core/ISceneService.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "media/VideoTutorialContentController.h"
#include "navigation/NavigationParameters.h"
#include "navigation/Panel.h"
#include "navigation/ParameterKeys.h"
#include "navigation/controller/NavigationController.h"
#include "navigation/controller/NavigationScreen.h"
#include "ui/menus/MenuButtonView.h"
#include "ui/menus/MenuSounds.h"
#include "ui/widgets/MenuArt.h"

namespace Quillet::UI {

using Brambly::Library::Navigation::NavigationBag;
using Brambly::Library::Navigation::NavigationDirection;
using Brambly::Library::Navigation::ParameterKeys;

void GameDifficultyButtonView::ViewModelUpdated() {
    if (!menuButton) return;
    menuButton->ViewModel()->SetLabel("");
    // Ids below 2 get the easy picture and the rest the hard one: of the ids 0, 1 and 2 only 2 is
    // hard.
    menuButton->ViewModel()->SetIconSprite(MenuArt::PackedSprite(ViewModel()->Id() < 2 ? EASY_ICON : HARD_ICON));
}

void GameDifficultyButtonView::OnClick() {
    PlaySwitch(_audio);
    if (DialogDifficultyNavView* dialog = _dialog.Get()) dialog->SelectDifficultyId(ViewModel()->Id());
}

void DialogDifficultyNavView::Construct(Services::AppInfoService& appInfo, Services::ISceneService& scenes,
                                        Engine::AudioManager& audio) {
    _appInfo = &appInfo;
    _scenes = &scenes;
    _audio = &audio;
}

void DialogDifficultyNavView::ShowDialog(std::shared_ptr<GameInfo> gameInfo) {
    // Each opening allows one new choice; an earlier one left this flag set and the panel locked.
    _choiceMade = false;
    ViewModel()->SetModel(std::move(gameInfo));
    // A help shown without buttons may have hidden them.
    ShowButtons(true);
    if (panel) {
        panel->SetInteractable(true);
        panel->Show(true, NavigationDirection::Forward);
    }
    if (_audio) {
        _audio->StopCategory(AudioCues::GAME_INTROS);
        _audio->StopCategory(AudioCues::SPEECH);
    }
    if (tutorial) tutorial->LoadVideo(ViewModel()->TutorialAudio(), true);
}

void DialogDifficultyNavView::ViewModelUpdated() {
    const GameInfoViewModel& model = *ViewModel();
    if (title) title->SetText(model.GameTitle());
    if (gameIcon) {
        gameIcon->SetSprite(model.GetIconSprite());
        gameIcon->SetPreserveAspect(true);
    }
    for (const auto& old : _buttons)
        if (old) {
            // Leaves the row before it is destroyed, so the row holds only the new buttons.
            old->transform().SetParent(nullptr, false);
            Engine::Object::Destroy(&old->gameObject());
        }
    _buttons.clear();
    if (!buttonRow || !difficultyButtonTemplate) return;
    for (const GameDifficulty& difficulty : model.Difficulties()) {
        GameDifficultyButtonView* button = difficultyButtonTemplate(*buttonRow);
        button->SetParent(*this);
        button->ViewModel()->SetModel(difficulty);
        _buttons.emplace_back(button);
    }
}

void DialogDifficultyNavView::OnNavigatedTo(NavigationBag parameters) {
    // Only a navigation that carries HIDE_BUTTONS is handled; without the key the dialog stays as
    // it was.
    if (!parameters || !parameters->ContainsKey(ParameterKeys::HIDE_BUTTONS)) return;
    const bool hide = parameters->GetValue<bool>(ParameterKeys::HIDE_BUTTONS, false);
    // The help of a running game explains that game, whichever record the dialog showed last.
    if (hide && _appInfo && _appInfo->CurrentGameInfo()) ViewModel()->SetModel(_appInfo->CurrentGameInfo());
    // ShowButtons touches only the buttons that exist now, so it has to follow the SetModel above,
    // which can change them.
    ShowButtons(!hide);
    // A record whose tutorial is named Count loads Count_short here.
    if (tutorial) tutorial->LoadVideo(ViewModel()->TutorialAudio() + "_short", false);
}

void DialogDifficultyNavView::ShowButtons(bool show) {
    for (const auto& button : _buttons)
        if (button) button->gameObject().SetActive(show);
    if (fader) fader->SetActive(show);
}

void DialogDifficultyNavView::SelectDifficultyId(std::int32_t id) {
    if (_choiceMade) return;
    const std::shared_ptr<GameInfo>& record = ViewModel()->Model();
    std::optional<GameDifficulty> difficulty = record->GetGameDifficultyById(id);
    // An unknown id returns before the lock is set, so the dialog stays usable.
    if (!difficulty) {
        Engine::Log::Error("DialogDifficultyNavView: " + record->id + " has no difficulty " + std::to_string(id));
        return;
    }
    _choiceMade = true;
    if (panel) panel->SetInteractable(false);
    // The scene is given this same record, so difficulty and theme must be in it before
    // LoadGameScene.
    record->SelectedDifficulty = difficulty;
    if (_appInfo) record->CurrentTheme = _appInfo->CurrentTheme();
    if (_scenes) _scenes->LoadGameScene(record, true);
    if (panel) panel->Hide(true, NavigationDirection::Forward);
}

void DialogDifficultyNavView::OnCancel() {
    PlaySwitch(_audio);
    auto* controller = Controller();
    auto* screen = GetComponent<Brambly::Library::Navigation::NavigationScreen>();
    // While the controller has a detached screen open, closing goes through the controller;
    // otherwise only the panel is hidden, the counterpart of ShowDialog.
    if (controller && screen && controller->LastOpenedDetachedScreen() != nullptr) {
        controller->CloseDetached(*screen, nullptr, true);
        return;
    }
    if (panel) panel->Hide(true, NavigationDirection::Forward);
}

}
