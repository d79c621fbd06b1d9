/*
 * Assembles the main menu in code: registration only stores a builder, and BuildMainMenu does the
 * work when the builder runs. It makes two inactive canvases, one for backgrounds, screens and
 * chrome and one for dialogs, and passes a MenuBuild with their roots and the list of views
 * through the building functions. Once the added parts have run, the views go to the registry and
 * both canvases are switched on. The remaining functions are shared building blocks for screens,
 * titles, buttons, back handling and dialogs.
 */
#include "ui/menus/MainMenuScene.h"

#include "core/AndroidBackButtonService.h"
#include "core/SceneService.h"
#include "core/Theme.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CoverBackground.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/ioc/Container.h"
#include "library/ioc/Controller.h"
#include "navigation/PanelFadeAlpha.h"
#include "navigation/PanelScale.h"
#include "navigation/controller/NavigationController.h"
#include "navigation/controller/NavigationScreen.h"
#include "ui/game/GameScreens.h"
#include "ui/menus/MenuBuild.h"
#include "ui/menus/MenuButtonView.h"
#include "ui/menus/ThemeDependentActivator.h"
#include "ui/widgets/MenuArt.h"

namespace Quillet::UI {

namespace {

using Brambly::Library::Navigation::NavigationController;
using Brambly::Library::Navigation::NavigationScreen;
using Engine::GameObject;

GameObject* Background(GameObject& parent, const std::string& name, const std::string& art) {
    GameObject* background = MenuArt::Stretched(name, &parent);
    // The picture is no raycast target, so it does not take taps.
    MenuArt::Art(*background, art, MenuArt::NIGHT)->SetRaycastTarget(false);
    background->AddComponent<Engine::CoverBackground>();
    return background;
}

// The start picture before a grade is chosen, and over it the painted world of the chosen one.
void BuildBackgrounds(GameObject& root) {
    GameObject* layer = MenuArt::Stretched("Backgrounds", &root);
    Background(*layer, "Start", "Textures/Backgrounds/Start");
    GameObject* worlds[4] = {};
    // A theme's number less one is its slot, so Underwater has to be 1 and Space 4. A new or
    // renumbered theme needs the array size and the assignments below changed with it.
    for (Theme theme : {Theme::Underwater, Theme::Jungle, Theme::Fantasy, Theme::Space})
        worlds[static_cast<int>(theme) - 1] = Background(*layer, std::string(ThemeName(theme)),
                                                         "Textures/Backgrounds/Menu_" + std::string(ThemeName(theme)));
    auto* activator = layer->AddComponent<ThemeDependentActivator>();
    activator->_underwater = worlds[0];
    activator->_jungle = worlds[1];
    activator->_fantasy = worlds[2];
    activator->_space = worlds[3];
}

// The back key on a screen goes to the current screen, as its own back button would.
void ScreenBackHandler(GameObject& root, NavigationController& controller) {
    // The handler captures a Ref and tests it at each press, so a press after the controller is
    // gone does nothing. The current screen is also looked up at the press, not when the handler
    // is made.
    Engine::Ref<NavigationController> linked(&controller);
    OnBack(root, Services::BackPriority::SCREEN, [linked] {
        if (NavigationController* c = linked.Get())
            if (auto* current = c->CurrentScreen()) current->OnBackPressed();
    });
}

void BuildMainMenu(const std::vector<MenuPart>& parts) {
    GameObject* root = MenuArt::Stretched("MainMenu", nullptr);
    // Everything is wired before the first Awake, so each part starts complete.
    root->SetActive(false);
    root->AddComponent<Engine::Canvas>();
    BuildBackgrounds(*root);

    MenuBuild build;
    build.screens = MenuArt::Stretched("Screens", root);
    build.chrome = MenuArt::Stretched("Chrome", root);
    GameObject* dialogRoot = MenuArt::Stretched("MainMenuDialogs", nullptr);
    // This is a second root, not a child of the menu's, so it has to be switched off on its own.
    dialogRoot->SetActive(false);
    dialogRoot->AddComponent<Engine::Canvas>()->SetSortingOrder(MENU_DIALOG_SORTING_ORDER);
    build.dialogs = dialogRoot;

    auto* controller = root->AddComponent<NavigationController>();
    BuildGradeSelection(build);
    // Takes the view added last, so it must directly follow BuildGradeSelection. Another screen
    // built in between would become the start screen, and with no view added back() would be
    // undefined.
    controller->startScreen = build.views.back()->GetComponent<NavigationScreen>();
    BuildGameSelection(build);
    BuildAbout(build);
    BuildFooter(build);
    BuildGameScreens(*build.dialogs, build.views);
    BuildDifficultyDialog(build);
    BuildHelp(build);
    BuildCloseAppDialog(build);
    for (const MenuPart& part : parts) part(build);
    ScreenBackHandler(*root, *controller);

    // Made under the still inactive root, so the registry does not wake before its two lists are
    // filled.
    auto* registry =
        GameObject::Create("Registry", *root)->AddComponent<Brambly::Library::IoC::Controller<NavigationScreen>>();
    registry->componentsToRegister.emplace_back(controller);
    // Handed over only after the parts have run, so that the views they add are included.
    registry->navigationViews = build.views;
    // The menu is switched on before the dialogs, so an Awake under this root must not count on a
    // dialog having woken already.
    root->SetActive(true);
    dialogRoot->SetActive(true);
}

}

// Gives the object what a navigation screen needs but does not add it to `views`; that is left to
// the caller, and the registry receives only what is listed there.
GameObject* MenuBuild::Screen(const std::string& name, GameObject& parent) {
    GameObject* screen = MenuArt::Stretched(name, &parent);
    screen->AddComponent<Engine::CanvasGroup>();
    screen->AddComponent<Brambly::Library::Navigation::PanelFadeAlpha>();
    screen->AddComponent<NavigationScreen>();
    return screen;
}

Engine::Text* Title(GameObject& parent, const std::string& text, Engine::Vec2 offset, Engine::Vec2 size) {
    GameObject* banner = MenuArt::Place("Title", parent, offset, size);
    MenuArt::Art(*banner, "Textures/UI/Panel_Header", MenuArt::CREAM)->SetRaycastTarget(false);
    // The label is 60 narrower and 20 lower than its banner: a banner of 600 by 120 leaves 540 by
    // 100 for the text.
    GameObject* label = MenuArt::Place("Text", *banner, {0.0f, 4.0f}, {size.x - 60.0f, size.y - 20.0f});
    return MenuArt::Label(*label, text, 64, MenuArt::NIGHT);
}

MenuButtonView* IconButton(GameObject& parent, const std::string& name, Engine::Vec2 offset, Engine::Vec2 size,
                           const std::string& icon, Engine::Component& owner, std::function<void()> onClick) {
    MenuButtonView* button = MenuButtonView::Create(parent, name, offset, size, ButtonSizeState::Small);
    // An empty name skips the sprite lookup, so a caller can make the button without an icon.
    if (!icon.empty()) button->ViewModel()->SetIconSprite(MenuArt::PackedSprite(icon));
    button->button()->onClick.Add(&owner, std::move(onClick));
    return button;
}

// Each call adds a helper of its own, so one object can carry several back actions with different
// priorities. The helper is also the listener its action is registered under.
void OnBack(GameObject& object, int priority, std::function<void()> action) {
    auto* helper = object.AddComponent<Services::AndroidBackButtonHelper>();
    helper->priority = priority;
    helper->AndroidBackButtonPressed.Add(helper, std::move(action));
}

// Makes only the frame: the caller fills `card` and gets `panel` to show and hide the dialog with.
// Nothing is added to `build.views` here, so a dialog that belongs in the registry has to be added
// by its caller.
Dialog BuildDialog(MenuBuild& build, const std::string& name, Engine::Vec2 cardSize) {
    Dialog dialog;
    dialog.screen = MenuArt::Stretched(name, build.dialogs);
    dialog.screen->AddComponent<Engine::CanvasGroup>();
    dialog.panel = dialog.screen->AddComponent<Brambly::Library::Navigation::PanelFadeAlpha>();
    dialog.screen->AddComponent<NavigationScreen>();
    dialog.fader = MenuArt::Stretched("Fader", dialog.screen);
    // The fader takes every touch, so nothing behind an open dialog reacts.
    dialog.fader->AddComponent<Engine::Image>()->SetColor(
        Engine::Color(MenuArt::NIGHT.r, MenuArt::NIGHT.g, MenuArt::NIGHT.b, 0.6f));
    dialog.card = MenuArt::Place("Card", *dialog.screen, {0.0f, 0.0f}, cardSize);
    MenuArt::Art(*dialog.card, "Textures/UI/Panel", MenuArt::CREAM);
    return dialog;
}

void RegisterMainMenuScene(Engine::SceneManager& scenes, std::vector<MenuPart> parts) {
    // The parts are moved into the stored builder, which only reads them, so running it again
    // builds the menu with the same parts.
    scenes.RegisterScene(Services::SceneService::MAIN_MENU_SCENE,
                         [parts = std::move(parts)](Engine::Scene&) { BuildMainMenu(parts); });
}

}
