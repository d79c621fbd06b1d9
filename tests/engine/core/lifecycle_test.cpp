/*
 * Drives game objects and components through creation, activation, frames and destruction, and
 * checks which callbacks run and in what order. In the table-driven part each scenario receives
 * the fixture's journal; Recorder components and the scenario's own "--" markers append to it, and
 * the result is compared as a whole list, so a missing, extra or swapped callback fails the case.
 * The later tests cover what such a list does not show: handles, destruction from inside a
 * callback, delayed destruction, component queries and exceptions. Time moves on through explicit
 * Step or RunFor calls, so the frame count of a test is fixed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

using namespace Engine;
using EngineTest::CoreTest;
using EngineTest::Recorder;
using Journal = std::vector<std::string>;

namespace {

// One table row. The scenario fills the journal passed to it, and expected is the complete journal
// afterwards, markers included.
struct LifecycleCase {
    const char* name;
    std::function<void(Journal&)> scenario;
    Journal expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LifecycleCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }

class LifecycleTable : public CoreTest, public ::testing::WithParamInterface<LifecycleCase> {};

// Each case starts from an empty journal; frames are 1/60 s, so the first frame holds no fixed step and
// the second holds one (0.0333 s of game time). A component's Start also comes before its first FixedUpdate.
std::vector<LifecycleCase> Cases() {
    return {
        {"AddToActiveObject",
         [](Journal& j) {
             // Awake and OnEnable run inside AddComponent, so they land before the marker. Start
             // is held back until the first Step.
             GameObject::Create("a")->AddComponent<Recorder>(j, "a");
             j.push_back("-- added");
             Application::Current().Step();
             Application::Current().Step();
         },
         {"a.Awake", "a.OnEnable", "-- added", "a.Start", "a.Update", "a.LateUpdate", "a.FixedUpdate", "a.Update",
          "a.LateUpdate"}},
        {"AddToInactiveObjectWaitsForActivation",
         [](Journal& j) {
             GameObject* go = GameObject::Create("a");
             go->SetActive(false);
             // Adds nothing to the journal, and neither does the Step after it: on an inactive
             // object even Awake waits.
             go->AddComponent<Recorder>(j, "a");
             Application::Current().Step();
             j.push_back("-- activate");
             // No Step follows, which is why the expected list ends at OnEnable without a Start.
             go->SetActive(true);
         },
         {"-- activate", "a.Awake", "a.OnEnable"}},
        {"DisabledComponentIsAwakeButNotEnabled",
         [](Journal& j) {
             GameObject* go = GameObject::Create("a");
             go->SetActive(false);
             auto* r = go->AddComponent<Recorder>(j, "a");
             // Disabled before the first activation, so SetActive(true) brings Awake alone.
             // OnEnable and Start stay pending through the next Step.
             r->SetEnabled(false);
             go->SetActive(true);
             Application::Current().Step();
             j.push_back("-- enable");
             r->SetEnabled(true);
             // The second frame of the case, so it holds a fixed step. Start still comes first,
             // although the component was enabled only just before.
             Application::Current().Step();
         },
         {"a.Awake", "-- enable", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}},
        {"DeactivateAndReactivate",
         [](Journal& j) {
             GameObject* go = GameObject::Create("a");
             go->AddComponent<Recorder>(j, "a");
             go->SetActive(false);
             // Awake belongs to the first activation and is not repeated; a later one brings
             // OnEnable alone.
             go->SetActive(true);
         },
         {"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable"}},
        {"ParentDeactivationReachesChildren",
         [](Journal& j) {
             GameObject* parent = GameObject::Create("p");
             GameObject* child = GameObject::Create("c", parent);
             child->AddComponent<Recorder>(j, "c");
             parent->SetActive(false);
             // The child is already inactive through its parent, so clearing its own flag journals
             // no second OnDisable. The flag does keep the child off when the parent comes back.
             child->SetActive(false);
             parent->SetActive(true);
             j.push_back("-- child still off");
             child->SetActive(true);
         },
         {"c.Awake", "c.OnEnable", "c.OnDisable", "-- child still off", "c.OnEnable"}},
        {"DeferredDestroyRunsAfterLateUpdate",
         [](Journal& j) {
             GameObject* go = GameObject::Create("a");
             go->AddComponent<Recorder>(j, "a");
             // Only a request: the object still goes through Start, Update and LateUpdate of the
             // next frame before it is torn down. The second Step shows that nothing more arrives
             // afterwards.
             Object::Destroy(go);
             j.push_back("-- requested");
             Application::Current().Step();
             Application::Current().Step();
         },
         {"a.Awake", "a.OnEnable", "-- requested", "a.Start", "a.Update", "a.LateUpdate", "a.OnDisable",
          "a.OnDestroy"}},
        {"ImmediateDestroy",
         [](Journal& j) {
             GameObject* go = GameObject::Create("a");
             go->AddComponent<Recorder>(j, "a");
             // OnDisable and OnDestroy both run before this call returns, ahead of the marker.
             Object::DestroyImmediate(go);
             j.push_back("-- returned");
             Application::Current().Step();
         },
         {"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy", "-- returned"}},
        {"NoOnDestroyWithoutAwake",
         [](Journal& j) {
             GameObject* go = GameObject::Create("a");
             go->SetActive(false);
             go->AddComponent<Recorder>(j, "a");
             // The component never woke up, so its destruction is silent as well and the journal
             // stays empty.
             Object::DestroyImmediate(go);
         },
         {}},
        {"DestroyingOneComponentLeavesTheObject",
         [](Journal& j) {
             GameObject* go = GameObject::Create("a");
             auto* first = go->AddComponent<Recorder>(j, "a");
             go->AddComponent<Recorder>(j, "b");
             // Passes the component, not its object, so "b" on the same object carries on. The
             // expected list also shows that a phase finishes for both components before the next
             // phase begins.
             Object::Destroy(first);
             Application::Current().Step();
             j.push_back("-- next frame");
             Application::Current().Step();
         },
         {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start", "a.Update", "b.Update",
          "a.LateUpdate", "b.LateUpdate", "a.OnDisable", "a.OnDestroy", "-- next frame", "b.FixedUpdate", "b.Update",
          "b.LateUpdate"}},
        {"SubtreeDisablesBeforeDestroying",
         [](Journal& j) {
             GameObject* parent = GameObject::Create("p");
             parent->AddComponent<Recorder>(j, "p");
             GameObject::Create("c", parent)->AddComponent<Recorder>(j, "c");
             // The whole subtree is disabled before the first OnDestroy, so an OnDestroy in the
             // parent meets children that are already disabled. Parents come before children in
             // both passes.
             Object::DestroyImmediate(parent);
         },
         {"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable", "p.OnDisable", "c.OnDisable", "p.OnDestroy",
          "c.OnDestroy"}},
    };
}

TEST_P(LifecycleTable, CallbacksInOrder) {
    GetParam().scenario(journal);
    EXPECT_EQ(journal, GetParam().expected);
}

// The lambda turns the row's name into the test name. GoogleTest accepts only letters, digits and
// underscores there and needs unique names, so keep that in mind when adding rows.
INSTANTIATE_TEST_SUITE_P(Lifecycle, LifecycleTable, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Removes its own game object while its Update is still on the stack, either at once or deferred
// to the end of the frame.
class SelfDestroyer : public Component {
public:
    explicit SelfDestroyer(bool immediate) : _immediate(immediate) {}
    int updates = 0;

protected:
    void Update() override {
        ++updates;
        if (_immediate) {
            DestroyImmediate(&gameObject());
        } else {
            Destroy(&gameObject());
        }
        // Still valid memory here, even after DestroyImmediate of the own object.
        ++updates;
    }

private:
    bool _immediate;
};

class LifecycleTest : public CoreTest {};

TEST_F(LifecycleTest, HandlesReadEmptyOnceTheTargetIsDestroyed) {
    GameObject* go = GameObject::Create("a");
    auto* c = go->AddComponent<SelfDestroyer>(false);
    Ref<GameObject> object(go);
    Ref<SelfDestroyer> component(c);
    // Handles convert from derived to base and can be copied; the converted one has to read empty
    // together with the original.
    Ref<Component> asBase = component;
    Ref<SelfDestroyer> copy = component;

    app->Step();  // Destroy() in Update: gone after this frame's late update
    EXPECT_FALSE(object);
    EXPECT_TRUE(component == nullptr);
    EXPECT_EQ(asBase.Get(), nullptr);
    EXPECT_EQ(copy, component);  // identity survives the target

    // The slot is reused by a new object, but the old handles stay empty.
    GameObject* next = GameObject::Create("b");
    EXPECT_FALSE(object);
    // Compares a live handle with a stale one. If equality looked at the slot alone, reuse of the
    // slot would make the two match.
    EXPECT_NE(Ref<GameObject>(next), object);
}

// Both objects update in the same Step. "a" vanishes in the middle of the update pass, yet "b"
// must still get its turn, because "b" disappears only through its own Update.
TEST_F(LifecycleTest, DestroyImmediateOfOwnObjectInsideUpdateIsSafe) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<SelfDestroyer>(true);
    GameObject* other = GameObject::Create("b");
    auto* second = other->AddComponent<SelfDestroyer>(false);
    Ref<SelfDestroyer> secondRef(second);
    app->Step();
    EXPECT_EQ(GameObject::Find("a"), nullptr);
    EXPECT_EQ(GameObject::Find("b"), nullptr);
    EXPECT_FALSE(secondRef);
}

// Awake runs inside AddComponent, so the component can be gone before the call returns. Callers
// then get null rather than a pointer to a destroyed component.
TEST_F(LifecycleTest, DestroyInsideAwakeMakesAddComponentReturnNull) {
    struct DiesInAwake : Component {
        void Awake() override { DestroyImmediate(this); }
    };
    GameObject* go = GameObject::Create("a");
    EXPECT_EQ(go->AddComponent<DiesInAwake>(), nullptr);
    EXPECT_EQ(go->GetComponent<DiesInAwake>(), nullptr);
    EXPECT_EQ(go->componentCount(), 1);  // only its RectTransform
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
    GameObject* go = GameObject::Create("a");
    Ref<GameObject> ref(go);
    Object::Destroy(go, 0.5f);
    // 0.45 s of the 0.5 s delay have passed, so the object must still be there.
    app->RunFor(0.45);
    EXPECT_TRUE(ref);
    // With a time scale of 0 the following second of frames adds no game time. The delay stands at
    // 0.45 s until the scale returns to 1, and the last 0.1 s takes it to 0.55 s, past the limit.
    Time::SetTimeScale(0.0f);
    app->RunFor(1.0);
    EXPECT_TRUE(ref) << "game time stood still";
    Time::SetTimeScale(1.0f);
    app->RunFor(0.1);
    EXPECT_FALSE(ref);
}

// Not derived from Component, so a query for it has to look across to another base class of the
// component it examines.
struct IGreeter {
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};
struct Greeter : Component, IGreeter {
    explicit Greeter(std::string w = "Hallo") : word(std::move(w)) {}
    std::string Greet() const override { return word; }
    std::string word;
};
struct Marker : Component {};

TEST_F(LifecycleTest, ComponentQueriesFindClassesAndInterfaces) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root);
    GameObject* grandchild = GameObject::Create("grandchild", child);
    root->AddComponent<Marker>();
    child->AddComponent<Greeter>("Moin");
    grandchild->AddComponent<Greeter>("Grüß dich");
    // Takes the grandchild out of the active hierarchy too, though its own flag stays set. Both
    // greeters are now hidden from queries that skip inactive objects.
    child->SetActive(false);

    EXPECT_EQ(root->GetComponent<IGreeter>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<IGreeter>(), nullptr) << "inactive objects are skipped";
    ASSERT_NE(root->GetComponentInChildren<IGreeter>(true), nullptr);
    // Child and grandchild both match; the one nearer the root is reported first.
    EXPECT_EQ(root->GetComponentInChildren<IGreeter>(true)->Greet(), "Moin");
    EXPECT_EQ(root->GetComponentsInChildren<Greeter>(true).size(), 2u);
    EXPECT_EQ(grandchild->GetComponentInParent<Marker>(), root->GetComponent<Marker>())
        << "inactive ancestors are skipped, active ones found";
    EXPECT_EQ(grandchild->GetComponentInParent<Greeter>(true)->word, "Grüß dich") << "self comes first";
    // Counts the start object as well: one greeter on the grandchild and one on the child.
    EXPECT_EQ(grandchild->GetComponentsInParent<Greeter>(true).size(), 2u);

    EXPECT_EQ(Object::FindObjectsOfType<IGreeter>().size(), 0u);
    EXPECT_EQ(Object::FindObjectsOfType<IGreeter>(true).size(), 2u);
    child->SetActive(true);
    auto active = Object::FindObjectsOfType<Greeter>();
    ASSERT_EQ(active.size(), 2u);
    EXPECT_EQ(active[0]->word, "Moin") << "hierarchy order";
    EXPECT_EQ(GameObject::Find("grandchild"), grandchild);
}

}  // namespace

namespace {

struct Throws : Component {
    void Update() override { throw std::runtime_error("Fehler im Update"); }
};
struct Counts : Component {
    int updates = 0;
    void Update() override { ++updates; }
};

// The throwing object is created first, so the counter shows that later components still get their
// update. 0.05 s are three frames of 1/60 s, hence three updates and three logged exceptions. The
// log text joins object name, callback name and exception message.
TEST_F(LifecycleTest, AnExceptionInOneCallbackIsLoggedAndTheFrameGoesOn) {
    GameObject::Create("wirft")->AddComponent<Throws>();
    auto* counter = GameObject::Create("zählt")->AddComponent<Counts>();
    app->RunFor(0.05);
    EXPECT_EQ(counter->updates, 3);
    EXPECT_TRUE(log.Contains("wirft.Update: Fehler im Update", LogLevel::Exception));
    EXPECT_EQ(log.Count(LogLevel::Exception), 3u);
}

}  // namespace
