/*
 * Plays out the life of one particle. Start turns the configured phases into start values and
 * differences, taking scale and opacity as they stand, so both have to be set before it runs.
 * FixedUpdate then moves the particle, works out opacity and scale from its age so far, ages it
 * and destroys it once its lifetime is used up.
 */
#include "util/particles/CustomParticleController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace Brambly::Systems::Particles {

namespace {

// Moves `value` no further than `target` in the direction the phase runs (from `from` towards `target`),
// so phases work whether they rise or fall.
float ClampTowards(float value, float from, float target) {
    // A rise from 0 to 1 turns 1.2 into 1; a fall from 1 to 0 turns -0.1 into 0.
    return from <= target ? std::min(value, target) : std::max(value, target);
}

}

void CustomParticleController::SetAlpha(float value) {
    if (Engine::Image* image = Picture()) image->SetAlpha(value);
}

float CustomParticleController::Alpha() const {
    const Engine::Image* image = Picture();
    return image ? image->alpha() : 1.0f;
}

Engine::Image* CustomParticleController::Picture() const {
    if (!_image) _image = GetComponent<Engine::Image>();
    return _image.Get();
}

void CustomParticleController::Start() {
    const Engine::Vec3 scale = transform().localScale();
    if (growUpTime > 0.0f) {
        _growStart = scale;
        _growDifference = growUpScaleTo - scale;
    }
    // Shrinking begins where growing ends, or at the present scale without a grow phase. The
    // difference is start minus target, because UpdateScale counts it down to nothing.
    if (shrinkDownTime > 0.0f) _shrinkDifference = (growUpTime > 0.0f ? growUpScaleTo : scale) - shrinkDownScaleTo;
    const float alpha = Alpha();
    if (fadeInTime > 0.0f) {
        _fadeInStart = alpha;
        _fadeInDifference = fadeInTo - alpha;
    }
    if (fadeOutTime > 0.0f) _fadeOutDifference = (fadeInTime > 0.0f ? fadeInTo : alpha) - fadeOutTo;
}

void CustomParticleController::FixedUpdate() {
    transform().SetLocalPosition(transform().localPosition() + force);
    transform().SetLocalEulerAngles(transform().localEulerAngles() + forceRotation);
    const float remaining = lifeTime - _elapsed;
    UpdateAlpha(remaining);
    UpdateScale(remaining);
    _elapsed += Engine::Time::deltaTime();
    if (_elapsed >= lifeTime) Engine::Object::Destroy(&gameObject());
}

void CustomParticleController::UpdateAlpha(float remaining) {
    Engine::Image* image = Picture();
    if (!image) return;
    if (fadeInTime > 0.0f && _elapsed <= fadeInTime) {
        const float value = _fadeInStart + _elapsed / fadeInTime * _fadeInDifference;
        image->SetAlpha(ClampTowards(value, _fadeInStart, fadeInTo));
    } else if (fadeOutTime > 0.0f && remaining < fadeOutTime) {
        // The time left runs the factor from 1 down to 0: with fadeOutTo 0, a difference of 1 and
        // 0.25 of 0.5 seconds left, opacity is 0.5.
        const float value = fadeOutTo + remaining / fadeOutTime * _fadeOutDifference;
        image->SetAlpha(ClampTowards(value, fadeOutTo + _fadeOutDifference, fadeOutTo));
    } else if (fadeInTime != 0.0f && image->alpha() != fadeInTo) {
        // The last fade-in step can stop short of its target: with fadeInTime 0.5 and steps of
        // 0.2, age 0.4 gives 80 percent of the way, and age 0.6 lands here.
        image->SetAlpha(fadeInTo);
    }
}

void CustomParticleController::UpdateScale(float remaining) {
    Engine::RectTransform& t = transform();
    if (growUpTime > 0.0f && _elapsed <= growUpTime) {
        Engine::Vec3 value = _growStart + _growDifference * (_elapsed / growUpTime);
        const bool rising = _growDifference.x >= 0.0f;
        // x decides for all three axes: once it reaches its target, the whole scale is set to the
        // target.
        if (rising ? value.x >= growUpScaleTo.x : value.x <= growUpScaleTo.x) value = growUpScaleTo;
        t.SetLocalScale(value);
    } else if (shrinkDownTime > 0.0f && remaining < shrinkDownTime) {
        Engine::Vec3 value = shrinkDownScaleTo + _shrinkDifference * (remaining / shrinkDownTime);
        const bool falling = _shrinkDifference.x >= 0.0f;
        if (falling ? value.x <= shrinkDownScaleTo.x : value.x >= shrinkDownScaleTo.x) value = shrinkDownScaleTo;
        t.SetLocalScale(value);
    } else if (growUpTime != 0.0f && t.localScale() != growUpScaleTo) {
        t.SetLocalScale(growUpScaleTo);
    }
}

}
