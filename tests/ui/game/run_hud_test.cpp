#include "core/GameService.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "ui/game/RunHud.h"

#include <gtest/gtest.h>

namespace {

// The overlay runs on real time: a point change still floating when the game stops the clock (time up,
// pause) finishes and goes instead of hanging over the result.
TEST(RunHud, FloatingPointsFinishWhileTheGameClockStands)
{
    Engine::Application app{Engine::ApplicationOptions::Headless()};
    Engine::LogCapture log;
    Quillet::Services::GameService service;
    Engine::Ref<Quillet::UI::RunHud> hud = Quillet::UI::RunHud::Create(service);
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

}
