/*
 * Scrolls a list by changing the content's anchored y, where 0 shows the top and larger values
 * move the content up. Dragging, jumping to a row and returning to the top all end in ScrollTo,
 * the one place that clamps. AddScrollingRows builds the viewport and a content object whose
 * anchors, pivot and fitted height match that arithmetic.
 */
#include "ui/score/ScoreListScroller.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>

namespace Quillet::UI {

void ScoreListScroller::ScrollToTop() { ScrollTo(0.0f); }

float ScoreListScroller::Offset() const { return content ? content->anchoredPosition().y : 0.0f; }

void ScoreListScroller::ScrollTo(float offset) {
    if (!content) return;
    // Brings the height up to date first; rows added just before would otherwise be missing from
    // the limit.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    // Content 1000 high in a viewport of 600 can move by 0 to 400. Content shorter than the
    // viewport gives 0 and stays at the top.
    const float hidden = std::max(0.0f, content->rect().height - transform().rect().height);
    content->SetAnchoredPosition({content->anchoredPosition().x, std::clamp(offset, 0.0f, hidden)});
}

void ScoreListScroller::ScrollToChild(int index) {
    if (!content || index < 0 || index >= content->childCount()) return;
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    const Engine::RectTransform& child = content->GetChild(index);
    // The content's pivot is its top edge, so a child's distance from the top is minus its local height.
    const float childMiddle = -child.localPosition().y;
    // In a viewport 600 high, a row at 500 gives offset 200, while one at 50 gives -250, which
    // ScrollTo raises to 0.
    ScrollTo(childMiddle - transform().rect().height / 2.0f);
}

void ScoreListScroller::OnDrag(Engine::PointerEventData& eventData) {
    const float scale = transform().lossyScale().y;
    // The pointer's movement is divided by the scale to get content units: 30 at scale 1.5 moves
    // the list by 20. A scale of zero can't be divided by.
    if (scale <= 0.0f) return;
    ScrollTo(Offset() + eventData.delta.y / scale);
}

ScoreListScroller* AddScrollingRows(Engine::GameObject& viewport, float rowSpacing) {
    viewport.AddComponent<Engine::RectMask2D>();
    // Clear, but it takes the finger, so a drag between rows moves the list too.
    viewport.AddComponent<Engine::Image>()->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    Engine::GameObject* list = Engine::GameObject::Create("Content", viewport);
    list->transform().SetAnchorMin({0.0f, 1.0f});
    list->transform().SetAnchorMax({1.0f, 1.0f});
    // With the pivot on the top edge, added height extends downwards and offset 0 keeps meaning
    // the first row.
    list->transform().SetPivot({0.5f, 1.0f});
    list->transform().SetSizeDelta({0.0f, 0.0f});
    auto* layout = list->AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetSpacing(rowSpacing);
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildAlignment(Engine::TextAnchor::UpperCenter);
    // Takes the content's height from its rows; ScrollTo reads that height to find the lower
    // limit.
    list->AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    auto* scroller = viewport.AddComponent<ScoreListScroller>();
    scroller->content = &list->transform();
    return scroller;
}

}
