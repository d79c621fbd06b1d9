/*
 * Checks which trigger and collision reports objects receive and what happens when a callback or
 * the test changes bodies in between. Gravity is off, so balls fly in a straight line and the step
 * of a contact can be worked out from distance and speed. ContactLog records the reports, and its
 * onEnter hook lets a test destroy, create or change objects from inside a report.
 */
#include "PhysicsTestSupport.h"

#include "engine/physics/Physics2D.h"

namespace PhysicsTest {
namespace {

class ContactsTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // Has to follow the base SetUp, since a new application starts with the default gravity.
        Physics2D::SetGravity({0, 0});
    }
};

TEST_F(ContactsTest, TriggerReportsEnterAndExitOnceEachToBothObjects) {
    BoxCollider2D& zone = StaticBox("Zone", {600, 500}, {100, 100});
    zone.SetTrigger(true);
    auto* zoneLog = zone.gameObject().AddComponent<ContactLog>();
    Rigidbody2D& ball = Ball("Ball", {300, 500}, 10.0f);
    auto* ballLog = ball.gameObject().AddComponent<ContactLog>();
    ball.SetVelocity({500, 0});

    // 600 units at 10 per step: in at x = 540, out after x = 660.
    Steps(60);
    for (ContactLog* log : {zoneLog, ballLog}) {
        const std::string other = log == zoneLog ? "Ball" : "Zone";
        EXPECT_EQ(log->Count("TriggerEnter " + other), 1);
        EXPECT_EQ(log->Count("TriggerExit " + other), 1);
        // The ball overlaps the zone for about 120 units, or 12 steps, so more than five stays
        // leave room at both ends.
        EXPECT_GT(log->Count("TriggerStay " + other), 5);
        EXPECT_EQ(log->lines.front(), "TriggerEnter " + other);
        EXPECT_EQ(log->lines.back(), "TriggerExit " + other);
        EXPECT_EQ(log->Count("CollisionEnter " + other), 0);
    }
    // A trigger pushes nothing.
    EXPECT_NEAR(ball.velocity().x, 500.0f, 1e-3f);
}

TEST_F(ContactsTest, DisablingATouchingColliderReportsExitAfterTheNextStep) {
    BoxCollider2D& zone = StaticBox("Zone", {600, 500}, {100, 100});
    zone.SetTrigger(true);
    Rigidbody2D& ball = Ball("Ball", {600, 500}, 10.0f);
    auto* ballLog = ball.gameObject().AddComponent<ContactLog>();
    Steps(3);
    ASSERT_EQ(ballLog->Count("TriggerEnter Zone"), 1);

    zone.SetEnabled(false);
    // Disabling reports nothing by itself; the exit comes with the step that follows.
    EXPECT_EQ(ballLog->Count("TriggerExit Zone"), 0);
    const auto staysBefore = ballLog->Count("TriggerStay Zone");
    Steps(1);
    EXPECT_EQ(ballLog->Count("TriggerExit Zone"), 1);
    Steps(3);
    EXPECT_EQ(ballLog->Count("TriggerStay Zone"), staysBefore);
}

TEST_F(ContactsTest, DestroyInsideACallbackIsSafe) {
    BoxCollider2D& wall = StaticBox("Wand", {600, 500}, {20, 400});
    auto* wallLog = wall.gameObject().AddComponent<ContactLog>();
    // Both balls have 280 units to go until they touch the wall at x = 580, which takes 28 of the
    // 40 steps. They fly 100 units apart and so don't touch each other.
    Rigidbody2D& first = Ball("Erster", {300, 450}, 10.0f);
    Rigidbody2D& second = Ball("Zweiter", {300, 550}, 10.0f);
    first.SetVelocity({500, 0});
    second.SetVelocity({500, 0});
    // Both reach the wall in the same step; the wall's handler destroys each ball it meets at once.
    Ref<Rigidbody2D> firstRef = first;
    Ref<Rigidbody2D> secondRef = second;
    wallLog->onEnter = [](Collider2D& other) { Object::DestroyImmediate(other.gameObject()); };
    auto* firstLog = first.gameObject().AddComponent<ContactLog>();
    // The first ball also destroys itself: its report and the wall's come in the same pass.
    firstLog->onEnter = [firstLog](Collider2D&) { Object::DestroyImmediate(firstLog->gameObject()); };

    Steps(40);
    EXPECT_EQ(firstRef, nullptr);
    EXPECT_EQ(secondRef, nullptr);
    EXPECT_EQ(wallLog->Count("CollisionEnter Zweiter"), 1);
    // Zero is right too: if the ball's own handler runs first, the ball is gone before the wall's
    // report.
    EXPECT_LE(wallLog->Count("CollisionEnter Erster"), 1);
    EXPECT_EQ(wallLog->Count("CollisionExit Erster") + wallLog->Count("CollisionExit Zweiter"), 0);
    // The wall remains; a collider without a Rigidbody2D counts as a body as well.
    EXPECT_EQ(PhysicsWorld2D::Current().bodyCount(), 1u);
}

TEST_F(ContactsTest, BodiesCreatedAndChangedInsideACallbackTakeEffectAfterTheStep) {
    BoxCollider2D& zone = StaticBox("Zone", {600, 500}, {100, 100});
    zone.SetTrigger(true);
    auto* zoneLog = zone.gameObject().AddComponent<ContactLog>();
    // Starts inside the zone, whose left edge is at x = 550, so the first step already reports the
    // entry.
    Rigidbody2D& ball = Ball("Ball", {560, 500}, 10.0f);
    ball.SetVelocity({500, 0});
    Rigidbody2D* spawned = nullptr;
    zoneLog->onEnter = [&](Collider2D& other) {
        // The new ball enters the zone later and triggers this handler again; without the guard it
        // would be made static and yet another ball would be created.
        if (spawned != nullptr) return;
        other.attachedRigidbody()->SetBodyType(RigidbodyType2D::Static);
        spawned = &Ball("Neu", {600, 800}, 10.0f);
        spawned->SetVelocity({0, -500});
    };

    Steps(1);
    ASSERT_NE(spawned, nullptr);
    const float stoppedAt = ball.transform().position().x;
    // Created during the step, the ball has not moved yet. The next step takes it 500 * 0.02 = 10
    // units down, to 790.
    EXPECT_EQ(spawned->transform().position().y, 800.0f);
    Steps(1);
    EXPECT_EQ(ball.transform().position().x, stoppedAt);
    EXPECT_NEAR(spawned->transform().position().y, 790.0f, 1e-3f);
    // The new ball reaches the zone and is reported like any other.
    Steps(30);
    EXPECT_EQ(zoneLog->Count("TriggerEnter Neu"), 1);
}

TEST_F(ContactsTest, RigidbodyAddedAfterTheColliderTakesItAlong) {
    GameObject& object = Make("Kiste", {500, 500}, {50, 50});
    auto* box = object.AddComponent<BoxCollider2D>();
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    auto* body = object.AddComponent<Rigidbody2D>();
    EXPECT_EQ(box->attachedRigidbody(), body);
    // Still one body: the collider moved over to the new Rigidbody2D and left no second body
    // behind.
    EXPECT_EQ(PhysicsWorld2D::Current().bodyCount(), 1u);

    // Removes just the Rigidbody2D. The collider must keep its shape and still be found by
    // queries, now without an attached body.
    Object::DestroyImmediate(body);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    EXPECT_TRUE(box->hasShape());
    EXPECT_EQ(Physics2D::OverlapPoint({510, 510}), box);
}

}  // namespace
}  // namespace PhysicsTest
