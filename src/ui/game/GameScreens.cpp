/*
 * Builds the object trees of the in-game screen, the score bar, the pause menu and the score table
 * in code, and hands the finished parts to the views that drive them. Small helpers place objects,
 * pictures, labels and buttons, and one build function per screen puts them together. The three
 * navigation views are collected in a list that travels with the build; the bar stays out of it.
 * BuildGameScreens adds everything to a canvas and list supplied by its caller, while
 * CreateDirectRunScreens makes a canvas and navigation controller of its own and passes the list
 * to a registry before waking it.
 */
#include "ui/game/GameScreens.h"

#include "core/AndroidBackButtonService.h"
#include "core/GameService.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/ioc/Controller.h"
#include "navigation/PanelFadeAlpha.h"
#include "navigation/PanelScale.h"
#include "navigation/controller/NavigationController.h"
#include "navigation/controller/NavigationScreen.h"
#include "ui/game/GameNavView.h"
#include "ui/game/GameOverlayHelper.h"
#include "ui/game/HighscoreInPauseNavView.h"
#include "ui/game/PauseMenuNavView.h"
#include "ui/menus/MenuBuild.h"
#include "ui/score/ScoreListScroller.h"
#include "ui/score/ScoreRows.h"
#include "ui/widgets/MenuArt.h"

#include <memory>

