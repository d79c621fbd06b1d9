/*
 * Builds three screens of the main menu in code: the grade choice, the game carousel and the info
 * tabs. Each Build function asks MenuBuild for a screen object, adds the navigation view through
 * AddView, which also records it in the build's list, and hands that view the buttons, panels or
 * carousel parts it works with. Tap handlers only forward to a component, so the behaviour stays
 * in the views while layout, art and texts are set here. Images laid over a touch target have
 * their raycast off so that the tap reaches it.
 */
#include "core/Theme.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/menus/AboutNavView.h"
#include "ui/menus/GameSelectionNavView.h"
#include "ui/menus/GameSelectorView.h"
#include "ui/menus/GradeSelectionNavView.h"
#include "ui/menus/InfoPages.h"
#include "ui/menus/MenuBuild.h"
#include "ui/menus/MenuButtonView.h"
#include "ui/widgets/MenuArt.h"
#include "ui/widgets/TapBounce.h"
#include "util/carousel/CarouselPagerLink.h"
#include "util/carousel/Pager.h"
#include "util/carousel/ScrollRectGridLoopable.h"

#include <memory>

namespace Quillet::UI {

namespace {

using Engine::GameObject;
using Engine::Vec2;

constexpr Vec2 GRADE_BUTTON{390.0f, 520.0f};
constexpr Vec2 CARD{560.0f, 600.0f};
// Distance from one card to the next: 640 less the card width of 560 leaves a gap of 80.
constexpr float CARD_PITCH = 640.0f;
// A dot a child can see and tap: the art fills about three quarters of its box.
constexpr float PAGER_DOT = 56.0f;

const char* WorldName(Theme theme) {
    switch (theme) {
        case Theme::Underwater:
            return "Unterwasserwelt";
        case Theme::Jungle:
            return "Dschungel";
        case Theme::Fantasy:
            return "Zauberland";
        case Theme::Space:
            return "Weltraum";
        case Theme::None:
            break;
    }
    // Reached for None and for values outside the enum, so the caller gets an empty label, not a
    // null pointer.
    return "";
}

GradeButton* BuildGradeButton(GameObject& parent, Theme theme, Vec2 offset) {
    // The enum value doubles as the grade number printed on the button, so renumbering Theme would
    // change the "Klasse" label.
    const int grade = static_cast<int>(theme);
    MenuButtonView* view = MenuButtonView::Create(parent, "Grade_" + std::string(ThemeName(theme)), offset,
                                                  GRADE_BUTTON, ButtonSizeState::Huge);
    GameObject& object = view->gameObject();
    GameObject* medallion = MenuArt::Place("World", object, {0.0f, 90.0f}, {280.0f, 280.0f});
    MenuArt::Art(*medallion, "Textures/UI/Grade_" + std::string(ThemeName(theme)), MenuArt::SUN)
        ->SetRaycastTarget(false);
    medallion->GetComponent<Engine::Image>()->SetPreserveAspect(true);
    MenuArt::Label(*MenuArt::Place("Grade", object, {0.0f, -105.0f}, {360.0f, 80.0f}),
                   "Klasse " + std::to_string(grade), 62, MenuArt::NIGHT);
    MenuArt::Label(*MenuArt::Place("WorldName", object, {0.0f, -180.0f}, {370.0f, 64.0f}), WorldName(theme), 44,
                   MenuArt::BROWN, false);
    // The grade logic sits in its own component beside the MenuButtonView; it keeps the theme and
    // the view, and the tap goes through its OnClick.
    auto* grader = object.AddComponent<GradeButton>();
    grader->theme = theme;
    grader->menuButton = view;
    view->button()->onClick.Add(grader, [grader] { grader->OnClick(); });
    return grader;
}

// Serves as the card template of GameSelectionNavView. It leaves the title empty and the preview
// and icon without a sprite; only the badge text is fixed here, and the view gets pointers to the
// parts.
GameSelectorView* BuildCard(Engine::RectTransform& row) {
    GameObject* card = GameObject::Create("GameCard", row);
    card->transform().SetSizeDelta(CARD);
    MenuArt::Art(*card, "Textures/UI/Panel", MenuArt::CREAM);
    auto* button = card->AddComponent<Engine::Button>();
    // A card is not made by MenuButtonView::Create, so the button and the tap squeeze have to be
    // added here.
    card->AddComponent<TapBounce>();
    auto* view = card->AddComponent<GameSelectorView>();

    GameObject* preview = MenuArt::Place("Preview", *card, {0.0f, 95.0f}, {500.0f, 375.0f});
    view->previewImage = preview->AddComponent<Engine::Image>();
    view->previewImage->SetPreserveAspect(true);
    view->previewImage->SetRaycastTarget(false);
    GameObject* icon = MenuArt::Place("Icon", *card, {-185.0f, -95.0f}, {150.0f, 150.0f});
    view->iconImage = icon->AddComponent<Engine::Image>();
    view->iconImage->SetRaycastTarget(false);
    view->titleText =
        MenuArt::Label(*MenuArt::Place("Title", *card, {0.0f, -225.0f}, {520.0f, 100.0f}), "", 56, MenuArt::NIGHT);
    GameObject* badge = MenuArt::Place("ComingSoon", *card, {140.0f, 250.0f}, {330.0f, 110.0f});
    MenuArt::Art(*badge, "Textures/UI/Button_Small_Selected", MenuArt::SUN)->SetRaycastTarget(false);
    // Tilts the whole badge by 8 degrees; the text is a child of the badge and turns with it.
    badge->transform().SetLocalEulerAngles({0.0f, 0.0f, -8.0f});
    MenuArt::Label(*MenuArt::Place("Text", *badge, {0.0f, 4.0f}, {300.0f, 90.0f}), GameSelectorView::COMING_SOON, 46,
                   Engine::Color::WHITE);
    view->comingSoonBadge = badge;
    button->onClick.Add(view, [view] { view->OnClick(); });
    return view;
}

Engine::PrefabPtr PagerDot() {
    return std::make_shared<Engine::Prefab>("PagerDot", [](GameObject& root) {
        // With a dot of 56 the column is 84 wide and 100 high. The ring of 74 fits inside it with
        // 5 to spare on each side.
        root.transform().SetSizeDelta({PAGER_DOT + 28.0f, 100.0f});
        // The whole column takes the tap; the dot is only what is seen.
        MenuArt::Art(root, "", Engine::Color(1, 1, 1, 0.0f));
        auto* icon = root.AddComponent<Brambly::OldScripts::PagerIcon>();
        // A dark ring keeps the light dot readable on every grade's scene: on the coral and the water of
        // grade 1 as on the night sky of grade 4.
        GameObject* ring = MenuArt::Place("Ring", root, {0.0f, 0.0f}, {PAGER_DOT + 18.0f, PAGER_DOT + 18.0f});
        Engine::Image* ringArt = MenuArt::Art(*ring, "Textures/UI/Dot_Selected", MenuArt::NIGHT);
        ringArt->SetColor(MenuArt::NIGHT.WithAlpha(0.8f));
        ringArt->SetRaycastTarget(false);
        GameObject* dot = MenuArt::Place("Dot", root, {0.0f, 0.0f}, {PAGER_DOT, PAGER_DOT});
        icon->selector = MenuArt::Art(*dot, "Textures/UI/Dot_Selected", Engine::Color::WHITE);
        // Neither the ring nor the dot takes touches, so a tap on them reaches the transparent
        // image of the column.
        icon->selector->SetRaycastTarget(false);
    });
}

}

void BuildGradeSelection(MenuBuild& build) {
    GameObject* screen = build.Screen("GradeSelection", *build.screens);
    Title(*screen, "In welche Klasse gehst du?", {0.0f, 405.0f}, {1240.0f, 170.0f});
    auto* view = build.AddView<GradeSelectionNavView>(*screen);
    const Theme grades[] = {Theme::Underwater, Theme::Jungle, Theme::Fantasy, Theme::Space};
    // Steps of 440 place the buttons at -660, -220, 220 and 660, symmetric about the middle. At a
    // width of 390 that leaves 50 between them.
    for (int i = 0; i < 4; ++i)
        view->gradeButtons.emplace_back(BuildGradeButton(*screen, grades[i], {-660.0f + 440.0f * i, 15.0f}));

    MenuButtonView* confirm =
        MenuButtonView::Create(*screen, "Confirm", {0.0f, -390.0f}, {560.0f, 160.0f}, ButtonSizeState::Big);
    // Fixed to the selected look, which gives the confirm button the highlighted background.
    confirm->ViewModel()->SetButtonState(ButtonState::Selected);
    confirm->ViewModel()->SetIconSprite(MenuArt::PackedSprite("Textures/UI/Icon_Play"));
    confirm->ViewModel()->SetLabel("Los geht’s!");
    // Create centres icon and label on the same spot, which suits buttons that use just one of
    // them. Here both show, so they are moved apart: the icon spans -240 to -140 and the label
    // follows from -140 to 240.
    confirm->iconImages.front()->transform().SetAnchoredPosition({-190.0f, 6.0f});
    confirm->iconImages.front()->transform().SetSizeDelta({100.0f, 100.0f});
    confirm->labels.front()->transform().SetAnchoredPosition({50.0f, 6.0f});
    confirm->labels.front()->transform().SetSizeDelta({380.0f, 120.0f});
    confirm->labels.front()->SetFontSize(66);
    confirm->labels.front()->SetColor(Engine::Color::WHITE);
    view->confirmButton = confirm->button();
    // The group sits on the button's root, so it covers the background, icon and label together.
    view->confirmLook = confirm->gameObject().AddComponent<Engine::CanvasGroup>();
    confirm->button()->onClick.Add(view, [view] { view->OnGradeConfirm(); });
}

void BuildGameSelection(MenuBuild& build) {
    GameObject* screen = build.Screen("GameSelection", *build.screens);
    GameObject* area = MenuArt::Place("Carousel", *screen, {0.0f, 30.0f}, {0.0f, CARD.y + 40.0f});
    // Anchored to the left and right edges with a width offset of 0, the band is as wide as the
    // screen object; its height stays CARD.y + 40 = 640.
    area->transform().SetAnchorMin({0.0f, 0.5f});
    area->transform().SetAnchorMax({1.0f, 0.5f});
    // The swipe area: the whole band takes drags, also between the cards.
    MenuArt::Art(*area, "", Engine::Color(1, 1, 1, 0.0f));
    GameObject* row = MenuArt::Place("Content", *area, {0.0f, 0.0f}, {0.0f, 0.0f});
    // An object with no art that only lends its rectangle to the carousel as the cell size. It
    // uses the pitch of 640, not the card width, so the gap between cards is part of each cell.
    GameObject* sizer = MenuArt::Place("CellSize", *area, {0.0f, 0.0f}, {CARD_PITCH, CARD.y});
    auto* carousel = area->AddComponent<Brambly::OldScripts::ScrollRectGridLoopable>();
    carousel->content = &row->transform();
    carousel->contentElementSizer = &sizer->transform();
    // Wide screens show more cards on each side.
    carousel->SetVisibleCellsLeft(2);
    carousel->SetVisibleCellsRight(2);

    GameObject* pagerObject = MenuArt::Place("Pager", *screen, {0.0f, -305.0f}, {1500.0f, 100.0f});
    auto* layout = pagerObject->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    auto* pager = pagerObject->AddComponent<Brambly::OldScripts::Pager>();
    pager->iconTemplate = PagerDot();
    // The art itself tells the shown page from the others; tints would darken the light dots.
    pager->idleSprite = MenuArt::PackedSprite("Textures/UI/Dot_Unselected");
    pager->selectedSprite = MenuArt::PackedSprite("Textures/UI/Dot_Selected");
    // Both ends must exist before they are linked, so this follows the setup of carousel and
    // pager.
    pagerObject->AddComponent<Brambly::OldScripts::CarouselPagerLink>()->Link(*carousel, *pager);

    auto* view = build.AddView<GameSelectionNavView>(*screen);
    // Passes the function itself; no card is built at this point.
    view->cardTemplate = BuildCard;
    view->contentRow = &row->transform();
    view->carousel = carousel;
    view->pager = pager;
}

void BuildAbout(MenuBuild& build) {
    GameObject* screen = build.Screen("About", *build.screens);
    auto* view = build.AddView<AboutNavView>(*screen);
    const std::vector<InfoPage> pages = LoadInfoPages();
    // The order must match the values of AboutTab: the index picks the page, is cast to the tab,
    // and is the slot in tabButtons and tabPanels.
    const char* ids[] = {"About", "ParentalInfo", "PrivacyPolicy"};
    GameObject* card = MenuArt::Place("Card", *screen, {0.0f, -20.0f}, {1500.0f, 640.0f});
    MenuArt::Art(*card, "Textures/UI/Panel", MenuArt::CREAM);
    for (int i = 0; i < 3; ++i) {
        const InfoPage page = FindInfoPage(pages, ids[i]);
        const AboutTab tab = static_cast<AboutTab>(i);
        // The tabs land at -500, 0 and 500; with a width of 460 there are 40 between them.
        MenuButtonView* button =
            MenuButtonView::Create(*screen, std::string("Tab_") + ids[i], {-500.0f + 500.0f * i, 370.0f},
                                   {460.0f, 140.0f}, ButtonSizeState::Medium);
        button->ViewModel()->SetLabel(page.title);
        button->labels.front()->SetFontSize(46);
        // The tab is captured by value, so each button keeps its own tab after the loop has moved
        // on.
        button->button()->onClick.Add(view, [view, tab] { view->SetState(tab); });
        view->tabButtons[i] = button;

        // The three panels lie on the same spot of the card, inset by 60 at the sides and 40 at
        // top and bottom.
        GameObject* panel = MenuArt::Place(ids[i], *card, {0.0f, 0.0f}, {1380.0f, 560.0f});
        Engine::Text* text = MenuArt::Label(*panel, page.text, 40, MenuArt::NIGHT, false);
        text->SetAlignment(Engine::TextAnchor::MiddleLeft);
        text->SetLineSpacing(1.15f);
        view->tabPanels[i] = panel;
    }
}

}
