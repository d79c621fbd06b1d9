/*
 * Tests walking along waypoints without a scene: the objects are filled in by hand and their
 * methods called directly. An object with followPathToFollow set keeps distanceBetweenSegments
 * behind the one it points to, so the loop moves the head first and the tile second. Paths and
 * leaders are held by pointer and have to outlive the objects that use them. Further tests cover
 * the start on a waypoint, placing behind a leader, degenerate paths and the choice of angle and
 * graphic.
 */
#include "games/bookworm/FollowPath.h"

#include <gtest/gtest.h>

#include <vector>

namespace Quillet::Games::Bookworm {
namespace {

using Engine::Vec2;

constexpr float FRAME = 1.0f / 60.0f;

TEST(FollowPath, ClosesAGapSmoothlyWithoutOvershooting) {
    // In 600 frames at speed 1 the head goes from x 20 to 30, so both stay on the first edge and
    // the straight distance equals the one along the path.
    const std::vector<Vec2> line{{0, 0}, {100, 0}, {100, 1}, {0, 1}};
    FollowPath head;
    head.path = &line;
    head.speed = 1.0f;
    head.position = {20, 0};
    head.currentPathPointIndex = 1;
    head.beforePathPointIndex = 0;
    // The copy takes over path, speed and both indices, so only what differs for a follower is set
    // below.
    FollowPath tile = head;
    tile.followPathToFollow = &head;
    tile.distanceBetweenSegments = 1.0f;
    tile.position = {14, 0};  // a removed tile left a gap of five

    float closest = 100.0f;
    for (int frame = 0; frame < 600; ++frame) {
        head.UpdatePathPosition(FRAME);
        tile.UpdatePathPosition(FRAME);
        const float gap = Vec2::Distance(head.position, tile.position);
        // The smallest gap of the whole run is kept, because a tile that came too close and fell
        // back again would pass the check of the final distance.
        closest = std::min(closest, gap);
        if (frame == 30) {
            EXPECT_LT(gap, 3.0f) << "half a second catches up most of the gap";
        }
    }
    EXPECT_GE(closest, 1.0f - 1e-4f);
    EXPECT_NEAR(Vec2::Distance(head.position, tile.position), 1.0f, 0.02f);
}

TEST(FollowPath, TheStepAfterAWaypointUsesWhatIsLeft) {
    const std::vector<Vec2> corner{{0, 0}, {1, 0}, {1, 5}};
    FollowPath member;
    member.path = &corner;
    member.speed = 1.0f;
    member.position = {0.5f, 0};
    member.currentPathPointIndex = 1;
    // A step of 1 from x 0.5: half of it reaches the corner at (1, 0), the other half goes up the
    // next edge to (1, 0.5).
    member.UpdatePathPosition(1.0f);
    EXPECT_NEAR(member.position.x, 1.0f, 1e-5f);
    EXPECT_NEAR(member.position.y, 0.5f, 1e-5f);
    EXPECT_EQ(member.currentPathPointIndex, 2);
}

TEST(FollowPath, StartsOnItsWaypointWalkingEitherWay) {
    const std::vector<Vec2> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    struct Case {
        int start;
        bool reverse;
        Vec2 at;
        int heading;
        int before;
    };
    // An index outside the list goes to the opposite end and is not taken modulo the size: -3
    // starts on waypoint 3, and 9 starts on waypoint 0, not on 1. Walking in reverse from 0 heads
    // for 3, the last one.
    for (const Case& c : {Case{-3, false, {0, 10}, 0, 3}, Case{9, false, {0, 0}, 1, 0}, Case{0, true, {0, 0}, 3, 0},
                          Case{2, true, {10, 10}, 1, 2}}) {
        SCOPED_TRACE(c.start);
        FollowPath member;
        member.path = &square;
        member.followReverse = c.reverse;
        member.currentPathPointIndex = c.start;
        member.Init();
        EXPECT_EQ(member.position, c.at);
        EXPECT_EQ(member.currentPathPointIndex, c.heading);
        EXPECT_EQ(member.beforePathPointIndex, c.before);
    }
}

TEST(FollowPath, PlacesAFollowerBehindAroundACorner) {
    const std::vector<Vec2> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    FollowPath head;
    head.path = &square;
    // The head is 0.5 past the corner (10, 0). Two units back are 0.5 down to the corner and 1.5
    // along the lower edge, which gives x 8.5.
    head.position = {10, 0.5f};
    head.currentPathPointIndex = 2;
    head.beforePathPointIndex = 1;
    FollowPath tile;
    tile.path = &square;
    tile.followPathToFollow = &head;
    tile.distanceBetweenSegments = 2.0f;
    tile.PlaceBehindObjectToFollow(false);
    EXPECT_NEAR(tile.position.x, 8.5f, 1e-5f);
    EXPECT_NEAR(tile.position.y, 0.0f, 1e-5f);
    EXPECT_EQ(tile.currentPathPointIndex, 1) << "it heads for the corner the head turned at";
}

// Placing behind walks back along the waypoints until it has gone the gap; on these paths it never could.
TEST(FollowPath, PlacingOnShortOrDegeneratePathsEnds) {
    // Once round this triangle is about 0.34, less than the gap of 0.9 asked for below. The
    // coincident points have edges of length zero, so walking back along them gains nothing.
    const std::vector<Vec2> tiny{{0, 0}, {0.1f, 0}, {0.1f, 0.1f}};
    const std::vector<Vec2> coincident{{3, 3}, {3, 3}, {3, 3}};
    const std::vector<Vec2> single{{4, 2}};
    const std::vector<Vec2> none;
    struct Case {
        const char* name;
        const std::vector<Vec2>* path;
        Vec2 expected;
    };
    for (const Case& c : {Case{"shorter than the gap", &tiny, {0, 0}}, Case{"coincident", &coincident, {3, 3}},
                          Case{"single", &single, {4, 2}}, Case{"none", &none, {7, 7}}}) {
        SCOPED_TRACE(c.name);
        FollowPath head;
        head.path = c.path;
        // This point lies on none of the paths. Init moves the head onto a waypoint where there is
        // one; with the empty path it stays here and the tile is expected at the same place.
        head.position = {7, 7};
        head.Init();
        FollowPath tile;
        tile.path = c.path;
        tile.followPathToFollow = &head;
        tile.distanceBetweenSegments = 0.9f;
        tile.PlaceBehindObjectToFollow(true);
        EXPECT_NEAR(tile.position.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(tile.position.y, c.expected.y, 1e-5f);
        // Nothing is compared here: the updates only have to return on such paths too.
        for (int frame = 0; frame < 10; ++frame) tile.UpdatePathPosition(FRAME);
    }
}

TEST(FollowPath, HeadGraphicFollowsTheAngle) {
    // The diagonals belong to the sideways graphics: 45 and 315 are still Right, 135 and 225 are
    // Left. A negative angle counts round the circle, so -90 is the same as 270.
    const std::pair<float, HeadGraphic> table[] = {
        {0.0f, HeadGraphic::Right},   {45.0f, HeadGraphic::Right},  {45.5f, HeadGraphic::Up},
        {90.0f, HeadGraphic::Up},     {134.9f, HeadGraphic::Up},    {135.0f, HeadGraphic::Left},
        {225.0f, HeadGraphic::Left},  {225.5f, HeadGraphic::Down},  {314.9f, HeadGraphic::Down},
        {315.0f, HeadGraphic::Right}, {360.0f, HeadGraphic::Right}, {-90.0f, HeadGraphic::Down},
    };
    for (const auto& [angle, graphic] : table) EXPECT_EQ(HeadGraphicForAngle(angle), graphic) << angle;
}

TEST(FollowPath, TurnsTowardsItsWaypointAtTheChosenRate) {
    const std::vector<Vec2> up{{0, 0}, {0, 10}};
    FollowPath member;
    member.path = &up;
    member.currentPathPointIndex = 1;
    member.angle = 350.0f;  // just below the right, nearer to 90 going through 0
    // From 350 up to 90 are 100 degrees. One second of Slow turns 36 of them, 386 - 360 = 26, and
    // one second of Fast does the remaining 64 and stops at 90 instead of passing it.
    member.LookAtNextWayPoint(FollowPathLookToWayPoint::Slow, 1.0f);
    EXPECT_NEAR(member.angle, 26.0f, 1e-3f);
    member.LookAtNextWayPoint(FollowPathLookToWayPoint::Fast, 1.0f);
    EXPECT_NEAR(member.angle, 90.0f, 1e-3f);
    member.angle = 200.0f;
    // Hard turns at once, so even a time step of zero reaches the angle.
    member.LookAtNextWayPoint(FollowPathLookToWayPoint::Hard, 0.0f);
    EXPECT_NEAR(member.angle, 90.0f, 1e-3f);
}

}
}
