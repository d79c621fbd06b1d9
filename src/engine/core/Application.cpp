/*
 * Drives a program frame by frame: Step advances the shared Time state, then runs registered
 * systems, component callbacks, routines and queued destroys in one fixed order, and the Run
 * functions repeat it. Components sit in one flat list walked by index; one that goes leaves a
 * null slot, so lists being walked keep their positions until the next Step closes the gaps.
 * Systems are kept per phase under a key, and a SystemHandle removes just the registration it was
 * made for. One application exists at a time, since the current pointer and the Time state are
 * shared by the process.
 */
#include "engine/core/Application.h"

#include <algorithm>
#include <cassert>
#include <exception>
#include <thread>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/routines/RoutineScheduler.h"

namespace Engine {

namespace {
Application* g_current = nullptr;
// Sizes the per-phase system lists, which are indexed by the FramePhase value without a range
// check, so a new phase needs this raised too.
constexpr std::size_t PHASE_COUNT = 7;
// Absorbs rounding when frame times add up to exactly one fixed step.
constexpr double FIXED_STEP_EPSILON = 1e-9;

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

class SystemClock final : public FrameClock {
public:
    TimePoint Now() override { return std::chrono::steady_clock::now(); }
    void WaitUntil(TimePoint deadline) override { std::this_thread::sleep_until(deadline); }
};
}  // namespace

FrameClock& FrameClock::System() {
    static SystemClock clock;
    return clock;
}

Application::Application(ApplicationOptions options)
    : _options(options),
      _scenes(std::make_unique<SceneManager>()),
      _routines(std::make_unique<RoutineScheduler>()),
      _services(std::make_unique<DiContainer>()),
      _systems(PHASE_COUNT) {
    assert(g_current == nullptr && "only one Application may exist at a time");
    g_current = this;
    Time::State& t = Time::state();
    // The Time state outlives an application, so it is reset before the options are applied;
    // otherwise a second application would continue the first one's frame count and times.
    t = Time::State{};
    t.fixedDeltaTime = _options.fixedDeltaTime;
    t.maximumDeltaTime = _options.maximumDeltaTime;
    Log::SetMinimumLevel(_options.minimumLogLevel);
    if (_options.randomSeed) {
        Random::InitState(*_options.randomSeed);
    } else {
        Random::Generator() = RandomGenerator::FromClock();
    }
    _startClock = _lastFrameClock = _clock->Now();
}

// Routines stop and objects go while the scheduler and the scene manager both still exist, because
// the teardown of either may call into the other. The current pointer is cleared last, so
// Current() works throughout.
Application::~Application() {
    {
        CallbackScope scope;
        _routines->StopEverything();
        _scenes->DestroyEverything();
    }
    _routines.reset();
    _scenes.reset();
    // Newest first: a later subsystem may use an earlier one while it goes.
    while (!_subsystems.empty()) {
        // Taken out first: one that goes may ask for another.
        std::shared_ptr<void> last = std::move(_subsystems.back().second);
        _subsystems.pop_back();
        last.reset();
    }
    // Expires the weak reference in every remaining SystemHandle, so a handle that outlives the
    // application detaches without touching it.
    _self.reset();
    Time::state() = Time::State{};
    g_current = nullptr;
}

Application& Application::Current() {
    assert(g_current != nullptr && "no Application is running");
    return *g_current;
}

bool Application::HasCurrent() { return g_current != nullptr; }

void Application::SetRootSize(Vec2 size) {
    _options.rootSize = size;
    auto markRoots = [](Scene& scene) {
        for (GameObject* root : scene.GetRootGameObjects()) root->transform().MarkDirty();
    };
    for (int i = 0; i < _scenes->sceneCount(); ++i) markRoots(_scenes->GetSceneAt(i));
    markRoots(_scenes->keptObjectsScene());
}

// Zero or less returns to measured time. Restarting the frame clock here keeps the time since the
// last Step out of the next measured frame.
void Application::SetFixedFrameTime(double seconds) {
    _options.fixedFrameTime = seconds > 0.0 ? seconds : 0.0;
    _lastFrameClock = _clock->Now();
}

// Reusing a key replaces the function and order but keeps the sequence, and so its place among
// equal orders. The fresh id cuts off the earlier handle: if "a" had id 1 and is replaced with id
// 2, detaching the first handle removes nothing.
SystemHandle Application::AddSystem(FramePhase phase, std::string key, std::function<void()> fn, int order) {
    auto& list = _systems[static_cast<std::size_t>(phase)];
    const std::uint64_t id = ++_systemIds;
    auto it = std::find_if(list.begin(), list.end(), [&](const System& s) { return s.key == key; });
    if (it != list.end()) {
        it->fn = std::move(fn);
        it->order = order;
        it->id = id;
    } else {
        // The key is copied, not moved, because the returned handle still needs it.
        list.push_back({key, std::move(fn), order, _systemSequence++, id});
    }
    // Lower orders run first and ties go by first registration: orders 0, 0, -1 run as third,
    // first, second.
    std::stable_sort(list.begin(), list.end(), [](const System& a, const System& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    return SystemHandle(_self, phase, std::move(key), id);
}

void Application::RemoveSystemById(FramePhase phase, std::string_view key, std::uint64_t id) {
    auto& list = _systems[static_cast<std::size_t>(phase)];
    std::erase_if(list, [&](const System& s) { return s.key == key && s.id == id; });
}

SystemHandle::SystemHandle(SystemHandle&& o) noexcept
    : _app(std::move(o._app)), _phase(o._phase), _key(std::move(o._key)), _id(std::exchange(o._id, 0)) {}

// Detaches the system held so far before taking over the other's. Without the self check,
// assigning a handle to itself would remove its own system.
SystemHandle& SystemHandle::operator=(SystemHandle&& o) noexcept {
    if (this != &o) {
        Detach();
        _app = std::move(o._app);
        _phase = o._phase;
        _key = std::move(o._key);
        _id = std::exchange(o._id, 0);
    }
    return *this;
}

void SystemHandle::Detach() {
    if (auto app = _app.lock(); app && _id != 0) (*app)->RemoveSystemById(_phase, _key, _id);
    _app.reset();
    _id = 0;
}

bool SystemHandle::attached() const {
    auto app = _app.lock();
    if (!app || _id == 0) return false;
    const auto& list = (*app)->_systems[static_cast<std::size_t>(_phase)];
    return std::any_of(list.begin(), list.end(), [this](const auto& s) { return s.key == _key && s.id == _id; });
}

bool Application::RemoveSystem(FramePhase phase, std::string_view key) {
    auto& list = _systems[static_cast<std::size_t>(phase)];
    return std::erase_if(list, [&](const System& s) { return s.key == key; }) > 0;
}

bool Application::HasSystem(FramePhase phase, std::string_view key) const {
    const auto& list = _systems[static_cast<std::size_t>(phase)];
    return std::any_of(list.begin(), list.end(), [&](const System& s) { return s.key == key; });
}

void Application::RunSystems(FramePhase phase) {
    // A copy: systems may add or remove systems while they run.
    std::vector<System> systems = _systems[static_cast<std::size_t>(phase)];
    for (System& s : systems) {
        // Skips a system that an earlier one removed during this run. One added meanwhile is not
        // in the copy and waits for the phase's next run.
        if (!HasSystem(phase, s.key)) continue;
        try {
            s.fn();
        } catch (const std::exception& e) {
            Log::Exception(Format("System {0}: {1}", s.key, e.what()));
        }
    }
}

void Application::Step() {
    assert(!_inStep && "Step is not re-entrant");
    CallbackScope scope;
    _inStep = true;
    AdvanceTime();
    const std::int64_t frame = Time::frameCount();
    // Done before any component loop starts, since it shifts the indices those loops rely on.
    CompactComponents();
    _scenes->ProcessPendingOperations(frame);
    RunSystems(FramePhase::Input);
    RunFixedSteps();
    RunStartsAndUpdates();
    RunSystems(FramePhase::Update);
    _routines->ResumeFrameWaits(frame);
    RunSystems(FramePhase::Tweens);
    RunLateUpdates();
    RunSystems(FramePhase::LateUpdate);
    RunDeferredDestroys();
    RunSystems(FramePhase::Render);
    _routines->ResumeEndOfFrame(frame);
    RunSystems(FramePhase::EndOfFrame);
    _inStep = false;
}

// Frame time is capped, but realtime is not. With a cap of 0.1 and a time scale of 2, a frame of
// 0.5 s gives an unscaled delta of 0.1 and a scaled delta of 0.2, while realtime moves on by the
// full 0.5.
void Application::AdvanceTime() {
    auto now = _clock->Now();
    Time::State& t = Time::state();
    const bool fixed = _options.fixedFrameTime > 0.0;
    double raw = fixed ? _options.fixedFrameTime : Seconds(now - _lastFrameClock);
    _lastFrameClock = now;
    double dt = std::min(raw, _options.maximumDeltaTime);
    t.frameCount += 1;
    t.unscaledDeltaTime = dt;
    t.unscaledTime += dt;
    t.deltaTime = dt * t.timeScale;
    t.time += t.deltaTime;
    t.realtime = fixed ? t.realtime + raw : Seconds(now - _startClock);
}

void Application::RunFixedSteps() {
    Time::State& t = Time::state();
    _fixedAccumulator += t.deltaTime;
    while (_fixedAccumulator + FIXED_STEP_EPSILON >= t.fixedDeltaTime) {
        _fixedAccumulator -= t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedStep = true;
        // Components registered during the step lie beyond this count and wait for the next one.
        // Indexing is needed because registering may reallocate the list.
        const std::size_t count = _components.size();
        for (std::size_t i = 0; i < count; ++i) {
            Component* c = _components[i];
            if (c == nullptr || !c->_onEnableCalled) continue;
            c->RunStartIfPending();
            // Start may have disabled or destroyed the component. The slot is compared first, so a
            // component that is gone is not dereferenced.
            if (_components[i] == c && c->_onEnableCalled) c->SafeCall(&Component::FixedUpdate, "FixedUpdate");
        }
        RunSystems(FramePhase::FixedStep);
        t.inFixedStep = false;
    }
    // A step granted by the epsilon can leave a tiny negative remainder.
    if (_fixedAccumulator < 0.0) _fixedAccumulator = 0.0;
}

// Two passes, so pending Starts run before the first Update. A component registered during the
// first pass is counted in the second, but gets no Update until its Start has run.
void Application::RunStartsAndUpdates() {
    std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        if (c != nullptr && c->_onEnableCalled && !c->_startCalled) c->RunStartIfPending();
    }
    count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        if (c != nullptr && c->_onEnableCalled && c->_startCalled) c->SafeCall(&Component::Update, "Update");
    }
}

void Application::RunLateUpdates() {
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        if (c != nullptr && c->_onEnableCalled && c->_startCalled) c->SafeCall(&Component::LateUpdate, "LateUpdate");
    }
}