namespace Quillet::UI {

namespace {

using Brambly::Library::Navigation::NavigationScreen;
using Engine::Color;
using Engine::GameObject;
using Engine::Vec2;

// These colours have namespace scope, so the template lambdas below can read them without
// capturing them.
const Color INK = Color::FromBytes(61, 44, 79);
const Color CREAM = Color::FromBytes(255, 248, 235);
const Color SUN = Color::FromBytes(255, 209, 74);

// Over the game scenes' own canvases.
constexpr int DIRECT_RUN_SORTING_ORDER = 50;
// The bar: wide enough for a three-digit score and time side by side, tall enough for a first-grader's eye.
constexpr Vec2 BAR_SIZE{600.0f, 140.0f};
// The distance from the canvas top to the bar's upper edge; the bar's centre is derived from it
// and the height when the bar is placed.
constexpr float BAR_TOP = -20.0f;
constexpr int BAR_FONT = 84;
constexpr float SCORE_FLOATER_SHIFT = 200.0f;
constexpr Vec2 PAUSE_BUTTON_SIZE{150.0f, 150.0f};
constexpr Vec2 MENU_BUTTON_SIZE{260.0f, 300.0f};
// The pause menu adds this to the button width to get the distance between button centres: 260 +
// 40 = 300.
constexpr float MENU_BUTTON_GAP = 40.0f;

// Both anchors are the same point, so nothing stretches: the size is the real size, and the
// position counts from that point of the parent. With anchor {0, 1} that is the top left corner,
// where a negative y leads down into the parent.
GameObject* Place(const char* name, GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform().SetAnchorMin(anchor);
    object->transform().SetAnchorMax(anchor);
    object->transform().SetAnchoredPosition(position);
    object->transform().SetSizeDelta(size);
    return object;
}

// Adds an image that ignores touches; a caller that needs them switches the raycast target on
// afterwards. When no sprite is found for the path, the image stays without one but still gets its
// tint, and the sliced flag then has no effect.
Engine::Image* Picture(GameObject& object, const std::string& path, Color tint, bool sliced = false) {
    auto* image = object.AddComponent<Engine::Image>();
    if (Engine::SpritePtr sprite = MenuArt::PackedSprite(path)) {
        image->SetSprite(std::move(sprite));
        image->SetType(sliced ? Engine::Image::Type::Sliced : Engine::Image::Type::Simple);
        // A sliced plate has to fill whatever size it is given, such as the 600 by 140 bar, so
        // just the simple pictures keep their proportions.
        image->SetPreserveAspect(!sliced);
    }
    image->SetColor(tint);
    image->SetRaycastTarget(false);
    return image;
}

// Text overflows in both directions, so a string wider or taller than its box is neither wrapped
// nor cut. The box therefore serves alignment rather than as a limit. Touches pass through to
// whatever lies behind the text.
Engine::Text* Label(GameObject& object, int size, Color color,
                    Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter) {
    auto* text = object.AddComponent<Engine::Text>();
    text->SetFontSize(size);
    text->SetBold(true);
    text->SetColor(color);
    text->SetAlignment(alignment);
    text->SetRaycastTarget(false);
    text->SetHorizontalOverflow(Engine::HorizontalWrapMode::Overflow);
    text->SetVerticalOverflow(Engine::VerticalWrapMode::Overflow);
    return text;
}

// A screen of the navigation: fades, starts hidden, and is found by its view.
template <class View>
View* Screen(const char* name, GameObject& canvas, std::vector<Engine::Ref<Engine::Component>>& views) {
    // The fade panel is added here for every screen; the pause menu and the score table later
    // fetch it through its base type Panel, so it has to be on the same object as the view.
    GameObject* object = MenuArt::Stretched(name, &canvas);
    object->AddComponent<Engine::CanvasGroup>();
    object->AddComponent<Brambly::Library::Navigation::PanelFadeAlpha>();
    object->AddComponent<NavigationScreen>();
    View* view = object->AddComponent<View>();
    // The caller's list is how the registry learns of the view; a screen built without this entry
    // would not be handed to it.
    views.emplace_back(view);
    return view;
}

// A big picture button with its caption underneath; a press anywhere on it counts.
template <class T>
void PictureButton(GameObject& parent, const char* name, const char* icon, const char* caption, Vec2 position,
                   T* target, void (T::*action)()) {
    GameObject* button = Place(name, parent, {0.5f, 0.5f}, position, MENU_BUTTON_SIZE);
    Engine::Image* plate = Picture(*button, "Textures/UI/Button_Big_Unselected", Color::WHITE, true);
    // The plate alone receives touches, as the icon and the caption keep them switched off and so
    // cannot intercept a press.
    plate->SetRaycastTarget(true);
    button->AddComponent<Engine::Button>()->onClick.Add(target, action);
    // In a button 300 high the icon covers 35 to 185 below the top edge, and the caption 205 to
    // 275, which leaves 20 between them. A change to either offset or to the height must keep that
    // gap.
    Picture(*Place("Icon", *button, {0.5f, 1.0f}, {0.0f, -110.0f}, {150.0f, 150.0f}), icon, INK);
    Label(*Place("Caption", *button, {0.5f, 0.0f}, {0.0f, 60.0f}, {MENU_BUTTON_SIZE.x, 70.0f}), 46, INK)
        ->SetText(caption);
}

// A number or a point change on a dark pill, so it reads on the light and the dark backgrounds alike.
Engine::PrefabPtr FloaterTemplate(const char* name, Vec2 size, int fontSize, Vec2 offset = {0.0f, 0.0f}) {
    // The prefab keeps a function that builds the object, so the size, font and offset are
    // captured by value: they must outlive this call.
    return std::make_shared<Engine::Prefab>(
        name,
        [size, fontSize, offset](GameObject& root) {
            root.transform().SetSizeDelta(size);
            root.transform().SetAnchoredPosition(offset);
            // A floater may pass over the pause button, so the whole copy lets touches through.
            root.AddComponent<Engine::CanvasGroup>()->SetBlocksRaycasts(false);
            Picture(root, "Textures/UI/Panel_Dark", INK.WithAlpha(0.8f), true);
            Label(*MenuArt::Stretched("Text", &root), fontSize, CREAM);
        },
        false);
}

// The number's box of 700 by 600 is larger than the 420 plate and shares its centre, so a digit
// stays centred on the plate.
Engine::PrefabPtr CountdownTemplate() {
    return std::make_shared<Engine::Prefab>(
        "CountdownNumber",
        [](GameObject& root) {
            root.transform().SetSizeDelta({420.0f, 420.0f});
            root.AddComponent<Engine::CanvasGroup>()->SetBlocksRaycasts(false);
            Picture(*MenuArt::Stretched("Plate", &root), "Textures/UI/Panel_Dark", Color::WHITE, true);
            Label(*Place("Number", root, {0.5f, 0.5f}, {0.0f, 0.0f}, {700.0f, 600.0f}), 280, SUN);
        },
        false);
}

// The pause button is a child of the screen beside the transient container, not inside it, because
// clearing the container must not take the button along. Button and back key both end in
// PauseGame.
void BuildInGameScreen(GameObject& canvas, std::vector<Engine::Ref<Engine::Component>>& views) {
    auto* view = Screen<GameNavView>("Game", canvas, views);
    // Back in the game pauses it, also during the countdown.
    OnBack(view->gameObject(), Services::BackPriority::GAME, [view] { view->PauseGame(); });
    GameObject& screen = view->gameObject();
    view->transientContainer = &MenuArt::Stretched("Transient", &screen)->transform();
    view->achievedPointsTemplate = FloaterTemplate("AchievedPoints", {200.0f, 110.0f}, 76);
    view->countdownNumberTemplate = CountdownTemplate();
    // Centred at 110 and 95 from the top left corner, the 150 square covers 35 to 185 across and
    // 20 to 170 down.
    GameObject* pause = Place("PauseButton", screen, {0.0f, 1.0f}, {110.0f, -95.0f}, PAUSE_BUTTON_SIZE);
    Picture(*pause, "Textures/UI/Button_Small_Unselected", Color::WHITE, true)->SetRaycastTarget(true);
    Picture(*Place("Icon", *pause, {0.5f, 0.5f}, {0.0f, 0.0f}, {90.0f, 90.0f}), "Textures/UI/Icon_Pause", INK);
    pause->AddComponent<Engine::Button>()->onClick.Add(view, &GameNavView::PauseGame);
}

void BuildOverlayBar(GameObject& canvas) {
    // The centre lies at -20 - 140 / 2 = -90, which puts the upper edge at -20.
    GameObject* bar = Place("GameOverlay", canvas, {0.5f, 1.0f}, {0.0f, BAR_TOP - BAR_SIZE.y / 2.0f}, BAR_SIZE);
    // The bar is for display, so touches on it and its children go through to the game.
    bar->AddComponent<Engine::CanvasGroup>()->SetBlocksRaycasts(false);
    auto* panel = bar->AddComponent<Brambly::Library::Navigation::PanelFadeAlpha>();
    Picture(*bar, "Textures/UI/Panel", CREAM, true);
    auto* overlay = bar->AddComponent<GameOverlayHelper>();
    // The overlay helper gets its panel assigned here, because it is no navigation view and is not
    // added to the list.
    overlay->panel = panel;

    GameObject* clock = Place("TimeIcon", *bar, {0.0f, 0.5f}, {70.0f, 0.0f}, {100.0f, 100.0f});
    Picture(*clock, "Textures/UI/Icon_Clock", INK);
    overlay->timeIcon = &clock->transform();
    // Measured from the bar's left edge, the clock covers 20 to 120 and the time 120 to 290. The
    // star and the score count from the middle, at 300: the star covers 310 to 410 and the score
    // 415 to 595. The two halves fill the 600 almost completely, so a wider box or larger font
    // needs a wider bar.
    overlay->timeText = Label(*Place("Time", *bar, {0.0f, 0.5f}, {205.0f, 0.0f}, {170.0f, BAR_SIZE.y}), BAR_FONT, INK);

    GameObject* star = Place("PointsIcon", *bar, {0.5f, 0.5f}, {60.0f, 0.0f}, {100.0f, 100.0f});
    Picture(*star, "Textures/UI/Star", Color::WHITE);
    overlay->pointsIcon = &star->transform();
    overlay->scoreText =
        Label(*Place("Score", *bar, {0.5f, 0.5f}, {205.0f, 0.0f}, {180.0f, BAR_SIZE.y}), BAR_FONT, INK);
    // Beside the bar's end, so a change passing by never hides the score it changes.
    overlay->achievedPointsTemplate = FloaterTemplate("ScorePoints", {170.0f, 100.0f}, 64, {SCORE_FLOATER_SHIFT, 0.0f});
}

// Back does the same as the "Weiter" button, as both call OnCancel. Each button is bound directly
// to a method of the view, which lives on the screen the buttons belong to.
void BuildPauseMenu(GameObject& canvas, std::vector<Engine::Ref<Engine::Component>>& views) {
    auto* view = Screen<PauseMenuNavView>("PauseMenu", canvas, views);
    GameObject& screen = view->gameObject();
    OnBack(screen, Services::BackPriority::DIALOG, [view] { view->OnCancel(); });
    view->panel = screen.GetComponent<Brambly::Library::Navigation::Panel>();
    // The dimming layer is created before the title and buttons so that it lies behind them.
    GameObject* dim = MenuArt::Stretched("Dim", &screen);
    dim->AddComponent<Engine::Image>()->SetColor(INK.WithAlpha(0.6f));
    Label(*Place("Title", screen, {0.5f, 0.5f}, {0.0f, 300.0f}, {900.0f, 160.0f}), 130, CREAM)->SetText("Pause");
    // Five buttons at -2 to 2 steps have their centres at -600, -300, 0, 300 and 600, so the row
    // is 4 * 300 + 260 = 1460 wide. A sixth button would need new factors to keep the row centred.
    const float step = MENU_BUTTON_SIZE.x + MENU_BUTTON_GAP;
    PictureButton(screen, "Continue", "Textures/UI/Icon_Play", "Weiter", {-2.0f * step, -40.0f}, view,
                  &PauseMenuNavView::OnCancel);
    PictureButton(screen, "Restart", "Textures/UI/Icon_Restart", "Neustart", {-step, -40.0f}, view,
                  &PauseMenuNavView::OnRestart);
    PictureButton(screen, "Highscores", "Textures/UI/Icon_Trophy", "Bestenliste", {0.0f, -40.0f}, view,
                  &PauseMenuNavView::OnHighscore);
    PictureButton(screen, "Help", "Textures/UI/Icon_Help", "Hilfe", {step, -40.0f}, view, &PauseMenuNavView::OnHelp);
    PictureButton(screen, "Home", "Textures/UI/Icon_Home", "Menü", {2.0f * step, -40.0f}, view,
                  &PauseMenuNavView::OnHome);
}

void BuildHighscorePanel(GameObject& canvas, std::vector<Engine::Ref<Engine::Component>>& views) {
    auto* view = Screen<HighscoreInPauseNavView>("HighscoreInPause", canvas, views);
    GameObject& screen = view->gameObject();
    // Over the pause menu or the result, back closes the table alone.
    OnBack(screen, Services::BackPriority::DIALOG_OVER_DIALOG, [view] { view->OnBackPressed(); });
    view->panel = screen.GetComponent<Brambly::Library::Navigation::Panel>();
    // The fader is an object of its own, so the view can treat the dimming apart from the card,
    // while the panel covers the whole screen.
    GameObject* fader = MenuArt::Stretched("Fader", &screen);
    fader->AddComponent<Engine::Image>()->SetColor(INK.WithAlpha(0.5f));
    view->fader = fader;
    GameObject* card = Place("Card", screen, {0.5f, 0.5f}, {0.0f, -20.0f}, {1200.0f, 900.0f});
    Picture(*card, "Textures/UI/Panel", CREAM, true)->SetRaycastTarget(true);
    GameObject* icon = Place("Icon", *card, {0.0f, 1.0f}, {110.0f, -100.0f}, {140.0f, 140.0f});
    view->iconImage = Picture(*icon, "Textures/UI/Icon_Trophy", Color::WHITE);
    // The left edge is 580 - 760 / 2 = 200, just right of the icon, which ends at 180. The right
    // edge at 960 stays clear of the close button, which starts at 1060 on the 1200 card. The
    // difficulty line uses the same numbers to align with the title.
    view->titleText = Label(*Place("Title", *card, {0.0f, 1.0f}, {580.0f, -80.0f}, {760.0f, 90.0f}), 68, INK,
                            Engine::TextAnchor::MiddleLeft);
    view->difficultyText = Label(*Place("Difficulty", *card, {0.0f, 1.0f}, {580.0f, -150.0f}, {760.0f, 60.0f}), 44, INK,
                                 Engine::TextAnchor::MiddleLeft);
    // A long table moves under the finger; over the result it opens at the new entry.
    GameObject* viewport = Place("Rows", *card, {0.5f, 1.0f}, {0.0f, -540.0f}, {1080.0f, 640.0f});
    view->scroller = AddScrollingRows(*viewport, 8.0f);
    // The view's list and the scroller share one content object, so rows added to the list are the
    // ones that scroll.
    view->contentList = view->scroller->content;
    view->rowTemplate = ScoreRowTemplate({1080.0f, 80.0f}, 44);
    GameObject* empty = Place("NoEntries", *card, {0.5f, 0.5f}, {0.0f, -40.0f}, {1000.0f, 120.0f});
    Label(*empty, 56, INK)->SetText("Noch keine Einträge");
    view->noEntries = empty;
    GameObject* close = Place("Close", *card, {1.0f, 1.0f}, {-80.0f, -80.0f}, {120.0f, 120.0f});
    Picture(*close, "Textures/UI/Button_Small_Unselected", Color::WHITE, true)->SetRaycastTarget(true);
    Picture(*Place("Icon", *close, {0.5f, 0.5f}, {0.0f, 0.0f}, {70.0f, 70.0f}), "Textures/UI/Icon_Close", INK);
    close->AddComponent<Engine::Button>()->onClick.Add(view, &HighscoreInPauseNavView::OnBackPressed);
}

}

// The order of the calls is the order of the children on the canvas: the bar comes after the
// in-game screen, and the pause menu and the table come after the bar, so their dimming layers
// cover it. The table is last because it opens over the pause menu.
void BuildGameScreens(GameObject& canvas, std::vector<Engine::Ref<Engine::Component>>& navigationViews) {
    BuildInGameScreen(canvas, navigationViews);
    BuildOverlayBar(canvas);
    BuildPauseMenu(canvas, navigationViews);
    BuildHighscorePanel(canvas, navigationViews);
}

}

