#pragma once

#include "core/AppNavViews.h"
#include "engine/core/Event.h"
#include "navigation/controller/NavigationViewBase.h"
#include "navigation/mvvm/ViewModelBase.h"

namespace Quillet::Services {

class NavigationService;

// The puzzle overview screen's view: tells the scene when it is navigated to (the overview then fills
// itself); back returns to the game selection.
class PuzzleOverviewNavView
    : public Brambly::Library::Navigation::NavigationViewBase<Brambly::Library::MVVM::ViewModelBase>,
      public IPuzzleOverviewNavView {
public:
    void Construct(NavigationService& navService) { _navService = &navService; }

    void OnNavigatedTo(Brambly::Library::Navigation::NavigationBag parameters) override;
    void OnBackPressed() override;
    using Brambly::Library::MVVM::ViewBase<Brambly::Library::MVVM::ViewModelBase>::ViewModelUpdated;
    // Nothing of the view model is drawn here; the scene's own parts show the puzzles.
    void ViewModelUpdated() override {}

    Engine::Event<> onNavigatedToEvent;

private:
    NavigationService* _navService = nullptr;
};

}
