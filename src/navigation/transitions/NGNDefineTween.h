/*
 * Stores a copy of a tween record and derives the timing of the concrete pieces from it.
 */
#pragma once

#include "navigation/transitions/INGNTransitionTween.h"
#include "navigation/transitions/TweenParameters.h"

namespace Brambly::Library::Navigation {

// Base of the tween pieces: holds the piece's configuration.
class NGNDefineTween : public INGNTransitionTween {
public:
    explicit NGNDefineTween(const TweenParameters& parameters) : _parameters(parameters) {}

    const TweenParameters& Parameters() const { return _parameters; }

protected:
    // The configured speed is used directly as a duration, so a larger value makes a slower tween;
    // unanimated runs get 0.
    float Duration(bool animate) const { return animate ? _parameters.speed : 0.0f; }
    float Delay(bool animate) const { return animate ? _parameters.delay : 0.0f; }

private:
    TweenParameters _parameters;
};

}
