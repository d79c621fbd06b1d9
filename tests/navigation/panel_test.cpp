/*
 * Drives fade and scale panels frame by frame and checks how open state, alpha, scale, activity
 * and events change in relation to one another. Tests build a panel through the shared fixture,
 * optionally configuring it before activation, then pass true to Show or Hide for an animated
 * change and false for an instant one. An animated change advances with Frames: two frames leave
 * it part way and the fourth ends it. The shared events list gathers starts and completions, so
 * tests clear it just before the calls they want to observe.
 */
#include "PanelTestSupport.h"

#include "navigation/PanelFadeAlpha.h"
#include "navigation/PanelScale.h"

using namespace Brambly::Library::Navigation;
using namespace PanelTest;

using PanelBase = PanelFixture;

// Steps through three asset roots: the initial one with settings of 0.4, one with 0.5, and one
// without settings. The last gives 0.4 again, so only the DefaultSettings check tells the fallback
// from a found asset. ForgetDefaultSettings follows each root change so that the lookup starts
// over.
TEST_F(PanelBase, DefaultDurationComesFromThePackedSettingsAsset) {
    EXPECT_FLOAT_EQ(Panel::TweenTimeDefault(), 0.4f);
    ASSERT_TRUE(Panel::DefaultSettings());

    Engine::Assets::Main().SetRoot(std::filesystem::path(QUILLET_TEST_FIXTURES) / "core" / "panels");
    Panel::ForgetDefaultSettings();
    auto* panel = MakePanel<PanelFadeAlpha>();
    EXPECT_FLOAT_EQ(panel->TweenTimeInUse(), 0.5f);
    // Storing an override value has no effect by itself; the duration stays 0.5 until the separate
    // switch is turned on.
    panel->SetTweenTimeOverride(1.5f);
    EXPECT_FLOAT_EQ(panel->TweenTimeInUse(), 0.5f);
    panel->SetOverrideTweenTime(true);
    EXPECT_FLOAT_EQ(panel->TweenTimeInUse(), 1.5f);

    Engine::Assets::Main().SetRoot(std::filesystem::path(QUILLET_TEST_FIXTURES) / "core" / "empty");
    Panel::ForgetDefaultSettings();
    EXPECT_FLOAT_EQ(Panel::TweenTimeDefault(), 0.4f);
    EXPECT_FALSE(Panel::DefaultSettings());
}

TEST_F(PanelBase, FirstActivationSettlesTheStateWithoutAnimation) {
    auto* closed = MakePanel<PanelFadeAlpha>();
    EXPECT_FALSE(closed->IsOpen());
    EXPECT_FALSE(Active(*closed));
    EXPECT_FLOAT_EQ(Alpha(*closed), 0.0f);
    EXPECT_FALSE(closed->IsInteractable());

    auto* open = MakePanel<PanelFadeAlpha>([](PanelFadeAlpha& p) { p.isOpenOnStart = true; });
    EXPECT_TRUE(open->IsOpen());
    EXPECT_TRUE(Active(*open));
    EXPECT_FLOAT_EQ(Alpha(*open), 1.0f);
    EXPECT_TRUE(open->IsInteractable());

    // Show opens the panel before it is switched off and on. Settling again on reactivation would
    // close it, because it was built to start closed.
    closed->Show(false, NavigationDirection::Forward);
    closed->gameObject().SetActive(false);
    closed->gameObject().SetActive(true);
    EXPECT_TRUE(closed->IsOpen()) << "only the first activation settles the state";
}

// A panel that was never activated already reports itself open, so the first Toggle takes the hide
// branch and the second one shows it.
TEST_F(PanelBase, ToggleOfANeverActivatedPanelHidesIt) {
    auto* panel = MakePanel<PanelFadeAlpha>({}, false);
    EXPECT_TRUE(panel->IsOpen());
    panel->Toggle(false);
    EXPECT_FALSE(panel->IsOpen());
    panel->Toggle(false);
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_TRUE(Active(*panel));
}

TEST_F(PanelBase, PanelWithoutCanvasGroupIsAlwaysInteractable) {
    Engine::GameObject* object = Engine::GameObject::Create("Bare");
    // The object is inactive while the component is added, so isOpenOnStart is set before the
    // first activation reads it.
    object->SetActive(false);
    auto* panel = object->AddComponent<PanelFadeAlpha>();
    panel->isOpenOnStart = true;
    object->SetActive(true);
    panel->SetInteractable(false);
    EXPECT_TRUE(panel->IsInteractable());
    panel->Hide(false, NavigationDirection::Forward);
    EXPECT_TRUE(panel->IsInteractable());
    EXPECT_FALSE(Active(*panel));
}

