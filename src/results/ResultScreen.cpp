/*
 * Builds the result screen's object tree and hands its parts to the ResultScreenNavView, which
 * does the showing, moving and hiding later. BuildResultScreen makes the layers from back to
 * front: fader, counting-in animation, content card, keyboard and confetti. The card holds five
 * alternative row layouts, one per placement, each with its own new row and name field, and the
 * view turns on one of them per result. Positions given to Place count from the parent's centre,
 * with y growing upwards.
 */
#include "results/ResultScreen.h"

#include "core/AndroidBackButtonService.h"
#include "core/GameService.h"
#include "engine/core/GameObject.h"
#include "engine/input/OnScreenKeyboard.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "navigation/PanelFadeAlpha.h"
#include "puzzle/PuzzleDataManager.h"
#include "results/ResultConfetti.h"
#include "results/ResultPlacementHelperBase.h"
#include "results/ResultScreenNavView.h"
#include "results/ResultStar.h"
#include "ui/game/HighscoreInPauseNavView.h"
#include "ui/menus/MenuBuild.h"
#include "ui/menus/MenuButtonView.h"
#include "ui/score/NewResultBox.h"
#include "ui/score/ScoreEntryView.h"
#include "ui/score/ScoreRows.h"
#include "ui/widgets/MenuArt.h"

#include <array>

