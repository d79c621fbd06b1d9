/*
 * Drives the panel kinds through Show and Hide and checks their position, alpha, active state and
 * the order of the events they raise. MakePanel builds a panel, with an optional setup function
 * whose values already count for the starting state; Frames lets time pass, and the fixture's
 * event list collects what was raised. That list keeps growing, so a test that compares it exactly
 * clears it first, while others look at the last entry. The closing test runs a table of kinds
 * through the same sequence, including under a deactivated parent.
 */
#include "PanelTestSupport.h"

#include "engine/ui/Image.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "navigation/IAnimationStateMachine.h"
#include "navigation/PanelAnimation.h"
#include "navigation/PanelContainer.h"
#include "navigation/PanelFadeAlpha.h"
#include "navigation/PanelHardSwitch.h"
#include "navigation/PanelMoveInOut.h"
#include "navigation/PanelMoveUp.h"
#include "navigation/PanelScale.h"
#include "navigation/PanelSlideIn.h"
#include "navigation/PanelSlideToSide.h"

#include <limits>
#include <map>
#include <stdexcept>

using namespace Brambly::Library::Navigation;
using namespace PanelTest;

using PanelKinds = PanelFixture;

namespace {

// Reads the anchored position, relative to the anchors in the parent, which is the value the
// panels animate.
Engine::Vec2 Position(const Panel& panel) { return panel.transform().anchoredPosition(); }

}

// The fixture's game clock stands still, as in the pause menu: the pause before rising counts real time.
TEST_F(PanelKinds, MoveUpWaitsThenRisesAndFadesInOnRealTime) {
    auto* panel = MakePanel<PanelMoveUp>();
    // A start away from both ends of the movement, so the test can tell waiting from rising. The x
    // of 30 also has to be gone once the panel is placed.
    panel->transform().SetAnchoredPosition({30.0f, 80.0f});
    panel->Show(true, NavigationDirection::Forward);
    Frames(1);
    EXPECT_FLOAT_EQ(Alpha(*panel), 0.0f);
    EXPECT_FLOAT_EQ(Position(*panel).y, 80.0f) << "still during the pause";
    // This frame ends the pause and puts the panel at its start point: the panel is 100 high, a
    // quarter of that is 25, so y is -25 and x returns to 0. Alpha is still 0 because the rise has
    // not advanced yet.
    Frames(1);
    EXPECT_EQ(Position(*panel), (Engine::Vec2{0.0f, -25.0f})) << "placed at a quarter of its height below";
    EXPECT_FLOAT_EQ(Alpha(*panel), 0.0f);
    Frames(1);
    EXPECT_GT(Position(*panel).y, -25.0f) << "on its way up";
    EXPECT_LT(Position(*panel).y, 0.0f);
    EXPECT_GT(Alpha(*panel), 0.0f);
    Frames(3);
    EXPECT_FLOAT_EQ(Position(*panel).y, 0.0f);
    EXPECT_FLOAT_EQ(Alpha(*panel), 1.0f);
    EXPECT_EQ(events.back(), "show completed");

    // Hiding has no pause in front: four frames are enough to sink back to -25 and deactivate,
    // while the show above took six.
    panel->Hide(true, NavigationDirection::Forward);
    Frames(4);
    EXPECT_FLOAT_EQ(Position(*panel).y, -25.0f);
    EXPECT_FALSE(Active(*panel));
    EXPECT_EQ(events.back(), "hide completed");
}

TEST_F(PanelKinds, MoveUpHiddenDuringItsPauseStaysHidden) {
    // Lets the game clock run as well, so a pause left pending would run out on either clock.
    Engine::Time::SetTimeScale(1.0f);
    auto* panel = MakePanel<PanelMoveUp>();
    panel->Show(true, NavigationDirection::Forward);
    Frames(1);
    // Hides while the show is still waiting. The wait has to be cancelled with it, otherwise the
    // panel would rise again later; ten frames are more than a whole show needs.
    panel->Hide(false, NavigationDirection::Forward);
    Frames(10);
    EXPECT_FALSE(Active(*panel));
    EXPECT_FLOAT_EQ(Alpha(*panel), 0.0f);
}

