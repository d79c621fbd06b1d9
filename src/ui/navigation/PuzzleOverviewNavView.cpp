/*
 * Raises its event on each arrival without reading the parameters; back needs the service given to
 * Construct.
 */
#include "ui/navigation/PuzzleOverviewNavView.h"

#include "core/NavigationService.h"

namespace Quillet::Services {

void PuzzleOverviewNavView::OnNavigatedTo(Brambly::Library::Navigation::NavigationBag) { onNavigatedToEvent.Invoke(); }

void PuzzleOverviewNavView::OnBackPressed() {
    if (_navService) _navService->NavigateToGameSelection(nullptr, true);
}

}
