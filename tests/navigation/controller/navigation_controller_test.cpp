/*
 * Drives a navigation controller over recording screens and compares callback order, stack
 * contents, bag entries and panel state. Many tests read what happened inside the navigation call,
 * then step frames and read what the finishing panels added, often clearing the shared event list
 * in between to keep the two apart. Aliases of one fixture class give the tests for order, bags,
 * screens and settling their own suite names. The last test replays seeded random navigations and
 * checks just the state they settle in.
 */
#include "NavigationFixture.h"

#include "navigation/controller/NavigationKeys.h"
#include "navigation/transitions/NGNTransition.h"

#include <algorithm>
#include <random>
#include <utility>

using namespace NavigationTest;

namespace {

// Converts to interface pointers, so the result has the same type as Stack() and both can go into
// one EXPECT_EQ.
std::vector<INavigationScreen*> Screens(std::initializer_list<NavigationScreen*> screens) {
    return {screens.begin(), screens.end()};
}

// One navigation from A to B. atOnce lists the events raised inside the NavigateTo call,
// afterPanelsFinished those that need further frames.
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

TEST_F(NavigationOrder, CallbacksOfRootNavigationsAndPushes) {
    // Two orders recur. A root navigation in place hides A before it shows B. A push, or a root
    // navigation that moves B to the top, shows B first and starts hiding A once B is complete, so
    // that A stays visible beneath it. With animated panels the split falls where the first fade
    // has to finish: "A hide started" is then raised in a later frame.
    const OrderCase cases[] = {
        {"root, panels finish at once",
         PanelKind::Instant,
         false,
         true,
         {"A from", "A hide started", "A from complete", "B show started", "B to", "B to complete"},
         {}},
        {"root, panels animate",
         PanelKind::Animated,
         false,
         true,
         {"A from", "A hide started", "B show started", "B to"},
         {"A from complete", "B to complete"}},
        {"root moving to the top, panels finish at once",
         PanelKind::Instant,
         true,
         true,
         {"A from", "B show started", "B to", "B to complete", "A hide started", "A from complete"},
         {}},
        {"root moving to the top, panels animate",
         PanelKind::Animated,
         true,
         true,
         {"A from", "B show started", "B to"},
         {"B to complete", "A hide started", "A from complete"}},
        {"push, panels finish at once",
         PanelKind::Instant,
         false,
         false,
         {"A from", "B show started", "B to", "B to complete", "A hide started", "A from complete"},
         {}},
        {"push, panels animate",
         PanelKind::Animated,
         false,
         false,
         {"A from", "B show started", "B to"},
         {"B to complete", "A hide started", "A from complete"}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        NavigationScreen* a = MakeScreen("A", c.kind);
        NavigationScreen* b = MakeScreen("B", c.kind);
        // A later sibling than A and B, so B is not the last child by accident. The canvas holds A
        // at 0, B at 1 and Overlay at 2; moved to the top, B must have index 2, which is
        // childCount 3 minus 1.
        Engine::GameObject::Create("Overlay", Canvas());
        NavigationController* controller = MakeController(a, c.moveToTop);
        ASSERT_EQ(Stack(*controller), Screens({a}));
        ASSERT_TRUE(a->IsActive());

        controller->NavigateTo(*b, nullptr, c.setRoot, true);
        // No frame has run since the call, so these are the events raised synchronously.
        EXPECT_EQ(events, c.atOnce);
        if (c.moveToTop) {
            EXPECT_EQ(b->transform().GetSiblingIndex(), Canvas().transform().childCount() - 1);
            if (c.kind == PanelKind::Animated) {
                EXPECT_TRUE(PanelOpen(a)) << "A stays visible beneath B";
            }
        }
        events.clear();
        // Five frames make 0.5 s, enough for a fade of 0.4 s. An instant panel has nothing left to
        // do, so its second list is empty.
        Frames(5);
        EXPECT_EQ(events, c.afterPanelsFinished);
        EXPECT_EQ(Stack(*controller), c.setRoot ? Screens({b}) : Screens({a, b}));
        EXPECT_FALSE(PanelOpen(a));
        EXPECT_TRUE(PanelOpen(b));
        EXPECT_FALSE(a->IsActive());
        EXPECT_TRUE(b->IsActive());

        // The next case makes an A and a B again and needs an empty canvas and event list.
        ClearScene();
    }
}

TEST_F(NavigationOrder, BackClosesTheTopAndShowsTheScreenBelowAgain) {
    NavigationScreen* a = MakeScreen("A");
    NavigationScreen* b = MakeScreen("B");
    NavigationController* controller = MakeController(a);
    // In debug mode the controller writes its stack to the log, which the message checks below
    // rely on.
    controller->debugMode = true;
    EXPECT_FALSE(controller->CanNavigateBack()) << "the root alone cannot be left by going back";
    controller->NavigateTo(*b, nullptr, false, true);
    Frames(5);
    ASSERT_FALSE(PanelOpen(a));
    events.clear();

    ASSERT_TRUE(controller->CanNavigateBack());
    controller->NavigateBack(true);
    // The mirror image of a push: B starts to hide before A is shown. A completes within the call
    // although the navigation is animated, while B's completion has to wait for its fade.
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
    // A is the last screen left, so this request changes nothing: no callback is raised and the
    // stack stays /A.
    controller->NavigateBack(true);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Stack(*controller), Screens({a}));
    EXPECT_TRUE(log.Contains("NavigationStack: /A")) << "the stack is logged also when nothing was popped";

    // With the minimum lowered, a stack of one may be popped too. Going back from A then leaves an
    // empty stack, and CurrentScreen is null.
    controller->minScreenCountForNavigateBack = 0;
    controller->NavigateBack(false);
    EXPECT_TRUE(Stack(*controller).empty()) << "a minimum below 1 counts as 1";
    EXPECT_EQ(controller->CurrentScreen(), nullptr);
}

TEST_F(NavigationOrder, RootNavigationToTheCurrentScreenShowsItAgain) {
    NavigationScreen* a = MakeScreen("A", PanelKind::Instant);
    NavigationController* controller = MakeController(a);
    controller->NavigateTo(*a, nullptr, true, false);
    // The screen is left and entered again, but its panel is not hidden in between: there is no "A
    // hide started" and no "A from complete". The stack still holds A once, not twice.
    EXPECT_EQ(events, Events({"A from", "A show started", "A to", "A to complete"}));
    EXPECT_EQ(Stack(*controller), Screens({a}));
    EXPECT_TRUE(PanelOpen(a));
}

TEST_F(NavigationOrder, PushOfAScreenAlreadyInTheStackIsIgnored) {
    NavigationScreen* a = MakeScreen("A", PanelKind::Instant);
    NavigationScreen* b = MakeScreen("B", PanelKind::Instant);
    NavigationController* controller = MakeController(a);
    controller->NavigateTo(*b, nullptr, false, false);
    events.clear();
    // A lies beneath B, so pushing it would put it in the stack twice. The call must leave the
    // order /A/B untouched and raise no event.
    controller->NavigateTo(*a, nullptr, false, false);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Stack(*controller), Screens({a, b}));
    EXPECT_EQ(controller->ToString(), "NavigationStack: /A/B");
}