TEST_F(PanelKinds, MoveInOutTargetsFollowTheMode) {
    using Mode = PanelMoveInOut::MovementMode;
    // Expected end points per mode. A border mode places the panel just inside its border when
    // open and one full size beyond it when closed. BottomBorder: open y is 0.75 * 100 = 75,
    // closed 75 - 100 = -25. RightBorder: open x is -(1 - 0.25) * 200 = -150, closed -150 + 200 =
    // 50. MoveUp closes a quarter of the root height down, 1080 / 4 = 270. DefinedPositions takes
    // both points as they are given.
    struct Case {
        Mode mode;
        Engine::Vec2 open;
        Engine::Vec2 close;
    };
    // 200 x 100, pivot (0.25, 0.75), starting at (7, 9); the root is 1920 x 1080.
    const Case cases[] = {
        {Mode::BottomBorder, {7.0f, 75.0f}, {7.0f, -25.0f}},  {Mode::TopBorder, {7.0f, -25.0f}, {7.0f, 75.0f}},
        {Mode::MoveUp, {7.0f, 0.0f}, {7.0f, -270.0f}},        {Mode::RightBorder, {-150.0f, 9.0f}, {50.0f, 9.0f}},
        {Mode::DefinedPositions, {1.0f, 2.0f}, {3.0f, 4.0f}}, {Mode::LeftBorder, {50.0f, 9.0f}, {-150.0f, 9.0f}},
    };
    for (const Case& c : cases) {
        auto* panel = MakePanel<PanelMoveInOut>([&](PanelMoveInOut& p) {
            p.movementMode = c.mode;
            p.openPosition = {1.0f, 2.0f};
            p.closePosition = {3.0f, 4.0f};
            // Neither 0 nor 1, so the check after hiding proves that this setting is used and not
            // a fixed fade to zero.
            p.closeAlpha = 0.3f;
            p.isOpenOnStart = true;
            p.transform().SetPivot({0.25f, 0.75f});
        });
        // The axis a mode does not move keeps its current value, 7 for x or 9 for y. The position
        // is therefore set again before each movement, so that no result leans on the previous
        // one.
        panel->transform().SetAnchoredPosition({7.0f, 9.0f});
        panel->Hide(true, NavigationDirection::Forward);
        Frames(4);
        EXPECT_FLOAT_EQ(Position(*panel).x, c.close.x) << static_cast<int>(c.mode);
        EXPECT_FLOAT_EQ(Position(*panel).y, c.close.y) << static_cast<int>(c.mode);
        EXPECT_FLOAT_EQ(Alpha(*panel), 0.3f);
        EXPECT_FALSE(Active(*panel));

        panel->transform().SetAnchoredPosition({7.0f, 9.0f});
        panel->Show(true, NavigationDirection::Forward);
        Frames(4);
        EXPECT_FLOAT_EQ(Position(*panel).x, c.open.x) << static_cast<int>(c.mode);
        EXPECT_FLOAT_EQ(Position(*panel).y, c.open.y) << static_cast<int>(c.mode);
        EXPECT_FLOAT_EQ(Alpha(*panel), 1.0f);
        EXPECT_EQ(events.back(), "show completed");
    }
}

// The closed position depends on the panel's height, which is still zero until the layout has run.
// Hide has to force that layout first: at height 0 the bottom position would be 0.5 * 0 - 0 = 0
// and the panel would not move out of view.
TEST_F(PanelKinds, MoveInOutLaysOutAPanelWithoutSizeBeforeItHides) {
    Engine::GameObject* column = Engine::GameObject::Create("Column");
    column->transform().SetSizeDelta({400.0f, 300.0f});
    auto* layout = column->AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    auto* panel = MakePanel<PanelMoveInOut>([&](PanelMoveInOut& p) {
        p.isOpenOnStart = true;
        p.transform().SetParent(column->transform(), false);
        p.transform().SetSizeDelta({0.0f, 0.0f});
    });
    // Guards the precondition: if the panel already had a height, the rest would pass without a
    // forced layout.
    ASSERT_EQ(panel->transform().rect().height, 0.0f);
    panel->Hide(false, NavigationDirection::Forward);
    EXPECT_FLOAT_EQ(panel->transform().rect().height, 300.0f);
    // With the column's 300 the target is 150 - 300 = -150. The pivot is in the middle here, hence
    // the 0.5.
    EXPECT_FLOAT_EQ(Position(*panel).y, 0.5f * 300.0f - 300.0f);
}

