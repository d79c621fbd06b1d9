#include "puzzle/PuzzleScreens.h"

#include "puzzle/PuzzleField.h"
#include "puzzle/PuzzleSelector.h"
#include "ui/navigation/PuzzleNavView.h"
#include "ui/navigation/PuzzleOverviewNavView.h"

namespace Quillet::Puzzle {

void ConnectPuzzleScreens(Services::PuzzleOverviewNavView& overviewView, PuzzleSelector& selector,
                          Services::PuzzleNavView& boardView, PuzzleField& field) {
    overviewView.onNavigatedToEvent.Remove(&selector, &PuzzleSelector::UpdatePuzzleButtons);
    overviewView.onNavigatedToEvent.Add(&selector, &PuzzleSelector::UpdatePuzzleButtons);
    boardView.onNavigatedToEvent.Remove(&field, &PuzzleField::InitPuzzle);
    boardView.onNavigatedToEvent.Add(&field, &PuzzleField::InitPuzzle);
}

}