TEST_F(NavigationOrder, IgnoredPushLeavesAStackedScreenBeneathTheCurrentOne) {
    NavigationScreen* a = MakeScreen("A", PanelKind::Instant);
    NavigationScreen* b = MakeScreen("B", PanelKind::Instant);
    // Moving to the top is switched on, because an ignored push must not raise A above B or wake
    // its object on the way.
    NavigationController* controller = MakeController(a, true);
    controller->NavigateTo(*b, nullptr, false, false);
    ASSERT_FALSE(a->gameObject().activeSelf());
    events.clear();
    controller->NavigateTo(*a, nullptr, false, false);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(a->gameObject().activeSelf()) << "its hidden group would swallow the touches meant for B";
    EXPECT_LT(a->transform().GetSiblingIndex(), b->transform().GetSiblingIndex());
}

TEST_F(NavigationOrder, DestroyedScreensLeaveTheStackAndBackGoesToTheNextLiveOne) {
    NavigationScreen* a = MakeScreen("A", PanelKind::Instant);
    NavigationScreen* b = MakeScreen("B", PanelKind::Instant);
    NavigationScreen* c = MakeScreen("C", PanelKind::Instant);
    NavigationScreen* d = MakeScreen("D", PanelKind::Instant);
    NavigationController* controller = MakeController(a);
    for (NavigationScreen* screen : {b, c, d}) controller->NavigateTo(*screen, nullptr, false, false);
    // D is destroyed while it is current and B, further down, while it is covered. The stack goes
    // from A, B, C, D to A, B, C and then to A, C, so going back from C has to land on A.
    Engine::Object::DestroyImmediate(&d->gameObject());
    EXPECT_EQ(controller->CurrentScreen(), c);
    EXPECT_EQ(Stack(*controller), Screens({a, b, c}));
    Engine::Object::DestroyImmediate(&b->gameObject());
    events.clear();

    controller->NavigateBack(false);
    // There is no "C from" here: C was left when D was pushed, and the destruction of D made it
    // current without a navigation to it.
    EXPECT_EQ(events, Events({"C hide started", "C from complete", "A show started", "A to", "A to complete"}));
    EXPECT_EQ(controller->CurrentScreen(), a);
    EXPECT_TRUE(PanelOpen(a));
    EXPECT_EQ(controller->ToString(), "NavigationStack: /A");
    EXPECT_FALSE(controller->CanNavigateBack());
}

