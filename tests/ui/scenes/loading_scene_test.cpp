/*
 * Loads the real loading scene in a headless app and follows its panel, picture, caption and dots
 * frame by frame. LoadWithAnimation starts a scene change through the static SceneLoader and keeps
 * the loading scene's root object; Child then finds parts below it by path. Tests step 0.1 s at a
 * time and compare alpha, scale and positions with values read before the first step. The loader's
 * class state and the asset root are static, so the fixture sets them before each test and puts
 * them back afterwards.
 */
#include "core/AppInfoService.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "navigation/scenes/SceneLoader.h"
#include "ui/scenes/LoadingDots.h"
#include "ui/scenes/LoadingPanel.h"
#include "ui/scenes/LoadingScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using Brambly::Library::SceneManagement::SceneLoader;
using Quillet::Theme;

namespace {

// Passed to the app as its step, so four steps cover 0.4 s and twelve cover 1.2 s.
constexpr double FRAME = 0.1;

class LoadingSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before the change so that TearDown can restore it, even when a test sets yet
        // another root.
        _previousRoot = Engine::Assets::Main().Root();
        Engine::Assets::Main().SetRoot(std::filesystem::path(QUILLET_SOURCE_DIR) / "assets");
        Brambly::Library::Navigation::Panel::ForgetDefaultSettings();
        SceneLoader::ResetClassState();
        // Bound before any load, so the loading screen can be given the service that holds the
        // current theme.
        app.Services().Bind(appInfo);
        Quillet::UI::RegisterLoadingScene(app.Scenes());
        app.Scenes().RegisterScene("MainMenu", [](Engine::Scene&) { Engine::GameObject::Create("Menu"); });
    }
    void TearDown() override {
        SceneLoader::ResetClassState();
        Engine::Assets::Main().SetRoot(_previousRoot);
        Brambly::Library::Navigation::Panel::ForgetDefaultSettings();
    }

    // Follows a path of names separated by slashes, starting at the children of root. For
    // "LoadingPanel/Dots" the first slash is at 12, so the first name is "LoadingPanel" and the
    // search goes on at 13 with "Dots". A missing part, or a root not yet set, gives null. Among
    // children of the same name the last one wins.
    Engine::GameObject* Child(const std::string& path) const {
        Engine::GameObject* at = root;
        std::size_t start = 0;
        while (at && start <= path.size()) {
            const std::size_t end = path.find('/', start);
            const std::string name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
            Engine::GameObject* next = nullptr;
            for (int i = 0; i < at->transform().childCount(); ++i)
                if (at->transform().GetChild(i).gameObject().name() == name)
                    next = &at->transform().GetChild(i).gameObject();
            at = next;
            // No further slash means the name just looked up was the last, so its result stands.
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return at;
    }

    // Has to run before Child or Alpha is used. The loading scene exists as soon as Load returns,
    // without a step, so tests can read the resting positions before any animation moves them.
    void LoadWithAnimation() {
        SceneLoader::Load("MainMenu", SceneLoader::SceneLoadingMode::AdditiveSceneAsync,
                          SceneLoader::SceneLoadingStyle::LoadingScreenWithShowHideAnimation, false);
        root = app.Scenes().GetSceneByName("Loading")->GetRootGameObjects().front();
    }

    // Valid while the loading scene is loaded, as root points to an object which that scene owns.
    float Alpha() const { return Child("LoadingPanel")->GetComponent<Engine::CanvasGroup>()->alpha(); }

    Engine::Application app{Engine::ApplicationOptions::Headless(FRAME)};
    Engine::LogCapture log;
    Engine::KeyValueStore store;
    Engine::Assets catalogue{std::filesystem::path(QUILLET_TEST_FIXTURES) / "core" / "catalogue"};
    Quillet::Services::AppInfoService appInfo{store, catalogue};
    Engine::GameObject* root = nullptr;

private:
    std::filesystem::path _previousRoot;
};

TEST_F(LoadingSceneTest, TheScreenHoldsTheLoaderItsPanelAndTheCaptionAboveEveryOtherScene) {
    LoadWithAnimation();
    ASSERT_NE(root, nullptr);
    // The loader found through the static accessor must be the one on this scene's root, and its
    // panel the one below it.
    EXPECT_EQ(SceneLoader::Instance(), root->GetComponent<SceneLoader>());
    EXPECT_EQ(SceneLoader::Instance()->GetPanel(), Child("LoadingPanel")->GetComponent<Quillet::UI::LoadingPanel>());
    EXPECT_EQ(root->GetComponent<Engine::Canvas>()->sortingOrder(), Quillet::UI::LOADING_SORTING_ORDER);
    const Engine::Text* caption = Child("LoadingPanel/Caption/Text")->GetComponent<Engine::Text>();
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), "Gleich geht’s los!");
    EXPECT_TRUE(Child("LoadingPanel/Picture")->GetComponent<Engine::Image>()->raycastTarget())
        << "the covering picture takes the touches meant for the scene loading behind it";
    EXPECT_EQ(Child("LoadingPanel/Dots")->transform().childCount(), 3);
}

