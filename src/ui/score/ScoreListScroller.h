#pragma once

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "ui/score/ScoreRows.h"

#include <vector>

namespace Engine {
class GameObject;
class RectTransform;
}

namespace Quillet::UI {

// Moves a long highscore table up and down under the finger inside its masked viewport (this object),
// and stops at the first and the last row. However long the table, at most WINDOW_ROWS row objects exist:
// they show the rows around the viewport, and the content's padding stands for the rows above and below,
// so the content is as tall as the whole table.
class ScoreListScroller : public Engine::Component,
                          public Engine::IBeginDragHandler,
                          public Engine::IDragHandler,
                          public Engine::IEndDragHandler {
public:
    static constexpr int WINDOW_ROWS = 60;

    // Anchored at the viewport's top; grows downwards with its rows.
    Engine::Ref<Engine::RectTransform> content;

    // Shows the rows in the given order, placed "1.", "2.", …, in copies of `rowTemplate`, from the top.
    void ShowRows(const Engine::PrefabPtr& rowTemplate, std::vector<ScoreRow> rows);
    // The row the content's first row object shows.
    int FirstShownRow() const { return _first; }

    void ScrollToTop();
    // How far the content is moved up, clamped to what lies below the viewport.
    void ScrollTo(float offset);
    float Offset() const;
    // Scrolls so that row `index` stands in the middle of the viewport, or as near as the ends allow.
    void ScrollToRow(int index);

    void OnBeginDrag(Engine::PointerEventData&) override {}
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData&) override {}

private:
    // Row objects for the rows from `first` on, as many as the window holds.
    void PlaceWindow(int first);
    // Moves the window when the rows in view at `offset` are not all in it.
    void CoverView(float offset);
    int WindowSize() const;
    float Pitch() const;

    Engine::PrefabPtr _rowTemplate;
    std::vector<ScoreRow> _rows;
    int _first = 0;
    float _rowHeight = 0.0f;
};

// Makes `viewport` a masked, draggable window onto a column of rows `rowSpacing` apart, and returns its
// scroller; the rows go under the scroller's `content`.
ScoreListScroller* AddScrollingRows(Engine::GameObject& viewport, float rowSpacing);

}
