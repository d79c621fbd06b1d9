/*
 * Scrolls a list by moving its content inside this object's rectangle; dragging and jumping to the
 * top both go through ScrollTo, which keeps the offset in range.
 */
#include "results/HighscoreListScroller.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

namespace Quillet::Results {

void HighscoreListScroller::ScrollToTop() { ScrollTo(0.0f); }

float HighscoreListScroller::Offset() const { return content ? content->anchoredPosition().y : 0.0f; }

void HighscoreListScroller::ScrollTo(float offset) {
    if (!content) return;
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    // Content 900 high in a 560 high viewport hides 340, so offsets run from 0 to 340; shorter
    // content stays at 0.
    const float hidden = std::max(0.0f, content->rect().height - transform().rect().height);
    content->SetAnchoredPosition({content->anchoredPosition().x, std::clamp(offset, 0.0f, hidden)});
}

void HighscoreListScroller::OnDrag(Engine::PointerEventData& eventData) {
    const float scale = transform().lossyScale().y;
    // Dividing by the scale turns the pointer's movement into local units, so zero must be kept
    // out.
    if (scale <= 0.0f) return;
    ScrollTo(Offset() + eventData.delta.y / scale);
}

}