TEST_F(PanelBase, FadeRunsOnRealTimeAndCompletesAfterItsDuration) {
    auto* panel = MakePanel<PanelFadeAlpha>();
    events.clear();
    panel->Show(true, NavigationDirection::Forward);
    EXPECT_TRUE(Active(*panel));
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_EQ(events, Events{"show started"});
    Frames(2);
    EXPECT_GT(Alpha(*panel), 0.0f);
    EXPECT_LT(Alpha(*panel), 1.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(Alpha(*panel), 1.0f);
    EXPECT_EQ(events, (Events{"show started", "show completed"}));

    // Starts as true so that the later check also fails if the handler never runs.
    bool activeWhenCompleted = true;
    auto token = panel->HideCompleted().Add([&] { activeWhenCompleted = Active(*panel); });
    panel->Hide(true, NavigationDirection::Forward);
    EXPECT_FALSE(panel->IsOpen());
    // Three frames are one short of the full fade, so the panel must still be active; the fourth
    // ends the fade and deactivates it.
    Frames(3);
    EXPECT_TRUE(Active(*panel));
    Frames(1);
    EXPECT_FALSE(Active(*panel));
    EXPECT_FALSE(activeWhenCompleted) << "hide completes after the deactivation";
    EXPECT_FLOAT_EQ(Alpha(*panel), 0.0f);
    // The handler refers to a local variable, so it is removed before that variable goes out of
    // scope.
    panel->HideCompleted().Remove(token);
}

TEST_F(PanelBase, NewShowStopsARunningHideWhereItStands) {
    auto* panel = MakePanel<PanelFadeAlpha>([](PanelFadeAlpha& p) { p.isOpenOnStart = true; });
    panel->Hide(true, NavigationDirection::Forward);
    Frames(2);
    const float halfWay = Alpha(*panel);
    // Clearing here drops the hide's start event. Any later hide entry would mean that the
    // replaced hide ran on to its completion.
    events.clear();
    panel->Show(true, NavigationDirection::Forward);
    Frames(4);
    EXPECT_FLOAT_EQ(Alpha(*panel), 1.0f);
    EXPECT_TRUE(Active(*panel));
    EXPECT_EQ(events, (Events{"show started", "show completed"}));
    EXPECT_LT(halfWay, 1.0f);
}

TEST_F(PanelBase, KeepActiveFlagLeavesTheFadedPanelActive) {
    auto* panel = MakePanel<PanelFadeAlpha>([](PanelFadeAlpha& p) {
        p.isOpenOnStart = true;
        p.keepActiveAfterClose = true;
    });
    // Alpha still has to reach 0 after four frames; the flag changes the deactivation, not the
    // fade.
    panel->Hide(true, NavigationDirection::Forward);
    Frames(4);
    EXPECT_TRUE(Active(*panel));
    EXPECT_FLOAT_EQ(Alpha(*panel), 0.0f);
}

TEST_F(PanelBase, InstantScaleShowCompletesInsideShowBeforeIsOpenChanges) {
    auto* panel = MakePanel<PanelScale>([](PanelScale& p) {
        p.closeScale = 0.5f;
        p.closeAlpha = 0.2f;
    });
    EXPECT_FLOAT_EQ(panel->transform().localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(Alpha(*panel), 0.2f);
    EXPECT_FALSE(Active(*panel));

    // An instant Show raises its completion before the open flag is set, so the handler sees false
    // while the caller sees true after the return. Handlers must not rely on IsOpen here.
    std::vector<bool> openSeenByHandler;
    auto token = panel->ShowCompleted().Add([&] { openSeenByHandler.push_back(panel->IsOpen()); });
    events.clear();
    panel->Show(false, NavigationDirection::Forward);
    EXPECT_EQ(openSeenByHandler, std::vector<bool>{false});
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_EQ(events, (Events{"show started", "show completed"}));
    EXPECT_FLOAT_EQ(panel->transform().localScale().y, 1.0f);
    EXPECT_FLOAT_EQ(Alpha(*panel), 1.0f);
    panel->ShowCompleted().Remove(token);
}

// Hide must not write its closed state after raising the completion, or it would overwrite the
// nested Show. The final open flag and the scale of 1 prove that the Show made by the handler has
// the last word.
TEST_F(PanelBase, ShowRequestedByAnInstantHidesCompletionLeavesThePanelOpen) {
    auto* panel = MakePanel<PanelScale>([](PanelScale& p) { p.closeScale = 0.5f; });
    panel->Show(false, NavigationDirection::Forward);
    auto token = panel->HideCompleted().Add([&] { panel->Show(false, NavigationDirection::Forward); });
    panel->Hide(false, NavigationDirection::Forward);
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_FLOAT_EQ(panel->transform().localScale().x, 1.0f);
    panel->HideCompleted().Remove(token);
}

TEST_F(PanelBase, AnimatedScaleShrinksAndFadesThenDeactivates) {
    auto* panel = MakePanel<PanelScale>([](PanelScale& p) {
        p.isOpenOnStart = true;
        p.closeScale = 0.5f;
    });
    events.clear();
    panel->Hide(true, NavigationDirection::Forward);
    // Half way, the scale lies strictly between the open value 1 and the close value 0.5, and the
    // panel stays active until the end.
    Frames(2);
    const float scale = panel->transform().localScale().x;
    EXPECT_GT(scale, 0.5f);
    EXPECT_LT(scale, 1.0f);
    EXPECT_TRUE(Active(*panel));
    Frames(2);
    EXPECT_FLOAT_EQ(panel->transform().localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(Alpha(*panel), 0.0f);
    EXPECT_FALSE(Active(*panel));
    EXPECT_EQ(events, (Events{"hide started", "hide completed"}));

    // Show, Hide and Show overlap within one frame. If the middle hide kept running, it would
    // still pull the scale towards 0.5 while the last show raises it.
    panel->Show(true, NavigationDirection::Forward);
    Frames(1);
    panel->Hide(true, NavigationDirection::Forward);
    panel->Show(true, NavigationDirection::Forward);
    Frames(4);
    EXPECT_FLOAT_EQ(panel->transform().localScale().x, 1.0f) << "an interrupted hide no longer shrinks the panel";
}