namespace Quillet::UI {

GameObject* CreateDirectRunScreens(const std::vector<MenuPart>& parts) {
    GameObject* root = GameObject::Create("GameScreens");
    // The root outlives a scene change, and with it the controller, the screens and the registry
    // below it.
    GameObject::DontDestroyOnLoad(*root);
    root->transform().SetAnchorMin({0.0f, 0.0f});
    root->transform().SetAnchorMax({1.0f, 1.0f});
    root->transform().SetSizeDelta({0.0f, 0.0f});
    root->AddComponent<Engine::Canvas>()->SetSortingOrder(DIRECT_RUN_SORTING_ORDER);
    auto* controller = root->AddComponent<Brambly::Library::Navigation::NavigationController>();
    MenuBuild build;
    // There is a single canvas here, so the three places where a part can put its objects are all
    // this root.
    build.screens = build.chrome = build.dialogs = root;
    BuildGameScreens(*root, build.views);
    // The parts run after the game screens and before the list is moved to the registry, so views
    // they add to the build are registered too.
    for (const MenuPart& part : parts) part(build);
    // The registry registers when it wakes, so its lists are filled before its object is activated.
    GameObject* registryObject = GameObject::Create("GameScreensRegistry", *root);
    registryObject->SetActive(false);
    auto* registry = registryObject->AddComponent<Brambly::Library::IoC::Controller<NavigationScreen>>();
    registry->componentsToRegister.emplace_back(controller);
    // The list is moved out, so the build must not be used for views after this line.
    registry->navigationViews = std::move(build.views);
    registryObject->SetActive(true);
    return root;
}

}
