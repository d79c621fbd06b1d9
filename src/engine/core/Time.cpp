/*
 * Gives read access to one shared clock record, which the friend class Application can write
 * directly. Game time and delta switch to the fixed-step values while inFixedStep is set; the
 * other getters ignore that flag.
 */
#include "engine/core/Time.h"

namespace Engine {

Time::State& Time::state() {
    // Built on the first call, so a reader that runs before the first frame gets the defaults from
    // State.
    static State s;
    return s;
}

float Time::deltaTime() {
    const State& s = state();
    return static_cast<float>(s.inFixedStep ? s.fixedDeltaTime : s.deltaTime);
}
float Time::unscaledDeltaTime() { return static_cast<float>(state().unscaledDeltaTime); }
float Time::time() { return static_cast<float>(state().inFixedStep ? state().fixedTime : state().time); }
float Time::unscaledTime() { return static_cast<float>(state().unscaledTime); }
double Time::timeAsDouble() { return state().inFixedStep ? state().fixedTime : state().time; }
double Time::unscaledTimeAsDouble() { return state().unscaledTime; }
float Time::fixedDeltaTime() { return static_cast<float>(state().fixedDeltaTime); }
float Time::fixedTime() { return static_cast<float>(state().fixedTime); }
float Time::timeScale() { return state().timeScale; }
// NaN fails the comparison too, so it ends up as 0 just like -2 does.
void Time::SetTimeScale(float scale) { state().timeScale = scale > 0.0f ? scale : 0.0f; }
std::int64_t Time::frameCount() { return state().frameCount; }
float Time::realtimeSinceStartup() { return static_cast<float>(state().realtime); }
float Time::maximumDeltaTime() { return static_cast<float>(state().maximumDeltaTime); }
bool Time::inFixedTimeStep() { return state().inFixedStep; }

}  // namespace Engine
