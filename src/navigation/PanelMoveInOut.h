#pragma once

#include "engine/core/Vec2.h"
#include "navigation/Panel.h"

#include <cstdint>

namespace Brambly::Library::Navigation {

// Moves in from (and out to) a screen border or between two set positions while fading.
class PanelMoveInOut : public Panel {
public:
    enum class MovementMode : std::int32_t {
        BottomBorder = 0,
        TopBorder = 1,
        MoveUp = 2,
        RightBorder = 3,
        DefinedPositions = 4,
        LeftBorder = 5,
    };
    static constexpr float MOVE_UP_FRACTION = 0.25f;

    MovementMode movementMode = MovementMode::BottomBorder;
    Engine::Vec2 openPosition{};
    Engine::Vec2 closePosition{};
    float closeAlpha = 0.0f;
    bool keepActiveAfterClose = false;

    // Where the mode puts the panel when open or closed; the coordinate a border mode does not name stays.
    Engine::Vec2 OpenTarget() const;
    Engine::Vec2 CloseTarget() const;

protected:
    void KillTweens() override;
    void DoShow(float duration, NavigationDirection direction) override;
    void DoHide(float duration, NavigationDirection direction) override;

private:
    Engine::Tween _alphaTween;
    Engine::Tween _moveTween;
};

}
