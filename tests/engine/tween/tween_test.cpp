/*
 * Pins down the timing and lifecycle of tweens: easing, delay, loops, time scale, kill and
 * completion, and when a tween made during a frame takes its first step. Most tests run a linear
 * tween on a local float and advance frames of 1/60 s, so an expected value is simply elapsed time
 * over duration; one fixture uses frames of 0.1 s instead. Tweens write through references to
 * those locals, and the journal records callbacks with their frame number.
 */
#include "TweenTestApp.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace Engine {
namespace {

using ::testing::ElementsAre;
using Testing::Linear;

using TweenBasics = Testing::TweenTest;

using TenthSecondFrames = Testing::TenthSecondTweenTest;

TEST_F(TweenBasics, MovesFromTheStartValueAlongTheDefaultEaseAndEndsOnItsLastFrame) {
    float value = 2.0f;
    Tween tween = Tweens::To<float>([&] { return value; }, [&](const float& v) { value = v; }, 6.0f, 1.0f)
                      .OnComplete(Note("complete"));
    Steps(15);
    // 15 of 60 frames give a progress of 0.25, which quadratic ease-out turns into 1 - 0.75 * 0.75
    // = 0.4375, so the value is 2 + 4 * 0.4375 = 3.75.
    EXPECT_NEAR(value, 2.0f + 4.0f * Ease(EaseCurve::Quad, EaseMode::Out, 0.25f), 1e-4f);
    // Up to frame 59, one short of the end, to catch a tween that finishes early.
    Steps(44);
    EXPECT_TRUE(tween.IsActive());
    Steps(1);
    EXPECT_EQ(value, 6.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_THAT(journal, ElementsAre("complete@60"));
}

TEST_F(TweenBasics, CallbacksRunInLifecycleOrder) {
    float value = 0.0f;
    int updates = 0;
    Linear(value, 1.0f, 0.05f)
        .SetDelay(0.05f)
        .OnStart(Note("start"))
        .OnUpdate([&] { ++updates; })
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    Steps(10);
    // 3 frames of delay, then 3 frames of movement.
    EXPECT_THAT(journal, ElementsAre("start@3", "complete@6", "kill@6"));
    // One update at frame 3, where the delay runs out and the tween starts, plus one for each of
    // the frames 4, 5 and 6.
    EXPECT_EQ(updates, 4);
}

TEST_F(TweenBasics, DelayWaitsAndTheStartValueIsReadWhenTheTweenStarts) {
    float value = 0.0f;
    Linear(value, 10.0f, 0.5f).SetDelay(0.5f);
    Steps(15);
    EXPECT_EQ(value, 0.0f);
    value = 5.0f;  // the game moves the value while the tween waits
    Steps(30);
    // Frame 45 is 0.25 s after the delay, half of the movement: 5 + (10 - 5) * 0.5 = 7.5. A start
    // value read at creation would give 5 instead.
    EXPECT_NEAR(value, 7.5f, 1e-4f);
    Steps(15);
    EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenBasics, TimeScaleZeroStopsScaledTweensWhileUnscaledOnesGoOn) {
    float scaled = 0.0f, unscaled = 0.0f;
    Linear(scaled, 1.0f, 1.0f);
    Linear(unscaled, 1.0f, 1.0f).SetUnscaled();
    Steps(30);
    Time::SetTimeScale(0.0f);
    Steps(30);
    EXPECT_NEAR(scaled, 0.5f, 1e-4f);
    EXPECT_EQ(unscaled, 1.0f);
    Time::SetTimeScale(2.0f);
    // At double speed 15 frames count as 0.5 s, just what the scaled tween still lacks.
    Steps(15);
    EXPECT_EQ(scaled, 1.0f);
    Time::SetTimeScale(1.0f);
}

TEST_F(TweenBasics, KillStopsWhereItStandsWithOnlyOnKill) {
    float value = 0.0f;
    Tween tween = Linear(value, 1.0f, 1.0f).OnComplete(Note("complete")).OnKill(Note("kill"));
    Steps(30);
    tween.Kill();
    // The second call finds an ended tween and does nothing, so the journal holds a single "kill".
    tween.Kill();
    Steps(60);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_THAT(journal, ElementsAre("kill@30"));
}

TEST_F(TweenBasics, CompleteJumpsToTheEndAndRunsTheCallbacksOnce) {
    float value = 0.0f;
    Tween tween = Linear(value, 1.0f, 1.0f)
                      .SetDelay(1.0f)
                      .OnStart(Note("start"))
                      .OnComplete(Note("complete"))
                      .OnKill(Note("kill"));
    Steps(10);
    // Called at frame 10 of a 60-frame delay. The rest of the delay is skipped, and OnStart still
    // runs before OnComplete and OnKill.
    tween.Complete();
    EXPECT_EQ(value, 1.0f);
    tween.Complete();
    Steps(10);
    EXPECT_THAT(journal, ElementsAre("start@10", "complete@10", "kill@10"));
}

TEST_F(TweenBasics, CompleteOfAnEndlessLoopEndsTheCurrentPass) {
    float value = 0.0f;
    Tween tween = Linear(value, 1.0f, 0.5f).SetLoops(-1).OnComplete(Note("complete"));
    // 0.75 s are one and a half passes, so the value stands at 0.5 of the second pass. An endless
    // tween has no last pass to jump to, so Complete goes to the end of this one.
    Steps(45);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    EXPECT_TRUE(std::isinf(tween.Duration()));
    tween.Complete();
    EXPECT_EQ(value, 1.0f);
    EXPECT_THAT(journal, ElementsAre("complete@45"));
}

TEST_F(TenthSecondFrames, RestartLoopsCarryLeftoverTimeIntoTheNextPass) {
    // Frames of 0.1 s against passes of 0.25 s: every pass boundary falls inside a frame.
    float value = 0.0f;
    Linear(value, 1.0f, 0.25f).SetLoops(3).OnComplete(Note("complete"));
    // Frame 3 is at 0.3 s, 0.05 s into the second pass, so 0.05 / 0.25 = 0.2. Frame 5 reaches 0.5
    // s exactly and reads as the start of the third pass, not the end of the second. Frame 8
    // passes 0.75 s and is held at the end value.
    const float expected[] = {0.4f, 0.8f, 0.2f, 0.6f, 0.0f, 0.4f, 0.8f, 1.0f};
    for (float e : expected) {
        app.Step();
        EXPECT_NEAR(value, e, 1e-4f) << "frame " << Time::frameCount();
    }
    EXPECT_THAT(journal, ElementsAre("complete@8"));
}

TEST_F(TweenBasics, YoyoLoopsRunBackEverySecondPass) {
    float value = 0.0f;
    Linear(value, 1.0f, 0.5f).SetLoops(4, LoopType::Yoyo).OnComplete(Note("complete"));
    Steps(15);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    Steps(30);
    EXPECT_NEAR(value, 0.5f, 1e-4f);  // on its way back
    Steps(15);
    EXPECT_NEAR(value, 0.0f, 1e-4f);
    // Four passes are an even number, so the tween ends where it began. This sets the mode apart:
    // restarting passes would also read 0.5 at frame 45 and 0 at frame 60, but end at 1.
    Steps(60);
    EXPECT_EQ(value, 0.0f);
    EXPECT_THAT(journal, ElementsAre("complete@120"));
}

TEST_F(TweenBasics, TweensMadeDuringTheTweenPassStartInTheNextFrame) {
    float first = 0.0f, second = 0.0f;
    Tween late;
    // The new tween lasts exactly one frame, so a step taken in the pass that created it would
    // already show as second == 1 at frame 30.
    Linear(first, 1.0f, 0.5f).OnComplete([&] { late = Linear(second, 1.0f, 1.0f / 60.0f); });
    Steps(30);
    EXPECT_EQ(first, 1.0f);
    EXPECT_EQ(second, 0.0f);
    EXPECT_TRUE(late.IsActive());
    Steps(1);
    EXPECT_EQ(second, 1.0f);
}

TEST_F(TweenBasics, ZeroDurationTweenEndsOnItsFirstStepEvenWhilePaused) {
    float value = 0.0f;
    Time::SetTimeScale(0.0f);
    // No time passes at scale zero, yet a duration of zero needs none. The end is still reached in
    // the tween pass of frame 1, not at creation.
    Linear(value, 3.0f, 0.0f).OnComplete(Note("complete"));
    Steps(1);
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(value, 3.0f);
    EXPECT_THAT(journal, ElementsAre("complete@1"));
}

TEST_F(TweenBasics, CallbackMayKillOrCompleteItsOwnTween) {
    float a = 0.0f, b = 0.0f;
    Tween killer = Linear(a, 1.0f, 1.0f);
    // The value is written before OnUpdate runs, so the first step's 1/60 remains after the kill.
    killer.OnUpdate([&] { killer.Kill(); });
    Tween completer = Linear(b, 1.0f, 1.0f);
    // Completing from within the step must not let that step complete the tween again: the journal
    // holds one entry.
    completer.OnUpdate([&] { completer.Complete(); }).OnComplete(Note("complete"));
    Steps(3);
    EXPECT_NEAR(a, 1.0f / 60.0f, 1e-4f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_FALSE(killer.IsActive());
    EXPECT_THAT(journal, ElementsAre("complete@1"));
}

// Starts a tween in its first Update and reads the value in every LateUpdate.
class TweenStarter : public Component {
public:
    float value = 0.0f;
    std::vector<float> seenInLateUpdate;

protected:
    void Update() override {
        // Four frames long, so the value grows by 0.25 a frame. The frame check keeps later
        // updates from starting more tweens.
        if (Time::frameCount() == 1) Linear(value, 1.0f, 4.0f / 60.0f);
    }
    void LateUpdate() override { seenInLateUpdate.push_back(value); }
};

TEST_F(TweenBasics, TweenMadeInUpdateTakesItsFirstStepBeforeLateUpdateOfThatFrame) {
    TweenStarter& starter = *GameObject::Create("starter")->AddComponent<TweenStarter>();
    Steps(5);
    // An assertion that stops the test, because the lines below index into the vector.
    ASSERT_EQ(starter.seenInLateUpdate.size(), 5u);
    EXPECT_NEAR(starter.seenInLateUpdate[0], 0.25f, 1e-4f);
    EXPECT_NEAR(starter.seenInLateUpdate[1], 0.5f, 1e-4f);
    EXPECT_EQ(starter.seenInLateUpdate[3], 1.0f);
}

TEST(TweenManager, ANewApplicationStartsWithoutTheTweensOfTheLastOne) {
    int oldUpdates = 0;
    {
        Application first(ApplicationOptions::Headless());
        float value = 0.0f;
        // Ten seconds long, so it is still running when its application goes away. The float it
        // writes to goes too, and a step taken by the next application would write to a dead
        // variable.
        Linear(value, 1.0f, 10.0f).OnUpdate([&] { ++oldUpdates; });
        first.Step();
    }
    Application second(ApplicationOptions::Headless());
    float value = 0.0f;
    Linear(value, 1.0f, 1.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 1u);
    second.Step();
    EXPECT_EQ(oldUpdates, 1);
    EXPECT_GT(value, 0.0f);
}

TEST_F(TweenBasics, EndedTweenLetsGoOfItsCallbacksAndWhatTheyHold) {
    auto token = std::make_shared<int>(0);
    float value = 0.0f;
    Tween tween = Linear(value, 1.0f, 0.1f);
    // Holding its own handle would keep the tween alive forever if the callbacks were kept.
    tween.OnComplete([token, tween] { ++*token; });
    Steps(6);
    EXPECT_EQ(*token, 1);
    // The callback has run but is still held in the frame that ended the tween; the next frame
    // releases it, leaving the local pointer as sole owner.
    EXPECT_GT(token.use_count(), 1);
    Steps(1);
    EXPECT_EQ(token.use_count(), 1);
}

TEST_F(TweenBasics, EmptyHandleIgnoresEveryCall) {
    Tween none;
    // Setters on an empty handle can still be chained, and the callback passed in is dropped.
    none.SetEase(EaseCurve::Back).SetDelay(1.0f).OnComplete(Note("complete"));
    none.Kill();
    none.Complete();
    EXPECT_FALSE(none.IsActive());
    EXPECT_TRUE(journal.empty());
}

}
}
