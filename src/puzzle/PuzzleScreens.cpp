/*
 * Builds the puzzle screens into the main menu and wires navigation to them. Each screen gets a
 * navigation view and a content component, and the view's navigated-to event drives the content:
 * the overview refreshes, the board opens a puzzle. The footer dot is attached to the existing
 * footer instead of a screen of its own.
 */
#include "puzzle/PuzzleScreens.h"

#include "engine/core/GameObject.h"
#include "puzzle/PuzzleBoardScreen.h"
#include "puzzle/PuzzleField.h"
#include "puzzle/PuzzleFooterDot.h"
#include "puzzle/PuzzleOverviewScreen.h"
#include "puzzle/PuzzleSelector.h"
#include "ui/menus/MainMenuFooterButtons.h"
#include "ui/menus/MenuBuild.h"
#include "ui/menus/MenuButtonView.h"
#include "ui/navigation/PuzzleNavView.h"
#include "ui/navigation/PuzzleOverviewNavView.h"

namespace Quillet::Puzzle {

namespace {

void BuildOverview(UI::MenuBuild& build) {
    Engine::GameObject* screen = build.Screen("PuzzleOverview", *build.screens);
    auto* view = build.AddView<Services::PuzzleOverviewNavView>(*screen);
    PuzzleSelector* selector = BuildPuzzleOverview(*screen);
    if (!view || !selector) return;
    // Remove before Add keeps a single handler, so one visit refreshes the overview once.
    view->onNavigatedToEvent.Remove(selector, &PuzzleSelector::OnShown);
    view->onNavigatedToEvent.Add(selector, &PuzzleSelector::OnShown);
}

void BuildBoard(UI::MenuBuild& build) {
    Engine::GameObject* screen = build.Screen("Puzzle", *build.screens);
    auto* view = build.AddView<Services::PuzzleNavView>(*screen);
    PuzzleField* field = BuildPuzzleBoard(*screen);
    // Without a view or a board a back button has nothing to serve, so it is not built either.
    if (!view || !field) return;
    view->onNavigatedToEvent.Remove(field, &PuzzleField::InitPuzzle);
    view->onNavigatedToEvent.Add(field, &PuzzleField::InitPuzzle);
    // The footer shows no back button here: the board has its own, in the footer's row, back to the overview.
    UI::MenuButtonView* back = UI::IconButton(*screen, "PuzzleBack", {0.0f, 0.0f}, {150.0f, 150.0f},
                                              "Textures/UI/Icon_Back", *view, [view] { view->OnBackPressed(); });
    // Both anchors sit in the bottom left corner, so the button stays 130 across and 100 up from
    // it at any screen size.
    Engine::RectTransform& corner = back->gameObject().transform();
    corner.SetAnchorMin({0.0f, 0.0f});
    corner.SetAnchorMax({0.0f, 0.0f});
    corner.SetAnchoredPosition({130.0f, 100.0f});
}

void LinkFooterDot(UI::MenuBuild& build) {
    auto* footer = build.chrome->GetComponentInChildren<UI::MainMenuFooterButtons>(true);
    if (!footer) return;
    auto* dot = footer->gameObject().AddComponent<PuzzleFooterDot>();
    // The button can be linked only once the component exists; until then the dot's updates return
    // early.
    if (dot) dot->puzzleButton = footer->puzzleButton;
}

}

void BuildPuzzleScreens(UI::MenuBuild& build) {
    BuildOverview(build);
    BuildBoard(build);
    LinkFooterDot(build);
}

}
