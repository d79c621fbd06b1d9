#pragma once

#include "engine/tween/Tween.h"
#include "navigation/NavigationDirection.h"

#include <functional>

namespace Brambly::Library::Navigation {

class NGNPanel;

// A tween piece: builds the panel's part of one show or hide. An empty tween means the piece adds none;
// `finishing`, when set, runs once the pieces before and including this one have ended.
class INGNTransitionTween {
public:
    virtual ~INGNTransitionTween() = default;

    virtual Engine::Tween Show(NGNPanel& panel, bool animate, NavigationDirection direction,
                               std::function<void()>& finishing) = 0;
    virtual Engine::Tween Hide(NGNPanel& panel, bool animate, NavigationDirection direction,
                               std::function<void()>& finishing) = 0;
};

}
