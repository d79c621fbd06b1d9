#pragma once

#include "core/DialogViews.h"
#include "engine/core/Ref.h"
#include "navigation/controller/NavigationViewBase.h"
#include "navigation/mvvm/ViewModelBase.h"

namespace Engine {
class AudioManager;
}

namespace Brambly::Library::Navigation {
class Panel;
}

namespace Quillet::Services {
class GameService;
class NavigationService;
}

namespace Quillet::UI {

// The pause menu over a paused game: continue, restart, the game's highscores, its short tutorial, home.
// Every button plays the click. While a restart waits for the new run's set-up the menu takes no taps.
class PauseMenuNavView : public Brambly::Library::Navigation::NavigationViewBase<Brambly::Library::MVVM::ViewModelBase>,
                         public Services::IPauseMenuView {
public:
    void Construct(Services::GameService& gameService, Services::NavigationService& navService,
                   Engine::AudioManager* audio);

    void ShowPauseMenu() override;
    void OnCancel();
    void OnRestart();
    void OnHighscore();
    void OnHome();
    void OnHelp();
    // The menu closes itself once the new run's scene is set up, which also gives the clock back.
    void PrepareCancelAfterRestart();
    void CancelAfterRestart();
    bool AwaitsRestart() const { return _awaitsRestart; }

    using Brambly::Library::MVVM::ViewBase<Brambly::Library::MVVM::ViewModelBase>::ViewModelUpdated;
    void ViewModelUpdated() override {}

    Engine::Ref<Brambly::Library::Navigation::Panel> panel;

private:
    void Click();

    Services::GameService* _gameService = nullptr;
    Services::NavigationService* _navService = nullptr;
    Engine::AudioManager* _audio = nullptr;
    bool _awaitsRestart = false;
};

}
