#pragma once

#include <cstdint>

namespace Engine {

// Frame clock of the running Application. Game ("scaled") time advances by the unscaled frame time
// times timeScale; unscaled time always advances. Inside FixedUpdate, deltaTime() is fixedDeltaTime().
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static float fixedDeltaTime();
    static float fixedTime();
    static float timeScale();
    // This function completely overwrites the previous scale; negative values are treated as 0.
    static void SetTimeScale(float scale);
    // Frames begun since the Application started (the first Step is frame 1).
    static std::int64_t frameCount();
    // Seconds since the Application started: wall clock when frame times are measured, the sum of all
    // frame times when they are fixed.
    static float realtimeSinceStartup();
    // The cap applied to each frame's unscaled time (1/3 s by default).
    static float maximumDeltaTime();
    static bool inFixedTimeStep();

private:
    friend class Application;
    struct State {
        double time = 0.0;
        double unscaledTime = 0.0;
        double fixedTime = 0.0;
        double deltaTime = 0.0;
        double unscaledDeltaTime = 0.0;
        double fixedDeltaTime = 0.02;
        double maximumDeltaTime = 1.0 / 3.0;
        double realtime = 0.0;
        float timeScale = 1.0f;
        std::int64_t frameCount = 0;
        bool inFixedStep = false;
    };
    static State& state();
};

}  // namespace Engine
