#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using namespace Engine;

namespace {

class Counter : public Component {
public:
    void OnValue(int v) { sum += v; }
    long long sum = 0;

protected:
    void Update() override { ++sum; }
};

struct Plain {
    void OnValue(int v) { sum += v; }
    long long sum = 0;
};

// Dispatch to 100 (object, method) handlers on plain objects: the delegate's own cost.
void BM_EventDispatch100PlainHandlers(benchmark::State& state) {
    std::vector<Plain> targets(100);
    Event<int> ev;
    for (Plain& p : targets) ev.Add(&p, &Plain::OnValue);
    for (auto _ : state) ev.Invoke(1);
    benchmark::DoNotOptimize(targets[0].sum);
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_EventDispatch100PlainHandlers);

// The same with component targets, whose liveness is checked before each call.
void BM_EventDispatch100ComponentHandlers(benchmark::State& state) {
    Application app(ApplicationOptions::Headless());
    Event<int> ev;
    std::vector<Counter*> targets;
    for (int i = 0; i < 100; ++i) {
        targets.push_back(GameObject::Create("c")->AddComponent<Counter>());
        ev.Add(targets.back(), &Counter::OnValue);
    }
    for (auto _ : state) ev.Invoke(1);
    benchmark::DoNotOptimize(targets[0]->sum);
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_EventDispatch100ComponentHandlers);

// One full frame over 2,000 objects with one updating component each.
void BM_Frame2000Objects(benchmark::State& state) {
    Application app(ApplicationOptions::Headless());
    GameObject* root = GameObject::Create("root");
    for (int i = 0; i < 2000; ++i) GameObject::Create("item", root)->AddComponent<Counter>();
    app.Step();
    for (auto _ : state) app.Step();
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_Frame2000Objects);

// Creating and destroying a small subtree, as spawning effects does.
void BM_CreateAndDestroySubtree(benchmark::State& state) {
    Application app(ApplicationOptions::Headless());
    for (auto _ : state) {
        GameObject* go = GameObject::Create("effect");
        for (int i = 0; i < 4; ++i) GameObject::Create("part", go)->AddComponent<Counter>();
        Object::DestroyImmediate(go);
    }
}
BENCHMARK(BM_CreateAndDestroySubtree);

}  // namespace
