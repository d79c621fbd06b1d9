/*
 * Carries one member of the worm along a loop of waypoints and turns it the way it goes. Init puts
 * a member on its start waypoint, PlaceBehindObjectToFollow then sets a follower back from the one
 * ahead, and UpdatePathPosition moves it frame by frame. Followers read the position and waypoints
 * of the member ahead, so both placing and moving have to run from the head backwards.
 */
#include "games/bookworm/FollowPath.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Quillet::Games::Bookworm {

Engine::Vec2 MoveTowards(Engine::Vec2 from, Engine::Vec2 to, float distance) {
    const Engine::Vec2 delta = to - from;
    const float length = delta.magnitude();
    // The epsilon test also keeps the division below from a zero length.
    if (length <= distance || length <= std::numeric_limits<float>::epsilon()) return to;
    return from + delta * (distance / length);
}

// atan2 gives -180 to 180, so negative results are lifted by a full turn: a delta pointing
// straight down comes out as -90 and is returned as 270.
float AngleOf(Engine::Vec2 delta) {
    float degrees = std::atan2(delta.y, delta.x) * 180.0f / std::numbers::pi_v<float>;
    if (degrees < 0.0f) degrees += 360.0f;
    return degrees;
}

HeadGraphic HeadGraphicForAngle(float degrees) {
    // Two fmods bring negative angles into range as well: -30 becomes 330 and shows Right. The
    // exact diagonals go to Right (45, 315) and Left (135, 225).
    const float z = std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f);
    if (z >= 315.0f || z <= 45.0f) return HeadGraphic::Right;
    if (z >= 135.0f && z <= 225.0f) return HeadGraphic::Left;
    if (z > 45.0f && z < 135.0f) return HeadGraphic::Up;
    return HeadGraphic::Down;
}

// Good for single steps past either end, which is all Step() makes: with 5 points, 5 gives 0 and
// -1 gives 4. It is no modulo; 7 would give 0 too.
int FollowPath::Wrap(int index) const {
    const int count = PointCount();
    if (count == 0) return 0;
    if (index < 0) return count - 1;
    if (index >= count) return 0;
    return index;
}

Engine::Vec2 FollowPath::PointAt(int index) const {
    if (PointCount() == 0) return position;
    return (*path)[static_cast<std::size_t>(Wrap(index))];
}

void FollowPath::SetupNextTargetWayPoint() {
    currentPathPointIndex = Wrap(currentPathPointIndex + Step());
    // Derived from the new target, so it holds in both directions: going forward from 4 on a path
    // of 5, the target becomes 0 and the point before it Wrap(-1), which is 4.
    beforePathPointIndex = Wrap(currentPathPointIndex - Step());
}

void FollowPath::Init() {
    if (PointCount() == 0) return;
    if (currentPathPointIndex < 0) currentPathPointIndex = PointCount() - 1;
    if (currentPathPointIndex >= PointCount()) currentPathPointIndex = 0;
    position = CurrentPathPoint();
    SetupNextTargetWayPoint();
}

void FollowPath::PlaceBehindObjectToFollow(bool isTail) {
    const FollowPath* ahead = followPathToFollow;
    if (!ahead) return;
    const float g = distanceBetweenSegments;
    currentPathPointIndex = ahead->currentPathPointIndex;
    beforePathPointIndex = ahead->beforePathPointIndex;
    if (PointCount() == 0) {
        position = ahead->position;
        return;
    }
    const Engine::Vec2 before = ahead->BeforePathPoint();
    const float a = Engine::Vec2::Distance(before, ahead->position);
    if (a >= g) {
        position = MoveTowards(ahead->position, before, g);
    } else {
        position = before;
        // What is left of the gap beyond the waypoint. With a gap of 0.9 and the member ahead 0.3
        // past its waypoint, 0.6 is still to be laid back along the stretch before.
        const float r = g - a;
        // One lap at most: on a path shorter than the gap, or of coincident points, the walk would never
        // reach r; the member then stacks on the last waypoint it came to.
        float sum = 0.0f;
        for (int steps = 0; steps < PointCount() && sum < r; ++steps) {
            currentPathPointIndex = beforePathPointIndex;
            beforePathPointIndex = Wrap(beforePathPointIndex - Step());
            sum += Engine::Vec2::Distance(position, BeforePathPoint());
        }
        position = MoveTowards(position, BeforePathPoint(), r);
    }
    if (isTail) angle = AngleOf(CurrentPathPoint() - position);
}

