/*
 * Binds one game's view model to its card and decides what a tap leads to. Whether the game can be
 * played is worked out afresh from the registered scenes, on each view model update and again on
 * each tap, so no answer is cached. A tap then opens the difficulty dialog or gives the
 * coming-soon notice.
 */
#include "ui/menus/GameSelectorView.h"

#include "core/DialogService.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/menus/MenuSounds.h"

namespace Quillet::UI {

void GameSelectorView::Construct(Services::DialogService& dialogs, Engine::AudioManager& audio) {
    _dialogs = &dialogs;
    _audio = &audio;
}

bool GameSelectorView::IsPlayable() const {
    const std::string& id = ViewModel()->Id();
    return !id.empty() && Engine::Application::HasCurrent() && Engine::Application::Current().Scenes().HasScene(id);
}

void GameSelectorView::ViewModelUpdated() {
    const GameInfoViewModel& model = *ViewModel();
    if (titleText) titleText->SetText(model.GameTitle());
    if (previewImage) {
        previewImage->SetSprite(model.GetLargeThumb());
        previewImage->SetColor(Engine::Color::WHITE);
    }
    if (iconImage) {
        Engine::SpritePtr icon = model.GetIconSprite();
        // The null test has to come before the move below, which leaves `icon` empty.
        iconImage->SetPreserveAspect(icon != nullptr);
        iconImage->SetSprite(std::move(icon));
    }
    if (comingSoonBadge) comingSoonBadge->SetActive(!IsPlayable());
}

void GameSelectorView::OnClick() {
    PlaySwitch(_audio);
    if (!IsPlayable()) {
        SayComingSoon(_audio);
        if (comingSoonBadge)
            Engine::Tweens::PunchRotation(comingSoonBadge->transform(), 8.0f, 0.5f, 8, 0.5f).SetUnscaled();
        return;
    }
    if (_dialogs) _dialogs->ShowDifficultyDialog(ViewModel()->Model());
}

}
