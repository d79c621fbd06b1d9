#pragma once

namespace Quillet::UI {
struct MenuBuild;
}

namespace Quillet::Results {

// The result screen over a finished run, built into the dialogs of the menu (or of a run started
// without the menus), its view added for the registry.
void BuildResultScreen(UI::MenuBuild& build);

}
