/*
 * Builds the menu parts that lie around and over the screens: the theme titles, the footer bar and
 * the difficulty, close-app and help dialogs. Each Build function works on the shared MenuBuild,
 * creates its objects under the chrome or through BuildDialog, and then connects buttons to a view
 * or controller that does the actual work. The footer's speaker searches the views already in the
 * build, so the game selection has to be added before BuildFooter runs for its carousel to be
 * found.
 */
#include "core/AndroidBackButtonService.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/video/VideoPlayer.h"
#include "media/VideoTutorialContentController.h"
#include "navigation/PanelFadeAlpha.h"
#include "ui/menus/ButtonNavStateHelper.h"
#include "ui/menus/DialogCloseAppNavView.h"
#include "ui/menus/DialogDifficultyNavView.h"
#include "ui/menus/GameSelectionNavView.h"
#include "ui/menus/HelpNavView.h"
#include "ui/menus/InfoPages.h"
#include "ui/menus/MainMenuFooterButtons.h"
#include "ui/menus/MenuBuild.h"
#include "ui/menus/MenuButtonView.h"
#include "ui/menus/MenuOverlayHelper.h"
#include "ui/menus/ThemeDependentActivator.h"
#include "ui/speech/HelpPageAudioController.h"
#include "ui/speech/MainMenuAudioButton.h"
#include "ui/widgets/MenuArt.h"
#include "util/carousel/ScrollRectGridLoopable.h"