// A pushed screen whose scene goes away while it is shown leaves the stack at once: the screen below is
// current, the stack reads without it, and back from a screen pushed later shows the one below.
TEST_F(NavigationOrder, AScreenWhoseSceneGoesAwayLeavesTheStack) {
    NavigationScreen* a = MakeScreen("A", PanelKind::Instant);
    NavigationController* controller = MakeController(a);
    NavigationScreen* b = nullptr;
    // B is built by hand inside the scene's callback, since MakeScreen would place it under the
    // canvas of the first scene, where it would survive the unload. The callback writes b, so the
    // pointer is valid only after LoadScene has run it.
    app.Scenes().RegisterScene("Extra", [&](Engine::Scene&) {
        Engine::GameObject* object = Engine::GameObject::Create("B");
        object->SetActive(false);
        object->AddComponent<Engine::CanvasGroup>();
        auto* fade = object->AddComponent<PanelFadeAlpha>();
        fade->SetTweenTimeOverride(0.0f);
        fade->SetOverrideTweenTime(true);
        b = object->AddComponent<NavigationScreen>();
        object->AddComponent<RecordingView>()->events = &events;
        object->SetActive(true);
    });
    app.Scenes().LoadScene("Extra", Engine::LoadSceneMode::Additive);
    ASSERT_NE(b, nullptr);
    // B lives in the extra scene, while the controller and A stay in the first one and must
    // outlast the unload.
    controller->NavigateTo(*b, nullptr, false, false);
    Frames(1);
    app.Scenes().UnloadSceneAsync("Extra");
    // Unloading is asynchronous, so frames have to pass before B is gone and the stack can be
    // read.
    Frames(2);
    EXPECT_EQ(controller->CurrentScreen(), static_cast<INavigationScreen*>(a));
    EXPECT_EQ(Stack(*controller), Screens({a}));
    EXPECT_EQ(controller->ToString(), "NavigationStack: /A");

    NavigationScreen* c = MakeScreen("C", PanelKind::Instant);
    // The stack is A, C at this point. Going back must reach A and open its panel, with no trace
    // of B in between.
    controller->NavigateTo(*c, nullptr, false, false);
    controller->NavigateBack(false);
    EXPECT_EQ(controller->CurrentScreen(), static_cast<INavigationScreen*>(a));
    EXPECT_TRUE(PanelOpen(a));
}

namespace {

// Navigates on as soon as its screen is navigated to.
class Redirect : public Engine::Component, public INavigationAware {
public:
    void OnNavigatedTo(NavigationBag) override {
        // The target is taken out before the nested call, so the redirect happens once and a later
        // visit to this screen stays there. The nested NavigateTo runs while the outer navigation
        // to the same screen is still under way.
        if (target != nullptr) controller->NavigateTo(*std::exchange(target, nullptr), nullptr, setRoot, false);
    }
    void OnNavigatedToComplete(NavigationBag) override {}
    void OnNavigatedFrom(NavigationBag) override {}
    void OnNavigatedFromComplete(NavigationBag) override {}

    NavigationController* controller = nullptr;
    NavigationScreen* target = nullptr;
    bool setRoot = false;
};

}

