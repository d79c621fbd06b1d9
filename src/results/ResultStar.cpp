/*
 * Runs one endless motion, a jump or a shake, on the star's transform. Play begins with Stop, so
 * at most one sequence drives the transform and it starts from scale 1 and rotation 0. For Still,
 * Play ends there and no sequence is created.
 */
#include "results/ResultStar.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TweenShortcuts.h"

namespace Quillet::Results {

namespace {

using Engine::EaseCurve;
using Engine::EaseMode;

Engine::Sequence Jump(Engine::RectTransform& star) {
    Engine::Sequence jump = Engine::Tweens::NewSequence();
    // The steps add up to 0.5 + 0.3 + 2.9 = 3.7 s and have to stay in line with
    // JUMP_CYCLE_SECONDS.
    jump.Append(Engine::Tweens::Scale(star, 1.2f, 0.5f).SetEase(EaseCurve::Quad, EaseMode::InOut))
        .Join(Engine::Tweens::RotateZ(star, 20.0f, 0.5f).SetEase(EaseCurve::Quad, EaseMode::InOut))
        .Append(Engine::Tweens::Scale(star, 1.0f, 0.3f).SetEase(EaseCurve::Back, EaseMode::Out))
        .Join(Engine::Tweens::RotateZ(star, 0.0f, 0.3f).SetEase(EaseCurve::Back, EaseMode::Out))
        .AppendInterval(2.9f);
    return jump;
}

Engine::Sequence Shake(Engine::RectTransform& star) {
    Engine::Sequence shake = Engine::Tweens::NewSequence();
    shake.Append(Engine::Tweens::PunchRotation(star, 10.0f, 0.4f, 10, 1.0f))
        .Append(Engine::Tweens::RotateZ(star, 0.0f, 0.1f))
        .AppendInterval(3.0f);
    return shake;
}

}

void ResultStar::Play(Star motion) {
    Stop();
    // Set after Stop, because Stop resets it to Still.
    _motion = motion;
    if (motion == Star::Still) return;
    Engine::RectTransform& star = transform();
    _sequence = motion == Star::Jumping ? Jump(star) : Shake(star);
    _sequence.SetLoops(-1).SetUnscaled().SetTarget(gameObject());
}

void ResultStar::Stop() {
    // Killed before the pose is reset, or a running tween could overwrite the upright pose.
    _sequence.Kill();
    _sequence = {};
    _motion = Star::Still;
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    transform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
}

}
