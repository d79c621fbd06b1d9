/*
 * Checks when routines, written as C++ coroutines, resume and when their frames are destroyed.
 * Runner's routines write to a journal as they pass their waits; a test starts them, moves the app
 * on by frames or seconds and compares the journal. Guards count live coroutine frames in a
 * counter outside the component, which shows that nested frames are cleaned up on stop,
 * deactivation and destruction.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../core/CoreTestSupport.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/routines/RoutineScheduler.h"

using namespace Engine;

namespace {

// Counts down a shared counter when destroyed: shows that a killed routine's locals are cleaned up.
struct Guard {
    explicit Guard(int& live) : _live(live) { ++_live; }
    ~Guard() { --_live; }
    int& _live;
};

class Runner : public Component {
public:
    std::vector<std::string> journal;
    bool flag = false;

    Routine GameAndRealWaits() {
        journal.push_back("begin");
        co_await WaitSeconds(0.5);
        journal.push_back("game 0.5");
        co_await WaitRealSeconds(0.5);
        journal.push_back("real 0.5");
    }
    Routine RealOnly() {
        co_await WaitRealSeconds(0.25);
        journal.push_back("real 0.25");
    }
    // The counter lives outside the component, so it can be read after the component is gone.
    Routine Guarded(int* live) {
        Guard g(*live);
        // The awaited routine has its own frame and guard, so one call of Guarded brings the
        // counter to 2.
        co_await Inner(live);
        journal.push_back("after inner");
    }
    Routine Inner(int* live) {
        Guard g(*live);
        journal.push_back("inner begin");
        // Longer than the tests run, so the routine stays suspended here until it is ended from
        // outside.
        co_await WaitSeconds(10.0);
        journal.push_back("inner end");
    }
    Routine Conditions() {
        co_await WaitUntil([this] { return flag; });
        journal.push_back("until");
        co_await WaitWhile([this] { return flag; });
        journal.push_back("while");
    }
    Routine Ticker(int* ticks) {
        for (;;) {
            co_await WaitSeconds(0.25);
            ++*ticks;
        }
    }
    Routine Frames() {
        journal.push_back("f" + std::to_string(Time::frameCount()));
        co_await NextFrame();
        journal.push_back("f" + std::to_string(Time::frameCount()));
        // Awaited in the middle of a frame, this returns at the end of the same one; awaited again
        // at the end of a frame, it returns at the end of the next.
        co_await EndOfFrame();
        journal.push_back("end f" + std::to_string(Time::frameCount()));
        co_await EndOfFrame();
        journal.push_back("end f" + std::to_string(Time::frameCount()));
    }
    Routine Outer() {
        journal.push_back("outer begin");
        co_await Step("first", 0.1);
        co_await Step("second", 0.1);
        journal.push_back("outer end f" + std::to_string(Time::frameCount()));
    }
    // The label is taken by value, so it lives in the coroutine frame across the wait.
    Routine Step(std::string label, double seconds) {
        co_await WaitSeconds(seconds);
        journal.push_back(label + " f" + std::to_string(Time::frameCount()));
    }
    Routine DestroysItsOwnObject(int* live) {
        Guard g(*live);
        DestroyImmediate(&gameObject());
        journal.push_back("own object gone");  // the component's memory is still there until the wait
        co_await NextFrame();
        journal.push_back("never");
    }
    Routine Thrower() {
        // Waits first, so the exception is thrown while the app resumes the routine, not inside
        // StartRoutine.
        co_await NextFrame();
        throw std::runtime_error("Absturz im Ablauf");
    }
    Routine StopsItself(int* live) {
        Guard g(*live);
        // The routine is running, so its frame cannot be destroyed yet; it goes on to its next
        // co_await and ends there.
        StopAllRoutines();
        journal.push_back("still runs until its next wait");
        co_await NextFrame();
        journal.push_back("never");
    }
};

class RoutineTest : public EngineTest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        object = GameObject::Create("runner");
        runner = object->AddComponent<Runner>();
    }
    // Plain pointers that own nothing: a test that destroys the object or the component must not
    // use them afterwards.
    GameObject* object = nullptr;
    Runner* runner = nullptr;
    int liveGuards = 0;
};

TEST_F(RoutineTest, TimeScaleZeroHoldsGameWaitsButNotRealOnes) {
    runner->StartRoutine(runner->GameAndRealWaits());
    RoutineHandle real = runner->StartRoutine(runner->RealOnly());
    EXPECT_EQ(runner->journal, (std::vector<std::string>{"begin"})) << "runs at once up to its first wait";
    Time::SetTimeScale(0.0f);
    app->RunFor(2.0);
    EXPECT_EQ(runner->journal, (std::vector<std::string>{"begin", "real 0.25"}));
    EXPECT_FALSE(real.IsRunning());
    Time::SetTimeScale(1.0f);
    // 0.55 s passes the game wait of 0.5 s, and the real wait begins only then. Another 0.5 s
    // makes 1.05 s in all, enough for both.
    app->RunFor(0.55);
    EXPECT_EQ(runner->journal.back(), "game 0.5");
    app->RunFor(0.5);
    EXPECT_EQ(runner->journal.back(), "real 0.5");
}

TEST_F(RoutineTest, ChainedWaitsDoNotDrift) {
    int ticks = 0;
    app->SetFixedFrameTime(0.375);  // frames overshoot the 0.25 s waits
    runner->StartRoutine(runner->Ticker(&ticks));
    // 1.5 s is four frames of 0.375 s, while ticks are due at 0.25, 0.5, 0.75, 1.0, 1.25 and 1.5.
    // The count after the frames is 1, 3, 4 and 6: a wait is measured from when the last one was
    // due, and one frame can resume the routine twice. Measured from the resuming frame, it would
    // reach just 4.
    app->RunFor(1.5);
    EXPECT_EQ(ticks, 6) << "six waits of 0.25 s fit into 1.5 s, however the frames fall";
}

TEST_F(RoutineTest, FrameWaits) {
    runner->StartRoutine(runner->Frames());
    app->Step();
    app->Step();
    app->Step();
    EXPECT_EQ(runner->journal, (std::vector<std::string>{"f0", "f1", "end f1", "end f2"}));
}

TEST_F(RoutineTest, AwaitedRoutinesRunInsideTheCallerAndHandBackControl) {
    app->SetFixedFrameTime(0.05);
    RoutineHandle h = runner->StartRoutine(runner->Outer());
    app->RunFor(0.2);
    // Two frames of 0.05 s make one step of 0.1 s, hence f2 and f4. The caller goes on in the
    // frame in which the awaited routine ends, so the outer end is f4 as well.
    EXPECT_EQ(runner->journal, (std::vector<std::string>{"outer begin", "first f2", "second f4", "outer end f4"}));
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, DestroyingTheOwningComponentStopsItsRoutines) {
    RoutineHandle h = runner->StartRoutine(runner->Guarded(&liveGuards));
    auto* bystander = object->AddComponent<Runner>();
    RoutineHandle other = bystander->StartRoutine(bystander->Guarded(&liveGuards));
    Object::DestroyImmediate(runner);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(other.IsRunning()) << "routines of other components on the object go on";
    // Four guards were live, two for each routine; the two left belong to the bystander.
    EXPECT_EQ(liveGuards, 2);
}

TEST_F(RoutineTest, ConditionsAreCheckedFromTheNextFrameOn) {
    runner->StartRoutine(runner->Conditions());
    app->Step();
    EXPECT_TRUE(runner->journal.empty());
    runner->flag = true;
    app->Step();
    EXPECT_EQ(runner->journal, (std::vector<std::string>{"until"}));
    // The flag is still true, so this frame must not end the WaitWhile.
    app->Step();
    runner->flag = false;
    app->Step();
    EXPECT_EQ(runner->journal, (std::vector<std::string>{"until", "while"}));
}

TEST_F(RoutineTest, OwnerDestroyedWhileSuspendedCleansUpNestedFrames) {
    RoutineHandle h = runner->StartRoutine(runner->Guarded(&liveGuards));
    EXPECT_EQ(liveGuards, 2);
    app->Step();
    EXPECT_TRUE(h.IsRunning());
    Object::Destroy(object);
    EXPECT_EQ(liveGuards, 2) << "deferred: still alive until the end of the frame";
    app->Step();
    EXPECT_EQ(liveGuards, 0);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(app->Routines().runningCount(), 0u);
}

TEST_F(RoutineTest, RoutineThatDestroysItsOwnObjectEndsAtItsNextWait) {
    Ref<Runner> ref(runner);
    RoutineHandle h = runner->StartRoutine(runner->DestroysItsOwnObject(&liveGuards));
    // StartRoutine runs the routine up to its first wait, so the object is destroyed and the
    // routine ended before it returns. The journal went with the runner and cannot be checked.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(liveGuards, 0);
    app->Step();
    EXPECT_EQ(app->Routines().runningCount(), 0u);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingDoesNot) {
    RoutineHandle a = runner->StartRoutine(runner->Guarded(&liveGuards));
    runner->SetEnabled(false);
    EXPECT_TRUE(a.IsRunning());
    object->SetActive(false);
    EXPECT_FALSE(a.IsRunning());
    EXPECT_EQ(liveGuards, 0) << "both frames destroyed";
    EXPECT_EQ(runner->journal, (std::vector<std::string>{"inner begin"}));

    RoutineHandle refused = runner->StartRoutine(runner->Guarded(&liveGuards));
    EXPECT_FALSE(refused);
    EXPECT_TRUE(log.Contains("not active", LogLevel::Warning));
}

TEST_F(RoutineTest, StopRoutineAndStoppingItselfDestroyTheFrame) {
    RoutineHandle h = runner->StartRoutine(runner->Guarded(&liveGuards));
    runner->StopRoutine(h);
    EXPECT_EQ(liveGuards, 0);
    runner->StopRoutine(h);  // stopping twice is harmless

    runner->StartRoutine(runner->StopsItself(&liveGuards));
    EXPECT_EQ(liveGuards, 0);
    // Gives the stopped routines a chance to resume by mistake; "never" must not turn up in the
    // journal.
    app->RunFor(0.1);
    EXPECT_EQ(runner->journal, (std::vector<std::string>{"inner begin", "still runs until its next wait"}));
}

TEST_F(RoutineTest, AnExceptionStopsOnlyThatRoutine) {
    runner->StartRoutine(runner->Thrower());
    // Started after the throwing routine, so it shows that the scheduler carries on past the
    // exception.
    RoutineHandle other = runner->StartRoutine(runner->GameAndRealWaits());
    app->Step();
    app->Step();
    EXPECT_TRUE(log.Contains("Absturz im Ablauf", LogLevel::Exception));
    EXPECT_TRUE(other.IsRunning());
}

}  // namespace
