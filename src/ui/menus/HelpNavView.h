#pragma once

#include "core/DialogViews.h"
#include "engine/core/Ref.h"
#include "navigation/controller/NavigationViewBase.h"
#include "navigation/mvvm/ViewModelBase.h"

#include <array>

namespace Engine {
class AudioManager;
}

namespace Brambly::Library::Navigation {
class Panel;
}

namespace Quillet::UI {

class HelpPageAudioController;
class MenuButtonView;

// The help: a menu page and a game page behind two tabs; each page reads its text aloud while shown.
class HelpNavView : public Brambly::Library::Navigation::NavigationViewBase<Brambly::Library::MVVM::ViewModelBase>,
                    public Services::IHelpView {
public:
    enum Page { MENU = 0, GAME = 1 };

    void Construct(Engine::AudioManager& audio) { _audio = &audio; }

    Engine::Ref<Brambly::Library::Navigation::Panel> mainPanel;
    std::array<Engine::Ref<Brambly::Library::Navigation::Panel>, 2> pages;
    std::array<Engine::Ref<MenuButtonView>, 2> tabs;
    // Each page's voice, which speaks while its page is shown.
    std::array<Engine::Ref<HelpPageAudioController>, 2> pageSpeakers;

    void ShowHelp() override;
    void ShowMenu() { ShowPage(MENU); }
    void ShowGame() { ShowPage(GAME); }
    void Close();
    void OnBackPressed() override { Close(); }

    using Brambly::Library::MVVM::ViewBase<Brambly::Library::MVVM::ViewModelBase>::ViewModelUpdated;
    void ViewModelUpdated() override {}

private:
    void ShowPage(Page page);

    Engine::AudioManager* _audio = nullptr;
};

}
