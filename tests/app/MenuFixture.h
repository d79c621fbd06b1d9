/*
 * Boots the application headless for a test and offers helpers to step its clock, reach its
 * services and look up screens and games. SetUp steps the app until navigation is ready, so a test
 * body begins in a settled state. From there a test changes something, lets simulated time pass
 * with Seconds and inspects the result.
 */
#pragma once

#include "app/Session.h"
#include "core/AppInfoService.h"
#include "core/AppSettings.h"
#include "core/NavigationService.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/input/Input.h"
#include "games/registry/GameRegistry.h"
#include "library/ioc/Container.h"
#include "navigation/Panel.h"
#include "navigation/scenes/SceneLoader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace MenuTest {

using State = Quillet::Services::NavigationService::NavigationState;
using Strings = std::vector<std::string>;

// The app as the program starts it, on a session of its own (store in memory, the build's assets), at
// 20 frames a second, up to the grade selection with the loading screen gone.
class MenuFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The loader keeps its state in the class, which outlives a fixture object, so it is
        // cleared before the app starts and again in TearDown; leftovers of one test would
        // otherwise reach the next.
        Brambly::Library::SceneManagement::SceneLoader::ResetClassState();
        session.RegisterGames(Quillet::Games::GameRegistry::BuiltIn());
        Brambly::Library::Build::AppSettingsValues settings;
        settings.targetFrameRate = 0;
        settings.buildModeLogLevels = {{settings.runtimeBuildMode, Engine::LogLevel::Info}};
        session.StartApp(settings);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on an app
        // that did not get ready.
        ASSERT_TRUE(app.RunUntil([this] { return Nav().IsInitialized() && LoadingGone(); }, 20.0));
    }
    void TearDown() override {
        Brambly::Library::SceneManagement::SceneLoader::ResetClassState();
        Engine::Input::Reset();
    }

    Quillet::Services::NavigationService& Nav() {
        return *app.Services().TryResolve<Quillet::Services::NavigationService>();
    }
    Quillet::Services::AppInfoService& Info() { return session.AppInfo(); }
    State Current() { return Nav().CurrentNavigationState(); }
    static bool LoadingGone() { return Brambly::Library::SceneManagement::SceneLoader::Instance() == nullptr; }

    template <class View>
    static View* ScreenView() {
        Engine::Component* screen = Brambly::Library::IoC::Container::Instance().ResolveNavigationScreen<View>();
        return screen ? screen->gameObject().GetComponent<View>() : nullptr;
    }
    template <class T>
    static T* Find() {
        return Engine::Object::FindObjectOfType<T>(true);
    }

    // Measured in unscaled time, so it also ends while the time scale is 0. At 0.05 s a frame, 0.8
    // seconds take about 16 steps.
    void Seconds(double seconds) {
        const double end = Engine::Time::unscaledTimeAsDouble() + seconds;
        while (Engine::Time::unscaledTimeAsDouble() < end) app.Step();
    }

    Strings LoadedScenes() {
        Strings names;
        for (int i = 0; i < app.Scenes().sceneCount(); ++i) names.push_back(app.Scenes().GetSceneAt(i).name());
        return names;
    }

    // Matches the id and the grade together and returns the first hit, or null when the game is
    // not offered in that grade.
    std::shared_ptr<Quillet::GameInfo> Record(const std::string& id, Quillet::Theme theme) {
        for (const auto& info : Info().GameInfoList())
            if (info->id == id && info->IsOfferedIn(theme)) return info;
        return nullptr;
    }

    std::size_t GamesOf(Quillet::Theme theme) {
        std::size_t count = 0;
        for (const auto& info : Info().GameInfoList()) count += info->IsOfferedIn(theme) ? 1 : 0;
        return count;
    }

    static bool Shown(const Engine::GameObject* object) { return object && object->activeInHierarchy(); }

    // Order matters: session is built from app, so app comes first and, members being destroyed in
    // reverse, goes last; log already exists when the session is built.
    Engine::Application app{Engine::ApplicationOptions::Headless(0.05)};
    Engine::LogCapture log;
    Quillet::App::Session session{app, Quillet::App::SessionOptions{}};
};

}