TEST_F(NavigationOrder, AScreenLeftWhileItIsNavigatedToHearsOfNoCompletion) {
    // The flag applies to both the outer navigation to B and the nested one to C, so a push within
    // a push and a root navigation within a root navigation are both covered.
    for (bool setRoot : {false, true}) {
        SCOPED_TRACE(setRoot);
        NavigationScreen* a = MakeScreen("A", PanelKind::Instant);
        NavigationScreen* b = MakeScreen("B", PanelKind::Instant);
        NavigationScreen* c = MakeScreen("C", PanelKind::Instant);
        NavigationController* controller = MakeController(a);
        auto* redirect = b->gameObject().AddComponent<Redirect>();
        redirect->controller = controller;
        redirect->target = c;
        redirect->setRoot = setRoot;
        controller->NavigateTo(*b, nullptr, setRoot, false);
        Frames(1);
        // B was left from inside its own "to" callback. When control returns to the outer
        // navigation, it must not report B as complete, because C is current by then.
        EXPECT_EQ(std::count(events.begin(), events.end(), "B to complete"), 0) << ::testing::PrintToString(events);
        EXPECT_EQ(controller->CurrentScreen(), c);
        EXPECT_FALSE(PanelOpen(a));
        EXPECT_FALSE(PanelOpen(b));
        EXPECT_TRUE(PanelOpen(c));
        // The last event follows from the two orders: a root navigation hides B first and ends
        // with C complete, while a push shows C first and ends with B hidden.
        EXPECT_EQ(events.back(), setRoot ? "C to complete" : "B from complete");
        ClearScene();
    }
}

TEST_F(NavigationOrder, AnimatedFirstNavigationIsWarnedAboutAndAnimates) {
    NavigationScreen* a = MakeScreen("A");
    // MakeController is not used, because it sets a start screen and runs a frame. Here the
    // animated call has to be the very first navigation.
    auto* controller = Engine::GameObject::Create("Navigation")->AddComponent<NavigationController>();
    controller->NavigateTo(*a, nullptr, true, true);
    EXPECT_TRUE(log.Contains(NavigationController::ANIMATED_ROOT, Engine::LogLevel::Warning));
    const auto* group = a->GetComponent<Engine::CanvasGroup>();
    // No frame has run yet, so the alpha is still at the start of the fade; after 0.5 s it has
    // reached 1.
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f) << "the fade runs as asked";
    Frames(5);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

using NavigationBags = NavigationFixture;

TEST_F(NavigationBags, PushStampsTheBagAndAddsEntriesInOrder) {
    NavigationScreen* a = MakeScreen("A", PanelKind::Instant);
    NavigationScreen* b = MakeScreen("B", PanelKind::Animated);
    NavigationController* controller = MakeController(a);
    auto bag = std::make_shared<NavigationParameters>();
    bag->Add("gameinfo", 7);
    controller->NavigateTo(*b, bag, false, true);

    // Compared through the copy made in the callback, as the bag itself gains another key later.
    // The caller's own entry comes first and the controller's entries follow it.
    EXPECT_EQ(View(b).keysWhenNavigatedTo,
              std::vector<std::string>({"gameinfo", "ScreenStack", "targetScreen", "NavigationScreen"}));
    // The stamps are written into the very object the caller passed in, so they can be read back
    // through bag without asking the view.
    EXPECT_EQ(bag->NavigationDirection, NavigationDirection::Forward);
    EXPECT_EQ(bag->LastScreen.Get(), a);
    EXPECT_EQ(bag->NewScreen.Get(), b);
    EXPECT_TRUE(bag->Animated);
    EXPECT_FALSE(bag->NewScreenIsRootScreen);
    // The stack entry shows the state before the push: it holds A alone, not A and B.
    const auto stack = bag->GetValue<std::vector<Engine::Ref<INavigationScreen>>>(NavigationKeys::SCREEN_STACK);
    ASSERT_EQ(stack.size(), 1u);
    EXPECT_EQ(stack[0].Get(), a);
    EXPECT_EQ(bag->GetValue<Engine::Ref<NavigationScreen>>(NavigationKeys::TARGET_SCREEN).Get(), b);

    Frames(5);
    // Keys are not unique: "NavigationScreen" is now listed twice, yet looking it up still gives
    // B.
    EXPECT_EQ(bag->Keys(), std::vector<std::string>(
                               {"gameinfo", "ScreenStack", "targetScreen", "NavigationScreen", "NavigationScreen"}))
        << "closing the covered screen adds its own entry";
    EXPECT_EQ(bag->GetValue<Engine::Ref<NavigationScreen>>(NavigationKeys::NAVIGATION_SCREEN).Get(), b);
    // The covered screen keeps the same shared bag as its current parameters, not a copy.
    EXPECT_EQ(a->CurrentNavigationParameters(), bag);
}