void FollowPath::UpdatePathPosition(float frameTime) {
    if (PointCount() == 0) return;
    float s = speed * frameTime;
    const float dist = Engine::Vec2::Distance(position, CurrentPathPoint());
    if (const FollowPath* ahead = followPathToFollow) {
        const float g = distanceBetweenSegments;
        const float b = Engine::Vec2::Distance(position, ahead->position);
        const float c = Engine::Vec2::Distance(CurrentPathPoint(), ahead->position);
        // Round a corner the gap is taken through the waypoint: own way to it plus the way from
        // there to the member ahead. The straight distance b is never longer than that, so a
        // member made to wait here is also within its gap and the catch-up below does not set it
        // moving again.
        if (ahead->currentPathPointIndex != currentPathPointIndex) {
            if (dist + c < g) s = 0.0f;
        } else if (b < g) {
            s = 0.0f;
        }
        // Catching up, but never past the gap: a member that moved further than the opening would stand
        // closer than its gap and then wait, a stutter a child sees.
        if (b > g) s = std::min(s + (b - g) * CATCH_UP_PER_SECOND * frameTime, b - g);
    }
    if (s <= 0.0f) return;
    // A frame passes one waypoint at most: the rest of the step ends at the next one if that is
    // nearer, and the following frame goes on from there.
    if (dist <= s) {
        float rest = s - dist;
        if (rest < std::numeric_limits<float>::epsilon()) rest = 0.0f;
        position = CurrentPathPoint();
        SetupNextTargetWayPoint();
        // The step after the waypoint is what was left of this frame's distance, not the whole of it.
        if (rest > 0.0f) position = MoveTowards(position, CurrentPathPoint(), rest);
    } else {
        position = MoveTowards(position, CurrentPathPoint(), s);
    }
    // The delta points away from the member ahead, so half a turn makes the member face it: with
    // that member straight to the right, 180 + 180 wraps to 0.
    if (hasMassPoint && followPathToFollow)
        angle = std::fmod(AngleOf(position - followPathToFollow->position) + 180.0f, 360.0f);
}

void FollowPath::LookAtNextWayPoint(FollowPathLookToWayPoint type, float frameTime) {
    const Engine::Vec2 delta = CurrentPathPoint() - position;
    if (delta.magnitude() <= std::numeric_limits<float>::epsilon()) return;
    float z = std::atan2(delta.y, delta.x) * 180.0f / std::numbers::pi_v<float>;
    float p = angle;
    // The stored angle runs from 0 to 360 but z from -180 to 180. Taking off a full turn where
    // that is closer gives the short way round: from 350 to a z of 10, p becomes -10 and the turn
    // is 20 degrees, not 340 back.
    if (std::fabs(p - 360.0f - z) < std::fabs(p - z)) p -= 360.0f;
    float next = z;
    if (type == FollowPathLookToWayPoint::Fast || type == FollowPathLookToWayPoint::Slow) {
        const float rate = type == FollowPathLookToWayPoint::Fast ? FAST_DEGREES_PER_SECOND : SLOW_DEGREES_PER_SECOND;
        const float maxStep = rate * frameTime;
        // Slow at 60 frames a second turns 0.6 degrees a frame at most; the clamp also stops the
        // turn exactly on z.
        next = p + std::clamp(z - p, -maxStep, maxStep);
    }
    angle = std::fmod(std::fmod(next, 360.0f) + 360.0f, 360.0f);
}

void FollowPath::UpdateHeading() {
    constexpr float UPRIGHT = 0.01f;
    const float dx = CurrentPathPoint().x - BeforePathPoint().x;
    if (dx > UPRIGHT) crawlsRightwards = true;
    if (dx < -UPRIGHT) crawlsRightwards = false;
}

void FollowPath::MoveOntoNewPath(const std::vector<Engine::Vec2>& oldPath) {
    const auto count = static_cast<int>(oldPath.size());
    // The indices mean the same stretch only while both routes have equally many points; otherwise
    // the member stays where it is.
    if (PointCount() == 0 || count != PointCount() || beforePathPointIndex >= count || currentPathPointIndex >= count)
        return;
    const Engine::Vec2 oldBefore = oldPath[static_cast<std::size_t>(beforePathPointIndex)];
    const float length = Engine::Vec2::Distance(oldBefore, oldPath[static_cast<std::size_t>(currentPathPointIndex)]);
    // A member 4 along an old stretch of 10 has a share of 0.4 and lands 8 along a new one of 20.
    // The path pointer must already show the new route, since the Lerp below reads it.
    const float share = length > 0.0f ? std::clamp(Engine::Vec2::Distance(oldBefore, position) / length, 0.0f, 1.0f)
                                      : 0.0f;
    position = Engine::Vec2::Lerp(BeforePathPoint(), CurrentPathPoint(), share);
}

}
