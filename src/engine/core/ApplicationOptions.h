#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/LogLevel.h"
#include "engine/core/Vec2.h"

namespace Engine {

struct ApplicationOptions {
    // > 0: every frame advances by exactly this (tests, recording); 0: frame times are measured.
    double fixedFrameTime = 0.0;
    // Cap of one frame's unscaled time, so a stall does not become a jump.
    double maximumDeltaTime = 1.0 / 3.0;
    double fixedDeltaTime = 0.02;
    // Size of the root rect (0, 0, W, H) that root transforms resolve against, in canvas units.
    Vec2 rootSize{1920.0f, 1080.0f};
    LogLevel minimumLogLevel = LogLevel::Info;
    // Seed of the shared Random; none seeds from the clock.
    std::optional<std::uint64_t> randomSeed;
    // Run() sleeps to hold this rate when > 0 (a vsynced renderer makes it unnecessary).
    int targetFrameRate = 60;

    // Headless harness: fixed 1/60 s frames, seeded randomness.
    static ApplicationOptions Headless(double frameTime = 1.0 / 60.0) {
        ApplicationOptions o;
        o.fixedFrameTime = frameTime;
        o.randomSeed = 1;
        o.targetFrameRate = 0;
        return o;
    }
};

}  // namespace Engine
