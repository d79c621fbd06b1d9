/*
 * Checks how a Rigidbody2D moves and how it stays in step with its object's transform: falling,
 * resting, impacts, forces, drag, body types and pausing. Steps last 0.02 seconds, so expected
 * positions and speeds follow from simple sums. Without a call to SetGravity, gravity pulls down
 * at 981 units per second squared. Some tests change gravity or the time scale, which are global
 * settings rather than properties of a body.
 */
#include "PhysicsTestSupport.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"

namespace PhysicsTest {
namespace {

TEST_F(PhysicsTest, BallFallsAndRestsOnStaticBox) {
    StaticBox("Boden", {960, 100}, {1000, 100});
    Rigidbody2D& ball = Ball("Ball", {960, 600});
    auto* log = ball.gameObject().AddComponent<ContactLog>();

    Steps(10);
    const float afterTen = ball.transform().position().y;
    EXPECT_LT(afterTen, 600.0f);
    EXPECT_LT(ball.velocity().y, 0.0f);
    // The fall of 425 units takes about 0.93 seconds or 47 steps, so the 200 steps in total leave
    // plenty of time to come to rest.
    Steps(190);

    // Resting on the top edge at 150, its centre a radius above.
    EXPECT_NEAR(ball.transform().position().y, 175.0f, 1.5f);
    EXPECT_NEAR(ball.transform().position().x, 960.0f, 0.01f);
    EXPECT_NEAR(ball.velocity().y, 0.0f, 1.0f);
    EXPECT_EQ(log->Count("CollisionEnter Boden"), 1);
    // A resting ball must not lose contact, or it would report an exit and a second enter.
    EXPECT_EQ(log->Count("CollisionExit Boden"), 0);
    EXPECT_GT(log->Count("CollisionStay Boden"), 0);
}

TEST_F(PhysicsTest, CollisionReportsReachBothObjectsWithTheImpact) {
    GameObject& ground = StaticBox("Boden", {960, 100}, {1000, 100}).gameObject();
    auto* groundLog = ground.AddComponent<ContactLog>();
    Rigidbody2D& ball = Ball("Ball", {960, 300});
    ball.SetVelocity({0, -500});

    // Keeps a copy of the first report, so that it can be checked after the run and later contacts
    // don't overwrite it.
    struct Impact final : Component, ICollisionHandler2D {
        Collision2D first;
        bool seen = false;
        void OnCollisionEnter2D(const Collision2D& c) override {
            if (!seen) first = c;
            seen = true;
        }
    };
    auto* impact = ball.gameObject().AddComponent<Impact>();
    Steps(30);

    EXPECT_EQ(groundLog->Count("CollisionEnter Ball"), 1);
    ASSERT_TRUE(impact->seen);
    EXPECT_EQ(impact->first.otherCollider.Get(), ground.GetComponent<Collider2D>());
    EXPECT_EQ(impact->first.rigidbody.Get(), &ball);
    // The ground has a collider but no Rigidbody2D, so this side stays null.
    EXPECT_EQ(impact->first.otherRigidbody.Get(), nullptr);
    // The normal points from the ground up to the ball; the ground came at the ball from below.
    EXPECT_NEAR(impact->first.normal.y, 1.0f, 1e-3f);
    // Measured as the other object's velocity minus the ball's own: the ground rests and the ball
    // falls at 500 or more, which gives a positive value.
    EXPECT_GT(impact->first.relativeVelocity.y, 400.0f);
    EXPECT_NEAR(impact->first.point.y, 150.0f, 2.0f);
}

TEST_F(PhysicsTest, TimeScaleZeroFreezesTheWorld) {
    Rigidbody2D& ball = Ball("Ball", {500, 800});
    struct FixedCounter final : Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto* counter = ball.gameObject().AddComponent<FixedCounter>();
    Steps(5);
    const Vec2 before = ball.position();
    const Vec2 velocity = ball.velocity();
    const int stepsBefore = counter->steps;

    Time::SetTimeScale(0.0f);
    Steps(50);
    // Exact equality is intended: no fixed step may run in these 50 frames, so not even a rounding
    // error can arise.
    EXPECT_EQ(ball.position(), before);
    EXPECT_EQ(ball.transform().position().xy(), before);
    EXPECT_EQ(ball.velocity(), velocity);
    EXPECT_EQ(counter->steps, stepsBefore);

    Time::SetTimeScale(1.0f);
    Steps(1);
    EXPECT_LT(ball.position().y, before.y);
    // One frame gives one step; the paused frames are not made up for.
    EXPECT_EQ(counter->steps, stepsBefore + 1);
}

TEST_F(PhysicsTest, KinematicDragMovesTheBodyAndReleasedBodyKeepsItsVelocity) {
    Physics2D::SetGravity({0, 0});
    Rigidbody2D& ball = Ball("Ball", {200, 500});
    ball.SetBodyType(RigidbodyType2D::Kinematic);
    Steps(1);

    // A drag moves 10 units per step to the right.
    for (int i = 1; i <= 5; ++i) {
        // The target is set anew before each step, and the body arrives there by the end of that
        // step.
        ball.MovePosition({200.0f + 10.0f * i, 500.0f});
        Steps(1);
        EXPECT_NEAR(ball.transform().position().x, 200.0f + 10.0f * i, 1e-3f);
    }
    // The velocity comes from the way covered: 10 units in 0.02 seconds are 500 per second.
    EXPECT_NEAR(ball.velocity().x, 500.0f, 0.01f);

    // Released as a dynamic body it flies on at the drag's speed.
    ball.SetBodyType(RigidbodyType2D::Dynamic);
    Steps(10);
    // The drag ended at x = 250, and ten steps of 10 units lead to 350.
    EXPECT_NEAR(ball.transform().position().x, 350.0f, 0.1f);
    EXPECT_NEAR(ball.velocity().x, 500.0f, 0.01f);
}

TEST_F(PhysicsTest, KinematicBodyStopsWhenTheDragStops) {
    Rigidbody2D& body = Ball("Ball", {200, 500});
    body.SetBodyType(RigidbodyType2D::Kinematic);
    body.MovePosition({260, 500});
    Steps(1);
    // No new target is set for these steps, so the velocity from the 60-unit move must drop to
    // zero and not carry the body further.
    Steps(5);
    EXPECT_NEAR(body.transform().position().x, 260.0f, 1e-3f);
    EXPECT_EQ(body.velocity(), Vec2());
}

TEST_F(PhysicsTest, MovingTheTransformMovesTheBodyAndSimulationGoesOnFromThere) {
    Physics2D::SetGravity({0, 0});
    Rigidbody2D& ball = Ball("Ball", {300, 300});
    ball.SetVelocity({100, 0});
    // Keeps its velocity of 100 but doesn't move until it is simulated again.
    ball.SetSimulated(false);
    Steps(5);
    EXPECT_EQ(ball.transform().position().xy(), Vec2(300, 300));

    // A tween or drag sets the transform; the body follows before the next step.
    ball.transform().SetPosition(Vec3(800, 600, 0));
    ball.SetSimulated(true);
    Steps(1);
    // One step at 100 units per second adds 2 to the new x of 800. Starting from the old place
    // would give 302.
    EXPECT_NEAR(ball.transform().position().x, 802.0f, 1e-3f);
    EXPECT_NEAR(ball.transform().position().y, 600.0f, 1e-3f);
    EXPECT_NEAR(ball.position().x, 802.0f, 1e-3f);
}

TEST_F(PhysicsTest, ForcesImpulsesMassAndGravityScale) {
    Physics2D::SetGravity({0, -1000});
    Rigidbody2D& heavy = Ball("Schwer", {300, 500});
    Rigidbody2D& light = Ball("Leicht", {600, 500});
    Rigidbody2D& floating = Ball("Schwebend", {900, 500});
    heavy.SetMass(4.0f);
    floating.SetGravityScale(0.0f);
    // Gravity acts during this step too, so the two balls with normal gravity already fall at 20
    // units per second.
    Steps(1);

    // The same impulse gives a quarter of the speed to four times the mass.
    heavy.AddForce({400, 0}, ForceMode2D::Impulse);
    light.AddForce({400, 0}, ForceMode2D::Impulse);
    // An impulse changes the velocity at once, without a step in between.
    EXPECT_NEAR(heavy.velocity().x, 100.0f, 1e-3f);
    EXPECT_NEAR(light.velocity().x, 400.0f, 1e-3f);
    EXPECT_NEAR(heavy.mass(), 4.0f, 1e-6f);

    // A force of 1000 on 1 kg for one step of 0.02 s adds 20 units per second.
    floating.AddForce({1000, 0});
    Steps(1);
    EXPECT_NEAR(floating.velocity().x, 20.0f, 1e-3f);
    EXPECT_NEAR(floating.velocity().y, 0.0f, 1e-6f);
    // Two steps of gravity by now: 2 * 1000 * 0.02 = 40.
    EXPECT_NEAR(light.velocity().y, -40.0f, 1e-3f);
    Steps(1);
    // The force acted for one step and was then cleared; otherwise the speed would now be 40.
    EXPECT_NEAR(floating.velocity().x, 20.0f, 1e-3f);
}

TEST_F(PhysicsTest, DragSlowsAndFrozenRotationStaysPut) {
    Physics2D::SetGravity({0, 0});
    Rigidbody2D& slowed = Ball("Gebremst", {300, 500});
    Rigidbody2D& spinning = Ball("Dreht", {600, 500});
    Rigidbody2D& frozen = Ball("Fest", {900, 500});
    slowed.SetDrag(2.0f);
    slowed.SetVelocity({300, 0});
    // Any angular drag would leave the ball short of the expected angle.
    spinning.SetAngularDrag(0.0f);
    spinning.SetAngularVelocity(90.0f);
    frozen.SetFreezeRotation(true);
    frozen.SetAngularVelocity(90.0f);
    Steps(50);

    // A drag of 2 over one second leaves roughly 40 of the 300 units per second. The wide bounds
    // keep the test independent of the exact damping formula.
    EXPECT_LT(slowed.velocity().x, 300.0f * 0.5f);
    EXPECT_GT(slowed.velocity().x, 0.0f);
    // 50 steps make one second, so 90 degrees per second turn the ball by 90 degrees. Transform
    // and body must agree on it.
    EXPECT_NEAR(spinning.transform().eulerAngles().z, 90.0f, 0.5f);
    EXPECT_NEAR(spinning.rotation(), 90.0f, 0.5f);
    EXPECT_EQ(frozen.transform().eulerAngles().z, 0.0f);
}

TEST_F(PhysicsTest, StaticBodyStaysAndSwitchingBackToDynamicFalls) {
    Rigidbody2D& ball = Ball("Ball", {500, 500});
    ball.SetBodyType(RigidbodyType2D::Static);
    Steps(20);
    // Gravity is on, yet the position must not change at all.
    EXPECT_EQ(ball.transform().position().xy(), Vec2(500, 500));
    ball.SetBodyType(RigidbodyType2D::Dynamic);
    Steps(5);
    EXPECT_LT(ball.transform().position().y, 500.0f);
}

TEST_F(PhysicsTest, DisabledColliderLetsTheBallThrough) {
    BoxCollider2D& ground = StaticBox("Boden", {960, 400}, {1000, 20});
    Rigidbody2D& ball = Ball("Ball", {960, 600});
    ground.SetEnabled(false);
    Steps(60);
    // In 1.2 seconds the ball falls about 700 units, far past the ground at y = 400.
    EXPECT_LT(ball.transform().position().y, 300.0f);

    // Switched back on, the ground holds the next ball.
    ground.SetEnabled(true);
    Rigidbody2D& second = Ball("Zweiter", {960, 600});
    Steps(100);
    // The top edge is at 410, and the centre rests a radius of 25 above it.
    EXPECT_NEAR(second.transform().position().y, 435.0f, 1.5f);
}

TEST_F(PhysicsTest, BodiesOfAnEarlierApplicationAreGone) {
    Ball("Ball", {500, 500});
    Physics2D::SetGravity({0, 0});
    // Called by hand to replace the application within one test; the framework's own TearDown
    // later ends the second one.
    TearDown();
    SetUp();
    // The zero gravity set above must not carry over into the new application.
    EXPECT_NEAR(Physics2D::gravity().y, -981.0f, 1e-3f);
    // Placed exactly where the earlier ball was, so a body left over from the first application
    // would be in its way.
    Rigidbody2D& ball = Ball("Ball", {500, 500});
    Steps(1);
    EXPECT_LT(ball.transform().position().y, 500.0f);
}

}  // namespace
}  // namespace PhysicsTest