TEST_F(LoadingSceneTest, ItAnimatesInWhileThePictureSettlesAndTheCaptionRisesThenAnimatesOut) {
    LoadWithAnimation();
    Engine::RectTransform& picture = Child("LoadingPanel/Picture")->transform();
    Engine::RectTransform& caption = Child("LoadingPanel/Caption")->transform();
    // Read before the first step, while the caption still lies at its final height.
    const float captionRest = caption.anchoredPosition().y;
    app.Step();
    EXPECT_FLOAT_EQ(Alpha(), 0.0f) << "the loader hides it first";
    std::vector<float> alphas;
    std::vector<float> zooms;
    std::vector<float> heights;
    // The whole entrance fits in these four steps. Each must bring a strict change: alpha up,
    // picture smaller, caption higher.
    for (int i = 0; i < 4; ++i) {
        app.Step();
        alphas.push_back(Alpha());
        zooms.push_back(picture.localScale().x);
        heights.push_back(caption.anchoredPosition().y);
    }
    for (int i = 1; i < 4; ++i) {
        EXPECT_GT(alphas[i], alphas[i - 1]);
        EXPECT_LT(zooms[i], zooms[i - 1]);
        EXPECT_GT(heights[i], heights[i - 1]);
    }
    EXPECT_GT(zooms.front(), 1.0f);
    EXPECT_LT(heights.front(), captionRest);
    // The last step has to land exactly on the resting values, so that nothing jumps once the
    // animation is over.
    EXPECT_FLOAT_EQ(alphas.back(), 1.0f);
    EXPECT_FLOAT_EQ(zooms.back(), 1.0f);
    EXPECT_FLOAT_EQ(heights.back(), captionRest);

    // The target scene has to be there before the loader is removed; the wait gives it up to 2 s.
    app.RunUntil([this] { return app.Scenes().GetSceneByName("MainMenu") != nullptr; }, 2.0);
    SceneLoader::RemoveSceneLoader();
    // A single step puts the check inside the fade, where alpha lies strictly between 0 and 1.
    app.Step();
    const float fading = Alpha();
    EXPECT_LT(fading, 1.0f);
    EXPECT_GT(fading, 0.0f);
    EXPECT_GT(picture.localScale().x, 1.0f) << "the picture drifts closer as it fades";
    // Long enough for the rest of the fade and the unloading. The picture and caption references
    // are not used after this.
    app.RunFor(0.6);
    EXPECT_EQ(app.Scenes().GetSceneByName("Loading"), nullptr);
}

TEST_F(LoadingSceneTest, DotsHopOneAfterTheOtherOnRealTimeEvenWhenTheGameIsPaused) {
    // Stopped before the load, so any movement seen below must come from real time.
    Engine::Time::SetTimeScale(0.0f);
    LoadWithAnimation();
    Engine::GameObject* dots = Child("LoadingPanel/Dots");
    std::vector<float> rest;
    // Taken before the first step; the lifts below are measured from these heights.
    for (int i = 0; i < 3; ++i) rest.push_back(dots->transform().GetChild(i).anchoredPosition().y);
    // Which dot is up, frame by frame over one round of 1.2 s.
    std::vector<int> highest;
    for (int frame = 0; frame < 12; ++frame) {
        app.Step();
        int up = -1;
        // A dot counts as up once it is lifted by more than 0.5. In a frame where no dot reaches
        // that, up stays -1.
        float best = 0.5f;
        for (int i = 0; i < 3; ++i) {
            const float lift = dots->transform().GetChild(i).anchoredPosition().y - rest[static_cast<std::size_t>(i)];
            EXPECT_GE(lift, 0.0f);
            EXPECT_LE(lift, Quillet::UI::LoadingDots::HOP_HEIGHT + 0.01f);
            if (lift > best) {
                best = lift;
                up = i;
            }
        }
        highest.push_back(up);
    }
    // Restored before the ASSERT below, which could leave the test early; this fixture's TearDown
    // does not touch the time scale.
    Engine::Time::SetTimeScale(1.0f);
    // Each dot has its turn, in order.
    std::vector<int> turns;
    // Skips frames without a raised dot and merges repeats: 0, 0, -1, 1, 1, 2 becomes 0, 1, 2.
    for (int up : highest)
        if (up >= 0 && (turns.empty() || turns.back() != up)) turns.push_back(up);
    ASSERT_GE(turns.size(), 3u);
    // The round may begin with any dot. If the first turn is 1, the expected order is 1, 2, 0.
    EXPECT_EQ(std::vector<int>(turns.begin(), turns.begin() + 3),
              (std::vector<int>{turns[0], (turns[0] + 1) % 3, (turns[0] + 2) % 3}));
}

TEST_F(LoadingSceneTest, PictureFollowsTheCurrentThemeAndTheStartPictureBeforeAGradeIsChosen) {
    // These checks need just the path function, so they run even where the rest of the test is
    // skipped.
    EXPECT_EQ(Quillet::UI::LoadingPicturePath(Theme::None), "Textures/Backgrounds/Start");
    EXPECT_EQ(Quillet::UI::LoadingPicturePath(Theme::Underwater), "Textures/LoadingScreens/Underwater");
    EXPECT_EQ(Quillet::UI::LoadingPicturePath(Theme::Space), "Textures/LoadingScreens/Space");

    // With the rendered art, the screen shows the current theme's picture.
    const std::filesystem::path built =
        std::filesystem::path(QUILLET_ASSETS_DIR) / "Textures" / "LoadingScreens" / "Jungle.png";
    if (!std::filesystem::exists(built)) GTEST_SKIP() << "the art is not rendered in this build";
    Engine::Assets::Main().SetRoot(QUILLET_ASSETS_DIR);
    // Set before the load, so the screen is built with this theme already current.
    appInfo.SetCurrentTheme(Theme::Jungle);
    LoadWithAnimation();
    const Engine::Image* picture = Child("LoadingPanel/Picture")->GetComponent<Engine::Image>();
    ASSERT_TRUE(picture->sprite());
    EXPECT_EQ(picture->sprite()->name, "Jungle");
}

}
