/*
 * Builds the three highscore screens out of code: the overview, one game's table and the delete
 * dialog. Each builder adds its view first, then places the pictures, texts and buttons, and
 * stores the ones the view updates later in the view's fields. Clicks go straight to methods of
 * the view. Rows are not made here but by templates, which the views call once they have data.
 * Positions are offsets from the parent's centre, worked out from the sizes at the top.
 */
#include "results/HighscoreScreens.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "navigation/Panel.h"
#include "puzzle/PuzzleDataManager.h"
#include "results/DialogDeleteScoresNavView.h"
#include "results/HighscoreGameNavView.h"
#include "results/HighscoreOverviewNavView.h"
#include "results/HighscoreOverviewSelectorView.h"
#include "ui/menus/MainMenuFooterButtons.h"
#include "ui/menus/MenuBuild.h"
#include "ui/menus/MenuButtonView.h"
#include "ui/score/ScoreListScroller.h"
#include "ui/score/ScoreRows.h"
#include "ui/widgets/MenuArt.h"

namespace Quillet::Results {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vec2;
using UI::ButtonSizeState;
using UI::MenuButtonView;
namespace MenuArt = UI::MenuArt;

// Sibling positions 0, 2, 4 and so on take the first colour, the others the second.
const Color ROW_EVEN = Color::FromBytes(255, 226, 158);
const Color ROW_ODD = Color::FromBytes(255, 253, 247);

// The overview: a side column with the heading, the difficulty switch and delete-all, and beside it the
// table of the grade's games, two columns of up to seven rows above the footer.
constexpr float SIDE_X = -735.0f;
// Around SIDE_X this spans x -925 to -545, 5 units short of the table's left edge at 205 - 745 =
// -540. A wider button would run under the table.
constexpr Vec2 SIDE_BUTTON{380.0f, 150.0f};
// As tall as the space between the top edge and the footer allows: seven rows of a finger's height.
constexpr Vec2 TABLE_CENTER{205.0f, 82.0f};
constexpr Vec2 TABLE_SIZE{1490.0f, 880.0f};
constexpr float TABLE_PADDING = 8.0f;
constexpr int ROWS_PER_COLUMN = 7;
constexpr Vec2 ROW_GAP{16.0f, 2.0f};
// Derived, so that the rows fill the table exactly: (1490 - 16 - 16) / 2 = 729 wide and (880 - 16
// - 6 * 2) / 7, about 121.7 high. More rows per column would push the height below the 112 of
// ROW_BUTTON.
constexpr Vec2 ROW{(TABLE_SIZE.x - 2.0f * TABLE_PADDING - ROW_GAP.x) / 2.0f,
                   (TABLE_SIZE.y - 2.0f * TABLE_PADDING - (ROWS_PER_COLUMN - 1) * ROW_GAP.y) / ROWS_PER_COLUMN};
// Nothing in a row is smaller than a finger: the row is as tall as a touch target.
constexpr float ROW_BUTTON = 112.0f;
constexpr Vec2 SCORE_BUTTON{200.0f, 100.0f};

// A game's table: a card over the whole menu area with the game's icon, title and difficulty on top.
constexpr Vec2 CARD_CENTER{0.0f, 95.0f};
// Around CARD_CENTER the card reaches from y -330 to 520.
constexpr Vec2 CARD_SIZE{1560.0f, 850.0f};
constexpr Vec2 SCORE_ROW{1400.0f, 94.0f};

// A big button with an icon on its left and a label beside it.
MenuButtonView* LabelledButton(GameObject& parent, const std::string& name, Vec2 offset, Vec2 size,
                               ButtonSizeState sizeState, const std::string& icon, const std::string& label,
                               int fontSize) {
    // Create must have made at least one icon image and one label, since front() on an empty list
    // is undefined.
    MenuButtonView* button = MenuButtonView::Create(parent, name, offset, size, sizeState);
    button->ViewModel()->SetIconSprite(MenuArt::PackedSprite(icon));
    button->ViewModel()->SetLabel(label);
    // The layout follows from the size. For 380 by 150 the icon is 90 wide and centred at -190 +
    // 45 + 34 = -111, so it ends at -66. The label is centred at 59 and 380 - 90 - 70 = 220 wide,
    // so it starts at -51, 15 units clear of the icon.
    const float iconSide = size.y * 0.6f;
    button->iconImages.front()->transform().SetAnchoredPosition({-size.x / 2.0f + iconSide / 2.0f + 34.0f, 6.0f});
    button->iconImages.front()->transform().SetSizeDelta({iconSide, iconSide});
    button->labels.front()->transform().SetAnchoredPosition({iconSide / 2.0f + 14.0f, 6.0f});
    button->labels.front()->transform().SetSizeDelta({size.x - iconSide - 70.0f, size.y - 20.0f});
    button->labels.front()->SetFontSize(fontSize);
    // One line: a label that wrapped would break inside its word or number.
    button->labels.front()->SetHorizontalOverflow(Engine::HorizontalWrapMode::Overflow);
    return button;
}

// Serves as the overview's rowTemplate, called once for each game on offer. It leaves parent and
// model unset; CreateGameSelectors fills them in right after the call, so the texts here are only
// placeholders.
HighscoreOverviewSelectorView* BuildRow(Engine::RectTransform& list) {
    GameObject* row = GameObject::Create("GameRow", list);
    row->transform().SetSizeDelta(ROW);
    auto* view = row->AddComponent<HighscoreOverviewSelectorView>();
    view->background = MenuArt::Art(*row, "Textures/UI/Panel", Color::WHITE);
    view->evenRowColor = ROW_EVEN;
    view->oddRowColor = ROW_ODD;

    const float left = -ROW.x / 2.0f;
    // The button spans x -354.5 to -242.5 in a row whose left edge is at -364.5.
    MenuButtonView* play = MenuButtonView::Create(*row, "Play", {left + 10.0f + ROW_BUTTON / 2.0f, 0.0f},
                                                  {ROW_BUTTON, ROW_BUTTON}, ButtonSizeState::Small);
    play->iconImages.front()->transform().SetSizeDelta({88.0f, 88.0f});
    // The small play sign tells the icon starts the game.
    GameObject* badge = MenuArt::Place("PlayBadge", play->gameObject(), {38.0f, -36.0f}, {50.0f, 50.0f});
    // Neither the dot nor the sign takes raycasts, so a tap on the badge still reaches the play
    // button under it.
    MenuArt::Art(*badge, "Textures/UI/Dot_Selected", MenuArt::SUN)->SetRaycastTarget(false);
    GameObject* sign = MenuArt::Place("Sign", *badge, {3.0f, 0.0f}, {28.0f, 28.0f});
    MenuArt::Art(*sign, "Textures/UI/Icon_Play", Color::WHITE)->SetRaycastTarget(false);
    sign->GetComponent<Engine::Image>()->SetColor(Color::WHITE);
    // The lambda holds a bare pointer, so the view has to be alive whenever the button can be
    // clicked.
    play->button()->onClick.Add(view, [view] { view->StartGame(); });
    view->gameButton = play;

    const float titleLeft = left + ROW_BUTTON + 22.0f;
    // What the two buttons leave over: 729 - 112 - 200 - 50 = 367. The title runs from -230.5 to
    // 136.5, and the score button begins at 154.5.
    const float titleWidth = ROW.x - ROW_BUTTON - SCORE_BUTTON.x - 50.0f;
    GameObject* title = MenuArt::Place("Title", *row, {titleLeft + titleWidth / 2.0f, 2.0f}, {titleWidth, ROW.y});
    view->titleText = MenuArt::Label(*title, "", 40, MenuArt::NIGHT);
    view->titleText->SetAlignment(Engine::TextAnchor::MiddleLeft);
    // A title is one word or two: broken inside a word it would no longer read.
    view->titleText->SetHorizontalOverflow(Engine::HorizontalWrapMode::Overflow);

    MenuButtonView* score = LabelledButton(*row, "Score", {ROW.x / 2.0f - 10.0f - SCORE_BUTTON.x / 2.0f, 0.0f},
                                           SCORE_BUTTON, ButtonSizeState::Medium, "Textures/UI/Icon_Trophy", "0", 58);
    // From here on the general layout of LabelledButton is replaced, as its measures are meant for
    // the larger side buttons.
    score->labels.front()->SetColor(MenuArt::NIGHT);
    // A small trophy, so three digits still stand clear of it.
    score->iconImages.front()->transform().SetAnchoredPosition({-SCORE_BUTTON.x / 2.0f + 48.0f, 4.0f});
    score->iconImages.front()->transform().SetSizeDelta({48.0f, 48.0f});
    // The trophy ends at -52 + 24 = -28 and the label, 110 wide, begins at 28 - 55 = -27, so
    // moving one means moving the other.
    score->labels.front()->transform().SetAnchoredPosition({28.0f, 6.0f});
    score->labels.front()->transform().SetSizeDelta({SCORE_BUTTON.x - 90.0f, SCORE_BUTTON.y - 20.0f});
    score->button()->onClick.Add(view, [view] { view->ShowScores(); });
    view->scoreButton = score;
    return view;
}

// The heading, the two difficulty buttons and delete-all share SIDE_X and differ only in their
// height on the screen.
void BuildOverview(UI::MenuBuild& build) {
    GameObject* screen = build.Screen("HighscoreOverview", *build.screens);
    auto* view = build.AddView<HighscoreOverviewNavView>(*screen);

    UI::Title(*screen, "Bestenliste", {SIDE_X, 420.0f}, {420.0f, 150.0f})->SetFontSize(58);
    MenuButtonView* easy = LabelledButton(*screen, "Difficulty_1", {SIDE_X, 215.0f}, SIDE_BUTTON, ButtonSizeState::Big,
                                          "Textures/UI/Icon_Easy", "Leicht", 60);
    // The 1 here and the 2 below are the ids that ViewModelUpdated compares to decide which button
    // looks selected.
    easy->button()->onClick.Add(view, [view] { view->SetDifficulty(1); });
    view->_difficulty_1 = easy;
    MenuButtonView* hard = LabelledButton(*screen, "Difficulty_2", {SIDE_X, 40.0f}, SIDE_BUTTON, ButtonSizeState::Big,
                                          "Textures/UI/Icon_Hard", "Schwer", 60);
    hard->button()->onClick.Add(view, [view] { view->SetDifficulty(2); });
    view->_difficulty_2 = hard;
    MenuButtonView* remove = LabelledButton(*screen, "DeleteAll", {SIDE_X, -235.0f}, {380.0f, 130.0f},
                                            ButtonSizeState::Medium, "Textures/UI/Icon_Delete", "Alle löschen", 40);
    remove->button()->onClick.Add(view, [view] { view->DeleteAll(); });

    GameObject* table = MenuArt::Place("Table", *screen, TABLE_CENTER, TABLE_SIZE);
    MenuArt::Art(*table, "Textures/UI/Panel", MenuArt::CREAM);
    // The inner area is 1474 wide, just two rows of 729 and their gap of 16.
    GameObject* list = MenuArt::Place("Rows", *table, {0.0f, 0.0f},
                                      {TABLE_SIZE.x - 2.0f * TABLE_PADDING, TABLE_SIZE.y - 2.0f * TABLE_PADDING});
    auto* grid = list->AddComponent<Engine::GridLayoutGroup>();
    grid->SetCellSize(ROW);
    grid->SetSpacing(ROW_GAP);
    // Down the first column, then the second: each column reads as a table with alternating rows.
    grid->SetStartAxis(Engine::GridLayoutGroup::Axis::Vertical);
    // With seven fixed rows the game at index 7 opens the second column. Since 7 is odd, it gets
    // the other colour than its neighbour at index 0. Two columns hold 14 games; a fifteenth would
    // open a third column outside the panel.
    grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedRowCount);
    grid->SetConstraintCount(ROWS_PER_COLUMN);
    // CreateGameSelectors returns without rows until both the list and the template are set.
    view->contentList = &list->transform();
    view->rowTemplate = BuildRow;
}

