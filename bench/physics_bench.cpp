/*
 * Times one fixed physics step for a crowd of circles moving in a closed box. The setup creates
 * the application before anything else, turns gravity off, then adds walls and bodies. The timed
 * loop applies forces through the stored body pointers and steps the world directly, so no whole
 * application frame is counted. The pointers stay valid because nothing in the loop destroys an
 * object.
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace Engine;

constexpr int BODIES = 200;
constexpr Vec2 AREA{1920.0f, 1080.0f};
// The centre is (960, 540), so a body counts as near an edge when x is below 200 or above 1720, or
// y is below 200 or above 880.
constexpr float EDGE_MARGIN = 200.0f;

void Wall(Vec2 position, Vec2 size) {
    GameObject* wall = GameObject::Create("Wand");
    wall->transform().SetSizeDelta(size);
    wall->transform().SetPosition(Vec3(position.x, position.y, 0.0f));
    wall->AddComponent<BoxCollider2D>();
}

// One fixed step with 200 floating bodies inside four walls, each pulled back from the edges first (as
// the floating drag objects do every frame): the forces, the Box2D step, the transform sync, the reports.
void BM_FixedStep_200FloatingBodies(benchmark::State& state) {
    Application app(ApplicationOptions::Headless(0.02));
    Physics2D::SetGravity({0.0f, 0.0f});
    // Each wall's centre lies half its thickness outside the area, so a box centred there has its
    // inner face on the edge: -50 + 100 / 2 = 0.
    Wall({AREA.x / 2, -50}, {AREA.x, 100});
    Wall({AREA.x / 2, AREA.y + 50}, {AREA.x, 100});
    Wall({-50, AREA.y / 2}, {100, AREA.y});
    Wall({AREA.x + 50, AREA.y / 2}, {100, AREA.y});
    std::vector<Rigidbody2D*> bodies;
    for (int i = 0; i < BODIES; ++i) {
        GameObject* ball = GameObject::Create("Ball");
        ball->transform().SetSizeDelta({80, 80});
        ball->transform().SetPosition(
            Vec3(Random::Range(100.0f, AREA.x - 100.0f), Random::Range(100.0f, AREA.y - 100.0f), 0.0f));
        ball->AddComponent<CircleCollider2D>()->SetRadius(40.0f);
        auto* body = ball->AddComponent<Rigidbody2D>();
        body->SetDrag(0.5f);
        body->SetVelocity({Random::Range(-300.0f, 300.0f), Random::Range(-300.0f, 300.0f)});
        bodies.push_back(body);
    }
    PhysicsWorld2D& world = PhysicsWorld2D::Current();
    const Vec2 centre = AREA / 2;
    for (auto _ : state) {
        for (Rigidbody2D* body : bodies) {
            const Vec2 local = body->position() - centre;
            if (local.x > centre.x - EDGE_MARGIN || local.x < EDGE_MARGIN - centre.x ||
                local.y > centre.y - EDGE_MARGIN || local.y < EDGE_MARGIN - centre.y) {
                body->AddForce(-local.normalized() * 100.0f);
                const Vec2 v = body->velocity();
                // Squared lengths are compared, which spares a root: speed 200 gives 40000 > 22500
                // and is cut to 150 in the same direction.
                if (v.sqrMagnitude() > 150.0f * 150.0f) body->SetVelocity(v.normalized() * 150.0f);
            } else if (body->velocity().sqrMagnitude() < 100.0f) {
                // Drag keeps slowing the bodies; one below speed 10 gets a random push, so the
                // load does not fade over a long run.
                body->AddForce(Vec2(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)).normalized() * 2500.0f);
            }
        }
        world.Step(0.02f);
    }
    state.SetItemsProcessed(state.iterations() * BODIES);
}
BENCHMARK(BM_FixedStep_200FloatingBodies)->Unit(benchmark::kMicrosecond);

}  // namespace
