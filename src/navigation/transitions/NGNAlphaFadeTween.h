#pragma once

#include "navigation/transitions/NGNDefineTween.h"

namespace Brambly::Library::Navigation {

// Fades the panel's opacity group in on show and out on hide.
class NGNAlphaFadeTween final : public NGNDefineTween {
public:
    using NGNDefineTween::NGNDefineTween;

    Engine::Tween Show(NGNPanel& panel, bool animate, NavigationDirection direction,
                       std::function<void()>& finishing) override;
    Engine::Tween Hide(NGNPanel& panel, bool animate, NavigationDirection direction,
                       std::function<void()>& finishing) override;

private:
    Engine::Tween FadeTo(NGNPanel& panel, float alpha, bool animate) const;
};

}
