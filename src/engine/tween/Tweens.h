#pragma once

#include "engine/core/Object.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenValue.h"
#include "engine/tween/ValueTween.h"

#include <functional>
#include <memory>
#include <type_traits>

// Creating tweens. Every tween runs from the coming tween phase on, with the default ease OutQuad, on game
// time, once; the returned handle configures it:
//   Tweens::MoveAnchored(panel, {0, 0}, 0.4f).SetEase(EaseCurve::Back).SetUnscaled().OnComplete(done);
namespace Engine::Tweens {

template <class T>
using Getter = std::type_identity_t<std::function<T()>>;
template <class T>
using Setter = std::type_identity_t<std::function<void(const T&)>>;

// Hands a new tween to the running manager.
inline Tween Run(std::shared_ptr<detail::TweenCore> core) {
    TweenManager::Current().Add(core);
    return Tween(std::move(core));
}

// Moves what `getter` reads, from its value when the tween starts, to `end` through `setter`.
template <detail::Interpolable T>
Tween To(Getter<T> getter, Setter<T> setter, T end, float duration) {
    return Run(std::make_shared<detail::ValueTween<T>>(std::move(getter), std::move(setter), end, duration));
}

// Pushes the value by `punch` and swings it back to its start `vibrato` times; `elasticity` (0..1) is how
// far the swings go back past the start.
template <detail::Interpolable T>
Tween Punch(Getter<T> getter, Setter<T> setter, T punch, float duration, int vibrato = 10, float elasticity = 1.0f) {
    return Run(std::make_shared<detail::PunchTween<T>>(std::move(getter), std::move(setter), punch, duration, vibrato,
                                                       elasticity));
}

// Shakes the value around its start, up to `strength` away, `vibrato` times a second; each shake turns
// about half a circle from the last, give or take `randomness` degrees (0..180).
template <detail::Interpolable T>
    requires requires(T strength) { detail::ShakeOffset(strength, 0.0f, 1.0f); }
Tween Shake(Getter<T> getter, Setter<T> setter, T strength, float duration, int vibrato = 10, float randomness = 90.0f,
            bool fadeOut = true) {
    return Run(std::make_shared<detail::ShakeTween<T>>(std::move(getter), std::move(setter), strength, duration,
                                                       vibrato, randomness, fadeOut));
}

// An empty sequence, running like any tween; fill it in the frame it is made.
Sequence NewSequence();

// Kills the tweens bound to `target` (complete: jumps them to their end first, with their callbacks).
void Kill(const Object& target, bool complete = false);
void KillAll();
// Running top-level tweens and sequences.
std::size_t ActiveCount();

}