// Only the frame is built here. Icon, title and difficulty stay empty until the view fills them
// for the game it was opened with.
void BuildGameTable(UI::MenuBuild& build) {
    GameObject* screen = build.Screen("HighscoreGame", *build.screens);
    auto* view = build.AddView<HighscoreGameNavView>(*screen);
    GameObject* card = MenuArt::Place("Card", *screen, CARD_CENTER, CARD_SIZE);
    MenuArt::Art(*card, "Textures/UI/Panel", MenuArt::CREAM);

    // The header is measured from the card's top edge at 425 and its left edge at -780, so it
    // keeps its place in the corner if CARD_SIZE changes.
    const float top = CARD_SIZE.y / 2.0f;
    const float iconX = -CARD_SIZE.x / 2.0f + 120.0f;
    GameObject* icon = MenuArt::Place("Icon", *card, {iconX, top - 110.0f}, {150.0f, 150.0f});
    view->iconImage = icon->AddComponent<Engine::Image>();
    view->iconImage->SetPreserveAspect(true);
    view->iconImage->SetRaycastTarget(false);
    // The text box is 1000 wide, so its centre lies 500 right of its left edge: -660 + 105 + 500 =
    // -55. The left edge at -555 stays 30 units clear of the icon, which ends at -585.
    const float textX = iconX + 105.0f + 500.0f;
    GameObject* title = MenuArt::Place("Title", *card, {textX, top - 80.0f}, {1000.0f, 100.0f});
    view->titleText = MenuArt::Label(*title, "", 72, MenuArt::NIGHT);
    view->titleText->SetAlignment(Engine::TextAnchor::MiddleLeft);
    GameObject* difficulty = MenuArt::Place("Difficulty", *card, {textX, top - 150.0f}, {1000.0f, 60.0f});
    view->difficultyText = MenuArt::Label(*difficulty, "", 46, MenuArt::BROWN);
    view->difficultyText->SetAlignment(Engine::TextAnchor::MiddleLeft);
    UI::IconButton(*card, "Back", {CARD_SIZE.x / 2.0f - 110.0f, top - 105.0f}, {140.0f, 140.0f},
                   "Textures/UI/Icon_Back", *view, [view] { view->OnBackPressed(); });

    // A long table moves under the finger; the rows keep their height however many there are.
    GameObject* viewport = MenuArt::Place("Rows", *card, {0.0f, -125.0f}, {SCORE_ROW.x, CARD_SIZE.y - 290.0f});
    UI::ScoreListScroller* scroller = UI::AddScrollingRows(*viewport, 6.0f);
    view->scroller = scroller;
    view->contentList = scroller->content;
    view->rowTemplate = UI::ScoreRowTemplate(SCORE_ROW, 50);

    // Lies over the same area as the rows, so it is handed to the view, which has to show it only
    // for an empty table.
    GameObject* empty = MenuArt::Place("NoEntries", *card, {0.0f, -100.0f}, {1300.0f, 300.0f});
    Engine::Text* placeholder = MenuArt::Label(
        *empty, "Hier steht noch kein Name.\nSpiel eine Runde, dann kommst du auf die Liste!", 54, MenuArt::NIGHT);
    placeholder->SetLineSpacing(1.2f);
    view->noEntries = empty;
}

