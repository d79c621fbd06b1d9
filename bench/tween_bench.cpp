/*
 * Times the tween manager's update with 10,000 running tweens in three forms: bare floats, object
 * positions and sequences. Each benchmark creates its tweens after the application and then calls
 * the manager's Update itself, which leaves the other phases of a frame out. Endless loops keep
 * the number of running tweens constant, so each iteration faces the same load.
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace Engine;

constexpr int TWEENS = 10000;
constexpr float FRAME = 1.0f / 60.0f;

// One frame of the tween phase with 10,000 float tweens running (endless yoyo, so none ends).
void BM_TweenPhase_10000FloatTweens(benchmark::State& state) {
    Application app(ApplicationOptions::Headless());
    // Sized once and never resized: the tweens' lambdas hold references to the elements, which a
    // reallocation would leave dangling.
    std::vector<float> values(TWEENS, 0.0f);
    for (float& v : values) {
        // One leg from 0 to 1 takes 2 s, or 120 updates of 1/60 s, before the direction turns.
        Tweens::To<float>([&v] { return v; }, [&v](const float& x) { v = x; }, 1.0f, 2.0f).SetLoops(-1, LoopType::Yoyo);
    }
    TweenManager& manager = TweenManager::Current();
    for (auto _ : state) {
        manager.Update(FRAME, FRAME);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * TWEENS);
}
BENCHMARK(BM_TweenPhase_10000FloatTweens)->Unit(benchmark::kMicrosecond);

// The same through the anchored-position shortcut, each tween bound to its own object.
void BM_TweenPhase_10000BoundTransformTweens(benchmark::State& state) {
    Application app(ApplicationOptions::Headless());
    for (int i = 0; i < TWEENS; ++i) {
        GameObject* object = GameObject::Create("tweened");
        Tweens::MoveAnchored(object->transform(), {100.0f, 50.0f}, 2.0f).SetLoops(-1, LoopType::Yoyo);
    }
    TweenManager& manager = TweenManager::Current();
    for (auto _ : state) manager.Update(FRAME, FRAME);
    state.SetItemsProcessed(state.iterations() * TWEENS);
}
BENCHMARK(BM_TweenPhase_10000BoundTransformTweens)->Unit(benchmark::kMicrosecond);

// 10,000 tweens as 2,500 sequences of a move joined by a fade and followed by a callback.
void BM_TweenPhase_2500Sequences(benchmark::State& state) {
    Application app(ApplicationOptions::Headless());
    std::vector<float> values(TWEENS, 0.0f);
    int callbacks = 0;
    for (int i = 0; i < TWEENS; i += 4) {
        // Builds the tween for slot i + k; the sequence at i = 4 drives values 4 to 7. The index
        // is captured by value, the elements by reference.
        auto tween = [&values, i](int k) {
            float& v = values[static_cast<std::size_t>(i + k)];
            return Tweens::To<float>([&v] { return v; }, [&v](const float& x) { v = x; }, 1.0f, 0.5f);
        };
        // The first two tweens run from 0 to 0.5 s, the third from 0.5 to 1 s, and the inserted
        // one from 0.25 to 0.75 s across both. The callback comes at 1 s, then the sequence starts
        // over, about every 60 updates.
        Tweens::NewSequence()
            .Append(tween(0))
            .Join(tween(1))
            .Append(tween(2))
            .Insert(0.25f, tween(3))
            .AppendCallback([&callbacks] { ++callbacks; })
            .SetLoops(-1);
    }
    TweenManager& manager = TweenManager::Current();
    for (auto _ : state) manager.Update(FRAME, FRAME);
    benchmark::DoNotOptimize(callbacks);
    // Counts single tweens, not sequences, so the rate compares with the other two benchmarks.
    state.SetItemsProcessed(state.iterations() * TWEENS);
}
BENCHMARK(BM_TweenPhase_2500Sequences)->Unit(benchmark::kMicrosecond);

}
