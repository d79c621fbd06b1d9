/*
 * Builds ready-made tweens for the properties of a RectTransform. Each shortcut pairs a getter
 * with a setter, passes them to To, Punch or Shake, which hand the new tween to the manager, and
 * binds the result to the transform. For To, the getter is read when the tween starts, not when
 * the shortcut is called, so a delayed move sets out from wherever the transform stands by then.
 */
#include "engine/tween/TweenShortcuts.h"

namespace Engine::Tweens {

namespace {

template <class T>
Getter<T> Read(RectTransform& transform, T (RectTransform::*get)() const) {
    // Holds the transform by reference, so it relies on the SetTarget in each shortcut: Goto
    // checks the target before it renders.
    return [&transform, get] { return (transform.*get)(); };
}

template <class T>
Setter<T> Write(RectTransform& transform, void (RectTransform::*set)(T)) {
    return [&transform, set](const T& v) { (transform.*set)(v); };
}

// T is deduced from the getter, the setter and the end value together, so all three must agree
// exactly; a setter taking const T& would not match.
template <class T>
Tween On(RectTransform& transform, T (RectTransform::*get)() const, void (RectTransform::*set)(T), T to,
         float duration) {
    return To<T>(Read(transform, get), Write(transform, set), to, duration).SetTarget(transform);
}

// Rotation tweens write only z, so they never disturb x and y.
Getter<float> ZAngle(RectTransform& transform) {
    return [&transform] { return transform.localEulerAngles().z; };
}

Setter<float> SetZAngle(RectTransform& transform) {
    return [&transform](const float& z) {
        // Read again at every step, so changes made to x and y by others during the tween are
        // kept.
        const Vec3 angles = transform.localEulerAngles();
        transform.SetLocalEulerAngles({angles.x, angles.y, z});
    };
}

}

Tween Move(RectTransform& transform, Vec3 to, float duration) {
    return On(transform, &RectTransform::position, &RectTransform::SetPosition, to, duration);
}

Tween MoveLocal(RectTransform& transform, Vec3 to, float duration) {
    return On(transform, &RectTransform::localPosition, &RectTransform::SetLocalPosition, to, duration);
}

Tween MoveAnchored(RectTransform& transform, Vec2 to, float duration) {
    return On(transform, &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition, to, duration);
}

// Writes x with the y of the moment, so it can run beside MoveAnchoredY: with y at 40, the last
// step to 100 writes {100, 40}. MoveAnchored would overwrite both.
Tween MoveAnchoredX(RectTransform& transform, float to, float duration) {
    const auto setX = [&transform](const float& x) {
        transform.SetAnchoredPosition({x, transform.anchoredPosition().y});
    };
    return To<float>([&transform] { return transform.anchoredPosition().x; }, setX, to, duration).SetTarget(transform);
}

Tween MoveAnchoredY(RectTransform& transform, float to, float duration) {
    const auto setY = [&transform](const float& y) {
        transform.SetAnchoredPosition({transform.anchoredPosition().x, y});
    };
    return To<float>([&transform] { return transform.anchoredPosition().y; }, setY, to, duration).SetTarget(transform);
}

Tween Scale(RectTransform& transform, Vec3 to, float duration) {
    return On(transform, &RectTransform::localScale, &RectTransform::SetLocalScale, to, duration);
}

// Sets z as well: 1.5 ends at {1.5, 1.5, 1.5}.
Tween Scale(RectTransform& transform, float uniform, float duration) {
    return Scale(transform, Vec3{uniform, uniform, uniform}, duration);
}

// Blends the plain numbers: from a reading of 350 to 10, half of the eased way stands at 180.
Tween RotateZ(RectTransform& transform, float degrees, float duration) {
    return To<float>(ZAngle(transform), SetZAngle(transform), degrees, duration).SetTarget(transform);
}

Tween Size(RectTransform& transform, Vec2 to, float duration) {
    return On(transform, &RectTransform::sizeDelta, &RectTransform::SetSizeDelta, to, duration);
}

// The punch is an offset from the present local position, not a place to go to.
Tween PunchPosition(RectTransform& transform, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch<Vec3>(Read(transform, &RectTransform::localPosition),
                       Write(transform, &RectTransform::SetLocalPosition), punch, duration, vibrato, elasticity)
        .SetTarget(transform);
}

// Also an offset: 0.2 on a scale of 1 is a push of 0.2 away from 1, not a scale to 0.2.
Tween PunchScale(RectTransform& transform, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch<Vec3>(Read(transform, &RectTransform::localScale), Write(transform, &RectTransform::SetLocalScale),
                       punch, duration, vibrato, elasticity)
        .SetTarget(transform);
}

Tween PunchRotation(RectTransform& transform, float degrees, float duration, int vibrato, float elasticity) {
    return Punch<float>(ZAngle(transform), SetZAngle(transform), degrees, duration, vibrato, elasticity)
        .SetTarget(transform);
}

// The z of strength has no effect, since ShakeOffset uses only x and y: {10, 4, 7} turned a
// quarter circle at fade 0.5 gives about x 0 and y 2.
Tween ShakePosition(RectTransform& transform, Vec3 strength, float duration, int vibrato, float randomness,
                    bool fadeOut) {
    return Shake<Vec3>(Read(transform, &RectTransform::localPosition),
                       Write(transform, &RectTransform::SetLocalPosition), strength, duration, vibrato, randomness,
                       fadeOut)
        .SetTarget(transform);
}

Tween ShakeScale(RectTransform& transform, Vec3 strength, float duration, int vibrato, float randomness, bool fadeOut) {
    return Shake<Vec3>(Read(transform, &RectTransform::localScale), Write(transform, &RectTransform::SetLocalScale),
                       strength, duration, vibrato, randomness, fadeOut)
        .SetTarget(transform);
}

// A single angle has no second axis, so ShakeOffset swings it by the cosine: 10 degrees at half a
// turn and full fade gives -10.
Tween ShakeRotation(RectTransform& transform, float degrees, float duration, int vibrato, float randomness,
                    bool fadeOut) {
    return Shake<float>(ZAngle(transform), SetZAngle(transform), degrees, duration, vibrato, randomness, fadeOut)
        .SetTarget(transform);
}

}