TEST_F(NavigationBags, SeveralScreensShareOneBagAndEndWithOnlyTheTopShown) {
    NavigationScreen* start = MakeScreen("Start");
    NavigationScreen* a = MakeScreen("A");
    NavigationScreen* b = MakeScreen("B");
    NavigationScreen* c = MakeScreen("C");
    NavigationController* controller = MakeController(start);
    auto bag = std::make_shared<NavigationParameters>();
    // The list replaces the whole stack, so Start is gone from it, and the last entry becomes the
    // current screen. A and C are handed the same bag object.
    controller->NavigateTo(std::vector<INavigationScreen*>{a, b, c}, bag, true);
    EXPECT_EQ(Stack(*controller), Screens({a, b, c}));
    EXPECT_EQ(View(a).lastBag, bag);
    EXPECT_EQ(View(c).lastBag, bag);
    Frames(6);
    EXPECT_FALSE(PanelOpen(start));
    EXPECT_FALSE(PanelOpen(a));
    EXPECT_FALSE(PanelOpen(b)) << "the screen pushed in between is covered by the last one";
    EXPECT_TRUE(PanelOpen(c));

    // A list of one screen that is already in the stack is accepted, unlike a push of such a
    // screen: the stack shrinks from A, B, C to A.
    controller->NavigateTo(std::vector<INavigationScreen*>{a}, nullptr, false);
    EXPECT_EQ(Stack(*controller), Screens({a}));

    log.Clear();
    // An empty list is refused with a single warning and leaves the stack alone, so it cannot be
    // used to clear it.
    controller->NavigateTo(std::vector<INavigationScreen*>{}, nullptr, false);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
    EXPECT_EQ(Stack(*controller), Screens({a}));
}

TEST_F(NavigationBags, DetachedScreensStayOutOfTheStack) {
    NavigationScreen* a = MakeScreen("A", PanelKind::Instant);
    NavigationScreen* dialog = MakeScreen("Dialog", PanelKind::Instant);
    NavigationScreen* overlay = MakeScreen("Overlay", PanelKind::Instant);
    NavigationController* controller = MakeController(a);

    controller->OpenDetached(*dialog, nullptr, false);
    // A hears nothing of this: a detached screen opens without the current screen being left.
    EXPECT_EQ(events, Events({"Dialog show started", "Dialog to", "Dialog to complete"}));
    EXPECT_EQ(View(dialog).lastBag->NavigationDirection, NavigationDirection::Detached);
    // The overlay was never opened. Closing it must not clear the record of the dialog, which is
    // the detached screen opened last.
    controller->CloseDetached(*overlay, nullptr, false);
    EXPECT_EQ(controller->LastOpenedDetachedScreen(), dialog);
    controller->CloseDetached(*dialog, nullptr, false);
    EXPECT_EQ(controller->LastOpenedDetachedScreen(), nullptr);
    EXPECT_FALSE(PanelOpen(dialog));
    EXPECT_EQ(Stack(*controller), Screens({a}));
    EXPECT_TRUE(a->IsActive());
}