namespace Quillet::UI {

namespace {

using Engine::GameObject;
using Engine::Vec2;
using State = Services::NavigationService::NavigationState;

constexpr Vec2 FOOTER_BUTTON{150.0f, 150.0f};

// A fading panel over the menu that an overlay helper shows in its states.
GameObject* OverlayPanel(GameObject& parent, const std::string& name, OverlayKind kind) {
    // Two objects on purpose: the holder carries the helper, and the panel below it carries the
    // CanvasGroup and the fade. Hiding the panel therefore leaves the helper's own object active,
    // ready for the next state change. Callers get the inner panel, so what they add to it is
    // shown and hidden with it.
    GameObject* holder = MenuArt::Stretched(name, &parent);
    GameObject* panelObject = MenuArt::Stretched("Panel", holder);
    panelObject->AddComponent<Engine::CanvasGroup>();
    auto* panel = panelObject->AddComponent<Brambly::Library::Navigation::PanelFadeAlpha>();
    auto* helper = holder->AddComponent<MenuOverlayHelper>();
    helper->kind = kind;
    helper->panel = panel;
    return panelObject;
}

// Creates the titles of all four themes at the same spot and leaves the choice between them to the
// ThemeDependentActivator. The overlay kind limits the whole panel to the game selection state, so
// the two conditions work independently: the state decides about the panel, the theme about the
// title inside it.
void BuildThemeTitles(MenuBuild& build) {
    GameObject* panel = OverlayPanel(*build.chrome, "ThemeTitle", OverlayKind::MainMenuThemeText);
    const std::pair<Theme, const char*> titles[] = {{Theme::Underwater, "Klasse 1 · Unterwasserwelt"},
                                                    {Theme::Jungle, "Klasse 2 · Dschungel"},
                                                    {Theme::Fantasy, "Klasse 3 · Zauberland"},
                                                    {Theme::Space, "Klasse 4 · Weltraum"}};
    GameObject* objects[4] = {};
    for (const auto& [theme, text] : titles) {
        // The holder has no size and is pinned to the top centre of the panel, so the title's
        // offset of -105 counts down from the top edge whatever the screen height.
        GameObject* holder = MenuArt::Place(std::string(ThemeName(theme)), *panel, {0.0f, 0.0f}, {0.0f, 0.0f});
        holder->transform().SetAnchorMin({0.5f, 1.0f});
        holder->transform().SetAnchorMax({0.5f, 1.0f});
        Title(*holder, text, {0.0f, -105.0f}, {1100.0f, 160.0f});
        // Indexes by the theme's number, not by the position in the list, so the list may be
        // reordered. It needs the four themes to have the values 1 to 4: value 1 goes to
        // objects[0], value 4 to objects[3].
        objects[static_cast<int>(theme) - 1] = holder;
    }
    auto* activator = panel->AddComponent<ThemeDependentActivator>();
    activator->_underwater = objects[0];
    activator->_jungle = objects[1];
    activator->_fantasy = objects[2];
    activator->_space = objects[3];
}

// The game selection's carousel, for the speaker to know which card is in the middle.
Brambly::OldScripts::ScrollRectGridLoopable* GameCarousel(const MenuBuild& build) {
    // The first game selection view in the build wins. The result is null when none has been added
    // yet, and the speaker is then given a null carousel.
    for (const auto& view : build.views)
        if (auto* games = dynamic_cast<GameSelectionNavView*>(view.Get())) return games->carousel.Get();
    return nullptr;
}

// Puts the audio component on the button's own object and gives the footer both references, the
// button and the speaker. The carousel is looked up once, here, and not again on a tap.
void AddSpeaker(MainMenuFooterButtons& footer, MenuButtonView& button, const MenuBuild& build) {
    auto* speaker = button.gameObject().AddComponent<MainMenuAudioButton>();
    speaker->menuButton = &button;
    speaker->SetCarousel(GameCarousel(build));
    footer.speakerButton = &button;
    footer.speaker = speaker;
}

}

void BuildFooter(MenuBuild& build) {
    BuildThemeTitles(build);
    GameObject* panel = OverlayPanel(*build.chrome, "Footer", OverlayKind::MainMenuFooter);
    // The anchors run from the left edge to the right edge at the bottom, so a width of 0 means
    // the full width of the panel and only the height of 190 is fixed.
    GameObject* bar = MenuArt::Place("Bar", *panel, {0.0f, 100.0f}, {0.0f, 190.0f});
    bar->transform().SetAnchorMin({0.0f, 0.0f});
    bar->transform().SetAnchorMax({1.0f, 0.0f});
    auto* layout = bar->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->SetSpacing(36.0f);
    layout->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    // On the holder, which stays active while the bar is hidden, so it sets up before the bar first shows.
    auto* footer = panel->transform().parent()->gameObject().AddComponent<MainMenuFooterButtons>();

    // One row of the table that the loop below turns into a button. The action is a pointer to a
    // member function, so one loop can wire different handlers of the same footer object. An empty
    // selectedIn means that the button gets no ButtonNavStateHelper and so no highlight by state.
    struct Entry {
        const char* name;
        const char* icon;
        void (MainMenuFooterButtons::*action)();
        std::vector<State> selectedIn;
    };
    // The names are more than labels for the objects: the loop compares them to find the buttons
    // that the footer needs to know. Renaming Back, Grade, Highscores, Puzzles or Speaker here
    // without changing the comparison leaves the matching footer reference unset.
    const Entry entries[] = {
        {"Back", "Textures/UI/Icon_Back", &MainMenuFooterButtons::OnBack, {}},
        {"Home", "Textures/UI/Icon_Home", &MainMenuFooterButtons::OnHome, {State::GameSelection}},
        {"Grade", "", &MainMenuFooterButtons::OnBackToGradeSelection, {}},
        {"Highscores", "Textures/UI/Icon_Trophy", &MainMenuFooterButtons::OnHighscore, {State::HighScores}},
        {"Puzzles", "Textures/UI/Icon_Puzzle", &MainMenuFooterButtons::OnPuzzle, {State::Puzzle}},
        {"Speaker", "Textures/UI/Icon_Speaker", &MainMenuFooterButtons::OnSpeaker, {}},
        {"Help", "Textures/UI/Icon_Help", &MainMenuFooterButtons::OnHelp, {}},
        {"About", "Textures/UI/Icon_Info", &MainMenuFooterButtons::OnAbout, {State::About}},
    };
    for (const Entry& entry : entries) {
        // Copies the member pointer so that the handler holds its own value. The table is local to
        // this function, while the handler runs long after it has returned.
        auto action = entry.action;
        MenuButtonView* button = IconButton(*bar, std::string("Footer_") + entry.name, {0.0f, 0.0f}, FOOTER_BUTTON,
                                            entry.icon, *footer, [footer, action] { (footer->*action)(); });
        // Wrapped in std::string to compare the characters; comparing two const char* values with
        // == would compare addresses.
        if (std::string(entry.name) == "Grade") footer->gradeButton = button;
        // The button of the screen shown stands out.
        if (!entry.selectedIn.empty()) {
            auto* selection = button->gameObject().AddComponent<ButtonNavStateHelper>();
            selection->menuButton = button;
            selection->selectedIn = entry.selectedIn;
        }
        if (std::string(entry.name) == "Back") footer->backButton = button;
        if (std::string(entry.name) == "Highscores") footer->highscoreButton = button;
        if (std::string(entry.name) == "Puzzles") footer->puzzleButton = button;
        if (std::string(entry.name) == "Speaker") AddSpeaker(*footer, *button, build);
    }
}

// Builds the dialog around a DialogDifficultyNavView: the game's icon and title on top, the
// tutorial video on the left and a column for the difficulty buttons on the right. The back button
// and the close button both end in OnCancel, so there is one way out to maintain.
void BuildDifficultyDialog(MenuBuild& build) {
    Dialog dialog = BuildDialog(build, "DifficultyDialog", {1500.0f, 900.0f});
    auto* view = build.AddView<DialogDifficultyNavView>(*dialog.screen);
    view->panel = dialog.panel;
    view->fader = dialog.fader;
    // Over the pause menu when a running game's help opens it.
    OnBack(*dialog.screen, Services::BackPriority::DIALOG_OVER_DIALOG, [view] { view->OnCancel(); });
    GameObject& card = *dialog.card;

    // The icon gets no sprite and the title no text here. The view keeps references to both, since
    // they depend on the game the dialog is opened for.
    GameObject* icon = MenuArt::Place("Icon", card, {-600.0f, 340.0f}, {150.0f, 150.0f});
    view->gameIcon = icon->AddComponent<Engine::Image>();
    view->gameIcon->SetRaycastTarget(false);
    view->title =
        MenuArt::Label(*MenuArt::Place("Title", card, {0.0f, 345.0f}, {1000.0f, 130.0f}), "", 76, MenuArt::NIGHT);
    IconButton(card, "Close", {640.0f, 345.0f}, {140.0f, 140.0f}, "Textures/UI/Icon_Close", *view,
               [view] { view->OnCancel(); });

    // The tutorial video, 16:9, with its play and pause buttons.
    GameObject* video = MenuArt::Place("Video", card, {-170.0f, -60.0f}, {960.0f, 540.0f});
    MenuArt::Art(*video, "", MenuArt::NIGHT);
    GameObject* plane = MenuArt::Stretched("Plane", video);
    auto* planeImage = plane->AddComponent<Engine::RawImage>();
    planeImage->SetRaycastTarget(false);
    Engine::Text* wait = MenuArt::Label(*MenuArt::Stretched("Wait", video), "", 48, MenuArt::CREAM);
    // Player and controller share the video object. The controller has to exist before the two
    // buttons, because their handlers capture its pointer.
    auto* player = video->AddComponent<Engine::VideoPlayer>();
    auto* tutorial = video->AddComponent<Brambly::Media::VideoTutorialContentController>();
    MenuButtonView* play = IconButton(*video, "Play", {0.0f, 0.0f}, {170.0f, 170.0f}, "Textures/UI/Icon_Play",
                                      *tutorial, [tutorial] { tutorial->PlayVideo(); });
    MenuButtonView* pause = IconButton(*video, "Pause", {400.0f, -190.0f}, {130.0f, 130.0f}, "Textures/UI/Icon_Pause",
                                       *tutorial, [tutorial] { tutorial->PauseVideo(); });
    // Comes last because it needs the player, the plane, the wait text and both buttons to exist.
    // Play and pause are passed as whole game objects, not as button views.
    tutorial->Bind(*player, *planeImage, *wait, play->gameObject(), pause->gameObject());
    view->tutorial = tutorial;

    // Two buttons of 240 with the spacing of 40 take 520 of the 560 height; a third would need
    // 800.
    GameObject* row = MenuArt::Place("Difficulties", card, {520.0f, -60.0f}, {300.0f, 560.0f});
    auto* layout = row->AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetSpacing(40.0f);
    layout->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    view->buttonRow = &row->transform();
    // No difficulty button is made here. The view gets this function and the row as the parent for
    // the buttons. The function captures nothing, so it stays valid after the build has finished.
    view->difficultyButtonTemplate = [](Engine::RectTransform& parent) {
        MenuButtonView* button = MenuButtonView::Create(parent.gameObject(), "Difficulty", {0.0f, 0.0f},
                                                        {280.0f, 240.0f}, ButtonSizeState::Big);
        auto* difficulty = button->gameObject().AddComponent<GameDifficultyButtonView>();
        difficulty->menuButton = button;
        // Needs Create to have added at least one icon image, because front() on an empty vector
        // is undefined. Only the first image is resized.
        button->iconImages.front()->transform().SetSizeDelta({190.0f, 190.0f});
        button->button()->onClick.Add(difficulty, [difficulty] { difficulty->OnClick(); });
        return difficulty;
    };
}

// Asks before the app is closed. The back button and "Weiterspielen" both run OnCancel, and
// "Aufhören" is the one control that reaches OnCloseApp, so an accidental back press keeps the app
// open.
void BuildCloseAppDialog(MenuBuild& build) {
    Dialog dialog = BuildDialog(build, "CloseAppDialog", {1100.0f, 620.0f});
    auto* view = build.AddView<DialogCloseAppNavView>(*dialog.screen);
    view->panel = dialog.panel;
    OnBack(*dialog.screen, Services::BackPriority::DIALOG, [view] { view->OnCancel(); });
    Engine::Text* question = MenuArt::Label(*MenuArt::Place("Question", *dialog.card, {0.0f, 120.0f}, {960.0f, 220.0f}),
                                            "Möchtest du wirklich aufhören?", 70, MenuArt::NIGHT);
    question->SetLineSpacing(1.1f);
    MenuButtonView* stay =
        MenuButtonView::Create(*dialog.card, "Stay", {-250.0f, -160.0f}, {420.0f, 160.0f}, ButtonSizeState::Big);
    stay->ViewModel()->SetLabel("Weiterspielen");
    // Staying gets the selected look and a white label, which makes it stand out against leaving,
    // which keeps the default unselected look.
    stay->ViewModel()->SetButtonState(ButtonState::Selected);
    stay->labels.front()->SetColor(Engine::Color::WHITE);
    stay->button()->onClick.Add(view, [view] { view->OnCancel(); });
    MenuButtonView* leave =
        MenuButtonView::Create(*dialog.card, "Leave", {250.0f, -160.0f}, {420.0f, 160.0f}, ButtonSizeState::Big);
    leave->ViewModel()->SetLabel("Aufhören");
    leave->button()->onClick.Add(view, [view] { view->OnCloseApp(); });
}

// Builds two tabs with one page each. The index ties everything together: tabs[i], pages[i] and
// pageSpeakers[i] of the view belong to the same page, with 0 for the menu and 1 for the game.
void BuildHelp(MenuBuild& build) {
    Dialog dialog = BuildDialog(build, "Help", {1560.0f, 900.0f});
    auto* view = build.AddView<HelpNavView>(*dialog.screen);
    view->mainPanel = dialog.panel;
    // Help opens over the pause menu and over other dialogs.
    OnBack(*dialog.screen, Services::BackPriority::DIALOG_OVER_DIALOG, [view] { view->Close(); });
    IconButton(*dialog.card, "Close", {670.0f, 345.0f}, {140.0f, 140.0f}, "Textures/UI/Icon_Close", *view,
               [view] { view->Close(); });

    const std::vector<InfoPage> pages = LoadInfoPages();
    // Parallel to the captions below, so both arrays must keep the same order. An id serves as the
    // key for the page text and as part of the object names.
    const char* ids[] = {"HelpMenu", "HelpGame"};
    const char* tabs[] = {"Im Menü", "Im Spiel"};
    for (int i = 0; i < 2; ++i) {
        const InfoPage page = FindInfoPage(pages, ids[i]);
        // The tabs sit at x = -330 and 110. With a width of 400 they span -530 to -130 and -90 to
        // 310, which leaves a gap of 40 and keeps clear of the close button, whose left edge is at
        // 600.
        MenuButtonView* tab =
            MenuButtonView::Create(*dialog.card, std::string("Tab_") + ids[i], {-330.0f + 440.0f * i, 345.0f},
                                   {400.0f, 140.0f}, ButtonSizeState::Medium);
        tab->ViewModel()->SetLabel(tabs[i]);
        // Each tab has its own view method, so the branch picks the handler by index; swapping the
        // ids would need a swap here too.
        if (i == 0)
            tab->button()->onClick.Add(view, [view] { view->ShowMenu(); });
        else
            tab->button()->onClick.Add(view, [view] { view->ShowGame(); });
        view->tabs[i] = tab;

        GameObject* pageObject = MenuArt::Place(ids[i], *dialog.card, {0.0f, -90.0f}, {1400.0f, 640.0f});
        // The same pair of CanvasGroup and fade as in OverlayPanel but without a helper, because
        // the tabs switch the pages and not the navigation state.
        pageObject->AddComponent<Engine::CanvasGroup>();
        view->pages[i] = pageObject->AddComponent<Brambly::Library::Navigation::PanelFadeAlpha>();
        auto* speaker = pageObject->AddComponent<HelpPageAudioController>();
        speaker->audioName = page.audio;
        view->pageSpeakers[i] = speaker;
        MenuArt::Label(*MenuArt::Place("Heading", *pageObject, {0.0f, 230.0f}, {1300.0f, 100.0f}), page.title, 60,
                       MenuArt::NIGHT);
        Engine::Text* text = MenuArt::Label(*MenuArt::Place("Text", *pageObject, {0.0f, -60.0f}, {1300.0f, 440.0f}),
                                            page.text, 46, MenuArt::NIGHT, false);
        text->SetLineSpacing(1.15f);
    }
}

}
