#pragma once

#include "engine/core/Color.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/tween/Tweens.h"

#include <concepts>
#include <type_traits>

// Shortcuts for the usual targets. Each tween is bound to the object it writes to, so it dies with it
// and Tweens::Kill(object) finds it.
namespace Engine::Tweens {

// World position of the pivot.
Tween Move(RectTransform& transform, Vec3 to, float duration);
Tween MoveLocal(RectTransform& transform, Vec3 to, float duration);
Tween MoveAnchored(RectTransform& transform, Vec2 to, float duration);
Tween MoveAnchoredX(RectTransform& transform, float to, float duration);
Tween MoveAnchoredY(RectTransform& transform, float to, float duration);
Tween Scale(RectTransform& transform, Vec3 to, float duration);
Tween Scale(RectTransform& transform, float uniform, float duration);
// Local z rotation in degrees; the shortest way is not taken (360 turns once around).
Tween RotateZ(RectTransform& transform, float degrees, float duration);
// sizeDelta, the size the anchors leave over.
Tween Size(RectTransform& transform, Vec2 to, float duration);

Tween PunchPosition(RectTransform& transform, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween PunchScale(RectTransform& transform, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween PunchRotation(RectTransform& transform, float degrees, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween ShakePosition(RectTransform& transform, Vec3 strength, float duration, int vibrato = 10, float randomness = 90.0f,
                    bool fadeOut = true);
Tween ShakeScale(RectTransform& transform, Vec3 strength, float duration, int vibrato = 10, float randomness = 90.0f,
                 bool fadeOut = true);
Tween ShakeRotation(RectTransform& transform, float degrees, float duration, int vibrato = 10, float randomness = 90.0f,
                    bool fadeOut = true);

// Binds the tween when the target is an engine Object (components are).
template <class T>
Tween BindIfObject(T& target, Tween tween) {
    if constexpr (std::is_base_of_v<Object, T>) tween.SetTarget(target);
    return tween;
}

// Anything with an opacity of its own (a canvas group): alpha() and SetAlpha(float).
template <class T>
concept HasAlpha = requires(T& t, float a) {
    { t.alpha() } -> std::convertible_to<float>;
    t.SetAlpha(a);
};

// Anything drawn in a colour (an image, a text): color() and SetColor(Color).
template <class T>
concept HasColor = requires(T& t, Color c) {
    { t.color() } -> std::convertible_to<Color>;
    t.SetColor(c);
};

// Fades a canvas group's alpha, or the alpha channel of an image's or a text's colour.
template <class T>
    requires HasAlpha<T> || HasColor<T> Tween Fade(T& target, float alpha, float duration) {
        if constexpr (HasAlpha<T>) {
            return BindIfObject(target, To<float>([&target] { return static_cast<float>(target.alpha()); },
                                                  [&target](const float& a) { target.SetAlpha(a); }, alpha, duration));
        } else {
            const auto setAlpha = [&target](const float& a) {
                target.SetColor(static_cast<Color>(target.color()).WithAlpha(a));
            };
            return BindIfObject(target, To<float>([&target] { return static_cast<Color>(target.color()).a; }, setAlpha,
                                                  alpha, duration));
        }
    }

// Moves an image's or a text's colour (alpha included) to `to`.
template <HasColor T>
Tween Tint(T& target, Color to, float duration) {
    return BindIfObject(target, To<Color>([&target] { return static_cast<Color>(target.color()); },
                                          [&target](const Color& c) { target.SetColor(c); }, to, duration));
}

}
