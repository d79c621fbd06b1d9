/*
 * Checks how bound services reach a component through its Construct method, and how the container
 * binds, replaces and forgets them. Adding a component looks up each Construct parameter in the
 * application's container and makes the call before Awake, so Awake can rely on the results. The
 * container keeps addresses, not copies, which is why the tests compare pointers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/CoreTestSupport.h"
#include "engine/di/Construct.h"
#include "engine/di/DiContainer.h"

using namespace Engine;

namespace {

struct SceneService {
    std::string name = "scenes";
};
struct AudioService {
    int volume = 5;
};
struct IClock {
    virtual ~IClock() = default;
    virtual int Now() const = 0;
};
struct FixedClock : IClock {
    int Now() const override { return 7; }
};

class Client : public Component {
public:
    // The parameter types state what is needed: a reference stands for a required service, a
    // pointer for an optional one that arrives as null when unbound.
    void Construct(SceneService& scenes, AudioService* audio, const IClock& clock) {
        order.push_back("Construct");
        _scenes = &scenes;
        _audio = audio;
        _clock = &clock;
    }
    std::vector<std::string> order;
    SceneService* _scenes = nullptr;
    AudioService* _audio = nullptr;
    const IClock* _clock = nullptr;

protected:
    // Uses _scenes without a check, so it depends on Construct having run first.
    void Awake() override { order.push_back("Awake uses " + _scenes->name); }
};

class DerivedClient : public Client {};

class ConstructTest : public EngineTest::CoreTest {
protected:
    SceneService scenes;
    AudioService audio;
    FixedClock clock;
};

TEST_F(ConstructTest, ServicesArriveBeforeAwake) {
    app->Services().Bind(scenes);
    // The type is given explicitly because the lookup goes by the bound type: Construct asks for
    // IClock, and binding as FixedClock would not answer that.
    app->Services().Bind<IClock>(clock);
    auto* c = GameObject::Create("c")->AddComponent<Client>();
    EXPECT_EQ(c->order, (std::vector<std::string>{"Construct", "Awake uses scenes"}));
    EXPECT_EQ(c->_scenes, &scenes);
    EXPECT_EQ(c->_audio, nullptr) << "a pointer parameter is optional";
    EXPECT_EQ(c->_clock->Now(), 7) << "bound by interface";

    app->Services().Bind(audio);
    auto* d = GameObject::Create("d")->AddComponent<DerivedClient>();
    EXPECT_EQ(d->_audio, &audio) << "an inherited Construct is found too";
}

TEST_F(ConstructTest, MissingRequiredServiceSkipsConstructAndLogs) {
    app->Services().Bind(scenes);
    GameObject* go = GameObject::Create("c");
    go->SetActive(false);  // keep Awake (which needs the service) from running
    // The scene service is bound but the clock is not. One missing required service is enough to
    // skip the whole call, so no half-filled Construct happens.
    auto* c = go->AddComponent<Client>();
    EXPECT_TRUE(c->order.empty());
    EXPECT_TRUE(log.Contains("Construct was not called", LogLevel::Error));
}

TEST(DiContainer, BindResolveReplace) {
    DiContainer container;
    SceneService a, b;
    EXPECT_FALSE(container.Has<SceneService>());
    EXPECT_EQ(container.TryResolve<SceneService>(), nullptr);
    container.Bind(a);
    EXPECT_EQ(container.Resolve<SceneService>(), &a);
    // A second Bind for the same type replaces the first without an Unbind in between.
    container.Bind(b);
    EXPECT_EQ(container.Resolve<SceneService>(), &b);
    container.Unbind<SceneService>();
    LogCapture capture;
    // Like TryResolve this gives null for an unbound type, but it also logs an error that names
    // the type.
    EXPECT_EQ(container.Resolve<SceneService>(), nullptr);
    EXPECT_TRUE(capture.Contains("SceneService", LogLevel::Error));

    struct Plain {
        int value = 0;
    } plain;
    // True means that nothing was missing, which also holds for a type that asks for nothing.
    EXPECT_TRUE(InjectConstruct(plain, &container)) << "types without Construct need nothing";
}

class ServiceObject : public Component {};

TEST_F(ConstructTest, DestroyedServiceObjectCountsAsUnbound) {
    DiContainer container;
    auto* live = GameObject::Create("Dienst")->AddComponent<ServiceObject>();
    container.Bind(*live);
    // The same object under a second key. Each binding has to notice the destruction by itself,
    // even when it knows the object only as a Component.
    container.Bind<Component>(*live);
    ASSERT_EQ(container.TryResolve<ServiceObject>(), live);
    // No Unbind is called; the container must find out on lookup that the object is gone rather
    // than hand out a stale pointer.
    Object::DestroyImmediate(&live->gameObject());
    EXPECT_FALSE(container.Has<ServiceObject>());
    EXPECT_EQ(container.TryResolve<ServiceObject>(), nullptr);
    EXPECT_EQ(container.TryResolve<Component>(), nullptr) << "also when bound under a base type";
}

}  // namespace
