#pragma once

#include "engine/core/Vec2.h"

#include <vector>

namespace Quillet::Games::Bookworm {

// How a member turns towards its waypoint: at once, or at 120 or 36 degrees per second.
enum class FollowPathLookToWayPoint { Undefined = 0, Hard = 1, Fast = 2, Slow = 3 };

// The follower of one member of a worm (head, letter tile or tail) on a looping path of waypoints: it heads
// for one waypoint, keeps its gap to the member ahead, waits while too close and catches up smoothly when a
// gap has opened. Positions are in the worm's own plane; the worm copies them onto its members.
class FollowPath {
public:
    static constexpr float CATCH_UP_PER_SECOND = 0.25f * 60.0f;
    static constexpr float FAST_DEGREES_PER_SECOND = 120.0f;
    static constexpr float SLOW_DEGREES_PER_SECOND = 36.0f;

    const std::vector<Engine::Vec2>* path = nullptr;
    bool followReverse = false;
    float speed = 1.0f;
    int currentPathPointIndex = 0;
    int beforePathPointIndex = 0;
    FollowPath* followPathToFollow = nullptr;
    float distanceBetweenSegments = 0.9f;
    // A member with a mass point turns to face the member ahead as it moves.
    bool hasMassPoint = false;
    bool rotateGfxAsLookAtNextWaypoint = false;
    Engine::Vec2 position{};
    // Rotation about the screen axis in degrees, 0 to 360.
    float angle = 0.0f;
    // Whether the stretch of the route it is on runs rightwards across the screen; kept on an upright one.
    bool crawlsRightwards = false;

    // Puts the member on its start waypoint (an index out of range starts at the last waypoint when
    // negative, at the first when too large) heading for the next.
    void Init();
    // Places the member the gap behind the one ahead, back along the waypoints that one came from.
    void PlaceBehindObjectToFollow(bool isTail);
    // One frame of motion.
    void UpdatePathPosition(float frameTime);
    void SetupNextTargetWayPoint();
    void LookAtNextWayPoint(FollowPathLookToWayPoint type, float frameTime);
    // Reads which way the stretch between its two waypoints runs.
    void UpdateHeading();
    // The route was laid out anew with as many waypoints: the member keeps its share of its stretch.
    void MoveOntoNewPath(const std::vector<Engine::Vec2>& oldPath);

    Engine::Vec2 CurrentPathPoint() const { return PointAt(currentPathPointIndex); }
    Engine::Vec2 BeforePathPoint() const { return PointAt(beforePathPointIndex); }
    int PointCount() const { return path ? static_cast<int>(path->size()) : 0; }

private:
    Engine::Vec2 PointAt(int index) const;
    int Wrap(int index) const;
    int Step() const { return followReverse ? -1 : 1; }
};

// Moves `from` towards `to` by `distance`, stopping at `to` when it is nearer.
Engine::Vec2 MoveTowards(Engine::Vec2 from, Engine::Vec2 to, float distance);
// The angle of `delta` about the screen axis in degrees, 0 to 360.
float AngleOf(Engine::Vec2 delta);

// Which of the head's four graphics shows for its rotation angle.
enum class HeadGraphic { Left, Right, Up, Down };
HeadGraphic HeadGraphicForAngle(float degrees);

}
