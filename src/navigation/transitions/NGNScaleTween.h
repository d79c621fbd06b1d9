#pragma once

#include "navigation/transitions/NGNDefineTween.h"

namespace Brambly::Library::Navigation {

// Grows the panel from nothing while fading it in, and shrinks it while fading it out; centred.
class NGNScaleTween final : public NGNDefineTween {
public:
    using NGNDefineTween::NGNDefineTween;

    Engine::Tween Show(NGNPanel& panel, bool animate, NavigationDirection direction,
                       std::function<void()>& finishing) override;
    Engine::Tween Hide(NGNPanel& panel, bool animate, NavigationDirection direction,
                       std::function<void()>& finishing) override;

private:
    Engine::Tween ScaleAndFade(NGNPanel& panel, float to, bool animate) const;
};

}
