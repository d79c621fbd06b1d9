#include "autoplay/GameRun.h"
#include "core/GameService.h"
#include "core/INavigationService.h"
#include "core/ISceneService.h"
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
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
