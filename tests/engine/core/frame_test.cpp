/*
 * Steps a headless application and checks what happens within a frame and how time moves between
 * frames. Components, systems and routines write to the journal from CoreTest, whose order is then
 * compared. Other tests count frames and fixed steps at several time scales, limit a run by
 * predicate or seconds, or let Run() measure real time until a system quits. The last ones check
 * that subsystems live exactly as long as their application.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/core/Time.h"
#include "engine/routines/RoutineScheduler.h"

using namespace Engine;

namespace {

class FrameOrderProbe : public Component {
public:
    explicit FrameOrderProbe(std::vector<std::string>& j) : journal(j) {}
    std::vector<std::string>& journal;

protected:
    void Start() override {
        journal.push_back("Start");
        // Both routines start in the first frame and wait at least one more, so they report in the
        // second frame, the one that is checked.
        StartRoutine(NextFrameWaiter());
        StartRoutine(EndOfFrameWaiter());
    }
    void FixedUpdate() override { journal.push_back("FixedUpdate"); }
    void Update() override { journal.push_back("Update"); }
    void LateUpdate() override {
        journal.push_back("LateUpdate");
        // Destroy only marks the object here. Its OnDestroy comes after the LateUpdate systems,
        // which is what the journal has to show.
        if (Time::frameCount() == 2) Destroy(GameObject::Find("doomed"));
    }

private:
    Routine NextFrameWaiter() {
        co_await NextFrame();
        journal.push_back("routine NextFrame");
    }
    Routine EndOfFrameWaiter() {
        // Without this wait the routine would already report at the end of the first frame, whose
        // entries are cleared.
        co_await NextFrame();
        co_await EndOfFrame();
        journal.push_back("routine EndOfFrame");
    }
};

class DestroyProbe : public Component {
public:
    explicit DestroyProbe(std::vector<std::string>& j) : journal(j) {}
    std::vector<std::string>& journal;

protected:
    void OnDestroy() override { journal.push_back("deferred destroy"); }
};

class FrameTest : public EngineTest::CoreTest {};

TEST_F(FrameTest, OneFrameRunsEveryStepInTheDocumentedOrder) {
    // As long as one fixed step, so each frame runs FixedUpdate exactly once.
    app->SetFixedFrameTime(0.02);
    std::vector<SystemHandle> systems;
    for (FramePhase phase : {FramePhase::Input, FramePhase::FixedStep, FramePhase::Update, FramePhase::Tweens,
                             FramePhase::LateUpdate, FramePhase::Render, FramePhase::EndOfFrame}) {
        // The handles must be kept for the whole test, since a system goes when its handle does.
        systems.push_back(app->AddSystem(phase, "probe", [this, phase] {
            if (Time::frameCount() != 2) return;
            const char* names[] = {"Input",  "FixedStep system", "Update system", "Tweens", "LateUpdate system",
                                   "Render", "EndOfFrame system"};
            // The phase's number is the index, so the names have to stand in the order of the
            // enumerators.
            journal.push_back(names[static_cast<int>(phase)]);
        }));
    }
    GameObject::Create("probe")->AddComponent<FrameOrderProbe>(journal);
    GameObject::Create("doomed")->AddComponent<DestroyProbe>(journal);
    float timeSeenByInput = -1.0f;
    // Runs in the first phase of the frame and already reads 0.04 in the second one, so the clock
    // moves before any system runs.
    SystemHandle clock = app->AddSystem(
        FramePhase::Input, "clock", [&] { timeSeenByInput = Time::time(); }, -1);

    app->Step();
    // Drops the first frame, which also holds the Start entry.
    journal.clear();
    app->Step();

    EXPECT_FLOAT_EQ(timeSeenByInput, 0.04f) << "time advances first";
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Input", "FixedUpdate", "FixedStep system", "Update", "Update system",
                                        "routine NextFrame", "Tweens", "LateUpdate", "LateUpdate system",
                                        "deferred destroy", "Render", "routine EndOfFrame", "EndOfFrame system"}));
}

TEST_F(FrameTest, SystemsAreOrderedReplacedAndRemovedByKeyOrByTheirHandle) {
    std::string order;
    SystemHandle firstDraw = app->AddSystem(
        FramePhase::Render, "draw", [&] { order += "d"; }, 10);
    SystemHandle layout = app->AddSystem(
        FramePhase::Render, "layout", [&] { order += "l"; }, 0);
    // The same phase and key replace the first "draw", which is why only the capital D is written.
    // Layout comes first because its order 0 is lower than 10.
    SystemHandle draw = app->AddSystem(
        FramePhase::Render, "draw", [&] { order += "D"; }, 10);
    app->Step();
    EXPECT_EQ(order, "lD");
    EXPECT_TRUE(app->RemoveSystem(FramePhase::Render, "layout"));
    EXPECT_FALSE(app->RemoveSystem(FramePhase::Render, "layout"));
    EXPECT_FALSE(layout.attached());
    firstDraw.Detach();
    app->Step();
    EXPECT_EQ(order, "lDD") << "the handle of a replaced registration leaves its replacement alone";

    {
        SystemHandle scoped = app->AddSystem(FramePhase::Render, "scoped", [&] { order += "s"; });
        // The move hands the registration over, so the system keeps running through the next step
        // and goes when the block ends. That step adds "sD" and the one after it just "D".
        SystemHandle moved = std::move(scoped);
        app->Step();
    }
    app->Step();
    EXPECT_EQ(order, "lDDsDD") << "a handle that goes takes its system with it";
    EXPECT_TRUE(draw.attached());
    // A handle may outlive its application; it then counts as detached and Detach does nothing.
    app.reset();
    EXPECT_FALSE(draw.attached());
    draw.Detach();
}

class FixedCounter : public Component {
public:
    int fixedSteps = 0;

protected:
    void FixedUpdate() override { ++fixedSteps; }
};

TEST_F(FrameTest, FixedStepsFollowScaledTimeAndStopAtTimeScaleZero) {
    auto* counter = GameObject::Create("c")->AddComponent<FixedCounter>();
    // Sixty frames of 1/60 s make one second, which holds 50 fixed steps of 0.02 s.
    app->RunFor(1.0);
    EXPECT_EQ(counter->fixedSteps, 50);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-4f);

    Time::SetTimeScale(0.0f);
    app->RunFor(1.0);
    EXPECT_EQ(counter->fixedSteps, 50);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-4f);
    // Unscaled time runs on at scale zero, so it covers both seconds.
    EXPECT_NEAR(Time::unscaledTime(), 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0f / 60.0f, 1e-6f);

    Time::SetTimeScale(2.0f);
    app->RunFor(1.0);
    // One real second at scale 2 is two seconds of game time, so 100 steps are added to the 50.
    EXPECT_EQ(counter->fixedSteps, 150);
    EXPECT_EQ(Time::frameCount(), 180);
}

TEST_F(FrameTest, LongFramesAreCapped) {
    app->SetFixedFrameTime(2.0);
    auto* counter = GameObject::Create("c")->AddComponent<FixedCounter>();
    app->Step();
    EXPECT_NEAR(Time::deltaTime(), 1.0f / 3.0f, 1e-6f);
    // The 2 s frame is cut to 1/3 s, which holds 16 whole steps of 0.02 s; uncapped it would run
    // 100.
    EXPECT_EQ(counter->fixedSteps, 16);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 2.0f, 1e-6f) << "the clock itself is not capped";
}

TEST_F(FrameTest, RunUntilStopsWhenThePredicateHoldsOrTheLimitIsReached) {
    EXPECT_TRUE(app->RunUntil([] { return Time::frameCount() == 30; }, 10.0));
    EXPECT_EQ(Time::frameCount(), 30);
    // The limit counts in seconds: 0.5 s are 30 more frames, and false says that the predicate
    // never held.
    EXPECT_FALSE(app->RunUntil([] { return false; }, 0.5));
    EXPECT_EQ(Time::frameCount(), 60);
    app->Quit();
    // After Quit not a single further frame is run, however large the limit.
    EXPECT_FALSE(app->RunUntil([] { return false; }, 10.0));
    EXPECT_EQ(Time::frameCount(), 60);
}

}  // namespace

namespace {

TEST_F(FrameTest, RunLoopsWithMeasuredFrameTimesUntilQuit) {
    // Zero turns fixed frames off, so the lengths are measured and the system below can only check
    // their bounds.
    app->SetFixedFrameTime(0.0);
    app->SetTargetFrameRate(0);
    int quitEvents = 0;
    app->quitting.Add(this, [&] { ++quitEvents; });
    SystemHandle quitter = app->AddSystem(FramePhase::EndOfFrame, "quit after three", [&] {
        EXPECT_GE(Time::unscaledDeltaTime(), 0.0f);
        EXPECT_LE(Time::unscaledDeltaTime(), Time::maximumDeltaTime());
        if (Time::frameCount() == 3) app->Quit();
    });
    app->Run();
    EXPECT_EQ(Time::frameCount(), 3);
    EXPECT_TRUE(app->isQuitting());
    // Quitting again is accepted but does not raise the event a second time.
    app->Quit();
    EXPECT_EQ(quitEvents, 1);
}

}  // namespace

namespace {

struct ProbeSubsystem {
    std::vector<std::string>* journal = nullptr;
    // The system captures this, so the handle is a member: it goes with the subsystem and takes
    // the system along before the pointer could dangle.
    SystemHandle tick;
    int ticks = 0;
    // Called by the application when Subsystem() first creates the object; the test never calls
    // it, yet the ticks are counted.
    void AttachTo(Application& app) {
        tick = app.AddSystem(FramePhase::Update, "probe subsystem", [this] { ++ticks; });
    }
    ~ProbeSubsystem() {
        // The journal is null until a test sets it, as for the second application's instance
        // below, which therefore goes silently.
        if (journal) journal->push_back("subsystem gone");
    }
};

}

// Per-frame subsystems belong to their application: one each, run by it, and gone with it once its
// objects are gone, so a new application never sees the state of an old one.
TEST_F(FrameTest, SubsystemsAreMadeOnceRunEveryFrameAndGoAfterTheObjects) {
    ProbeSubsystem& probe = app->Subsystem<ProbeSubsystem>();
    probe.journal = &journal;
    EXPECT_EQ(&app->Subsystem<ProbeSubsystem>(), &probe);
    GameObject::Create("doomed")->AddComponent<DestroyProbe>(journal);
    app->Step();
    app->Step();
    EXPECT_EQ(probe.ticks, 2);
    journal.clear();
    app.reset();
    // The objects go first, so their OnDestroy can still use a subsystem.
    EXPECT_EQ(journal, (std::vector<std::string>{"deferred destroy", "subsystem gone"}));
    app = std::make_unique<Application>(ApplicationOptions::Headless());
    EXPECT_EQ(app->Subsystem<ProbeSubsystem>().ticks, 0);
}
