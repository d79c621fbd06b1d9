/*
 * Checks loading, unloading and switching of scenes, at once or spread over frames, and which
 * objects outlive a change. The fixture registers three scenes whose builder functions create a
 * root with one child, and it journals the loaded and unloaded events so that their order can be
 * compared. Synchronous loads return the finished scene, while asynchronous ones return an
 * operation that completes during a later Step. The tests therefore look at the state both before
 * and after stepping.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

using namespace Engine;

namespace {

// Keeps a snapshot of value taken in Awake, which shows whether a field was set before or after
// that moment. -1 means that Awake has not run.
struct Named : Component {
    explicit Named(int v = 0) : value(v) {}
    int value;
    int valueSeenInAwake = -1;
    void Awake() override { valueSeenInAwake = value; }
};

class SceneManagerTest : public EngineTest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        for (const char* name : {"Intro", "MainMenu", "Loading"}) {
            // The builder runs long after the loop has ended, so name is captured by value. It
            // points to a string literal, which lives as long as the program.
            scenes().RegisterScene(name, [name](Scene&) {
                GameObject* root = GameObject::Create(std::string(name) + "Root");
                GameObject::Create("child", root)->AddComponent<Named>(1);
            });
        }
        scenes().sceneLoaded.Add(this, [this](Scene& s, LoadSceneMode m) {
            journal.push_back("loaded " + s.name() + (m == LoadSceneMode::Additive ? " added" : " alone"));
        });
        scenes().sceneUnloaded.Add(this, [this](Scene& s) { journal.push_back("unloaded " + s.name()); });
    }
    SceneManager& scenes() { return app->Scenes(); }
    std::vector<std::string> SceneNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < app->Scenes().sceneCount(); ++i) names.push_back(app->Scenes().GetSceneAt(i).name());
        return names;
    }
};

TEST_F(SceneManagerTest, SingleLoadReplacesAndAdditiveLoadAdds) {
    Scene* intro = scenes().LoadScene("Intro");
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(scenes().GetActiveScene(), intro);
    EXPECT_TRUE(intro->isLoaded());
    ASSERT_EQ(intro->rootCount(), 1);
    EXPECT_EQ(intro->GetRootGameObjects()[0]->name(), "IntroRoot");

    scenes().LoadScene("Loading", LoadSceneMode::Additive);
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Intro", "Loading"}));
    EXPECT_EQ(scenes().GetActiveScene()->name(), "Intro") << "an added scene does not become active";
    EXPECT_EQ(&GameObject::Find("LoadingRoot")->scene(), scenes().GetSceneByName("Loading"))
        << "objects created by a builder land in the scene being built";

    // The handle shows that the scene's objects were really destroyed and not merely dropped from
    // the scene list.
    Ref<GameObject> introRoot(GameObject::Find("IntroRoot"));
    // A single load first unloads what is there, the most recently added scene first, and then
    // reports the new one. The journal below fixes that order.
    scenes().LoadScene("MainMenu");
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"MainMenu"}));
    EXPECT_FALSE(introRoot);
    EXPECT_EQ(scenes().GetActiveScene()->name(), "MainMenu");
    EXPECT_EQ(journal, (std::vector<std::string>{"loaded Intro alone", "loaded Loading added", "unloaded Loading",
                                                 "unloaded Intro", "loaded MainMenu alone"}));

    // An unknown name is reported through a null result and a logged error, not an exception.
    EXPECT_EQ(scenes().LoadScene("Nirgendwo"), nullptr);
    EXPECT_TRUE(log.Contains("Nirgendwo", LogLevel::Error));
}

TEST_F(SceneManagerTest, BuilderFieldsAreInPlaceBeforeAwake) {
    scenes().RegisterScene("Game", [](Scene& scene) {
        // Created with value 0, so a 42 seen in Awake can come only from the assignment below.
        // Outside a builder AddComponent would run Awake at once, too early for fields set on the
        // returned pointer.
        auto* n = GameObject::Create("controller", scene)->AddComponent<Named>();
        EXPECT_EQ(n->valueSeenInAwake, -1) << "asleep while the builder runs";
        n->value = 42;
    });
    scenes().LoadScene("Game");
    EXPECT_EQ(Object::FindObjectOfType<Named>()->valueSeenInAwake, 42);
}

TEST_F(SceneManagerTest, AsyncLoadAndUnloadFinishInALaterFrame) {
    scenes().LoadScene("Intro");
    auto load = scenes().LoadSceneAsync("MainMenu", LoadSceneMode::Additive);
    ASSERT_NE(load, nullptr);
    int completions = 0;
    // By the time listeners are called the operation already counts as done and the scene can be
    // found, so a handler may use it directly.
    load->completed.Add(this, [&](AsyncOperation& op) {
        ++completions;
        EXPECT_TRUE(op.isDone());
        EXPECT_NE(scenes().GetSceneByName("MainMenu"), nullptr);
    });
    EXPECT_FALSE(load->isDone());
    // Requesting the load changes nothing yet; the scene shows up during the next Step.
    EXPECT_EQ(scenes().GetSceneByName("MainMenu"), nullptr);
    app->Step();
    EXPECT_TRUE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(completions, 1);

    auto unload = scenes().UnloadSceneAsync("Intro");
    ASSERT_NE(unload, nullptr);
    EXPECT_EQ(scenes().UnloadSceneAsync("Intro"), unload) << "a second request joins the first";
    // The scene still counts as loaded until the next Step carries out the unload.
    EXPECT_EQ(scenes().sceneCount(), 2);
    app->Step();
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"MainMenu"}));
    EXPECT_EQ(scenes().GetActiveScene()->name(), "MainMenu") << "the first remaining scene takes over";
    // Intro is gone by now, so there is nothing to unload and no operation is returned.
    EXPECT_EQ(scenes().UnloadSceneAsync("Intro"), nullptr);
}

TEST_F(SceneManagerTest, AsyncLoadWaitsForSceneActivation) {
    auto load = scenes().LoadSceneAsync("Intro");
    // Holds the load just short of its end. However many frames pass, progress stays at 0.9 and
    // the scene is not created until activation is allowed; one more Step then completes it.
    load->SetAllowSceneActivation(false);
    app->RunFor(0.5);
    EXPECT_FALSE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    load->SetAllowSceneActivation(true);
    app->Step();
    EXPECT_TRUE(load->isDone());
    EXPECT_NE(scenes().GetSceneByName("Intro"), nullptr);
}

TEST_F(SceneManagerTest, KeptObjectsSurviveSceneChanges) {
    scenes().LoadScene("Intro");
    GameObject* service = GameObject::Create("services");
    GameObject::Create("inner", service);
    // Moves the object and its children into a separate scene that scene changes leave alone and
    // that sceneCount leaves out.
    GameObject::DontDestroyOnLoad(*service);
    GameObject::DontDestroyOnLoad(*GameObject::Find("child"));  // not a root: refused
    EXPECT_TRUE(log.Contains("root", LogLevel::Warning));

    scenes().LoadScene("MainMenu");
    scenes().LoadScene("Loading");
    Ref<GameObject> kept(service);
    EXPECT_TRUE(kept);
    EXPECT_EQ(&service->scene(), &scenes().keptObjectsScene());
    EXPECT_EQ(scenes().sceneCount(), 1);
    EXPECT_EQ(GameObject::Find("inner")->transform().parent(), &service->transform());
    // LoadingRoot with its child, plus services with inner.
    EXPECT_EQ(Object::FindObjectsOfType<GameObject>().size(), 4u) << "loaded scene plus kept objects";
}

TEST_F(SceneManagerTest, ActiveSceneCanBeChosen) {
    scenes().LoadScene("Intro");
    Scene* menu = scenes().LoadScene("MainMenu", LoadSceneMode::Additive);
    std::vector<std::string> changes;
    // Added after Intro was loaded, so the list holds just the explicit switch. The handler reads
    // both names, so neither scene may be null when it is called.
    scenes().activeSceneChanged.Add(
        this, [&](Scene* from, Scene* to) { changes.push_back(from->name() + ">" + to->name()); });
    EXPECT_TRUE(scenes().SetActiveScene(*menu));
    // Objects created without a scene or parent go to the active scene, so this follows the
    // switch.
    EXPECT_EQ(GameObject::Create("new")->scene().name(), "MainMenu");
    EXPECT_EQ(changes, (std::vector<std::string>{"Intro>MainMenu"}));
}

TEST_F(SceneManagerTest, UnloadingTheSceneOfTheCallerIsSafe) {
    struct Unloader : Component {
        // A single load replaces the very scene that holds this component while its Update is
        // still running.
        void Update() override { Application::Current().Scenes().LoadScene("MainMenu"); }
    };
    scenes().RegisterScene("Game", [](Scene&) { GameObject::Create("g")->AddComponent<Unloader>(); });
    scenes().LoadScene("Game");
    app->Step();
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"MainMenu"}));
}

}  // namespace
