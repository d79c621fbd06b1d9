/*
 * Computes an open and a closed anchored position from the movement mode, the panel's size and its
 * pivot, then runs a move and a fade towards them for the same duration. The move carries no
 * callback; the end of the fade completes the show or hide. Both targets are worked out when the
 * animation starts, so a later change of size does not alter a running move.
 */
#include "navigation/PanelMoveInOut.h"

#include "engine/core/Application.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Brambly::Library::Navigation {

namespace {

// The screen's height in canvas units, the space anchored positions are measured in.
float ScreenHeight() {
    // With no current application the height is 0, so the closed target of MoveUp is the same y as
    // its open one.
    return Engine::Application::HasCurrent() ? Engine::Application::Current().rootRect().height : 0.0f;
}

}

Engine::Vec2 PanelMoveInOut::OpenTarget() const {
    const Engine::Rect rect = transform().rect();
    const Engine::Vec2 pivot = transform().pivot();
    Engine::Vec2 target = transform().anchoredPosition();
    switch (movementMode) {
        case MovementMode::BottomBorder:
            // With height 200 and pivot 0.5 the open y is 100 and the closed y is -100, one full
            // height lower.
            target.y = pivot.y * rect.height;
            break;
        case MovementMode::TopBorder:
            // The mirror of the bottom border: height 200 and pivot 0.5 give -100 when open and
            // 100 when closed.
            target.y = pivot.y * rect.height - rect.height;
            break;
        case MovementMode::MoveUp:
            target.y = 0.0f;
            break;
        case MovementMode::RightBorder:
            target.x = pivot.x * rect.width - rect.width;
            break;
        case MovementMode::DefinedPositions:
            target = openPosition;
            break;
        case MovementMode::LeftBorder:
            target.x = pivot.x * rect.width;
            break;
    }
    return target;
}

Engine::Vec2 PanelMoveInOut::CloseTarget() const {
    const Engine::Rect rect = transform().rect();
    const Engine::Vec2 pivot = transform().pivot();
    Engine::Vec2 target = transform().anchoredPosition();
    switch (movementMode) {
        case MovementMode::BottomBorder:
            target.y = pivot.y * rect.height - rect.height;
            break;
        case MovementMode::TopBorder:
            target.y = pivot.y * rect.height;
            break;
        case MovementMode::MoveUp:
            // A screen height of 1000 puts the closed panel at y -250, whatever the panel's own
            // height.
            target.y = -MOVE_UP_FRACTION * ScreenHeight();
            break;
        case MovementMode::RightBorder:
            target.x = pivot.x * rect.width;
            break;
        case MovementMode::DefinedPositions:
            target = closePosition;
            break;
        case MovementMode::LeftBorder:
            target.x = pivot.x * rect.width - rect.width;
            break;
    }
    return target;
}

void PanelMoveInOut::KillTweens() {
    _alphaTween.Kill();
    // The move goes too, or an interrupted hide would keep pulling the panel being shown away.
    _moveTween.Kill();
}

void PanelMoveInOut::DoShow(float duration, NavigationDirection) {
    SetActive(true);
    _moveTween = MoveAnchoredTo(OpenTarget(), duration, nullptr);
    _alphaTween = FadeTo(1.0f, duration, [this] { RaiseShowCompleted(); });
}

void PanelMoveInOut::DoHide(float duration, NavigationDirection) {
    const Engine::Rect rect = transform().rect();
    if (rect.width == 0.0f || rect.height == 0.0f) {
        // A panel never laid out yet has no size to move by; the parent's layout gives it one.
        Engine::RectTransform* parent = transform().parent();
        // This has to run before CloseTarget reads the size: at zero height both bottom border
        // targets would be 0 and nothing would move.
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(parent ? *parent : transform());
    }
    _moveTween = MoveAnchoredTo(CloseTarget(), duration, nullptr);
    _alphaTween = FadeTo(closeAlpha, duration, [this] { FinishHide(!keepActiveAfterClose); });
}

}
