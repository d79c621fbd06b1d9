#include "NavigationFixture.h"

#include "navigation/controller/NavigationKeys.h"
#include "navigation/transitions/NGNTransition.h"

using namespace NavigationTest;

namespace {

std::vector<INavigationScreen*> Screens(std::initializer_list<NavigationScreen*> screens)
{
    return {screens.begin(), screens.end()};
}

struct OrderCase {
    const char* name;
    PanelKind kind;
    bool moveToTop;
    bool setRoot;
    Events atOnce;
    Events afterPanelsFinished;
};

}

using NavigationOrder = NavigationFixture;

TEST_F(NavigationOrder, CallbacksOfRootNavigationsAndPushes)
{
    const OrderCase cases[] = {
        {"root, panels finish at once", PanelKind::Instant, false, true,
         {"A from", "A hide started", "A from complete", "B show started", "B to", "B to complete"}, {}},
        {"root, panels animate", PanelKind::Animated, false, true,
         {"A from", "A hide started", "B show started", "B to"}, {"A from complete", "B to complete"}},
        {"root moving to the top, panels finish at once", PanelKind::Instant, true, true,
         {"A from", "B show started", "B to", "B to complete", "A hide started", "A from complete"}, {}},
        {"root moving to the top, panels animate", PanelKind::Animated, true, true,
         {"A from", "B show started", "B to"}, {"B to complete", "A hide started", "A from complete"}},
        {"push, panels finish at once", PanelKind::Instant, false, false,
         {"A from", "B show started", "B to", "B to complete", "A hide started", "A from complete"}, {}},
        {"push, panels animate", PanelKind::Animated, false, false,
         {"A from", "B show started", "B to"}, {"B to complete", "A hide started", "A from complete"}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        NavigationScreen* a = MakeScreen("A", c.kind);
        NavigationScreen* b = MakeScreen("B", c.kind);
        Engine::GameObject::Create("Overlay", Canvas());
        NavigationController* controller = MakeController(a, c.moveToTop);
        ASSERT_EQ(Stack(*controller), Screens({a}));
        ASSERT_TRUE(a->IsActive());

        controller->NavigateTo(*b, nullptr, c.setRoot, true);
        EXPECT_EQ(events, c.atOnce);
        if (c.moveToTop) {
            EXPECT_EQ(b->transform().GetSiblingIndex(), Canvas().transform().childCount() - 1);
            if (c.kind == PanelKind::Animated) {
                EXPECT_TRUE(PanelOpen(a)) << "A stays visible beneath B";
            }
        }
        events.clear();
        Frames(5);
        EXPECT_EQ(events, c.afterPanelsFinished);
        EXPECT_EQ(Stack(*controller), c.setRoot ? Screens({b}) : Screens({a, b}));
        EXPECT_FALSE(PanelOpen(a));
        EXPECT_TRUE(PanelOpen(b));
        EXPECT_FALSE(a->IsActive());
        EXPECT_TRUE(b->IsActive());

        ClearScene();
    }
}

TEST_F(NavigationOrder, BackClosesTheTopAndShowsTheScreenBelowAgain)
{
    NavigationScreen* a = MakeScreen("A");
    NavigationScreen* b = MakeScreen("B");
    NavigationController* controller = MakeController(a);
    controller->debugMode = true;
    EXPECT_FALSE(controller->CanNavigateBack()) << "the root alone cannot be left by going back";
    controller->NavigateTo(*b, nullptr, false, true);
    Frames(5);
    ASSERT_FALSE(PanelOpen(a));
    events.clear();

    ASSERT_TRUE(controller->CanNavigateBack());
    controller->NavigateBack(true);
    EXPECT_EQ(events, Events({"B from", "B hide started", "A show started", "A to", "A to complete"}));
    EXPECT_EQ(View(a).lastBag->NavigationDirection, NavigationDirection::Back);
    EXPECT_EQ(Stack(*controller), Screens({a}));
    EXPECT_TRUE(log.Contains("NavigationStack: /A", Engine::LogLevel::Info));
    events.clear();
    Frames(5);
    EXPECT_EQ(events, Events({"B from complete"}));
    EXPECT_FALSE(PanelOpen(b));

    events.clear();
    log.Clear();
    controller->NavigateBack(true);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Stack(*controller), Screens({a}));
    EXPECT_TRUE(log.Contains("NavigationStack: /A")) << "the stack is logged also when nothing was popped";

    controller->minScreenCountForNavigateBack = 0;
    controller->NavigateBack(false);
    EXPECT_TRUE(Stack(*controller).empty()) << "a minimum below 1 counts as 1";
    EXPECT_EQ(controller->CurrentScreen(), nullptr);
}

TEST_F(NavigationOrder, RootNavigationToTheCurrentScreenShowsItAgain)
{
    NavigationScreen* a = MakeScreen("A", PanelKind::Instant);
    NavigationController* controller = MakeController(a);
    controller->NavigateTo(*a, nullptr, true, false);
    EXPECT_EQ(events, Events({"A from", "A show started", "A to", "A to complete"}));
    EXPECT_EQ(Stack(*controller), Screens({a}));
    EXPECT_TRUE(PanelOpen(a));
}

