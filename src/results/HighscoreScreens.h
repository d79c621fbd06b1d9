#pragma once

namespace Quillet::UI {
struct MenuBuild;
}

namespace Quillet::Results {

// The highscore overview of the current grade, a game's table and the dialog that deletes all scores of
// the grade, built into the main menu (a part of it the menus cannot build themselves).
void BuildHighscoreScreens(UI::MenuBuild& build);

}
