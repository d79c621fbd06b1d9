/*
 * Checks how sequences place tweens, intervals and callbacks on one timeline, and what loops,
 * easing, completing and killing do to them. Each test builds a sequence, advances the application
 * by whole frames and compares the tweened floats and the journal, whose entries read
 * "what@frame". At 1/60 s a frame, 0.5 s ends on frame 30; the tests with 0.1 s frames let a step
 * end in the middle of a frame.
 */
#include "TweenTestApp.h"

#include "engine/tween/Tweens.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {

using ::testing::ElementsAre;
using Testing::Linear;

using Sequences = Testing::TweenTest;

using SequencesAtTenthSeconds = Testing::TenthSecondTweenTest;

TEST_F(Sequences, CallbacksAndCompletionLandOnTheirFrames) {
    float x = 0.0f, y = 0.0f;
    Tweens::NewSequence()
        .AppendInterval(0.5f)
        .AppendCallback(Note("interval over"))
        .Append(Linear(x, 1.0f, 0.5f).OnStart(Note("x start")).OnComplete(Note("x done")))
        .Join(Linear(y, 1.0f, 0.25f).OnComplete(Note("y done")))
        .InsertCallback(0.25f, Note("quarter"))
        .AppendCallback(Note("end"))
        .OnComplete(Note("complete"));
    // Frame 45 is 0.75 s. The first tween began at 0.5 s and is halfway, while the joined one
    // began with it and has just ended.
    Steps(45);
    EXPECT_NEAR(x, 0.5f, 1e-4f);
    EXPECT_EQ(y, 1.0f);
    Steps(30);
    EXPECT_EQ(x, 1.0f);
    EXPECT_THAT(journal, ElementsAre("quarter@15", "interval over@30", "x start@30", "y done@45", "x done@60", "end@60",
                                     "complete@60"));
}

TEST_F(SequencesAtTenthSeconds, LeftoverTimeFlowsIntoTheNextStepAndInsertRunsInParallel) {
    float a = 0.0f, b = 0.0f, c = 0.0f;
    Tweens::NewSequence()
        .Append(Linear(a, 1.0f, 0.25f))
        .Append(Linear(b, 1.0f, 0.25f))
        .Insert(0.05f, Linear(c, 1.0f, 0.5f));
    // After 0.3 s the first tween has ended at 0.25 s and left 0.05 s for the second, 0.05 / 0.25
    // = 0.2. The inserted one has run since 0.05 s, 0.25 / 0.5 = 0.5.
    Steps(3);
    EXPECT_EQ(a, 1.0f);
    EXPECT_NEAR(b, 0.2f, 1e-4f);
    EXPECT_NEAR(c, 0.5f, 1e-4f);
}

TEST_F(Sequences, StepDelayCountsAsPartOfTheStep) {
    float x = 0.0f;
    Tweens::NewSequence().Append(Linear(x, 1.0f, 0.25f).SetDelay(0.25f)).AppendCallback(Note("end"));
    // 14 frames are about 0.233 s, still inside the delay of 0.25 s.
    Steps(14);
    EXPECT_EQ(x, 0.0f);
    Steps(16);
    EXPECT_EQ(x, 1.0f);
    EXPECT_THAT(journal, ElementsAre("end@30"));
}

TEST_F(SequencesAtTenthSeconds, JoinAfterAnIntervalStartsWithTheInterval) {
    float a = 0.0f, b = 0.0f;
    Sequence sequence = Tweens::NewSequence()
                            .Append(Linear(a, 1.0f, 0.2f))
                            .AppendInterval(0.3f)
                            .Join(Linear(b, 1.0f, 0.1f))
                            .OnComplete(Note("complete"));
    // The joined tween runs from 0.2 s to 0.3 s, within the interval, so the total stays 0.2 +
    // 0.3.
    EXPECT_NEAR(sequence.Duration(), 0.5, 1e-6);
    Steps(2);
    EXPECT_NEAR(b, 0.0f, 1e-4f);
    Steps(1);
    EXPECT_EQ(b, 1.0f);
    Steps(2);
    EXPECT_THAT(journal, ElementsAre("complete@5"));
}

TEST_F(Sequences, WholeSequenceEaseBendsTimeForTweensAndCallbacks) {
    float x = 0.0f;
    Tweens::NewSequence()
        .Append(Linear(x, 1.0f, 1.0f))
        .InsertCallback(0.25f, Note("quarter"))
        .SetEase(EaseCurve::Quad, EaseMode::In);
    // Halfway through, Quad In gives 0.5 * 0.5 = 0.25, so the callback placed at 0.25 s fires on
    // frame 30 and not on 15.
    Steps(30);
    EXPECT_NEAR(x, 0.25f, 1e-4f);
    EXPECT_THAT(journal, ElementsAre("quarter@30"));
}

TEST_F(Sequences, RestartLoopsRewindEveryStepAndRepeatTheCallbacks) {
    float x = 0.0f, y = 0.0f;
    Tweens::NewSequence()
        .Append(Linear(x, 1.0f, 0.5f))
        .Append(Linear(y, 1.0f, 0.5f))
        .AppendCallback(Note("pass"))
        .SetLoops(2)
        .OnComplete(Note("complete"));
    // 15 frames into the second pass: the first tween is halfway again and the second is back at
    // 0.
    Steps(75);
    EXPECT_NEAR(x, 0.5f, 1e-4f);
    EXPECT_EQ(y, 0.0f);
    Steps(45);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 1.0f);
    EXPECT_THAT(journal, ElementsAre("pass@60", "pass@120", "complete@120"));
}

