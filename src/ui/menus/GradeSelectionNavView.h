#pragma once

#include "core/AppNavViews.h"
#include "core/Theme.h"
#include "engine/audio/AudioHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routines/RoutineHandle.h"
#include "navigation/controller/NavigationViewBase.h"
#include "navigation/mvvm/ViewModelBase.h"

#include <vector>

namespace Engine {
class AudioManager;
class Button;
class CanvasGroup;
}

namespace Quillet::Services {
class AppInfoService;
class DialogService;
class NavigationService;
}

namespace Quillet::UI {

class MenuButtonView;

// One grade's picture button: selected while its theme is the current one; a tap chooses it.
class GradeButton : public Engine::Component {
public:
    void Construct(Services::AppInfoService& appInfo, Engine::AudioManager& audio);

    // None until the code that builds the button assigns the grade's theme.
    Theme theme = Theme::None;
    Engine::Ref<MenuButtonView> menuButton;

    void UpdateSelection();
    void OnClick();

protected:
    void Awake() override;
    // Sets the first look here, so the button does not have to wait for a theme change.
    void Start() override { UpdateSelection(); }
    void OnDestroy() override;

private:
    // Null until Construct has run.
    Services::AppInfoService* _appInfo = nullptr;
    Engine::AudioManager* _audio = nullptr;
};

// The first screen: four grade buttons and a confirm button that leads to that grade's games once one is
// chosen; until then the button is dimmed and a tap on it asks for a grade. It greets the child when shown.
class GradeSelectionNavView
    : public Brambly::Library::Navigation::NavigationViewBase<Brambly::Library::MVVM::ViewModelBase>,
      public Services::IGradeSelectionNavView {
public:
    static constexpr double GREETING_DELAY = 0.5;
    static constexpr float UNCHOSEN_ALPHA = 0.45f;

    void Construct(Services::AppInfoService& appInfo, Services::NavigationService& navService,
                   Services::DialogService& dialogs, Engine::AudioManager& audio);

    Engine::Ref<Engine::Button> confirmButton;
    // Stays tappable while dimmed: a button that ignores a child's tap leaves it stuck without a word.
    Engine::Ref<Engine::CanvasGroup> confirmLook;
    std::vector<Engine::Ref<GradeButton>> gradeButtons;

    void UpdateButton();
    void OnGradeConfirm();
    void OnNavigatedTo(Brambly::Library::Navigation::NavigationBag parameters) override;
    void OnNavigatedFrom(Brambly::Library::Navigation::NavigationBag parameters) override;
    void OnBackPressed() override;

    using Brambly::Library::MVVM::ViewBase<Brambly::Library::MVVM::ViewModelBase>::ViewModelUpdated;
    // Left empty, so a view model change draws nothing here. The using line above keeps base
    // overloads of this name visible, which the override would otherwise hide.
    void ViewModelUpdated() override {}

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool GradeChosen() const;
    void CheckSavedTheme();
    void StopGreeting();
    Engine::Routine GreetLater();

    Services::AppInfoService* _appInfo = nullptr;
    Services::NavigationService* _navService = nullptr;
    Services::DialogService* _dialogs = nullptr;
    Engine::AudioManager* _audio = nullptr;
    // This handle and the routine handle below are members, so they outlast the call that sets
    // them.
    Engine::AudioHandle _greeting;
    Engine::RoutineHandle _delayedGreeting;
};

}
