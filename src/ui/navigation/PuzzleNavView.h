#pragma once

#include "core/AppNavViews.h"
#include "engine/core/Event.h"
#include "navigation/controller/NavigationViewBase.h"
#include "navigation/mvvm/ViewModelBase.h"

#include <cstdint>

namespace Quillet::Services {

class NavigationService;

// The jigsaw screen's view: navigated to with "PUZZLE_ID", it tells the scene which puzzle to open; back
// returns to the puzzle overview.
class PuzzleNavView : public Brambly::Library::Navigation::NavigationViewBase<Brambly::Library::MVVM::ViewModelBase>,
                      public IPuzzleNavView {
public:
    void Construct(NavigationService& navService) { _navService = &navService; }

    void OnNavigatedTo(Brambly::Library::Navigation::NavigationBag parameters) override;
    void OnBackPressed() override;
    using Brambly::Library::MVVM::ViewBase<Brambly::Library::MVVM::ViewModelBase>::ViewModelUpdated;
    // Nothing of the view model is drawn here; the scene's own parts show the puzzles.
    void ViewModelUpdated() override {}

    Engine::Event<std::int32_t> onNavigatedToEvent;

private:
    NavigationService* _navService = nullptr;
};

}