namespace Quillet::Results {

namespace {

using Brambly::Library::Navigation::Panel;
using Engine::Color;
using Engine::GameObject;
using Engine::Vec2;
using UI::MenuArt::Art;
using UI::MenuArt::Label;
using UI::MenuArt::Place;
using UI::MenuArt::Stretched;

const Color INK = UI::MenuArt::NIGHT;
const Color CREAM = UI::MenuArt::CREAM;
const Color GOLD = Color::FromBytes(255, 196, 0);
const Color NEW_ROW = Color::FromBytes(255, 214, 102);
const Color HINT = Color::FromBytes(150, 140, 160);

constexpr Vec2 CARD_SIZE{1560.0f, 960.0f};
// The rows of a placement: a stored row, and the new one a little taller for a child's finger.
constexpr float ROWS_TOP = 120.0f;
constexpr float ROW_WIDTH = 1200.0f;
constexpr float ROW_HEIGHT = 72.0f;
constexpr float NEW_ROW_HEIGHT = 110.0f;
constexpr float ROW_GAP = 8.0f;
constexpr Vec2 BUTTON_SIZE{180.0f, 180.0f};
constexpr float BUTTONS_Y = -300.0f;
// The keyboard covers the lower part of the screen; the name field rises to just above it.
constexpr float KEYBOARD_HEIGHT = 470.0f;
// Counted from the middle of a screen 1080 high: its bottom edge is at -540 and the keyboard's top
// at 470 - 540 = -70. Half the new row (55) and a gap of 30 bring the row's centre to 15, so its
// lower edge stays at -40, clear of the keys.
constexpr float NAME_ABOVE_KEYBOARD_Y = KEYBOARD_HEIGHT - 1080.0f / 2.0f + NEW_ROW_HEIGHT / 2.0f + 30.0f;

// A panel that fades: the screen's parts show and hide on their own.
Panel* FadingPanel(GameObject& object, bool blocksTouches) {
    object.AddComponent<Engine::CanvasGroup>()->SetBlocksRaycasts(blocksTouches);
    return object.AddComponent<Brambly::Library::Navigation::PanelFadeAlpha>();
}

// x is the column's left edge counted from the left edge of a row ROW_WIDTH wide, turned here into
// a centre: the points at 1000 with width 180 get 1000 - 600 + 90 = 490 and end at 580, 20 short
// of the row's end at 600.
Engine::Text* Column(GameObject& row, const char* name, float x, float width, int size, Engine::TextAnchor alignment) {
    GameObject* cell = Place(name, row, {x - ROW_WIDTH / 2.0f + width / 2.0f, 0.0f}, {width, ROW_HEIGHT});
    Engine::Text* text = Label(*cell, "", size, INK);
    text->SetAlignment(alignment);
    text->SetHorizontalOverflow(Engine::HorizontalWrapMode::Overflow);
    return text;
}

// A stored row in a slot of a layout, hidden until the layout fills it.
UI::ScoreEntryView* StoredRow(GameObject& parent, const Engine::PrefabPtr& look, const char* name, float y) {
    GameObject* row = look->Instantiate(&parent);
    row->SetName(name);
    row->transform().SetAnchoredPosition({0.0f, y});
    return row->GetComponent<UI::ScoreEntryView>();
}

// The new result in the rows: its place, the name field and its points, on a golden row.
UI::NewResultBox* NewRow(GameObject& parent, float y) {
    GameObject* row = Place("NewResult", parent, {0.0f, y}, {ROW_WIDTH + 40.0f, NEW_ROW_HEIGHT});
    Art(*row, "Textures/UI/Panel", NEW_ROW)->SetColor(NEW_ROW);
    auto* box = row->AddComponent<UI::NewResultBox>();
    box->Place = Column(*row, "Place", 20.0f, 100.0f, 56, Engine::TextAnchor::MiddleRight);
    box->Score = Column(*row, "Points", 1000.0f, 180.0f, 64, Engine::TextAnchor::MiddleRight);

    GameObject* field = Place("NameInput", *row, {-95.0f, 0.0f}, {760.0f, NEW_ROW_HEIGHT - 22.0f});
    Art(*field, "Textures/UI/Panel", Color::WHITE)->SetColor(Color::WHITE);
    auto* input = field->AddComponent<Engine::InputField>();
    Engine::Text* value = Label(*Place("Text", *field, {0.0f, 0.0f}, {700.0f, 80.0f}), "", 52, INK);
    value->SetAlignment(Engine::TextAnchor::MiddleLeft);
    // A name is shown letter for letter as typed, even if it contains something that looks like a
    // formatting tag.
    value->SetSupportRichText(false);
    Engine::Text* placeholder =
        Label(*Place("Placeholder", *field, {0.0f, 0.0f}, {700.0f, 80.0f}), "Dein Name", 48, HINT, false);
    placeholder->SetAlignment(Engine::TextAnchor::MiddleLeft);
    input->SetTextComponent(value);
    input->SetPlaceholder(placeholder);
    input->SetCaretColor(INK);
    box->NameInput = input;
    return box;
}

// Gives the centre of a row, with equal steps of 55 + 36 + 8 = 99: slots 0 to 3 lie at 120, 21,
// -78 and -177. A stored row next to the new one is 8 away from it, two stored rows next to each
// other 27, so any slot can take the new row without an overlap.
float Slot(int index) {
    // The new row is taller; every slot leaves room for it.
    return ROWS_TOP - static_cast<float>(index) * (NEW_ROW_HEIGHT * 0.5f + ROW_HEIGHT * 0.5f + ROW_GAP);
}

// One layout of the rows: the helper with its stored rows in the given slots and the new row in its own.
template <class Helper>
Helper* Placement(GameObject& rows, const char* name, int newSlot) {
    // The layout is an object of its own, and its rows are its children, so the view switches a
    // whole placement with one SetActive.
    GameObject* layout = Stretched(name, &rows);
    Helper* helper = layout->AddComponent<Helper>();
    helper->newResultBox = NewRow(*layout, Slot(newSlot));
    return helper;
}

void BuildPlacements(GameObject& card, ResultScreenNavView& view) {
    GameObject* rows = Place("Placements", card, {0.0f, 0.0f}, {ROW_WIDTH, 500.0f});
    const Engine::PrefabPtr look = UI::ScoreRowTemplate({ROW_WIDTH, ROW_HEIGHT}, 44);
    const auto row = [&look](Results::ResultPlacementHelperBase& helper, const char* name, int slot) {
        return StoredRow(helper.gameObject(), look, name, Slot(slot));
    };
    // A layout's slots follow the ranks from top to bottom, and the new row takes the slot its
    // helper leaves free: here slot 0, with the two stored rows in 1 and 2.
    auto* hs = Placement<Results::HighscorePlacementHelper>(*rows, "Placement_Highscore", 0);
    hs->_2nd = row(*hs, "Row_2nd", 1);
    hs->_3rd = row(*hs, "Row_3rd", 2);
    auto* second = Placement<Results::SecondPlacementHelper>(*rows, "Placement_Second", 1);
    second->_1st = row(*second, "Row_1st", 0);
    second->_3rd = row(*second, "Row_3rd", 2);
    auto* third = Placement<Results::ThirdPlacementHelper>(*rows, "Placement_Third", 2);
    third->_1st = row(*third, "Row_1st", 0);
    third->_2nd = row(*third, "Row_2nd", 1);
    third->_4th = row(*third, "Row_4th", 3);
    auto* last = Placement<Results::LastPlacementHelper>(*rows, "Placement_Last", 2);
    last->_1st = row(*last, "Row_1st", 0);
    last->_2ndLast = row(*last, "Row_2ndLast", 1);
    auto* other = Placement<Results::DefaultPlacementHelper>(*rows, "Placement_Default", 2);
    other->_1st = row(*other, "Row_1st", 0);
    other->_beforeNew = row(*other, "Row_BeforeNew", 1);
    other->_afterNew = row(*other, "Row_AfterNew", 3);
    view._placementHS = hs;
    view._placement2nd = second;
    view._placement3rd = third;
    view._placementLast = last;
    view._placementDefault = other;
}

// The star and the big points side by side, centred together however many digits, over the caption.
void BuildHeadline(GameObject& card, ResultScreenNavView& view) {
    GameObject* headline = Place("Headline", card, {0.0f, 345.0f}, {1200.0f, 210.0f});
    auto* row = headline->AddComponent<Engine::HorizontalLayoutGroup>();
    row->SetSpacing(40.0f);
    row->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    // The group gives each child its preferred width and no more, so the pair stays together in
    // the middle: a 300 wide number makes 200 + 40 + 300 = 540 and leaves 330 free on either side
    // of the 1200.
    row->SetChildControlWidth(true);
    row->SetChildControlHeight(true);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    GameObject* star = GameObject::Create("Star", *headline);
    auto* starSize = star->AddComponent<Engine::LayoutElement>();
    starSize->SetPreferredWidth(200.0f);
    starSize->SetPreferredHeight(200.0f);
    Art(*star, "Textures/UI/Star", GOLD)->SetPreserveAspect(true);
    view.star = star->AddComponent<ResultStar>();
    GameObject* points = GameObject::Create("Points", *headline);
    view.scoreText = Label(*points, "0", 180, INK);
    view.scoreText->SetHorizontalOverflow(Engine::HorizontalWrapMode::Overflow);
    view.captionText = Label(*Place("Caption", card, {0.0f, 215.0f}, {1300.0f, 80.0f}), "", 64, INK);
}

// The piece a new best earned, and the puzzle it flies to.
void BuildPuzzleReward(GameObject& card, ResultScreenNavView& view) {
    GameObject* icon = Place("PuzzleIcon", card, {CARD_SIZE.x / 2.0f - 120.0f, CARD_SIZE.y / 2.0f - 120.0f},
                             {170.0f, 170.0f});
    Art(*icon, "Textures/UI/Button_Small_Unselected", CREAM)->SetRaycastTarget(false);
    Art(*Place("Icon", *icon, {0.0f, 0.0f}, {110.0f, 110.0f}), "Textures/UI/Icon_Puzzle", INK)->SetRaycastTarget(false);
    view.puzzleIcon = &icon->transform();
    // The place it is built at is where the piece appears; FlyPiece moves it from here to the icon
    // and puts it back afterwards. Both stay hidden unless a piece was granted.
    GameObject* piece = Place("PuzzlePiece", card, {520.0f, 300.0f}, {230.0f, 230.0f});
    Engine::Image* picture = Art(*piece, "Textures/UI/PuzzlePiece", GOLD);
    picture->SetPreserveAspect(true);
    picture->SetRaycastTarget(false);
    view.puzzlePiece = piece;
}

GameObject* Caption(GameObject& button, const std::string& text) {
    // Hangs under the button: 90 down to its edge, then 32 to the caption's centre, which with
    // half its height of 28 leaves a gap of 4.
    GameObject* label = Place("Caption", button, {0.0f, -BUTTON_SIZE.y / 2.0f - 32.0f}, {320.0f, 56.0f});
    Label(*label, text, 42, INK);
    return label;
}

void BuildButtons(GameObject& card, ResultScreenNavView& view) {
    struct Entry {
        const char* name;
        const char* icon;
        const char* caption;
        float x;
        void (ResultScreenNavView::*action)();
    };
    const std::array<Entry, 3> entries = {{
        {"Home", "Textures/UI/Icon_Home", "Menü", -420.0f, &ResultScreenNavView::OnHome},
        {"Restart", "Textures/UI/Icon_Restart", "Neustart", 0.0f, &ResultScreenNavView::OnRestart},
        {"Highscore", "Textures/UI/Icon_Trophy", "Bestenliste", 420.0f, &ResultScreenNavView::OnHighscore},
    }};
    for (const Entry& entry : entries) {
        // The action is copied into the callback because the table of entries is gone when the
        // button is tapped. The view is held by reference and has to live as long as the button.
        UI::MenuButtonView* button = UI::IconButton(card, entry.name, {entry.x, BUTTONS_Y}, BUTTON_SIZE, entry.icon,
                                                    view, [&view, action = entry.action] { (view.*action)(); });
        Caption(button->gameObject(), entry.caption);
        if (entry.action == &ResultScreenNavView::OnHighscore) view.highscoreButton = button;
    }
}

// While the points are counted in: the game dims, and a golden star pulses in front of slowly turning rays
// (which stay behind the card once it is shown).
void BuildPreResultAnimation(GameObject& screen, ResultScreenNavView& view) {
    GameObject* anim = Stretched("PreResult", &screen);
    view._anim = FadingPanel(*anim, false);
    Engine::Image* dim = Stretched("Dim", anim)->AddComponent<Engine::Image>();
    dim->SetColor(INK.WithAlpha(0.45f));
    dim->SetRaycastTarget(false);
    GameObject* rays = Place("Rays", *anim, {0.0f, 0.0f}, {1500.0f, 1500.0f});
    Engine::Image* glow = Art(*rays, "Textures/UI/Star", GOLD);
    glow->SetPreserveAspect(true);
    glow->SetRaycastTarget(false);
    glow->SetColor(glow->color().WithAlpha(0.3f));
    // Goes round at a steady 22.5 degrees a second; an ease that slows down would show as a stop
    // at each full turn. Unscaled time keeps it turning while the game stands still.
    Engine::Tweens::RotateZ(rays->transform(), 360.0f, 16.0f).SetEase(Engine::EaseCurve::Linear).SetLoops(-1).SetUnscaled();
    GameObject* star = Place("Star", *anim, {0.0f, 0.0f}, {460.0f, 460.0f});
    Engine::Image* picture = Art(*star, "Textures/UI/Star", GOLD);
    picture->SetPreserveAspect(true);
    picture->SetRaycastTarget(false);
    // Swells from 460 to 529 and back, half a second each way, without end. The panel alone
    // decides whether it is seen.
    Engine::Tweens::Scale(star->transform(), 1.15f, 0.5f)
        .SetEase(Engine::EaseCurve::Sine, Engine::EaseMode::InOut)
        .SetLoops(-1, Engine::LoopType::Yoyo)
        .SetUnscaled();
}

// The keyboard for the name, at the bottom of the screen, for screens without one of their own.
void BuildKeyboard(GameObject& screen) {
    GameObject* holder = GameObject::Create("Keyboard", screen);
    Engine::RectTransform& rect = holder->transform();
    // Both anchors lie on the parent's bottom edge and reach from side to side, so a width delta
    // of 0 means the full width and the height is KEYBOARD_HEIGHT from the edge up, the figure the
    // name field's rise counts on.
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 0.0f});
    rect.SetPivot({0.5f, 0.0f});
    rect.SetSizeDelta({0.0f, KEYBOARD_HEIGHT});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    GameObject* keys = Stretched("Keys", holder);
    Art(*keys, "Textures/UI/Panel_Dark", INK);
    auto* keyboard = holder->AddComponent<Engine::OnScreenKeyboard>();
    keyboard->keyTemplate = std::make_shared<Engine::Prefab>(
        "Key",
        [](GameObject& key) {
            Art(key, "Textures/UI/Button_Small_Unselected", CREAM)->SetRaycastTarget(true);
            Label(*Stretched("Label", &key), "", 50, INK);
        },
        false);
}