TEST_F(NavigationOrder, PushOfAScreenAlreadyInTheStackIsIgnored)
{
    NavigationScreen* a = MakeScreen("A", PanelKind::Instant);
    NavigationScreen* b = MakeScreen("B", PanelKind::Instant);
    NavigationController* controller = MakeController(a);
    controller->NavigateTo(*b, nullptr, false, false);
    events.clear();
    controller->NavigateTo(*a, nullptr, false, false);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Stack(*controller), Screens({a, b}));
    EXPECT_EQ(controller->ToString(), "NavigationStack: /A/B");
}

TEST_F(NavigationOrder, AnimatedFirstNavigationIsWarnedAboutAndAnimates)
{
    NavigationScreen* a = MakeScreen("A");
    auto* controller = Engine::GameObject::Create("Navigation")->AddComponent<NavigationController>();
    controller->NavigateTo(*a, nullptr, true, true);
    EXPECT_TRUE(log.Contains(NavigationController::ANIMATED_ROOT, Engine::LogLevel::Warning));
    const auto* group = a->GetComponent<Engine::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f) << "the fade runs as asked";
    Frames(5);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

using NavigationBags = NavigationFixture;

TEST_F(NavigationBags, PushStampsTheBagAndAddsEntriesInOrder)
{
    NavigationScreen* a = MakeScreen("A", PanelKind::Instant);
    NavigationScreen* b = MakeScreen("B", PanelKind::Animated);
    NavigationController* controller = MakeController(a);
    auto bag = std::make_shared<NavigationParameters>();
    bag->Add("gameinfo", 7);
    controller->NavigateTo(*b, bag, false, true);

    EXPECT_EQ(View(b).keysWhenNavigatedTo,
              std::vector<std::string>({"gameinfo", "ScreenStack", "targetScreen", "NavigationScreen"}));
    EXPECT_EQ(bag->NavigationDirection, NavigationDirection::Forward);
    EXPECT_EQ(bag->LastScreen.Get(), a);
    EXPECT_EQ(bag->NewScreen.Get(), b);
    EXPECT_TRUE(bag->Animated);
    EXPECT_FALSE(bag->NewScreenIsRootScreen);
    const auto stack = bag->GetValue<std::vector<Engine::Ref<INavigationScreen>>>(NavigationKeys::SCREEN_STACK);
    ASSERT_EQ(stack.size(), 1u);
    EXPECT_EQ(stack[0].Get(), a);
    EXPECT_EQ(bag->GetValue<Engine::Ref<NavigationScreen>>(NavigationKeys::TARGET_SCREEN).Get(), b);

    Frames(5);
    EXPECT_EQ(bag->Keys(), std::vector<std::string>({"gameinfo", "ScreenStack", "targetScreen", "NavigationScreen",
                                                      "NavigationScreen"}))
        << "closing the covered screen adds its own entry";
    EXPECT_EQ(bag->GetValue<Engine::Ref<NavigationScreen>>(NavigationKeys::NAVIGATION_SCREEN).Get(), b);
    EXPECT_EQ(a->CurrentNavigationParameters(), bag);
}

TEST_F(NavigationBags, SeveralScreensShareOneBagAndEndWithOnlyTheTopShown)
{
    NavigationScreen* start = MakeScreen("Start");
    NavigationScreen* a = MakeScreen("A");
    NavigationScreen* b = MakeScreen("B");
    NavigationScreen* c = MakeScreen("C");
    NavigationController* controller = MakeController(start);
    auto bag = std::make_shared<NavigationParameters>();
    controller->NavigateTo(std::vector<INavigationScreen*>{a, b, c}, bag, true);
    EXPECT_EQ(Stack(*controller), Screens({a, b, c}));
    EXPECT_EQ(View(a).lastBag, bag);
    EXPECT_EQ(View(c).lastBag, bag);
    Frames(6);
    EXPECT_FALSE(PanelOpen(start));
    EXPECT_FALSE(PanelOpen(a));
    EXPECT_FALSE(PanelOpen(b)) << "the screen pushed in between is covered by the last one";
    EXPECT_TRUE(PanelOpen(c));

    controller->NavigateTo(std::vector<INavigationScreen*>{a}, nullptr, false);
    EXPECT_EQ(Stack(*controller), Screens({a}));

    log.Clear();
    controller->NavigateTo(std::vector<INavigationScreen*>{}, nullptr, false);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
    EXPECT_EQ(Stack(*controller), Screens({a}));
}

