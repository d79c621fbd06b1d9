/*
 * Checks two ties between the asset store and running scenes: cached assets are released after a
 * scene unloads once nothing else holds them, and prefabs are built into objects that wake when
 * complete. Small components serve as probes, one holding a sprite as game code would, the other
 * noting the state it finds on waking. The release test depends on frame order, so it steps a
 * headless application itself and drops its own references before the unload.
 */
#include "engine/assets/Assets.h"

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Engine::Assets;
using Engine::GameObject;

Assets FixtureAssets() { return Assets(std::string(QUILLET_TEST_FIXTURES) + "/assets"); }

class SpriteHolder final : public Engine::Component {
public:
    Engine::SpritePtr sprite;
};

// Records what each component sees when it wakes.
class WakeRecorder final : public Engine::Component {
public:
    // Static, because the recorders are created inside prefab builders where the test cannot hand
    // them a list. It is shared by all instances, so the test clears it before each part that
    // checks it.
    static inline std::vector<std::string> woken;
    std::string label;

protected:
    void Awake() override {
        woken.push_back(label + " with " + std::to_string(transform().childCount()) + " children");
    }
};

TEST(AssetsSceneTest, SceneUnloadReleasesAssetsNothingElseHolds) {
    Engine::Application app(Engine::ApplicationOptions::Headless());
    Assets assets = FixtureAssets();
    assets.ReleaseAfterSceneUnloads(app);
    // Returns a scene builder. It captures the path as a bare pointer and the store by reference,
    // so both must outlive the scene registrations; string literals do.
    auto holding = [&assets](const char* path) {
        return [&assets, path](Engine::Scene& scene) {
            GameObject::Create("Holder", scene)->AddComponent<SpriteHolder>()->sprite = assets.LoadSprite(path);
        };
    };
    app.Scenes().RegisterScene("Menu", holding("Textures/Opaque"));
    app.Scenes().RegisterScene("Game", [&](Engine::Scene& scene) {
        holding("Textures/Swatch")(scene);
        GameObject* kept = GameObject::Create("Kept", scene);
        kept->AddComponent<SpriteHolder>()->sprite = assets.LoadSprite("Textures/Panel");
        GameObject::DontDestroyOnLoad(*kept);
    });
    app.Scenes().LoadScene("Menu");
    // Additive loading keeps Menu open, so its holder still owns the Opaque sprite when Game goes
    // away.
    app.Scenes().LoadScene("Game", Engine::LoadSceneMode::Additive);

    // A weak pointer watches the texture without keeping it alive; a shared one would prevent the
    // very release being tested.
    std::weak_ptr<Engine::Texture> gameTexture = assets.LoadTexture("Textures/Swatch");
    Engine::TexturePtr menuTexture = assets.LoadTexture("Textures/Opaque");
    Engine::SpritePtr keptSprite = assets.LoadSprite("Textures/Panel");
    // The address is kept only for comparison. With the shared pointers reset, the scene objects
    // are what keeps these two assets in use.
    const Engine::Texture* menuTextureAddress = menuTexture.get();
    menuTexture.reset();
    keptSprite.reset();

    auto unload = app.Scenes().UnloadSceneAsync("Game");
    ASSERT_TRUE(unload);
    ASSERT_TRUE(app.RunUntil([&] { return unload->isDone(); }, 1.0));
    // The unloaded scene's objects are freed when that frame ends; the release follows a frame later.
    EXPECT_FALSE(gameTexture.expired());
    app.Step();

    EXPECT_TRUE(gameTexture.expired());
    // The same address shows that the menu's texture stayed in the cache and was not loaded anew.
    EXPECT_EQ(assets.LoadTexture("Textures/Opaque").get(), menuTextureAddress);
    GameObject* kept = GameObject::Find("Kept");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(assets.LoadSprite("Textures/Panel"), kept->GetComponent<SpriteHolder>()->sprite);
    // Two sprites and their textures are left: the menu's and the kept object's.
    EXPECT_EQ(assets.CachedCount(), 4u);
}

TEST(PrefabTest, InstanceIsNamedCloneAndWakesOnlyOnceBuilt) {
    Engine::Application app(Engine::ApplicationOptions::Headless());
    app.Scenes().RegisterScene("Menu", [](Engine::Scene&) {});
    app.Scenes().LoadScene("Menu");
    Assets assets = FixtureAssets();
    assets.Prefabs().Register("Prefabs/DifficultyButton", [](GameObject& root) {
        root.AddComponent<WakeRecorder>()->label = "button";
        GameObject* label = GameObject::Create("Label", root);
        label->AddComponent<WakeRecorder>()->label = "label";
    });
    // The final false makes instances start inactive, so their components must not wake.
    assets.Prefabs().Register(
        "Prefabs/Hidden", [](GameObject& root) { root.AddComponent<WakeRecorder>()->label = "hidden"; }, false);
    GameObject* parent = GameObject::Create("Dialog");

    WakeRecorder::woken.clear();
    GameObject* first = assets.Instantiate("Prefabs/DifficultyButton", parent);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "DifficultyButton(Clone)");
    EXPECT_EQ(first->transform().parent(), &parent->transform());
    EXPECT_TRUE(first->activeInHierarchy());
    // Sorted in a copy, because the order in which parent and child wake is not part of what is
    // checked.
    std::vector<std::string> woken = WakeRecorder::woken;
    std::sort(woken.begin(), woken.end());
    // The button already sees its one child, although its recorder is added before the label is
    // created; waking during the build would have given 0 children.
    EXPECT_EQ(woken, (std::vector<std::string>{"button with 1 children", "label with 0 children"}));

    GameObject* second = assets.LoadPrefab("Prefabs/DifficultyButton")->Instantiate(parent->transform());
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(parent->transform().childCount(), 2);

    // The second button woke its recorders too, and those entries must not count against the
    // hidden prefab.
    WakeRecorder::woken.clear();
    GameObject* hidden = assets.Instantiate("Prefabs/Hidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->name(), "Hidden(Clone)");
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_TRUE(WakeRecorder::woken.empty());

    Engine::LogCapture log;
    EXPECT_EQ(assets.Instantiate("Prefabs/Nothing", parent), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("Prefabs/Nothing"));
}

}  // namespace
