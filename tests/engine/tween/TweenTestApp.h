#pragma once

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Engine::Testing {

// A headless application at fixed 1/60 s frames, plus a journal of what happened on which frame.
class TweenTest : public ::testing::Test {
protected:
    explicit TweenTest(double frameTime = 1.0 / 60.0) : app(ApplicationOptions::Headless(frameTime)) {}

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) app.Step();
    }
    // Records `what` with the number of the frame it happened in.
    auto Note(std::string what) {
        return [this, what] { journal.push_back(what + "@" + std::to_string(Time::frameCount())); };
    }

    Application app;
    std::vector<std::string> journal;
};

// Frames of 0.1 s, so that times in tenths land on whole frames.
class TenthSecondTweenTest : public TweenTest {
protected:
    TenthSecondTweenTest() : TweenTest(0.1) {}
};

// A linear tween of a plain float, so that expected values are simple fractions.
inline Tween Linear(float& value, float end, float duration) {
    return Tweens::To<float>([&value] { return value; }, [&value](const float& v) { value = v; }, end, duration)
        .SetEase(EaseCurve::Linear);
}

}