TEST_F(NavigationBags, DetachedScreensStayOutOfTheStack)
{
    NavigationScreen* a = MakeScreen("A", PanelKind::Instant);
    NavigationScreen* dialog = MakeScreen("Dialog", PanelKind::Instant);
    NavigationScreen* overlay = MakeScreen("Overlay", PanelKind::Instant);
    NavigationController* controller = MakeController(a);

    controller->OpenDetached(*dialog, nullptr, false);
    EXPECT_EQ(events, Events({"Dialog show started", "Dialog to", "Dialog to complete"}));
    EXPECT_EQ(View(dialog).lastBag->NavigationDirection, NavigationDirection::Detached);
    controller->CloseDetached(*overlay, nullptr, false);
    EXPECT_EQ(controller->LastOpenedDetachedScreen(), dialog);
    controller->CloseDetached(*dialog, nullptr, false);
    EXPECT_EQ(controller->LastOpenedDetachedScreen(), nullptr);
    EXPECT_FALSE(PanelOpen(dialog));
    EXPECT_EQ(Stack(*controller), Screens({a}));
    EXPECT_TRUE(a->IsActive());
}

TEST_F(NavigationBags, CustomTransitionsShowAndHideOnce)
{
    NavigationScreen* a = MakeScreen("A", PanelKind::Transition);
    NavigationScreen* b = MakeScreen("B", PanelKind::Transition);
    NavigationScreen* plain = MakeScreen("Plain", PanelKind::Instant);
    NavigationController* controller = MakeController(a);
    Frames(1);
    ASSERT_TRUE(PanelOpen(a));

    TweenParameters scale;
    scale.type = TweenType::Scale;
    const auto hide = std::make_shared<NGNTransition>(std::vector<TweenParameters>{scale}, std::vector<ExtensionParameters>{});
    const auto show = std::make_shared<NGNTransition>(std::vector<TweenParameters>{scale}, std::vector<ExtensionParameters>{});
    auto bag = std::make_shared<NavigationParameters>();
    bag->Add(NavigationKeys::CUSTOM_HIDE, hide);
    bag->Add(NavigationKeys::CUSTOM_SHOW, show);
    controller->NavigateTo(*b, bag, true, true);
    auto* panelA = dynamic_cast<NGNPanel*>(a->Panel());
    auto* panelB = dynamic_cast<NGNPanel*>(b->Panel());
    EXPECT_EQ(panelA->CurrentTransition(), hide);
    EXPECT_EQ(panelB->CurrentTransition(), show);
    Frames(5);
    EXPECT_TRUE(PanelOpen(b));
    EXPECT_EQ(events.back(), "B to complete");

    controller->NavigateTo(*plain, nullptr, true, false);
    auto again = std::make_shared<NavigationParameters>();
    again->Add(NavigationKeys::CUSTOM_HIDE, hide);
    controller->NavigateTo(*a, again, true, false);
    EXPECT_FALSE(PanelOpen(plain)) << "a panel that is no transition panel takes its ordinary hide";

    auto wrong = std::make_shared<NavigationParameters>();
    wrong->Add(NavigationKeys::CUSTOM_HIDE, "slide");
    controller->NavigateTo(*b, wrong, true, false);
    EXPECT_TRUE(log.Contains("customHide holds no transition", Engine::LogLevel::Warning));
    EXPECT_EQ(panelA->CurrentTransition(), panelA->OwnTransition());
    EXPECT_FALSE(log.Contains(NGNPanel::MISSING_TRANSITION));
}

using NavigationScreens = NavigationFixture;

TEST_F(NavigationScreens, ScreenWithoutPanelStillTellsItsViews)
{
    NavigationScreen* bare = MakeScreen("Bare", PanelKind::None);
    EXPECT_TRUE(log.Contains("Screen (Bare) could not find a Panel.", Engine::LogLevel::Error));
    NavigationController* controller = MakeController(bare);
    controller->OpenDetached(*bare, nullptr, false);
    controller->CloseDetached(*bare, nullptr, false);
    Frames(5);
    EXPECT_EQ(events, Events({"Bare from"}));
    EXPECT_FALSE(bare->IsActive());
}

TEST_F(NavigationScreens, ClosePanelOnNavigateFromDecidesWhetherThePanelFollows)
{
    const struct {
        bool closePanel;
        bool disable;
        Events from;
        Events to;
    } cases[] = {
        {false, false, {"A from"}, {"A to"}},
        {true, true, {"A from"}, {"A show started", "A to", "A to complete"}},
        {true, false, {"A from", "A hide started", "A from complete"}, {"A show started", "A to", "A to complete"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "close panel " << c.closePanel << ", disabled " << c.disable);
        NavigationScreen* a = MakeScreen("A", PanelKind::Instant);
        a->closePanelOnNavigateFrom = c.closePanel;
        MakeController(a);
        a->NavigateFrom(std::make_shared<NavigationParameters>(), false, c.disable);
        EXPECT_EQ(events, c.from);
        EXPECT_EQ(PanelOpen(a), c.from.size() == 1);
        EXPECT_FALSE(a->IsActive());
        events.clear();
        a->NavigateTo(std::make_shared<NavigationParameters>(), false);
        EXPECT_EQ(events, c.to);
        EXPECT_TRUE(a->IsActive());
        ClearScene();
    }
}
