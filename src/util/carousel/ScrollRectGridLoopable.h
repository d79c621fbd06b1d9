#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerHandlers.h"

namespace Brambly::OldScripts {

// A horizontal row of equally wide cells (the children of `content`, in child order) that follows the
// finger 1:1, snaps to one cell with an eased move and, when looping, moves the first cells behind the
// last one (and back) so there are always cells on both sides. Content x is 0 when cell 0 sits at the
// reference spot; a drag to the left (x negative) brings later cells in.
//
// Looping needs every cell of the visible window, plus the one scrolling in, to be a different cell:
// with fewer cells than that the row does not loop (one card would have to stand in two places).
class ScrollRectGridLoopable final : public Engine::Component,
                                     public Engine::IBeginDragHandler,
                                     public Engine::IDragHandler,
                                     public Engine::IEndDragHandler {
public:
    // Scene values, read at Start.
    Engine::Ref<Engine::RectTransform> content;
    Engine::Ref<Engine::RectTransform> contentElementSizer;
    // A quick flick of at least this distance, in reference-screen pixels, moves one cell.
    Engine::Vec2 dragSpeedForPageSwitch{20.0f, 20.0f};
    float maxTimeForFastSwipePageSwitch = 0.2f;

    Engine::Event<int> BeginDrag;
    Engine::Event<int> SwitchToNextElement;
    Engine::Event<int> SwitchToPreviousElement;
    Engine::Event<int> CurrentElementChanged;
    Engine::Event<int> SnapToElementFinished;
    Engine::Event<int> ChildScrollsIn;

    // The cell nearest the reference spot (raises CurrentElementChanged when that changed).
    int CurrentIndex();
    // The cell snapped to last.
    int SnappedIndex() const { return _currentIndex; }
    Engine::Vec2 CellSize() const { return _cellSize; }
    void SetCellSize(Engine::Vec2 size);
    void SetPageSwitchThreshold(Engine::Vec2 threshold);
    Engine::Vec2 PageSwitchThreshold() const { return _pageSwitchThreshold; }
    Engine::Vec2 FlickDistance() const { return _flickDistance; }

    bool Loopable() const { return _loopable; }
    void SetLoopable(bool loopable) { _loopable = loopable; }
    // Looping as configured and possible with the cells there are.
    bool IsLooping() const;
    int VisibleCellsLeft() const { return _visibleCellsLeft; }
    void SetVisibleCellsLeft(int cells) { _visibleCellsLeft = cells < 0 ? 0 : cells; }
    int VisibleCellsRight() const { return _visibleCellsRight; }
    void SetVisibleCellsRight(int cells) { _visibleCellsRight = cells < 0 ? 0 : cells; }
    float SnapToElementAnimTime() const { return _snapToElementAnimTime; }
    void SetSnapToElementAnimTime(float seconds) { _snapToElementAnimTime = seconds; }
    bool SnapToGrid() const { return _snapToGrid; }
    void SetSnapToGrid(bool snap) { _snapToGrid = snap; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    int GetCellCount() const;
    int GetCurrentMostVisibleElementIndex() const;
    float GetCurrentScrollValue();
    std::vector<int> GetVisibleChildIndexes();

    // Moves the content to `position`, looping the cells when the row loops.
    void UpdateContentPosition(Engine::Vec2 position, bool contentIsTweening);
    void MoveTo(int index, bool animated);
    void MoveAnimatedTo(int index) { MoveTo(index, true); }
    void MoveImmedaitelyTo(int index) { MoveTo(index, false); }
    int MoveToNext(bool animated);
    int MoveToNextAnimated() { return MoveToNext(true); }
    int MoveToNextImmediately() { return MoveToNext(false); }
    int MoveToPrevious(bool animated);
    int MoveToPreviousAnimated() { return MoveToPrevious(true); }
    int MoveToPreviousImmediately() { return MoveToPrevious(false); }
    void KillTweenings();
    bool IsSnapping() const { return _snapping; }

    // After the cells were rebuilt: every cell goes home and the row rests on a cell that exists.
    void RefreshCells();

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Initialize();
    void ApplyHalfCellRule();
    void CheckVisibleCells();
    void UpdateNearestCell();
    void FinishSnap();
    float ContentX() const;
    float ContentToWorld() const;
    Engine::RectTransform* Cell(int index) const;
    bool CellAtHome(int index) const;
    void PlaceCell(int index, int slot);
    void FirstCellsBehindEnd(int k);
    void FirstCellsHome(int k);
    void LastCellsBeforeStart(int k);
    void LastCellsHome(int k);
    int TargetAfterDrag() const;

    Engine::Vec2 _pageSwitchThreshold;
    Engine::Vec2 _flickDistance;
    float _dragStartTime = 0.0f;
    Engine::Vec2 _deltaDrag;
    int _dragPointer = 0;
    bool _dragging = false;
    int _currentIndex = -1;
    int _currentIndexByCenterCrossing = -1;
    int _knownCellCount = -1;
    Engine::Vec2 _cellSize;
    bool _loopable = true;
    int _visibleCellsLeft = 1;
    int _visibleCellsRight = 1;
    float _snapToElementAnimTime = 0.2f;
    bool _snapToGrid = true;
    bool _interactable = true;
    Engine::Vec2 _lastContentPosition;
    float _currentScrollValue = 0.0f;
    std::vector<int> _visibleChildren;
    Engine::Tween _snap;
    bool _snapping = false;
    float _animatedX = 0.0f;
    float _loopOffset = 0.0f;
    bool _initialized = false;
};

}  // namespace Brambly::OldScripts
