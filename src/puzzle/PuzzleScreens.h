#pragma once

namespace Quillet::UI {
struct MenuBuild;
}

namespace Quillet::Puzzle {

// The puzzle overview and the jigsaw board as screens of the main menu, and the footer's puzzle dot. The
// overview fills itself each time it is navigated to; the board opens the puzzle whose id its screen was
// navigated with; back goes from the board to the overview and from there to the game selection.
void BuildPuzzleScreens(UI::MenuBuild& build);

}