// The game's table opens over the result: the result screen goes just below it.
void PlaceBelowTheTable(GameObject& screen, const UI::MenuBuild& build) {
    for (const Engine::Ref<Engine::Component>& view : build.views) {
        const auto* table = dynamic_cast<const UI::HighscoreInPauseNavView*>(view.Get());
        // A sibling index means something only among children of one parent, so a table elsewhere
        // is no guide.
        if (!table || table->transform().parent() != screen.transform().parent()) continue;
        // Taking the table's index pushes the table up by one: with the table at 4 and the screen
        // added later at 7, the screen gets 4 and the table 5, so the table is drawn in front.
        // Without a match the screen stays where it was made.
        screen.transform().SetSiblingIndex(table->transform().GetSiblingIndex());
        return;
    }
}

}

void BuildResultScreen(UI::MenuBuild& build) {
    GameObject* screen = build.Screen("ResultScreen", *build.dialogs);
    PlaceBelowTheTable(*screen, build);
    auto* view = build.AddView<ResultScreenNavView>(*screen);
    view->_panel = screen->GetComponent<Panel>();
    // Back on the result is "home": the result is stored and the run left.
    UI::OnBack(*screen, Services::BackPriority::DIALOG, [view] { view->OnHome(); });

    GameObject* fader = Stretched("Fader", screen);
    view->_fader = FadingPanel(*fader, true);
    fader->AddComponent<Engine::Image>()->SetColor(INK.WithAlpha(0.55f));
    BuildPreResultAnimation(*screen, *view);

    GameObject* holder = Stretched("Content", screen);
    view->_contentPanelHolder = FadingPanel(*holder, true);
    GameObject* content = Stretched("ContentPanel", holder);
    // ContentPanel is what Reveal scales, the card inside it what the keyboard handling lifts, so
    // neither animation disturbs the other's values.
    view->contentPanel = &content->transform();
    GameObject* card = Place("ResultBox", *content, {0.0f, 0.0f}, CARD_SIZE);
    Art(*card, "Textures/UI/Panel", CREAM)->SetRaycastTarget(true);
    view->resultBox = &card->transform();
    // Two markers without size, children of ContentPanel rather than of the card: they stay put
    // when the card rises, and their local positions can be compared directly.
    view->moveUpTarget = &Place("MoveUpTarget", *content, {0.0f, NAME_ABOVE_KEYBOARD_Y}, {0.0f, 0.0f})->transform();
    view->moveUpHelper = &Place("MoveUpHelper", *content, {0.0f, 0.0f}, {0.0f, 0.0f})->transform();
    BuildHeadline(*card, *view);
    BuildPlacements(*card, *view);
    BuildButtons(*card, *view);
    BuildPuzzleReward(*card, *view);

    BuildKeyboard(*screen);
    GameObject* confetti = Stretched("Confetti", screen);
    // Confetti lies in front of everything else on the screen, so it has to let touches through to
    // the buttons.
    confetti->AddComponent<Engine::CanvasGroup>()->SetBlocksRaycasts(false);
    view->confetti = confetti->AddComponent<ResultConfetti>();
}

}
