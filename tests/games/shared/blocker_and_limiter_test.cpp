/*
 * Tests two small layout helpers on rectangles under a 1920 x 1080 area. The fixture loads an
 * empty scene and makes the area, and each test hangs its own objects below it and reads back the
 * collider or rectangle that results.
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "games/shared/Blocker.h"
#include "games/shared/RectSizeLimiter.h"

#include <gtest/gtest.h>

namespace Quillet::Games::Shared {
namespace {

class SharedPiecesTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.Scenes().RegisterScene("Leer", [](Engine::Scene&) {});
        app.Scenes().LoadScene("Leer");
        area = Engine::GameObject::Create("Area");
        area->transform().SetSizeDelta({1920.0f, 1080.0f});
    }

    Engine::Application app{Engine::ApplicationOptions::Headless()};
    Engine::GameObject* area = nullptr;
};

TEST_F(SharedPiecesTest, ABlockersColliderTakesTheSizeOfItsRectangle) {
    Engine::GameObject* wall = Engine::GameObject::Create("Wall", *area);
    wall->transform().SetSizeDelta({300.0f, 40.0f});
    // The size is set before the component is added, and the collider is read straight after
    // without a frame in between.
    wall->AddComponent<Blocker>();
    const auto* box = wall->GetComponent<Engine::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size(), (Engine::Vec2{300.0f, 40.0f}));
}

TEST_F(SharedPiecesTest, ALimitedRectangleShrinksToItsLimitsAroundItsAnchors) {
    struct Case {
        Engine::Vec2 limit;
        Engine::Vec2 expected;
    };
    // The stretched panel starts at 1920 x 1080. Limits of 1200 x 2000 cut only the width, and
    // 5000 x 500 only the height, so a limit above the current size must not enlarge it.
    for (const Case& c : {Case{{1200.0f, 2000.0f}, {1200.0f, 1080.0f}}, Case{{5000.0f, 500.0f}, {1920.0f, 500.0f}}}) {
        Engine::GameObject* panel = Engine::GameObject::Create("Panel", *area);
        // The panel stays inactive until both limits are filled in.
        panel->SetActive(false);
        panel->transform().SetAnchorMin({0.0f, 0.0f});
        panel->transform().SetAnchorMax({1.0f, 1.0f});
        panel->transform().SetSizeDelta({0.0f, 0.0f});
        auto* limiter = panel->AddComponent<RectSizeLimiter>();
        limiter->_width = c.limit.x;
        limiter->_height = c.limit.y;
        panel->SetActive(true);
        EXPECT_EQ(panel->transform().rect().size(), c.expected);
        EXPECT_EQ(panel->transform().rect().center(), (Engine::Vec2{0.0f, 0.0f})) << "kept around the anchors' middle";
    }
}

}
}
