#pragma once

#include "engine/core/Vec2.h"
#include "navigation/transitions/NGNDefineTween.h"

namespace Brambly::Library::Navigation {

// Slides the panel in from one side of the screen and out to the other. Without reverse it enters from
// the left and leaves to the right; reverse (set and navigating forward) mirrors both.
class NGNSlideToSideTween final : public NGNDefineTween {
public:
    using NGNDefineTween::NGNDefineTween;

    Engine::Tween Show(NGNPanel& panel, bool animate, NavigationDirection direction,
                       std::function<void()>& finishing) override;
    Engine::Tween Hide(NGNPanel& panel, bool animate, NavigationDirection direction,
                       std::function<void()>& finishing) override;

    // The side rule; computed per navigation, never written back into the shared configuration.
    bool IsReverse(NavigationDirection direction) const;

    // Where the panel rests: the origin of the screen's safe area, in canvas units.
    static Engine::Vec2 RestPosition();
    // The screen's width in canvas units, the distance a slide covers.
    static float ScreenWidth();
};

}
