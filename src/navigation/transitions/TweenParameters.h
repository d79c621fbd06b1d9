#pragma once

#include <cstdint>

namespace Brambly::Library::Navigation {

enum class TweenType : std::int32_t {
    None = 0,
    AlphaFade = 1,
    SlideToSide = 2,
    Scale = 3,
};

// One configured tween piece of a transition.
struct TweenParameters {
    TweenType type = TweenType::None;
    // Duration and start delay in seconds, used only when the show or hide animates.
    float speed = 0.4f;
    float delay = 0.0f;
    bool animateShow = true;
    bool animateHide = true;
    // Sideways slide: enter from the right and leave to the left on forward navigations.
    bool reverseDirection = false;
};

}
