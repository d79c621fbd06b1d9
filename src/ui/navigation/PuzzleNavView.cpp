/*
 * Passes the puzzle id from the navigation parameters on as an event; a null bag or one without
 * the id raises nothing. Back does nothing before Construct has run.
 */
#include "ui/navigation/PuzzleNavView.h"

#include "core/NavigationService.h"
#include "navigation/ParameterKeys.h"

namespace Quillet::Services {

void PuzzleNavView::OnNavigatedTo(Brambly::Library::Navigation::NavigationBag parameters) {
    std::int32_t id = 0;
    // Without a puzzle id there is nothing to open.
    if (parameters && parameters->TryGetValue(Brambly::Library::Navigation::ParameterKeys::PUZZLE_ID, id))
        onNavigatedToEvent.Invoke(id);
}

void PuzzleNavView::OnBackPressed() {
    if (_navService) _navService->NavigateToPuzzleOverview();
}

}
