#include "results/ResultStar.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using Quillet::Results::ResultStar;
using Quillet::Results::Star;

class ResultStarTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.Scenes().RegisterScene("Star", [](Engine::Scene&) {});
        app.Scenes().LoadScene("Star");
        star = Engine::GameObject::Create("Star")->AddComponent<ResultStar>();
        // The game stands still behind the result; the star moves on real time.
        Engine::Time::SetTimeScale(0.0f);
    }
    void TearDown() override { Engine::Time::SetTimeScale(1.0f); }

    // Frames until `seconds` of real time have passed since the motion started.
    void At(double seconds) {
        while (Engine::Time::unscaledTimeAsDouble() - start < seconds - 1e-6) app.Step();
    }
    float Scale() const { return star->transform().localScale().x; }
    float Rotation() const { return star->transform().localEulerAngles().z; }

    Engine::Application app{Engine::ApplicationOptions::Headless(0.01)};
    ResultStar* star = nullptr;
    double start = 0.0;
};

// A jump reaches 1.2 and 20 degrees after 0.5 s, is upright again after 0.8 s, rests, and starts over
// every 3.7 s.
TEST_F(ResultStarTest, JumpsOnRealTimeEveryCycle) {
    start = Engine::Time::unscaledTimeAsDouble();
    star->Play(Star::Jumping);
    for (const double cycle : {0.0, static_cast<double>(ResultStar::JUMP_CYCLE_SECONDS)}) {
        SCOPED_TRACE(cycle);
        At(cycle + 0.5);
        EXPECT_NEAR(Scale(), 1.2f, 0.02f);
        EXPECT_NEAR(Rotation(), 20.0f, 0.5f);
        At(cycle + 0.85);
        EXPECT_NEAR(Scale(), 1.0f, 0.01f);
        EXPECT_NEAR(Rotation(), 0.0f, 0.5f);
        EXPECT_EQ(star->Motion(), Star::Jumping);
    }
}

// A shake swings within 10 degrees and is upright for the rest of its 3.5 s cycle; stopping puts the star
// back at once.
TEST_F(ResultStarTest, ShakesThenRestsAndStopsUpright) {
    start = Engine::Time::unscaledTimeAsDouble();
    star->Play(Star::Shaking);
    float widest = 0.0f;
    for (double t = 0.01; t < 0.4; t += 0.01) {
        At(t);
        widest = std::max(widest, std::abs(Rotation()));
    }
    EXPECT_GT(widest, 3.0f);
    EXPECT_LE(widest, 10.01f);
    At(1.0);
    EXPECT_NEAR(Rotation(), 0.0f, 0.01f);
    At(ResultStar::SHAKE_CYCLE_SECONDS + 0.1);
    EXPECT_GT(std::abs(Rotation()), 0.5f) << "the next shake has begun";
    star->Stop();
    EXPECT_EQ(star->Motion(), Star::Still);
    EXPECT_EQ(Rotation(), 0.0f);
    EXPECT_EQ(Scale(), 1.0f);
    At(ResultStar::SHAKE_CYCLE_SECONDS + 0.3);
    EXPECT_EQ(Rotation(), 0.0f);
}

}