TEST_F(PanelKinds, SlideInMovesBetweenItsPositionsAndFinishesAnInterruptedSlide) {
    auto* panel = MakePanel<PanelSlideIn>([](PanelSlideIn& p) {
        p.showPosition = {0.0f, 0.0f};
        p.hidePosition = {0.0f, -300.0f};
    });
    // Closed is the starting state, so the panel is already at its hide position and inactive
    // before any call.
    EXPECT_FLOAT_EQ(Position(*panel).y, -300.0f);
    EXPECT_FALSE(Active(*panel));

    events.clear();
    panel->Show(true, NavigationDirection::Forward);
    Frames(2);
    EXPECT_GT(Position(*panel).y, -300.0f);
    EXPECT_LT(Position(*panel).y, 0.0f);
    // Interrupts the show halfway. The running slide is finished inside this call, so its
    // completion is raised before the hide starts and listeners see each show paired with an end.
    panel->Hide(true, NavigationDirection::Forward);
    EXPECT_EQ(events, (Events{"show started", "show completed", "hide started"}))
        << "the interrupted show jumped to its end";
    Frames(4);
    EXPECT_FLOAT_EQ(Position(*panel).y, -300.0f);
    EXPECT_FALSE(Active(*panel));
    EXPECT_EQ(events.back(), "hide completed");

    // With this switch off, a finished hide leaves the object active.
    panel->deactivateOnHideComplete = false;
    panel->Show(false, NavigationDirection::Forward);
    panel->Hide(true, NavigationDirection::Forward);
    Frames(4);
    EXPECT_TRUE(Active(*panel));
}

TEST_F(PanelKinds, SlideToSideComesInFromTheSideOfItsDirection) {
    auto* panel = MakePanel<PanelSlideToSide>();
    // The starting hide is instant, and this kind deactivates at the end of the frame, so one
    // frame has to pass before the panel is inactive.
    Frames(1);
    EXPECT_FALSE(Active(*panel));
    events.clear();

    panel->Show(true, NavigationDirection::Forward);
    // Forward enters from the right, one panel width (200) away, and Back from the left at -200.
    // The start position is set inside Show, before any frame runs.
    EXPECT_FLOAT_EQ(Position(*panel).x, 200.0f);
    Frames(4);
    EXPECT_FLOAT_EQ(Position(*panel).x, 0.0f);
    EXPECT_EQ(events, (Events{"show started", "show completed"}));

    // The panel is already open here; showing it again still restarts the slide from the other
    // side.
    panel->Show(true, NavigationDirection::Back);
    EXPECT_FLOAT_EQ(Position(*panel).x, -200.0f);
    Frames(4);
    EXPECT_FLOAT_EQ(Position(*panel).x, 0.0f);
}

