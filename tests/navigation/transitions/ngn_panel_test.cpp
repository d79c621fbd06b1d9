/*
 * These tests follow a panel through its life: the start rule on its first frame, then show and
 * hide with their events, extension actions and parallel tween pieces. A show makes the panel open
 * only when its longest piece has ended, whereas a hide closes it at once and lets the animation
 * run on. The transition comes from the panel's own records, from a setter in the scene, or from
 * the caller for a single show. Most tests therefore step one frame first, and clear the recorded
 * events where the start could blur the result.
 */
#include "TransitionFixture.h"

#include "navigation/transitions/NGNSetSiblingIndexExt.h"
#include "navigation/transitions/NGNTransitionSetter.h"

using namespace TransitionTest;

using TransitionPanel = TransitionFixture;

TEST_F(TransitionPanel, EventsThenActionsAroundTheParallelPieces) {
    Engine::GameObject::Create("First", Parent());
    NGNPanel* panel = MakePanel({Piece(TweenType::AlphaFade), Piece(TweenType::Scale, 0.2f)},
                                {{ExtensionType::SetSiblingIndex, ExtensionTrigger::BeforeShow, 0},
                                 {ExtensionType::SetSiblingIndex, ExtensionTrigger::AfterShow, 2},
                                 {ExtensionType::SetSiblingIndex, ExtensionTrigger::BeforeHide, 1},
                                 {ExtensionType::DisableAfterHide, ExtensionTrigger::AfterHide, 0}});
    Engine::GameObject::Create("Last", Parent());
    // Records the sibling index and active state at the instant an event fires, which reveals
    // whether the extension actions ran before or after it.
    const auto at = [panel](const char* moment) {
        return std::string(moment) + " at " + std::to_string(panel->transform().GetSiblingIndex()) +
               (panel->gameObject().activeSelf() ? " active" : " inactive");
    };
    std::vector<std::string> seen;
    // The handles are declared after the vector their listeners write to, so they are destroyed
    // before it.
    auto t1 = panel->ShowStarted().AddScoped([&] { seen.push_back(at("show started")); });
    auto t2 = panel->ShowCompleted().AddScoped([&] { seen.push_back(at("show completed")); });
    auto t3 = panel->HideStarted().AddScoped([&] { seen.push_back(at("hide started")); });
    auto t4 = panel->HideCompleted().AddScoped([&] { seen.push_back(at("hide completed")); });

    Frames(1);
    EXPECT_FALSE(panel->gameObject().activeSelf()) << "the start rule hides without animation, AfterHide included";
    seen.clear();

    // The panel sits between First and Last at index 1. The started event still sees index 1 and
    // an inactive object; only then is the panel activated and moved to 0 by the BeforeShow
    // action.
    panel->Show();
    EXPECT_EQ(seen, Events({"show started at 1 inactive"}));
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_EQ(panel->transform().GetSiblingIndex(), 0);
    // After 0.3 s the 0.2 s scale piece is done, but the 0.4 s fade is not.
    Frames(3);
    EXPECT_FALSE(panel->IsOpen()) << "the longest piece (0.4 s) decides";
    // The completed event saw index 0, so the move to 2 by the AfterShow action comes after the
    // event.
    Frames(2);
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_EQ(panel->transform().GetSiblingIndex(), 2);

    panel->Hide();
    Frames(5);
    // The hide follows the same order: the event at index 2, the move to 1, the completed event
    // while still active, and last the deactivation.
    EXPECT_EQ(seen, Events({"show started at 1 inactive", "show completed at 0 active", "hide started at 2 active",
                            "hide completed at 1 active"}));
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(TransitionPanel, TransitionWithoutPiecesCompletesInTheNextTweenPhase) {
    Engine::GameObject::Create("Other", Parent());
    NGNPanel* panel = MakePanel({}, {{ExtensionType::SetSiblingIndex, ExtensionTrigger::AfterShow, 0}});
    Frames(1);
    events.clear();
    panel->Show(true, NavigationDirection::Forward);
    // Even with nothing to animate the show does not finish inside the call; completion waits for
    // the next frame.
    EXPECT_FALSE(panel->IsOpen());
    Frames(1);
    EXPECT_EQ(events, Events({"Panel show started", "Panel show completed"}));
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_EQ(panel->transform().GetSiblingIndex(), 0);
}

TEST_F(TransitionPanel, ClosedAtOnceOpenOnlyWhenShownAndInteractableOnlyWhenOpen) {
    NGNPanel* panel = MakePanel({Piece(TweenType::AlphaFade)});
    Frames(1);
    EXPECT_FALSE(Interactable(*panel));
    panel->Show();
    // Halfway through the 0.4 s fade the panel is visible in part but neither open nor
    // interactable.
    Frames(2);
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_FALSE(Interactable(*panel));
    Frames(3);
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_TRUE(Interactable(*panel));

    events.clear();
    panel->Hide();
    // No frame has passed since the call, so closing and blocking input belong to the hide itself
    // and not to its completion.
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_FALSE(Interactable(*panel));
    panel->Hide();
    EXPECT_EQ(events, Events({"Panel hide started"})) << "a second hide of a closed panel is ignored";

    auto* keeps = MakePanel({Piece(TweenType::AlphaFade)}, {}, "Keeps");
    // The start rule still closes this panel, but with the flag off its canvas group stays
    // interactable.
    keeps->disableInteractiblesOnHide = false;
    Frames(1);
    EXPECT_TRUE(Interactable(*keeps));
}

TEST_F(TransitionPanel, HideDuringAShowWinsAndTheShowNeverCompletes) {
    NGNPanel* panel = MakePanel({Piece(TweenType::AlphaFade)});
    Frames(1);
    events.clear();
    panel->Show();
    Frames(2);
    panel->Hide();
    // 0.6 s is longer than the 0.4 s hide and the 0.2 s left of the show, so a show that was still
    // running would have reported its completion by now.
    Frames(6);
    EXPECT_EQ(events, Events({"Panel show started", "Panel hide started", "Panel hide completed"}));
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_FLOAT_EQ(Alpha(*panel), 0.0f);
}

TEST_F(TransitionPanel, ShowBeforeTheFirstFrameIsNotUndoneByTheStartRule) {
    NGNPanel* panel = MakePanel({Piece(TweenType::AlphaFade)});
    // Called before the panel has had its first frame; the start rule that would hide it must then
    // leave the running show alone.
    panel->Show();
    Frames(6);
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_FLOAT_EQ(Alpha(*panel), 1.0f);
    EXPECT_EQ(events.back(), "Panel show completed");
}

TEST_F(TransitionPanel, OpenOnStartStaysOpenWithoutEvents) {
    NGNPanel* panel = MakePanel({Piece(TweenType::AlphaFade)});
    // Set before the first frame, where the start rule reads it. The panel is open without having
    // been shown, hence no events.
    panel->isOpenOnStart = true;
    Frames(2);
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_TRUE(events.empty());
}

TEST_F(TransitionPanel, RunsOnGameTime) {
    NGNPanel* panel = MakePanel({Piece(TweenType::AlphaFade)});
    Frames(1);
    Engine::Time::SetTimeScale(0.0f);
    panel->Show();
    // Ten frames would be a full second, but at time scale 0 no game time passes and the fade
    // stays at its first value.
    Frames(10);
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_FLOAT_EQ(Alpha(*panel), 0.0f);
    Engine::Time::SetTimeScale(1.0f);
    Frames(5);
    EXPECT_TRUE(panel->IsOpen());
}

TEST_F(TransitionPanel, MissingTransitionIsLoggedAndChangesNothing) {
    // With neither tween nor extension records the panel has no transition of its own; a single
    // extension record would be enough to give it one.
    NGNPanel* panel = MakePanel({});
    Frames(1);
    EXPECT_TRUE(log.Contains(NGNPanel::MISSING_TRANSITION, Engine::LogLevel::Error));
    // The message constant ends in a blank, and the test holds it to that.
    EXPECT_EQ(std::string(NGNPanel::MISSING_TRANSITION).back(), ' ');
    log.Clear();
    panel->Hide();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    // Without a transition neither the start rule nor the explicit hide can close the panel, so it
    // remains open.
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_TRUE(events.empty());
}

TEST_F(TransitionPanel, GivenTransitionServesOneShowAndTheOwnOneStays) {
    NGNPanel* panel = MakePanel({Piece(TweenType::AlphaFade)});
    Frames(1);
    const auto own = panel->OwnTransition();
    const auto custom = std::make_shared<NGNTransition>(std::vector<TweenParameters>{Piece(TweenType::Scale)},
                                                        std::vector<ExtensionParameters>{});
    panel->Show(custom, true, NavigationDirection::Forward);
    EXPECT_EQ(panel->CurrentTransition(), custom);
    // The scale drops to 0 within the call, which shows that the given transition runs and not the
    // panel's own fade.
    EXPECT_FLOAT_EQ(Scale(*panel), 0.0f);
    EXPECT_TRUE(custom->ShowSequence().IsActive());
    Frames(5);
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_EQ(panel->OwnTransition(), own);
    panel->Hide();
    // The given transition was good for one show only; the next hide goes back to the panel's own.
    EXPECT_EQ(panel->CurrentTransition(), own);
}

TEST_F(TransitionPanel, KillTweensStopsTheSequencesWithoutCompleting) {
    NGNPanel* panel = MakePanel({Piece(TweenType::AlphaFade)});
    Frames(1);
    events.clear();
    panel->Show();
    panel->OwnTransition()->KillTweens();
    // Longer than the 0.4 s fade, so a sequence that had survived the kill would have completed
    // and opened the panel.
    Frames(6);
    EXPECT_EQ(events, Events({"Panel show started"}));
    EXPECT_FALSE(panel->IsOpen());
}

TEST_F(TransitionPanel, SetterHandsItsTransitionToEveryPanelThatDoesNotOverride) {
    NGNPanel* plain = MakePanel({}, {}, "Plain");
    NGNPanel* asleep = MakePanel({}, {}, "Asleep");
    // An inactive panel must be reached by the setter as well.
    asleep->gameObject().SetActive(false);
    NGNPanel* own = MakePanel({Piece(TweenType::AlphaFade)}, {}, "Own");
    own->overrideTransition = true;

    // The setter builds its transition and hands it out while the component is being added; the
    // checks on the first two panels run before any frame.
    auto* setter = Engine::GameObject::Create("Setter")->AddComponent<NGNTransitionSetter>(
        std::vector<TweenParameters>{Piece(TweenType::SlideToSide)}, std::vector<ExtensionParameters>{});
    ASSERT_TRUE(setter->Transition());
    EXPECT_EQ(plain->OwnTransition(), setter->Transition());
    EXPECT_EQ(asleep->OwnTransition(), setter->Transition());
    // The overriding panel builds its own transition on its first frame.
    Frames(1);
    ASSERT_TRUE(own->OwnTransition());
    EXPECT_NE(own->OwnTransition(), setter->Transition());
    // An explicit assignment is refused as well while overrideTransition is set.
    own->SetTransition(setter->Transition());
    EXPECT_NE(own->OwnTransition(), setter->Transition());

    plain->Show();
    // One canvas width to the left is where a forward slide enters, and these panels have no
    // records that could have produced it.
    EXPECT_FLOAT_EQ(X(*plain), -1920.0f) << "the shared slide runs";
    EXPECT_FALSE(log.Contains(NGNPanel::MISSING_TRANSITION));
}

TEST_F(TransitionPanel, SiblingIndexOutOfRangeIsLoggedAndLeavesThePanel) {
    NGNPanel* panel = MakePanel({}, {{ExtensionType::SetSiblingIndex, ExtensionTrigger::BeforeShow, 1},
                                     {ExtensionType::SetSiblingIndex, ExtensionTrigger::BeforeHide, -1}});
    Engine::GameObject::Create("Other", Parent());
    Frames(1);
    panel->Show();
    // Panel and Other occupy indexes 0 and 1, so 1 is the highest index allowed and the move
    // succeeds.
    EXPECT_EQ(panel->transform().GetSiblingIndex(), 1);
    Frames(1);
    // Drops whatever was logged so far, so that the error found below can only come from this
    // hide.
    log.Clear();
    panel->Hide();
    EXPECT_TRUE(log.Contains(NGNSetSiblingIndexExt::INDEX_OUT_OF_RANGE, Engine::LogLevel::Error));
    EXPECT_EQ(panel->transform().GetSiblingIndex(), 1);

    // High is the third child, so valid indexes end at 2. Asking for 3, which equals the number of
    // children, is already too high; the error is logged and the panel stays at 2.
    auto* high = MakePanel({}, {{ExtensionType::SetSiblingIndex, ExtensionTrigger::BeforeShow, 3}}, "High");
    Frames(1);
    log.Clear();
    high->Show();
    EXPECT_EQ(
        log.Lines(Engine::LogLevel::Error),
        std::vector<std::string>({"Error: Can not set sibling index to a value higher than the number of silblings"}));
    EXPECT_EQ(high->transform().GetSiblingIndex(), 2);
}
