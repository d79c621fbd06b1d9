#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class AudioManager;
class GameObject;
}

namespace Quillet::Services {
class AndroidBackButtonService;
class AppInfoService;
class DialogService;
class NavigationService;
}

namespace Quillet::UI {

class MainMenuAudioButton;
class MenuButtonView;

// The bar under the menus: home, grade, highscores and puzzles (each with its "new" dot), help, about,
// back and the speaker. It sets itself up when made and again on every navigation state.
class MainMenuFooterButtons : public Engine::Component {
public:
    void Construct(Services::NavigationService& navService, Services::DialogService& dialogs,
                   Services::AppInfoService& appInfo, Services::AndroidBackButtonService& backService,
                   Engine::AudioManager& audio);

    Engine::Ref<MenuButtonView> gradeButton;
    Engine::Ref<MenuButtonView> highscoreButton;
    Engine::Ref<MenuButtonView> puzzleButton;
    Engine::Ref<MenuButtonView> backButton;
    Engine::Ref<MenuButtonView> speakerButton;
    Engine::Ref<MainMenuAudioButton> speaker;

    // The highscore dot; the puzzle dot follows the puzzle store once there is one.
    void UpdateButtonDots();
    void OnNavigationStateChanged();
    // The grade button shows the world of the chosen grade.
    void UpdateGradeIcon();

    void OnHome();
    void OnBackToGradeSelection();
    void OnHighscore();
    void OnPuzzle();
    void OnHelp();
    void OnAbout();
    void OnBack();
    // Clicks, then lets the speaker say what the screen offers.
    void OnSpeaker();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Click(bool stopIntros);

    Services::NavigationService* _navService = nullptr;
    Services::DialogService* _dialogs = nullptr;
    Services::AppInfoService* _appInfo = nullptr;
    Services::AndroidBackButtonService* _backService = nullptr;
    Engine::AudioManager* _audio = nullptr;
};

}