TEST_F(PanelKinds, SlideToSideCoveredGoesHalfLeftUnderAFaderAndPoppedLeavesRight) {
    auto* panel = MakePanel<PanelSlideToSide>([](PanelSlideToSide& p) { p.isOpenOnStart = true; });
    panel->Hide(true, NavigationDirection::Forward);
    // The fader is created as a child inside Hide, so it can be found at once. Its anchors span 0
    // to 1, which stretches it over the whole panel.
    Engine::RectTransform* fader = panel->transform().Find(PanelSlideToSide::FADER_NAME);
    ASSERT_NE(fader, nullptr);
    EXPECT_EQ(fader->anchorMin().x, 0.0f);
    EXPECT_EQ(fader->anchorMax().y, 1.0f);
    auto* image = fader->GetComponent<Engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_FLOAT_EQ(image->color().a, 0.0f);
    // Half of the way: the fader lies between clear and its final 0.4, and the panel between 0 and
    // -100, half its width of 200.
    Frames(2);
    EXPECT_GT(image->color().a, 0.0f);
    EXPECT_LT(image->color().a, 0.4f);
    EXPECT_LT(Position(*panel).x, 0.0f);
    EXPECT_GT(Position(*panel).x, -100.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(Position(*panel).x, -100.0f);
    EXPECT_EQ(panel->transform().Find(PanelSlideToSide::FADER_NAME), nullptr) << "the fader goes when it ends";
    EXPECT_FALSE(Active(*panel));
    EXPECT_EQ(events.back(), "hide completed");

    panel->Show(false, NavigationDirection::Forward);
    // Hiding with Back means the panel is popped, not covered: it travels the full width to the
    // right, to +200. The instant show before it restores the open state.
    panel->Hide(true, NavigationDirection::Back);
    Frames(4);
    EXPECT_FLOAT_EQ(Position(*panel).x, 200.0f);
}

TEST_F(PanelKinds, InstantSideAndHardSwitchHidesDeactivateAtTheEndOfTheFrameWithoutCompletion) {
    auto* side = MakePanel<PanelSlideToSide>([](PanelSlideToSide& p) { p.isOpenOnStart = true; });
    auto* hard = MakePanel<PanelHardSwitch>();
    EXPECT_TRUE(hard->IsOpen()) << "a hard switch starts open";
    for (Panel* panel : std::vector<Panel*>{side, hard}) {
        events.clear();
        // An instant hide marks the panel as hidden right away but leaves the object active until
        // the frame ends. These two kinds raise no completion for it.
        panel->Hide(false, NavigationDirection::Forward);
        EXPECT_TRUE(Active(*panel));
        Frames(1);
        EXPECT_FALSE(Active(*panel));
        EXPECT_EQ(events, Events{"hide started"});

        panel->Show(false, NavigationDirection::Forward);
        // Schedules a deactivation and withdraws it in the same frame. If the last show did not
        // cancel it, an open panel would be switched off at the end of the frame.
        panel->Hide(false, NavigationDirection::Forward);
        panel->Show(false, NavigationDirection::Forward);
        Frames(1);
        EXPECT_TRUE(Active(*panel)) << "a show stops the pending deactivation";
    }
}

// Detached has no side to slide to or from, so both directions of the call throw instead of
// picking one.
TEST_F(PanelKinds, SlideToSideRefusesDetached) {
    auto* panel = MakePanel<PanelSlideToSide>([](PanelSlideToSide& p) { p.isOpenOnStart = true; });
    EXPECT_THROW(panel->Show(true, NavigationDirection::Detached), std::logic_error);
    EXPECT_THROW(panel->Hide(true, NavigationDirection::Detached), std::logic_error);
}

TEST_F(PanelKinds, AnimatedHardSwitchHideWaitsItsDurationOnRealTime) {
    auto* panel = MakePanel<PanelHardSwitch>();
    panel->Hide(true, NavigationDirection::Forward);
    // Three frames are still within the wait and five are past it. The end of the wait deactivates
    // the object but raises no completion event, so the last entry stays "hide started".
    Frames(3);
    EXPECT_TRUE(Active(*panel)) << "the game clock stands still, the wait does not";
    Frames(2);
    EXPECT_FALSE(Active(*panel));
    EXPECT_EQ(events.back(), "hide started");

    panel->Show(false, NavigationDirection::Forward);
    panel->Hide(true, NavigationDirection::Forward);
    // Shows again in the middle of the wait. The six frames that follow would be enough for the
    // old wait to run out, so a wait that survived would be noticed.
    Frames(2);
    panel->Show(false, NavigationDirection::Forward);
    Frames(6);
    EXPECT_TRUE(Active(*panel)) << "a show cancels the wait";
}

namespace {

// Keeps the last value written under each name. The tests read with at(), which throws for a name
// that was never set, so a missing write cannot pass as false or 0.
class RecordingStateMachine : public Engine::Component, public IAnimationStateMachine {
public:
    void SetFloat(std::string_view name, float value) override { floats[std::string(name)] = value; }
    void SetBool(std::string_view name, bool value) override { bools[std::string(name)] = value; }
    std::map<std::string, float> floats;
    std::map<std::string, bool> bools;
};

}

TEST_F(PanelKinds, AnimationPanelDrivesTheStateMachine) {
    RecordingStateMachine* machine = nullptr;
    // The recorder is added during setup so that it is present when the panel sends its starting,
    // closed state; added later it would miss those first writes.
    auto* panel = MakePanel<PanelAnimation>(
        [&](PanelAnimation& p) { machine = p.gameObject().AddComponent<RecordingStateMachine>(); });
    EXPECT_FALSE(machine->bools.at("IsOpen"));
    EXPECT_EQ(machine->floats.at("AnimationTime"), std::numeric_limits<float>::max());
    events.clear();
    panel->Show(true, NavigationDirection::Forward);
    EXPECT_TRUE(machine->bools.at("IsOpen"));
    // The starting state arrived with the largest float as its time; an animated show replaces it
    // with the panel's finite duration. Show itself raises just the start event.
    EXPECT_FLOAT_EQ(machine->floats.at("AnimationTime"), 2.5f);
    EXPECT_EQ(events, Events{"show started"});
}

TEST_F(PanelKinds, ContainerShowsItsSubPanelsWithItsOwnDuration) {
    PanelFadeAlpha* first = nullptr;
    PanelFadeAlpha* second = nullptr;
    auto* container = MakePanel<PanelContainer>([&](PanelContainer& p) {
        // Iterates over the addresses of the outer pointers, so the loop fills in first and second
        // for the checks below. The children are created during setup because the container has to
        // find them when it starts.
        for (PanelFadeAlpha** sub : {&first, &second}) {
            Engine::GameObject* child = Engine::GameObject::Create("Sub", p.gameObject());
            child->AddComponent<Engine::CanvasGroup>();
            *sub = child->AddComponent<PanelFadeAlpha>();
        }
        p.alphaWhenClosed = 0.5f;
        p.SetOverrideTweenTime(true);
        // The override takes effect together with the flag set before it. The sub-panels then
        // report 0.8 as their own time in use.
        p.SetTweenTimeOverride(0.8f);
    });
    ASSERT_EQ(container->subPanels.size(), 2u);
    EXPECT_FLOAT_EQ(Alpha(*container), 0.5f);
    EXPECT_FALSE(Active(*container));

    container->Show(false, NavigationDirection::Forward);
    EXPECT_FLOAT_EQ(Alpha(*first), 1.0f) << "shown without animation at once";
    EXPECT_FLOAT_EQ(Alpha(*second), 1.0f);
    EXPECT_FLOAT_EQ(first->TweenTimeInUse(), 0.8f);
    EXPECT_FLOAT_EQ(Alpha(*container), 1.0f);

    events.clear();
    container->Hide(true, NavigationDirection::Forward);
    // Halfway through the eight frames the hide takes. The container must stay active until its
    // sub-panels have faded, since deactivating it earlier would make them vanish at once.
    Frames(4);
    EXPECT_GT(Alpha(*first), 0.0f) << "the sub-panels share the container's 0.8 s";
    EXPECT_TRUE(Active(*container));
    Frames(4);
    EXPECT_FLOAT_EQ(Alpha(*first), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(*container), 0.5f);
    EXPECT_FALSE(Active(*container));
    // One pair for the whole group: the sub-panels' own starts and ends do not appear in the
    // container's events.
    EXPECT_EQ(events, (Events{"hide started", "hide completed"}));
}

namespace {

// What a kind shows of a finished show or hide, beyond IsOpen.
struct KindCase {
    const char* name;
    // A factory instead of a finished panel, so that each one is created inside the loop, after
    // its screen and with the events of the earlier kinds behind it.
    std::function<Panel*()> make;
    bool fades;        // alpha 1 once shown
    bool completes;    // raises ShowCompleted and HideCompleted
    bool deactivates;  // its object is inactive once hidden
};

}

// Pause menu and result screen: the game clock stands still (the fixture's time scale 0) and screens nest
// their panels under objects the navigation deactivates. Every kind still finishes what it was asked.
TEST_F(PanelKinds, EveryKindFinishesWhilePausedAndUnderAnInactiveParent) {
    // The flags follow in the order fades, completes, deactivates. The two sliding kinds move
    // without fading, and HardSwitch neither fades nor raises completion events.
    const KindCase kinds[] = {
        {"FadeAlpha", [this] { return MakePanel<PanelFadeAlpha>(); }, true, true, true},
        {"MoveUp", [this] { return MakePanel<PanelMoveUp>(); }, true, true, true},
        {"Scale", [this] { return MakePanel<PanelScale>(); }, true, true, true},
        {"MoveInOut", [this] { return MakePanel<PanelMoveInOut>(); }, true, true, true},
        {"SlideIn",
         [this] { return MakePanel<PanelSlideIn>([](PanelSlideIn& p) {
                      p.hidePosition = {0.0f, -300.0f};
                  }); }, false,
         true, true},
        {"SlideToSide", [this] { return MakePanel<PanelSlideToSide>(); }, false, true, true},
        {"HardSwitch", [this] { return MakePanel<PanelHardSwitch>(); }, false, false, true},
        {"Container", [this] { return MakePanel<PanelContainer>(); }, true, true, true},
    };
    for (const KindCase& kind : kinds) {
        SCOPED_TRACE(kind.name);
        Engine::GameObject* screen = Engine::GameObject::Create(std::string("Screen") + kind.name);
        Panel* panel = kind.make();
        panel->transform().SetParent(screen->transform(), false);
        // Brings the kinds to a common closed start, since a hard switch begins open. The frame
        // lets deactivations that wait for its end take place.
        panel->Hide(false, NavigationDirection::Forward);
        Frames(1);
        // Compares the complete event list, so it must be cleared before the action. It looks at
        // activeSelf, the panel's own flag, which does not depend on the state of the screen above
        // it.
        const auto expectShown = [&] {
            EXPECT_TRUE(panel->IsOpen());
            EXPECT_TRUE(panel->gameObject().activeSelf());
            if (kind.fades) {
                EXPECT_FLOAT_EQ(Alpha(*panel), 1.0f);
            }
            EXPECT_EQ(events, kind.completes ? Events({"show started", "show completed"}) : Events{"show started"});
        };
        const auto expectHidden = [&] {
            EXPECT_FALSE(panel->IsOpen());
            // Reads as "active unless the kind deactivates": with deactivates true, activeSelf has
            // to be false.
            EXPECT_NE(panel->gameObject().activeSelf(), kind.deactivates);
            EXPECT_EQ(events, kind.completes ? Events({"hide started", "hide completed"}) : Events{"hide started"});
        };

        events.clear();
        panel->Show(true, NavigationDirection::Forward);
        // Longer than the slowest show, MoveUp with its pause, so one count serves all the kinds.
        Frames(10);
        expectShown();
        events.clear();
        panel->Hide(true, NavigationDirection::Forward);
        Frames(10);
        expectHidden();

        // The show is requested and has its time while the parent is inactive. Once the screen
        // returns, the panel must already be in its final state, with exactly one set of events:
        // reactivation neither restarts nor repeats the show.
        screen->SetActive(false);
        events.clear();
        panel->Show(true, NavigationDirection::Forward);
        Frames(10);
        screen->SetActive(true);
        expectShown();

        // Hidden at once, and its screen deactivated in the same frame, before the end of it.
        events.clear();
        // For the kinds that deactivate at the end of the frame, that step is still pending when
        // the parent goes inactive. It must not get lost, or the panel would reappear with its
        // screen although IsOpen is false.
        panel->Hide(false, NavigationDirection::Forward);
        screen->SetActive(false);
        Frames(2);
        screen->SetActive(true);
        EXPECT_FALSE(panel->IsOpen());
        EXPECT_NE(panel->gameObject().activeSelf(), kind.deactivates);
        events.clear();
    }
}
