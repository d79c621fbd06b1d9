/*
 * Shows a long table through a limited set of row objects that are refilled as the list moves.
 * Scrolling goes through ScrollTo, which measures the content, clamps the offset, lets CoverView
 * shift the window if needed and then moves the content. PlaceWindow refills the row objects and
 * sizes the padding around them. Offsets count from the top of the table in layout units, and
 * Pitch converts between them and row indices.
 */
#include "ui/score/ScoreListScroller.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/score/ScoreEntryView.h"

#include <algorithm>
#include <cmath>

namespace Quillet::UI {

void ScoreListScroller::ShowRows(const Engine::PrefabPtr& rowTemplate, std::vector<ScoreRow> rows) {
    if (!content) return;
    // A new template (or a first one) builds its row objects anew; the same one reuses them.
    if (rowTemplate != _rowTemplate) {
        // At once: rows destroyed at the end of the frame would still count among the new rows' siblings.
        for (int i = content->childCount() - 1; i >= 0; --i)
            Engine::Object::DestroyImmediate(&content->GetChild(i).gameObject());
        _rowTemplate = rowTemplate;
    }
    _rows = std::move(rows);
    // The window comes first, because scrolling measures the content from the row objects and
    // padding set here.
    PlaceWindow(0);
    ScrollToTop();
}

int ScoreListScroller::WindowSize() const {
    return _rowTemplate ? std::min(static_cast<int>(_rows.size()), WINDOW_ROWS) : 0;
}

// Distance from the top of one row to the top of the next: rows 90 high with a spacing of 10 give
// 100. The row height is known only once a row has been instantiated.
float ScoreListScroller::Pitch() const {
    const auto* layout = content ? content->gameObject().GetComponent<Engine::VerticalLayoutGroup>() : nullptr;
    return _rowHeight + (layout ? layout->spacing() : 0.0f);
}

void ScoreListScroller::PlaceWindow(int first) {
    const int count = WindowSize();
    // With 200 rows and a window of 60 the first row can be at most 140; an empty table gives 0.
    _first = std::clamp(first, 0, static_cast<int>(_rows.size()) - count);
    // The loop rereads the child count, so the rows must go at once; with a deferred destroy the
    // count would not fall and the loop would not end.
    while (content->childCount() > count)
        Engine::Object::DestroyImmediate(&content->GetChild(content->childCount() - 1).gameObject());
    while (content->childCount() < count) {
        Engine::GameObject* row = _rowTemplate->Instantiate(*content);
        // A failed copy ends the loop instead of repeating forever, and the fill loop below then
        // covers only the objects that exist.
        if (!row) break;
        row->SetActive(true);
        if (const auto* element = row->GetComponent<Engine::LayoutElement>())
            _rowHeight = element->preferredHeight();
    }
    for (int i = 0; i < std::min(count, content->childCount()); ++i) {
        const int index = _first + i;
        if (auto* view = content->GetChild(i).gameObject().GetComponent<ScoreEntryView>()) {
            // Colour and place follow the row's index in the table, not the object's, so the
            // stripes stay with their rows when the window moves.
            view->Show(_rows[index].entry, index, _rows[index].isNew);
            view->SetPlacement(index + 1);
        }
    }
    if (auto* layout = content->gameObject().GetComponent<Engine::VerticalLayoutGroup>()) {
        Engine::RectOffset padding = layout->padding();
        // With 200 rows, a pitch of 100 and the window at 50, the top padding is 5000 and the
        // bottom padding 90 * 100 = 9000. Together with the 60 real rows the content is as tall as
        // all 200 would be.
        padding.top = static_cast<float>(_first) * Pitch();
        padding.bottom = static_cast<float>(static_cast<int>(_rows.size()) - _first - count) * Pitch();
        layout->SetPadding(padding);
    }
}

void ScoreListScroller::CoverView(float offset) {
    const float pitch = Pitch();
    // A pitch of zero cannot be divided by, and a table that fits the window has nothing to move.
    if (pitch <= 0.0f || static_cast<int>(_rows.size()) <= WindowSize()) return;
    const int top = static_cast<int>(std::floor(offset / pitch));
    const int bottom = static_cast<int>(std::ceil((offset + transform().rect().height) / pitch));
    if (top >= _first && bottom <= _first + WindowSize()) return;
    // Centres the window on the view, so that small movements either way don't refill it. At
    // offset 7050, pitch 100 and a viewport of 800, rows 70 to 79 are in view and the window
    // starts at 74 - 30 = 44. PlaceWindow clamps this at the ends.
    PlaceWindow((top + bottom) / 2 - WINDOW_ROWS / 2);
}

void ScoreListScroller::ScrollToTop() { ScrollTo(0.0f); }

float ScoreListScroller::Offset() const { return content ? content->anchoredPosition().y : 0.0f; }

void ScoreListScroller::ScrollTo(float offset) {
    if (!content) return;
    // The content's height is read just below and must reflect the rows and padding set last.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    // Zero when the table is shorter than the viewport, which pins it to the top.
    const float hidden = std::max(0.0f, content->rect().height - transform().rect().height);
    const float clamped = std::clamp(offset, 0.0f, hidden);
    const int first = _first;
    CoverView(clamped);
    // A moved window has new padding, so the rows are laid out again before the content moves to
    // the new offset.
    if (_first != first) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    content->SetAnchoredPosition({content->anchoredPosition().x, clamped});
}

void ScoreListScroller::ScrollToRow(int index) {
    if (!content || index < 0 || index >= static_cast<int>(_rows.size())) return;
    // Row 20 with pitch 100, height 90 and a viewport of 800 gives 2000 + 45 - 400 = 1645. Near
    // the ends ScrollTo clamps the result.
    ScrollTo(static_cast<float>(index) * Pitch() + _rowHeight / 2.0f - transform().rect().height / 2.0f);
}

void ScoreListScroller::OnDrag(Engine::PointerEventData& eventData) {
    const float scale = transform().lossyScale().y;
    if (scale <= 0.0f) return;
    // Dividing by the scale turns the pointer's movement into layout units, so the list keeps up
    // with the finger: 30 at a scale of 1.5 moves it by 20.
    ScrollTo(Offset() + eventData.delta.y / scale);
}

ScoreListScroller* AddScrollingRows(Engine::GameObject& viewport, float rowSpacing) {
    viewport.AddComponent<Engine::RectMask2D>();
    // Clear, but it takes the finger, so a drag between rows moves the list too.
    viewport.AddComponent<Engine::Image>()->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    Engine::GameObject* list = Engine::GameObject::Create("Content", viewport);
    // Anchors and pivot at the top edge make an anchored y of 0 show the first row, and a larger y
    // move the list up; Offset and ScrollTo depend on this.
    list->transform().SetAnchorMin({0.0f, 1.0f});
    list->transform().SetAnchorMax({1.0f, 1.0f});
    list->transform().SetPivot({0.5f, 1.0f});
    list->transform().SetSizeDelta({0.0f, 0.0f});
    auto* layout = list->AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetSpacing(rowSpacing);
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    // Rows keep their preferred height even in a short table, as Pitch assumes, and the fitter
    // below gives the content the summed height that ScrollTo measures.
    layout->SetChildForceExpandHeight(false);
    layout->SetChildAlignment(Engine::TextAnchor::UpperCenter);
    list->AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    auto* scroller = viewport.AddComponent<ScoreListScroller>();
    scroller->content = &list->transform();
    return scroller;
}

}