// Cancelling has three equal ways out: the back action, the keep button and whatever else calls
// OnCancel. Deleting has a single button.
void BuildDeleteDialog(UI::MenuBuild& build) {
    UI::Dialog dialog = UI::BuildDialog(build, "DeleteScoresDialog", {1200.0f, 660.0f});
    auto* view = build.AddView<DialogDeleteScoresNavView>(*dialog.screen);
    view->panel = dialog.panel;
    // Registered at dialog priority, so that back closes the dialog and not the screen it covers.
    UI::OnBack(*dialog.screen, Services::BackPriority::DIALOG, [view] { view->OnCancel(); });
    // The footer's "new" dots go out with what they pointed at.
    if (auto* footer = build.chrome->GetComponentInChildren<UI::MainMenuFooterButtons>(true)) {
        view->dotButtons.emplace_back(footer->highscoreButton.Get());
        view->dotButtons.emplace_back(footer->puzzleButton.Get());
    }

    Engine::Text* question =
        MenuArt::Label(*MenuArt::Place("Question", *dialog.card, {0.0f, 150.0f}, {1060.0f, 200.0f}),
                       "Möchtest du wirklich alle Ergebnisse löschen?", 66, MenuArt::NIGHT);
    question->SetLineSpacing(1.1f);
    MenuArt::Label(*MenuArt::Place("Hint", *dialog.card, {0.0f, 10.0f}, {1060.0f, 80.0f}),
                   "Dann sind auch deine Puzzleteile weg.", 44, MenuArt::BROWN, false);
    MenuButtonView* keep =
        MenuButtonView::Create(*dialog.card, "Keep", {-270.0f, -170.0f}, {440.0f, 160.0f}, ButtonSizeState::Big);
    keep->ViewModel()->SetLabel("Behalten");
    // Keeping the scores is shown as the selected choice, while the delete button keeps its plain
    // state.
    keep->ViewModel()->SetButtonState(UI::ButtonState::Selected);
    keep->labels.front()->SetColor(Color::WHITE);
    keep->button()->onClick.Add(view, [view] { view->OnCancel(); });
    MenuButtonView* remove =
        MenuButtonView::Create(*dialog.card, "Delete", {270.0f, -170.0f}, {440.0f, 160.0f}, ButtonSizeState::Big);
    remove->ViewModel()->SetLabel("Löschen");
    remove->button()->onClick.Add(view, [view] { view->OnDeleteAll(); });
}

}

// build.screens and build.chrome are dereferenced on the way without a check, so both must be set
// before this call.
void BuildHighscoreScreens(UI::MenuBuild& build) {
    BuildOverview(build);
    BuildGameTable(build);
    BuildDeleteDialog(build);
}

}
