/*
 * Checks the overlap queries of Physics2D for points, circles and rectangles against three
 * colliders without a Rigidbody2D. The target covers x 400 to 600 and the zone 500 to 700, both y
 * 400 to 600, while the ball covers x 970 to 1030. Tests then move, resize or disable these
 * objects and mostly query without a step in between, so the queries have to reflect such changes
 * at once.
 */
#include "PhysicsTestSupport.h"

#include "engine/physics/Physics2D.h"

namespace PhysicsTest {
namespace {

class QueriesTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // Overlapping: a target on layer 3 and a newer trigger zone on layer 5; a ball on layer 0 apart.
        target = &StaticBox("Ziel", {500, 500}, {200, 200});
        target->SetLayer(3);
        // Must be created after the target: where both overlap, a point query returns the newer
        // collider.
        zone = &StaticBox("Zone", {600, 500}, {200, 200});
        zone->SetTrigger(true);
        zone->SetLayer(5);
        ball = Make("Ball", {1000, 500}, {60, 60}).AddComponent<CircleCollider2D>();
        ball->SetRadius(30);
    }

    BoxCollider2D* target = nullptr;
    BoxCollider2D* zone = nullptr;
    CircleCollider2D* ball = nullptr;
};

TEST_F(QueriesTest, PointFindsTheRightColliderAndHonoursTheMask) {
    // The order fixes what the indices in the cases mean.
    const std::vector<Collider2D*> colliders{target, zone, ball};
    struct Case {
        Vec2 point;
        std::uint32_t mask;
        int expected;  // index into colliders, -1 for none
    };
    // The point (1025, 525) lies 25 units from the ball's centre on both axes, about 35 in a
    // straight line and so outside the radius of 30.
    const Case cases[] = {
        {{450, 500}, Physics2D::ALL_LAYERS, 0},
        {{650, 500}, Physics2D::ALL_LAYERS, 1},
        {{550, 500}, Physics2D::ALL_LAYERS, 1},  // in both: the newer one
        {{550, 500}, Physics2D::LayerBit(3), 0},
        {{450, 500}, Physics2D::LayerBit(5), -1},
        {{1020, 500}, Physics2D::LayerBit(0), 2},
        {{1025, 525}, Physics2D::ALL_LAYERS, -1},  // inside the ball's square, outside its circle
        {{300, 300}, Physics2D::ALL_LAYERS, -1},
    };
    for (const Case& c : cases) {
        Collider2D* expected = c.expected >= 0 ? colliders[static_cast<std::size_t>(c.expected)] : nullptr;
        EXPECT_EQ(Physics2D::OverlapPoint(c.point, c.mask), expected) << c.point.x << ", " << c.point.y;
    }
    // The list runs from older to newer, while OverlapPoint picks the newer one. Triggers are
    // included.
    EXPECT_EQ(Physics2D::OverlapPointAll({550, 500}), (std::vector<Collider2D*>{target, zone}));
    EXPECT_TRUE(target->OverlapPoint({401, 401}));
    EXPECT_FALSE(target->OverlapPoint({399, 500}));
}

TEST_F(QueriesTest, CircleAndRectQueries) {
    // From x = 900 a radius of 80 reaches 980, past the ball's left edge at 970; a radius of 60
    // ends at 960.
    EXPECT_EQ(Physics2D::OverlapCircleAll({900, 500}, 80), (std::vector<Collider2D*>{ball}));
    EXPECT_EQ(Physics2D::OverlapCircle({900, 500}, 60), nullptr);
    // The circle reaches down to y = 550 and so into both boxes; the mask leaves the target.
    EXPECT_EQ(Physics2D::OverlapCircleAll({550, 700}, 150, Physics2D::LayerBit(3)), (std::vector<Collider2D*>{target}));
    EXPECT_EQ(Physics2D::OverlapRectAll(Rect(0, 0, 1920, 1080)), (std::vector<Collider2D*>{target, zone, ball}));
    // Covers x 705 to 965, the gap between the zone's right edge and the ball.
    EXPECT_EQ(Physics2D::OverlapRect(Rect(705, 0, 260, 1080)), nullptr);
    EXPECT_EQ(Physics2D::OverlapRect(Rect(690, 0, 20, 1080)), zone);
}

TEST_F(QueriesTest, QueriesSeeObjectsWhereTheyWereMovedAndSized) {
    target->transform().SetPosition(Vec3(1500, 200, 0));
    EXPECT_EQ(Physics2D::OverlapPoint({1500, 200}), target);
    EXPECT_EQ(Physics2D::OverlapPoint({450, 500}), nullptr);

    // Sized from its rect, the box follows the rect; scaled, it grows with the transform.
    target->transform().SetSizeDelta({400, 100});
    target->transform().SetLocalScale(Vec3(2, 1, 1));
    app->Step();
    // 400 wide at a scale of 2 gives 800, so the box reaches 400 units to each side of x = 1500.
    // Its height of 100 ends at y = 250, which is why 260 misses.
    EXPECT_EQ(Physics2D::OverlapPoint({1500 + 390, 200}), target);
    EXPECT_EQ(Physics2D::OverlapPoint({1500, 260}), nullptr);
    // The size is reported without the scale.
    EXPECT_EQ(target->size(), Vec2(400, 100));

    // An explicit size ends the link to the rect. The zone now covers x 595 to 605, so the point
    // at 650 misses it.
    zone->SetSize({10, 10});
    EXPECT_FALSE(zone->sizedFromRect());
    EXPECT_EQ(Physics2D::OverlapPoint({650, 500}, Physics2D::LayerBit(5)), nullptr);
}

TEST_F(QueriesTest, DisabledAndInactiveCollidersAreNotFound) {
    // The point lies in the target but outside the zone, so no other collider can answer in its
    // place.
    target->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({450, 500}), nullptr);
    target->SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapPoint({450, 500}), target);
    target->gameObject().SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({450, 500}), nullptr);

    auto* body = ball->gameObject().AddComponent<Rigidbody2D>();
    // Taking the body out of the simulation also hides its collider from queries.
    body->SetSimulated(false);
    EXPECT_EQ(Physics2D::OverlapPoint({1000, 500}), nullptr);
}

}  // namespace
}  // namespace PhysicsTest
