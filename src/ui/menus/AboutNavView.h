/*
 * Pairs a small view model that holds the active tab with a view that shows it as buttons and
 * panels. The view keeps no copy of the tab, so a change goes through the view model and comes
 * back as a refresh.
 */
#pragma once

#include "core/AppNavViews.h"
#include "engine/core/Ref.h"
#include "navigation/controller/NavigationViewBase.h"
#include "navigation/mvvm/ViewModelBase.h"

#include <array>
#include <cstdint>

namespace Engine {
class AudioManager;
class GameObject;
}

namespace Quillet::Services {
class NavigationService;
}

namespace Quillet::UI {

class MenuButtonView;

// The values index tabButtons and tabPanels, so they must stay consecutive from 0 and match the
// size of both arrays.
enum class AboutTab : std::int32_t { About = 0, ParentalInfo = 1, PrivacyPolicy = 2 };

class AboutNavViewModel : public Brambly::Library::MVVM::ViewModelBase {
public:
    AboutTab ActiveTab() const { return _activeTab; }
    void SetActiveTab(AboutTab tab) { SetProperty(_activeTab, tab, "ActiveTab"); }

private:
    AboutTab _activeTab = AboutTab::About;
};

// The page for parents: about the app, information for parents and the privacy note, one tab each.
class AboutNavView : public Brambly::Library::Navigation::NavigationViewBase<AboutNavViewModel>,
                     public Services::IAboutNavView {
public:
    // Only pointers are kept, so both services must outlive their use by the view.
    void Construct(Services::NavigationService& navService, Engine::AudioManager& audio);

    // A slot may stay empty; the refresh skips it.
    std::array<Engine::Ref<MenuButtonView>, 3> tabButtons;
    std::array<Engine::Ref<Engine::GameObject>, 3> tabPanels;

    void SetState(AboutTab tab);
    void OnBackPressed() override;

    using Brambly::Library::MVVM::ViewBase<AboutNavViewModel>::ViewModelUpdated;
    void ViewModelUpdated() override;

private:
    Services::NavigationService* _navService = nullptr;
    Engine::AudioManager* _audio = nullptr;
};

}
