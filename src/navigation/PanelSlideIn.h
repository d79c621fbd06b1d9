#pragma once

#include "engine/core/Vec2.h"
#include "navigation/Panel.h"

#include <vector>

namespace Brambly::Library::Navigation {

// Slides between a shown and a hidden anchored position. Interrupting a slide finishes it at once.
class PanelSlideIn : public Panel {
public:
    Engine::Vec2 showPosition{};
    Engine::Vec2 hidePosition{};
    bool deactivateOnHideComplete = true;

protected:
    void KillTweens() override;
    void DoShow(float duration, NavigationDirection direction) override;
    void DoHide(float duration, NavigationDirection direction) override;

private:
    std::vector<Engine::Tween> _tweens;
};

}
