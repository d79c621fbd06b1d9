#include "autoplay/GameRun.h"
#include "autoplay/RunHud.h"
#include "core/GameService.h"
#include "core/INavigationService.h"
#include "core/ISceneService.h"
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The application outlives a run: once the run is gone its container hands out none of the run's services.
TEST(GameRun, LeavesNoServiceBoundWhenItGoes)
{
    Engine::Application app{Engine::ApplicationOptions::Headless()};
    Engine::LogCapture log;
    Engine::KeyValueStore store;
    Engine::Assets catalogue{std::filesystem::path(QUILLET_TEST_FIXTURES) / "core" / "catalogue"};
    {
        Quillet::Autoplay::GameRun run(app, store, catalogue);
        ASSERT_NE(app.Services().TryResolve<Quillet::Services::GameService>(), nullptr);
        ASSERT_NE(app.Services().TryResolve<Quillet::Services::ISceneService>(), nullptr);
    }
    EXPECT_EQ(app.Services().TryResolve<Quillet::Services::GameService>(), nullptr);
    EXPECT_EQ(app.Services().TryResolve<Quillet::Services::ISceneService>(), nullptr);
    EXPECT_EQ(app.Services().TryResolve<Quillet::Services::INavigationService>(), nullptr);
}

}

// The overlay runs on real time: a point change still floating when the game stops the clock (time up,
// pause) finishes and goes instead of hanging over the result.
TEST(RunHud, FloatingPointsFinishWhileTheGameClockStands)
{
    Engine::Application app{Engine::ApplicationOptions::Headless()};
    Engine::LogCapture log;
    Quillet::Services::GameService service;
    Engine::Ref<Quillet::Autoplay::RunHud> hud = Quillet::Autoplay::RunHud::Create(service);
    const auto parts = [&hud] { return hud->transform().childCount(); };
    const int before = parts();
    service.ScoreChangedAtPosition.Invoke(2, Engine::Vec3{400.0f, 300.0f, 0.0f});
    ASSERT_EQ(parts(), before + 1);
    Engine::Time::SetTimeScale(0.0f);
    app.RunFor(2.0);
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(parts(), before);
    Engine::Object::DestroyImmediate(&hud->gameObject());
}