void Application::QueueDestroy(Object& object, double atGameTime) {
    // Keeps a handle rather than a pointer, as the object may be destroyed in another way before
    // its time.
    _pendingDestroys.push_back({object.handle(), atGameTime});
}

void Application::RunDeferredDestroys() {
    const double now = Time::timeAsDouble();
    // Destroys may request more destroys; those due now are carried out in this same pass.
    for (int pass = 0; pass < 16; ++pass) {
        std::vector<PendingDestroy> due;
        // Moves due entries to the tail, both groups keeping their order: at time 5, entries for
        // 6, 5, 7, 3 leave 6, 7 queued and 5, 3 due. They leave the queue before any destroy runs,
        // because a destroy may append to it. What is still due after 16 passes waits for the next
        // frame.
        auto split = std::stable_partition(_pendingDestroys.begin(), _pendingDestroys.end(),
                                           [&](const PendingDestroy& p) { return p.atGameTime > now; });
        due.assign(split, _pendingDestroys.end());
        _pendingDestroys.erase(split, _pendingDestroys.end());
        if (due.empty()) return;
        for (const PendingDestroy& p : due)
            if (Object* o = ObjectRegistry::Find(p.handle)) Object::DestroyImmediate(o);
    }
}

void Application::RegisterComponent(Component& component) {
    component._updateIndex = static_cast<int>(_components.size());
    _components.push_back(&component);
}