TEST_F(NavigationBags, CustomTransitionsShowAndHideOnce) {
    NavigationScreen* a = MakeScreen("A", PanelKind::Transition);
    NavigationScreen* b = MakeScreen("B", PanelKind::Transition);
    NavigationScreen* plain = MakeScreen("Plain", PanelKind::Instant);
    NavigationController* controller = MakeController(a);
    // MakeController has run one frame; a transition panel is given one more before it is expected
    // to be open.
    Frames(1);
    ASSERT_TRUE(PanelOpen(a));

    TweenParameters scale;
    scale.type = TweenType::Scale;
    const auto hide =
        std::make_shared<NGNTransition>(std::vector<TweenParameters>{scale}, std::vector<ExtensionParameters>{});
    const auto show =
        std::make_shared<NGNTransition>(std::vector<TweenParameters>{scale}, std::vector<ExtensionParameters>{});
    auto bag = std::make_shared<NavigationParameters>();
    // One bag carries both transitions, and each goes to a different screen: the hide to A, which
    // is left, and the show to B, which is entered.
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
    // Plain is the screen being left now, and its PanelFadeAlpha cannot play the transition. The
    // entry must not keep it from closing.
    again->Add(NavigationKeys::CUSTOM_HIDE, hide);
    controller->NavigateTo(*a, again, true, false);
    EXPECT_FALSE(PanelOpen(plain)) << "a panel that is no transition panel takes its ordinary hide";

    auto wrong = std::make_shared<NavigationParameters>();
    // A string where a transition is expected. The controller warns, and the panel of A, the
    // screen being left, uses its own transition, not the custom one it was given earlier.
    wrong->Add(NavigationKeys::CUSTOM_HIDE, "slide");
    controller->NavigateTo(*b, wrong, true, false);
    EXPECT_TRUE(log.Contains("customHide holds no transition", Engine::LogLevel::Warning));
    EXPECT_EQ(panelA->CurrentTransition(), panelA->OwnTransition());
    EXPECT_FALSE(log.Contains(NGNPanel::MISSING_TRANSITION));
}

using NavigationScreens = NavigationFixture;

TEST_F(NavigationScreens, ScreenWithoutPanelStillTellsItsViews) {
    NavigationScreen* bare = MakeScreen("Bare", PanelKind::None);
    // Logged while the screen is being made, before any controller exists.
    EXPECT_TRUE(log.Contains("Screen (Bare) could not find a Panel.", Engine::LogLevel::Error));
    NavigationController* controller = MakeController(bare);
    controller->OpenDetached(*bare, nullptr, false);
    controller->CloseDetached(*bare, nullptr, false);
    Frames(5);
    // Without a panel no show, hide or completion event turns up, even after five frames. Closing
    // still tells the view it was left and makes the screen inactive.
    EXPECT_EQ(events, Events({"Bare from"}));
    EXPECT_FALSE(bare->IsActive());
}

TEST_F(NavigationScreens, ClosePanelOnNavigateFromDecidesWhetherThePanelFollows) {
    // Three ways of leaving A: the panel is left alone, the screen is disabled, or the panel is
    // hidden normally. In the first the panel never closed, so returning gives just "A to"; the
    // other two show it again and complete.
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
        // Needed just to bring A up. The calls below go straight to the screen, so no controller
        // logic takes part in the lists compared.
        MakeController(a);
        a->NavigateFrom(std::make_shared<NavigationParameters>(), false, c.disable);
        EXPECT_EQ(events, c.from);
        // A lone "A from" means the panel was not hidden. The first two cases therefore expect it
        // still open, although A is inactive in both, and the third expects it closed.
        EXPECT_EQ(PanelOpen(a), c.from.size() == 1);
        EXPECT_FALSE(a->IsActive());
        events.clear();
        a->NavigateTo(std::make_shared<NavigationParameters>(), false);
        EXPECT_EQ(events, c.to);
        EXPECT_TRUE(a->IsActive());
        ClearScene();
    }
}

namespace {

// What a screen shows of itself: its panel open, visible, touchable and its views told they are current.
std::string Looks(NavigationScreen* screen) {
    const auto* group = screen->GetComponent<Engine::CanvasGroup>();
    // An open panel does not count as visible by itself: its object must be active up through its
    // parents and its group must not be faded out to 0.
    const bool visible = screen->gameObject().activeInHierarchy() && group->alpha() > 0.0f;
    return std::string(screen->Panel()->IsOpen() ? "open" : "closed") + (visible ? " visible" : " unseen") +
           (group->interactable() ? " touchable" : " untouchable") + (screen->IsActive() ? " active" : " inactive");
}

}

using NavigationSettling = NavigationFixture;

