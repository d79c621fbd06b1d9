/*
 * Runs punch and shake tweens on a transform frame by frame and checks how far they swing and
 * where they end. The exact path is left open: the tests bound the extremes and then demand the
 * exact starting value once the duration has passed. Frames last 1/60 s, so a tween of 1 s needs
 * 60 steps.
 */
#include "TweenTestApp.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

class PunchAndShake : public Testing::TweenTest {
protected:
    // The base class is constructed first, so the application already exists when this object is
    // created.
    RectTransform& t = GameObject::Create("target")->transform();

    // Runs `frames` frames and returns the smallest and largest x the transform's local position took.
    std::pair<float, float> RangeOfX(int frames, Vec3 (RectTransform::*read)() const) {
        // The getter is passed in, so the same loop serves position and scale. The value before
        // the first frame counts towards the range.
        float low = (t.*read)().x, high = low;
        for (int i = 0; i < frames; ++i) {
            app.Step();
            low = std::min(low, (t.*read)().x);
            high = std::max(high, (t.*read)().x);
        }
        return {low, high};
    }
};

TEST_F(PunchAndShake, PunchSwingsBothWaysAndReturnsToTheStart) {
    t.SetLocalPosition({10.0f, 20.0f, 0.0f});
    Tweens::PunchPosition(t, {8.0f, 0.0f, 0.0f}, 1.0f, 4).SetEase(EaseCurve::Linear);
    const auto [low, high] = RangeOfX(60, &RectTransform::localPosition);
    // With a punch of 8 from 10, the swing must pass 16.4 on one side and drop below 6 on the
    // other.
    EXPECT_GT(high, 10.0f + 8.0f * 0.8f);
    EXPECT_LT(low, 10.0f - 8.0f * 0.5f);
    EXPECT_EQ(t.localPosition(), Vec3(10.0f, 20.0f, 0.0f));
}

TEST_F(PunchAndShake, PunchWithoutElasticityNeverSwingsPastTheStart) {
    Tweens::PunchScale(t, {0.5f, 0.5f, 0.0f}, 0.5f, 6, 0.0f);
    // 30 frames cover the whole 0.5 s, and the lower bound of 1 is the starting scale.
    const auto [low, high] = RangeOfX(30, &RectTransform::localScale);
    EXPECT_GE(low, 1.0f);
    EXPECT_GT(high, 1.2f);
    EXPECT_EQ(t.localScale(), Vec3(1.0f, 1.0f, 1.0f));
}

TEST_F(PunchAndShake, PunchRotationTurnsOnlyAroundZ) {
    t.SetLocalEulerAngles({10.0f, 20.0f, 30.0f});
    Tweens::PunchRotation(t, 45.0f, 0.5f);
    Steps(5);
    EXPECT_NE(t.localEulerAngles().z, 30.0f);
    EXPECT_EQ(t.localEulerAngles().x, 10.0f);
    // Together with the first 5 frames this makes 30, the full 0.5 s.
    Steps(25);
    EXPECT_EQ(t.localEulerAngles(), Vec3(10.0f, 20.0f, 30.0f));
}

TEST_F(PunchAndShake, ShakeStaysWithinItsStrengthAndEndsAtTheStart) {
    t.SetLocalPosition({100.0f, 100.0f, 3.0f});
    Tweens::ShakePosition(t, {10.0f, 5.0f, 0.0f}, 1.0f, 20, 90.0f, false);
    float farthestX = 0.0f, farthestY = 0.0f;
    for (int i = 0; i < 60; ++i) {
        app.Step();
        const Vec3 offset = t.localPosition() - Vec3(100.0f, 100.0f, 3.0f);
        farthestX = std::max(farthestX, std::abs(offset.x));
        farthestY = std::max(farthestY, std::abs(offset.y));
        // The small margin absorbs rounding, since the offset is a difference of numbers near 100.
        ASSERT_LE(std::abs(offset.x), 10.0f + 1e-3f);
        ASSERT_LE(std::abs(offset.y), 5.0f + 1e-3f);
        ASSERT_EQ(offset.z, 0.0f);
    }
    // A shake that never moved would also satisfy the bounds above; this rules it out.
    EXPECT_GT(farthestX + farthestY, 2.0f);
    EXPECT_EQ(t.localPosition(), Vec3(100.0f, 100.0f, 3.0f));
}

TEST_F(PunchAndShake, FadingShakeCalmsDownTowardsTheEnd) {
    Tweens::ShakeRotation(t, 30.0f, 1.0f, 10, 0.0f).SetEase(EaseCurve::Linear);
    float early = 0.0f, late = 0.0f;  // largest swing in the first and in the last third
    for (int i = 1; i <= 60; ++i) {
        app.Step();
        const float swing = std::abs(t.localEulerAngles().z);
        if (i <= 20) early = std::max(early, swing);
        if (i > 40) late = std::max(late, swing);
    }
    EXPECT_GT(early, 15.0f);
    // If the strength fades evenly, a third of 30 is left at frame 40, which is 10 and so under
    // this limit.
    EXPECT_LT(late, 12.0f);
    EXPECT_EQ(t.localEulerAngles().z, 0.0f);
}

}
}