TEST_F(Sequences, YoyoLoopsPlayTheStepsBackwardsWithoutTheirCallbacks) {
    float x = 0.0f, y = 0.0f;
    Tweens::NewSequence()
        .Append(Linear(x, 1.0f, 0.5f))
        .AppendCallback(Note("middle"))
        .Append(Linear(y, 1.0f, 0.5f))
        .SetLoops(3, LoopType::Yoyo)
        .OnComplete(Note("complete"));
    // Going back from 1 s, the pass stands at 0.75 s: the second tween is half undone and the
    // first not yet touched.
    Steps(75);  // second pass, backwards, 0.25 s in
    EXPECT_EQ(x, 1.0f);
    EXPECT_NEAR(y, 0.5f, 1e-4f);
    Steps(45);
    EXPECT_NEAR(x, 0.0f, 1e-4f);
    EXPECT_NEAR(y, 0.0f, 1e-4f);
    Steps(60);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 1.0f);
    // The backward pass crosses the callback around frame 90 without an entry.
    EXPECT_THAT(journal, ElementsAre("middle@30", "middle@150", "complete@180"));
}

TEST_F(Sequences, NestedSequenceCountsWithItsLoops) {
    float x = 0.0f;
    Sequence inner = Tweens::NewSequence().Append(Linear(x, 1.0f, 0.25f)).SetLoops(2);
    Tweens::NewSequence().Append(inner).AppendCallback(Note("after")).OnComplete(Note("complete"));
    // 20 frames are a third of a second, so the inner second loop is 0.083 s into its 0.25 s.
    Steps(20);
    EXPECT_NEAR(x, 1.0f / 3.0f, 1e-4f);
    Steps(10);
    EXPECT_EQ(x, 1.0f);
    EXPECT_FALSE(inner.IsActive());
    EXPECT_THAT(journal, ElementsAre("after@30", "complete@30"));
}

TEST_F(Sequences, CompleteRunsThePendingCallbacksInOrderAndEndsEveryStep) {
    float x = 0.0f;
    Sequence sequence = Tweens::NewSequence()
                            .AppendInterval(1.0f)
                            .AppendCallback(Note("a"))
                            .Append(Linear(x, 1.0f, 1.0f).OnComplete(Note("x done")))
                            .AppendCallback(Note("b"))
                            .OnComplete(Note("complete"))
                            .OnKill(Note("kill"));
    Steps(10);
    sequence.Complete();
    EXPECT_EQ(x, 1.0f);
    // More frames after completing show that nothing fires a second time.
    Steps(10);
    EXPECT_THAT(journal, ElementsAre("a@10", "x done@10", "b@10", "complete@10", "kill@10"));
}

TEST_F(Sequences, CompleteOfAnEndlessSequenceEndsThePassWithoutStartingTheNext) {
    float x = 0.0f;
    Sequence sequence = Tweens::NewSequence()
                            .AppendCallback(Note("start"))
                            .Append(Linear(x, 1.0f, 0.5f))
                            .AppendCallback(Note("end"))
                            .SetLoops(-1)
                            .OnComplete(Note("complete"));
    Steps(45);
    sequence.Complete();
    EXPECT_EQ(x, 1.0f);
    // A callback at time zero waits for the first frame. Frame 30 both ends a pass and starts the
    // next, whereas completing on frame 45 adds no further "start".
    EXPECT_THAT(journal, ElementsAre("start@1", "end@30", "start@30", "end@45", "complete@45"));
}

TEST_F(Sequences, KillStopsTheStepsWithoutTheirCallbacks) {
    float x = 0.0f;
    Tween step = Linear(x, 1.0f, 1.0f).OnComplete(Note("x done")).OnKill(Note("x kill"));
    Sequence sequence = Tweens::NewSequence().Append(step).AppendCallback(Note("end")).OnKill(Note("kill"));
    Steps(30);
    sequence.Kill();
    Steps(60);
    EXPECT_NEAR(x, 0.5f, 1e-4f);
    EXPECT_FALSE(step.IsActive());
    // Only the sequence's own kill callback runs; the step becomes inactive without reporting its
    // kill or completion.
    EXPECT_THAT(journal, ElementsAre("kill@30"));
}

TEST_F(Sequences, EmptySequenceCompletesOnItsFirstStep) {
    Tweens::NewSequence().OnComplete(Note("complete"));
    Steps(3);
    EXPECT_THAT(journal, ElementsAre("complete@1"));
}

TEST_F(Sequences, UnscaledSequenceRunsItsStepsWhilePaused) {
    float x = 0.0f;
    Tweens::NewSequence().Append(Linear(x, 1.0f, 0.5f)).SetUnscaled();
    Time::SetTimeScale(0.0f);
    Steps(30);
    // The time scale is shared by the whole process, so it is set back before the expectation.
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(x, 1.0f);
}

TEST_F(Sequences, StepsCannotBeAddedOnceTheSequenceRuns) {
    float x = 0.0f, late = 0.0f;
    Sequence sequence = Tweens::NewSequence().Append(Linear(x, 1.0f, 0.5f));
    Steps(1);
    Tween lateTween = Linear(late, 1.0f, 0.5f);
    sequence.Append(lateTween);
    // The refused tween leaves the duration at 0.5 s.
    EXPECT_DOUBLE_EQ(sequence.Duration(), 0.5);
    Steps(30);
    EXPECT_EQ(late, 1.0f);  // it ran on its own instead
}

}
}
