#pragma once

namespace Quillet::Services {
class PuzzleNavView;
class PuzzleOverviewNavView;
}

namespace Quillet::Puzzle {

class PuzzleField;
class PuzzleSelector;

// The overview fills itself each time its screen is navigated to; the board opens the puzzle whose id its
// screen was navigated with.
void ConnectPuzzleScreens(Services::PuzzleOverviewNavView& overviewView, PuzzleSelector& selector,
                          Services::PuzzleNavView& boardView, PuzzleField& field);

}
