#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/ApplicationOptions.h"
#include "engine/core/Event.h"
#include "engine/core/FrameClock.h"
#include "engine/core/FramePhase.h"
#include "engine/core/Rect.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SystemHandle.h"

namespace Engine {

class Application;
class Component;
class DiContainer;
class RoutineScheduler;

// The running game: frame loop, clock, scenes, services, deferred destroys, and the per-frame subsystems
// (routines, tweens, physics, HTTP). One at a time; Application::Current() is the one alive. Engine
// modules plug in through AddSystem.
class Application {
public:
    explicit Application(ApplicationOptions options = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Current();
    static bool HasCurrent();

    SceneManager& Scenes() { return *_scenes; }
    // Include engine/di/DiContainer.h to use it.
    DiContainer& Services() { return *_services; }
    RoutineScheduler& Routines() { return *_routines; }
    const ApplicationOptions& options() const { return _options; }

    // Root rect (0, 0, W, H) of world space; the canvas scaler sets it from the screen.
    Rect rootRect() const { return Rect(0.0f, 0.0f, _options.rootSize.x, _options.rootSize.y); }
    void SetRootSize(Vec2 size);
    // This function completely overwrites the previous frame time; 0 switches to measured frame times.
    void SetFixedFrameTime(double seconds);
    // Frames per second Run() holds with measured frame times; 0 runs as fast as possible.
    void SetTargetFrameRate(int framesPerSecond) {
        _options.targetFrameRate = framesPerSecond > 0 ? framesPerSecond : 0;
    }
    int targetFrameRate() const { return _options.targetFrameRate; }

    // Registers fn to run at `phase` every frame (every fixed step for FixedStep), ordered by `order`,
    // then by registration, for as long as the returned handle lives. A key already registered in that
    // phase is replaced.
    [[nodiscard]] SystemHandle AddSystem(FramePhase phase, std::string key, std::function<void()> fn, int order = 0);
    bool RemoveSystem(FramePhase phase, std::string_view key);
    bool HasSystem(FramePhase phase, std::string_view key) const;

    // The application's one T (a tween manager, a physics world, an HTTP client), made on first use and
    // destroyed with the application after its objects, newest first. T may hook itself in with a
    // member AttachTo(Application&).
    template <class T>
    T& Subsystem();

    // One frame, in the order written down in FramePhase.h.
    void Step();
    // Frames until `seconds` of unscaled time have passed.
    void RunFor(double seconds);
    // Frames until pred() is true (checked before every frame) or `limitSeconds` of unscaled time have
    // passed or Quit was called; returns whether pred() became true.
    bool RunUntil(const std::function<bool()>& pred, double limitSeconds);
    // One frame, then, with measured frame times and a target rate, the wait for the next one.
    void PacedStep();
    // The program's loop: paced frames until Quit.
    void Run();
    // What measured frame times are read from and how the wait between frames is spent; the clock outlives
    // its use here.
    void SetFrameClock(FrameClock& clock);
    void Quit();
    bool isQuitting() const { return _quitRequested; }
    // Raised once when Quit is called.
    Event<> quitting;

private:
    friend class Component;
    friend class GameObject;
    friend class Object;

    friend class SystemHandle;

    struct System {
        std::string key;
        std::function<void()> fn;
        int order;
        std::uint64_t sequence;
        std::uint64_t id;
    };

    void RemoveSystemById(FramePhase phase, std::string_view key, std::uint64_t id);

    void RegisterComponent(Component& component);
    void UnregisterComponent(Component& component);
    void QueueDestroy(Object& object, double atGameTime);
    void AdvanceTime();
    void RunSystems(FramePhase phase);
    void RunFixedSteps();
    void RunStartsAndUpdates();
    void RunLateUpdates();
    void RunDeferredDestroys();
    void CompactComponents();

    ApplicationOptions _options;
    std::unique_ptr<SceneManager> _scenes;
    std::unique_ptr<RoutineScheduler> _routines;
    std::unique_ptr<DiContainer> _services;
    std::vector<std::vector<System>> _systems;
    std::uint64_t _systemSequence = 0;
    std::uint64_t _systemIds = 0;
    std::shared_ptr<Application*> _self = std::make_shared<Application*>(this);
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> _subsystems;

    std::vector<Component*> _components;
    std::size_t _componentHoles = 0;

    struct PendingDestroy {
        ObjectHandle handle;
        double atGameTime;
    };
    std::vector<PendingDestroy> _pendingDestroys;

    double _fixedAccumulator = 0.0;
    FrameClock* _clock = &FrameClock::System();
    std::chrono::steady_clock::time_point _startClock;
    std::chrono::steady_clock::time_point _lastFrameClock;
    bool _quitRequested = false;
    bool _inStep = false;
};

template <class T>
T& Application::Subsystem() {
    const std::type_index type(typeid(T));
    for (auto& [kind, instance] : _subsystems)
        if (kind == type) return *static_cast<T*>(instance.get());
    auto instance = std::make_shared<T>();
    T& subsystem = *instance;
    _subsystems.emplace_back(type, std::move(instance));
    if constexpr (requires { subsystem.AttachTo(*this); }) subsystem.AttachTo(*this);
    return subsystem;
}

}  // namespace Engine