// Navigations in quick succession, 0 to 2 frames apart: once the panels have had time to finish, exactly the
// current screen and the detached screen that is open are shown, can be touched and are active.
TEST_F(NavigationSettling, AnySequenceOfNavigationsSettlesOnTheCurrentAndTheOpenDetachedScreens) {
    Engine::Time::SetTimeScale(1.0f);
    const std::string shown = "open visible touchable active";
    const std::string hidden = "closed unseen untouchable inactive";
    for (PanelKind kind : {PanelKind::Animated, PanelKind::Transition}) {
        for (bool moveToTop : {true, false}) {
            int unsettled = 0;
            std::string firstFailure;
            // The seeds are fixed, so a failure can be repeated. Two panel kinds, two settings for
            // moving to the top and 300 seeds give 1200 sequences of 12 steps.
            for (unsigned seed = 1; seed <= 300; ++seed) {
                std::mt19937 random(seed);
                const auto pick = [&random](int count) {
                    // A plain remainder is used because std::mt19937 gives the same numbers on
                    // every platform, while the results of the standard distributions depend on
                    // the library.
                    return static_cast<int>(random() % static_cast<unsigned>(count));
                };
                std::vector<NavigationScreen*> screens;
                for (const char* name : {"A", "B", "C", "D"}) screens.push_back(MakeScreen(name, kind));
                NavigationScreen* dialog = MakeScreen("Dialog", kind);
                NavigationController* controller = MakeController(screens[0], moveToTop);
                bool dialogOpen = false;
                std::string script;
                for (int step = 0; step < 12; ++step) {
                    // Every step draws four numbers in a fixed order: target, animation, action
                    // and gap. The target is drawn even for back and the dialog actions, so the
                    // script depends on the seed alone.
                    NavigationScreen* target = screens[static_cast<std::size_t>(pick(4))];
                    const bool animate = pick(3) != 0;
                    // Two of the six values lead to a root navigation, and one each to push, back,
                    // open and close. About two thirds of the steps are animated.
                    switch (pick(6)) {
                        case 0:
                        case 1:
                            controller->NavigateTo(*target, nullptr, true, animate);
                            script += " root " + target->gameObject().name();
                            break;
                        case 2:
                            controller->NavigateTo(*target, nullptr, false, animate);
                            script += " push " + target->gameObject().name();
                            break;
                        case 3:
                            controller->NavigateBack(animate);
                            script += " back";
                            break;
                        case 4:
                            controller->OpenDetached(*dialog, nullptr, animate);
                            dialogOpen = true;
                            script += " open dialog";
                            break;
                        default:
                            // The dialog may not be open at this point. Closing it anyway is part
                            // of the test, and it is expected to be hidden either way.
                            controller->CloseDetached(*dialog, nullptr, animate);
                            dialogOpen = false;
                            script += " close dialog";
                            break;
                    }
                    // Notation for the failure message: "~" is an animated step, "!" one without
                    // animation, and each dot a frame stepped after it. " push B~.." is an
                    // animated push of B followed by two frames.
                    script += animate ? "~" : "!";
                    const int gap = pick(3);
                    Frames(gap);
                    script += std::string(static_cast<std::size_t>(gap), '.');
                }
                // Ten frames make 1.0 s, well beyond a fade of 0.4 s, so the last steps have time
                // to finish too.
                Frames(10);
                std::string seen;
                for (NavigationScreen* screen : screens) {
                    const std::string looks = Looks(screen);
                    // Exactly one of the four may look shown. Screens lower in the stack are
                    // expected to look the same as screens that are not in it.
                    if (looks != (screen == controller->CurrentScreen() ? shown : hidden))
                        seen += " " + screen->gameObject().name() + ": " + looks;
                }
                if (Looks(dialog) != (dialogOpen ? shown : hidden)) seen += " Dialog: " + Looks(dialog);
                // Counts the seeds that did not settle but keeps the text of the first. The
                // increment runs only when seen is not empty, and the old value 0 marks that first
                // failure.
                if (!seen.empty() && unsettled++ == 0)
                    firstFailure = "seed " + std::to_string(seed) + ":" + script + " ->" + seen;
                // The next seed needs fresh screens and a fresh controller, so nothing carries
                // over from one sequence to the next.
                ClearScene();
            }
            // One check for all 300 seeds of a combination, which reports how many failed and the
            // script of the first instead of a separate failure for each.
            EXPECT_EQ(unsettled, 0) << (kind == PanelKind::Animated ? "fade" : "transition") << " panels, "
                                    << (moveToTop ? "moving to the top" : "in place") << "; first: " << firstFailure;
        }
    }
}
