#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {
class GameObject;
class RectTransform;
}

namespace Quillet::UI {

// Moves a long highscore table up and down under the finger inside its masked viewport (this object),
// and stops at the first and the last row.
class ScoreListScroller : public Engine::Component,
                          public Engine::IBeginDragHandler,
                          public Engine::IDragHandler,
                          public Engine::IEndDragHandler {
public:
    // Anchored at the viewport's top; grows downwards with its rows.
    Engine::Ref<Engine::RectTransform> content;

    void ScrollToTop();
    // How far the content is moved up, clamped to what lies below the viewport.
    void ScrollTo(float offset);
    float Offset() const;
    // Scrolls so that the content's child at `index` stands in the middle of the viewport, or as near as the
    // ends allow.
    void ScrollToChild(int index);

    void OnBeginDrag(Engine::PointerEventData&) override {}
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData&) override {}
};

// Makes `viewport` a masked, draggable window onto a column of rows `rowSpacing` apart, and returns its
// scroller; the rows go under the scroller's `content`.
ScoreListScroller* AddScrollingRows(Engine::GameObject& viewport, float rowSpacing);

}
