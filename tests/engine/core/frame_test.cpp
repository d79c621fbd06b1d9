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
        StartRoutine(NextFrameWaiter());
        StartRoutine(EndOfFrameWaiter());
    }
    void FixedUpdate() override { journal.push_back("FixedUpdate"); }
    void Update() override { journal.push_back("Update"); }
    void LateUpdate() override {
        journal.push_back("LateUpdate");
        if (Time::frameCount() == 2) Destroy(GameObject::Find("doomed"));
    }

private:
    Routine NextFrameWaiter() {
        co_await NextFrame();
        journal.push_back("routine NextFrame");
    }
    Routine EndOfFrameWaiter() {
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
    app->SetFixedFrameTime(0.02);
    for (FramePhase phase : {FramePhase::Input, FramePhase::FixedStep, FramePhase::Update, FramePhase::Tweens,
                             FramePhase::LateUpdate, FramePhase::Render, FramePhase::EndOfFrame}) {
        app->AddSystem(phase, "probe", [this, phase] {
            if (Time::frameCount() != 2) return;
            const char* names[] = {"Input", "FixedStep system", "Update system", "Tweens", "LateUpdate system",
                                   "Render", "EndOfFrame system"};
            journal.push_back(names[static_cast<int>(phase)]);
        });
    }
    GameObject::Create("probe")->AddComponent<FrameOrderProbe>(journal);
    GameObject::Create("doomed")->AddComponent<DestroyProbe>(journal);
    float timeSeenByInput = -1.0f;
    app->AddSystem(FramePhase::Input, "clock", [&] { timeSeenByInput = Time::time(); }, -1);

    app->Step();
    journal.clear();
    app->Step();

    EXPECT_FLOAT_EQ(timeSeenByInput, 0.04f) << "time advances first";
    EXPECT_EQ(journal, (std::vector<std::string>{"Input", "FixedUpdate", "FixedStep system", "Update", "Update system",
                                                  "routine NextFrame", "Tweens", "LateUpdate", "LateUpdate system",
                                                  "deferred destroy", "Render", "routine EndOfFrame",
                                                  "EndOfFrame system"}));
}

TEST_F(FrameTest, SystemsAreOrderedReplacedAndRemovedByKey) {
    std::string order;
    app->AddSystem(FramePhase::Render, "draw", [&] { order += "d"; }, 10);
    app->AddSystem(FramePhase::Render, "layout", [&] { order += "l"; }, 0);
    app->AddSystem(FramePhase::Render, "draw", [&] { order += "D"; }, 10);
    app->Step();
    EXPECT_EQ(order, "lD");
    EXPECT_TRUE(app->RemoveSystem(FramePhase::Render, "layout"));
    EXPECT_FALSE(app->RemoveSystem(FramePhase::Render, "layout"));
    app->Step();
    EXPECT_EQ(order, "lDD");
}

class FixedCounter : public Component {
public:
    int fixedSteps = 0;

protected:
    void FixedUpdate() override { ++fixedSteps; }
};

TEST_F(FrameTest, FixedStepsFollowScaledTimeAndStopAtTimeScaleZero) {
    auto* counter = GameObject::Create("c")->AddComponent<FixedCounter>();
    app->RunFor(1.0);
    EXPECT_EQ(counter->fixedSteps, 50);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-4f);

    Time::SetTimeScale(0.0f);
    app->RunFor(1.0);
    EXPECT_EQ(counter->fixedSteps, 50);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-4f);
    EXPECT_NEAR(Time::unscaledTime(), 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0f / 60.0f, 1e-6f);

    Time::SetTimeScale(2.0f);
    app->RunFor(1.0);
    EXPECT_EQ(counter->fixedSteps, 150);
    EXPECT_EQ(Time::frameCount(), 180);
}

TEST_F(FrameTest, LongFramesAreCapped) {
    app->SetFixedFrameTime(2.0);
    auto* counter = GameObject::Create("c")->AddComponent<FixedCounter>();
    app->Step();
    EXPECT_NEAR(Time::deltaTime(), 1.0f / 3.0f, 1e-6f);
    EXPECT_EQ(counter->fixedSteps, 16);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 2.0f, 1e-6f) << "the clock itself is not capped";
}

TEST_F(FrameTest, RunUntilStopsWhenThePredicateHoldsOrTheLimitIsReached) {
    EXPECT_TRUE(app->RunUntil([] { return Time::frameCount() == 30; }, 10.0));
    EXPECT_EQ(Time::frameCount(), 30);
    EXPECT_FALSE(app->RunUntil([] { return false; }, 0.5));
    EXPECT_EQ(Time::frameCount(), 60);
    app->Quit();
    EXPECT_FALSE(app->RunUntil([] { return false; }, 10.0));
    EXPECT_EQ(Time::frameCount(), 60);
}

}  // namespace

namespace {

TEST_F(FrameTest, RunLoopsWithMeasuredFrameTimesUntilQuit) {
    app->SetFixedFrameTime(0.0);
    app->SetTargetFrameRate(0);
    int quitEvents = 0;
    app->quitting.Add(this, [&] { ++quitEvents; });
    app->AddSystem(FramePhase::EndOfFrame, "quit after three", [&] {
        EXPECT_GE(Time::unscaledDeltaTime(), 0.0f);
        EXPECT_LE(Time::unscaledDeltaTime(), Time::maximumDeltaTime());
        if (Time::frameCount() == 3) app->Quit();
    });
    app->Run();
    EXPECT_EQ(Time::frameCount(), 3);
    EXPECT_TRUE(app->isQuitting());
    app->Quit();
    EXPECT_EQ(quitEvents, 1);
}

}  // namespace