// Clears the slot instead of erasing it, so loops in progress neither skip nor repeat a component.
// Index -1 marks it as unregistered and makes a second call harmless.
void Application::UnregisterComponent(Component& component) {
    if (component._updateIndex < 0) return;
    _components[static_cast<std::size_t>(component._updateIndex)] = nullptr;
    component._updateIndex = -1;
    ++_componentHoles;
}

void Application::CompactComponents() {
    if (_componentHoles == 0) return;
    std::erase(_components, nullptr);
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->_updateIndex = static_cast<int>(i);
    _componentHoles = 0;
}

// Counts capped, unscaled time. The tolerance prevents an extra frame: ten frames of 0.1 add up to
// slightly less than 1.0.
void Application::RunFor(double seconds) {
    const double end = Time::unscaledTimeAsDouble() + seconds - FIXED_STEP_EPSILON;
    while (Time::unscaledTimeAsDouble() < end && !_quitRequested) Step();
}

// The predicate is tested before the limit, so success on the last allowed frame counts, and a
// limit of 0 tests it once without stepping.
bool Application::RunUntil(const std::function<bool()>& pred, double limitSeconds) {
    const double end = Time::unscaledTimeAsDouble() + limitSeconds - FIXED_STEP_EPSILON;
    for (;;) {
        if (pred()) return true;
        if (_quitRequested || Time::unscaledTimeAsDouble() >= end) return false;
        Step();
    }
}

// The deadline counts from the frame's start, so work is included: at 50 frames per second, a step
// of 5 ms is followed by a wait of 15 ms. Fixed frame time runs unpaced.
void Application::PacedStep() {
    const auto frameStart = _clock->Now();
    Step();
    if (_options.targetFrameRate > 0 && _options.fixedFrameTime <= 0.0)
        _clock->WaitUntil(frameStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                           std::chrono::duration<double>(1.0 / _options.targetFrameRate)));
}

void Application::Run() {
    while (!_quitRequested) PacedStep();
}

void Application::SetFrameClock(FrameClock& clock) {
    // The times already passed carry over, so the switch is no jump in real time.
    const auto now = clock.Now();
    const auto oldNow = _clock->Now();
    // Keeps elapsed times equal on the new clock: if the old one reads 100 with its start at 90,
    // and the new one reads 7, the start becomes -3. Only the clock's address is stored, so it
    // must outlive its use here.
    _startClock = now - (oldNow - _startClock);
    _lastFrameClock = now - (oldNow - _lastFrameClock);
    _clock = &clock;
}

void Application::Quit() {
    if (_quitRequested) return;
    // Set before the event, so a listener that calls Quit again returns at once. A Step in
    // progress still finishes.
    _quitRequested = true;
    quitting.Invoke();
}

}  // namespace Engine
