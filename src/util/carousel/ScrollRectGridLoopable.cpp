/*
 * Moves a row of cells by changing the x of `content`, which drags and snaps both pass through
 * UpdateContentPosition. That method shifts cells by one row width and wraps x when the row loops.
 * A drag ends in MoveTo, whose tween only writes _animatedX; LateUpdate applies that value and
 * then reports cells that scrolled in and a changed nearest cell. _currentIndex is the cell last
 * snapped to, while _currentIndexByCenterCrossing follows the row as it moves.
 */
#include "util/carousel/ScrollRectGridLoopable.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "util/screen/ScreenValues.h"

namespace Brambly::OldScripts {
namespace {

constexpr float AT_HOME = 0.0001f;
// The smallest positive float, so a comparison with it is true only for an exact zero.
constexpr float TINY = std::numeric_limits<float>::denorm_min();

int RoundToInt(float value) { return int(std::lround(value)); }

}  // namespace

void ScrollRectGridLoopable::Awake() {
    if (GetCellCount() > 0 && (_currentIndex < 0 || _currentIndex >= GetCellCount())) _currentIndex = 0;
}

void ScrollRectGridLoopable::Start() {
    if (contentElementSizer) {
        const Engine::Rect sizer = contentElementSizer->rect();
        _cellSize = {sizer.width, sizer.height};
    }
    // Replaces a threshold set before Start with half a cell.
    _pageSwitchThreshold = _cellSize * 0.5f;
    ApplyHalfCellRule();
    Initialize();
}

void ScrollRectGridLoopable::Initialize() {
    // The flick distance is a finger's travel: reference pixels scaled by density give screen pixels,
    // which the screen scale turns into canvas units.
    const float pixelsPerUnit = Utils::ScreenValues::ScreenScaleFactor();
    _flickDistance = {Utils::ScreenValues::GetUIPixelDistanceByDPI(dragSpeedForPageSwitch.x) / pixelsPerUnit,
                      Utils::ScreenValues::GetUIPixelDistanceByDPI(dragSpeedForPageSwitch.y) / pixelsPerUnit};
    ApplyHalfCellRule();
    _initialized = true;
    RefreshCells();
}

void ScrollRectGridLoopable::OnEnable() {
    // Does nothing until Initialize has run, since the cells are not laid out before that.
    if (_initialized && content) UpdateContentPosition(content->anchoredPosition(), false);
}

// Only stores the size: the cells keep their places until RefreshCells lays them out again.
void ScrollRectGridLoopable::SetCellSize(Engine::Vec2 size) { _cellSize = size; }

void ScrollRectGridLoopable::SetPageSwitchThreshold(Engine::Vec2 threshold) {
    _pageSwitchThreshold = threshold;
    ApplyHalfCellRule();
}

// A threshold of 0 on an axis stands for half a cell. It stays 0 while the cell size is 0 too, and
// OnEndDrag then skips the threshold test.
void ScrollRectGridLoopable::ApplyHalfCellRule() {
    if (std::fabs(_pageSwitchThreshold.x) < TINY && std::fabs(_cellSize.x) >= TINY)
        _pageSwitchThreshold.x = _cellSize.x * 0.5f;
    if (std::fabs(_pageSwitchThreshold.y) < TINY && std::fabs(_cellSize.y) >= TINY)
        _pageSwitchThreshold.y = _cellSize.y * 0.5f;
}

int ScrollRectGridLoopable::GetCellCount() const { return content ? content->childCount() : 0; }

bool ScrollRectGridLoopable::IsLooping() const {
    // The 2 stands for the middle cell and the one scrolling in: with one visible cell on each
    // side, looping needs at least 4 cells.
    return _loopable && _cellSize.x > 0.0f && GetCellCount() >= _visibleCellsLeft + _visibleCellsRight + 2;
}

float ScrollRectGridLoopable::ContentX() const { return content ? content->anchoredPosition().x : 0.0f; }

// Returns null outside the row. CellAtHome and PlaceCell use the result unchecked, so their
// callers must keep to valid indexes.
Engine::RectTransform* ScrollRectGridLoopable::Cell(int index) const {
    return index >= 0 && index < GetCellCount() ? &content->GetChild(index) : nullptr;
}

bool ScrollRectGridLoopable::CellAtHome(int index) const {
    return std::fabs(Cell(index)->anchoredPosition().x - _cellSize.x * float(index)) < AT_HOME;
}

// A slot is a position in cell widths and may lie outside the row: slot index + n is behind the
// last cell, index - n before the first.
void ScrollRectGridLoopable::PlaceCell(int index, int slot) {
    Engine::RectTransform* cell = Cell(index);
    cell->SetAnchoredPosition({_cellSize.x * float(slot), cell->anchoredPosition().y});
}

void ScrollRectGridLoopable::FirstCellsBehindEnd(int k) {
    const int n = GetCellCount();
    // At most the cells the right side can show are moved, however large k is. Cells already moved
    // are not at home and are left alone, so repeated calls do no harm.
    for (int i = 0; i < std::min(_visibleCellsRight + 1, k); ++i)
        if (CellAtHome(i)) PlaceCell(i, i + n);
}

void ScrollRectGridLoopable::FirstCellsHome(int k) {
    for (int i = 0; i < std::min(_visibleCellsLeft + 1, k); ++i)
        if (!CellAtHome(i)) PlaceCell(i, i);
}

void ScrollRectGridLoopable::LastCellsBeforeStart(int k) {
    const int n = GetCellCount();
    for (int i = n - 1; i >= n - std::min(_visibleCellsLeft + 1, k); --i)
        if (CellAtHome(i)) PlaceCell(i, i - n);
}

void ScrollRectGridLoopable::LastCellsHome(int k) {
    const int n = GetCellCount();
    for (int i = n - 1; i >= n - std::min(_visibleCellsRight + 1, k); --i)
        if (!CellAtHome(i)) PlaceCell(i, i);
}

// The comparisons with the last position give the direction of travel, and only cells about to
// show on that side are moved. The examples below use 5 cells of width 100 with one visible on
// each side, so w is 500.
void ScrollRectGridLoopable::UpdateContentPosition(Engine::Vec2 position, bool contentIsTweening) {
    if (!content) return;
    const float requested = position.x;
    if (IsLooping()) {
        const float c = _cellSize.x;
        const float w = c * float(GetCellCount());
        const int left = _visibleCellsLeft;
        const int right = _visibleCellsRight;
        const float last = _lastContentPosition.x;
        float& x = position.x;
        if (x < c * float(right + 1) - w && x < last) {
            // The number of slots needed past the last cell: x = -350 gives 1 and puts cell 0 in
            // slot 5, x = -420 gives 2 and moves cell 1 as well.
            const int k = int(std::ceil((c * float(right + 1) - w - x) / c));
            // Past a full row, cells and content shift together so nothing moves on screen: at x =
            // -510 cell 0 goes from slot 5 to slot 0 and x becomes -10, and the cell still shows
            // at -10.
            if (x < -w) {
                FirstCellsHome(k);
                LastCellsBeforeStart(left + 1);
                x += w;
            } else {
                FirstCellsBehindEnd(k);
            }
        } else if (x > -c * float(left + 1) && x > last) {
            // The mirror case: x = -150 gives 1 and puts cell 4 in slot -1. At x = 30 the last
            // cells go home, the first go behind the end and x becomes -470.
            const int k = int(std::ceil((x + c * float(left + 1)) / c));
            if (x > 0.0f) {
                LastCellsHome(k);
                FirstCellsBehindEnd(right + 1);
                x -= w;
            } else {
                LastCellsBeforeStart(k);
            }
        } else if (x < -c * float(left) && x < last) {
            // In the middle of the row the cells borrowed for the side left behind go home, so
            // they are in place when the row reaches them.
            LastCellsHome(right + 1);
        } else if (x > c - w + c * float(right) && x > last) {
            FirstCellsHome(left + 1);
        } else if (std::fabs(x) < AT_HOME) {
            // At rest on cell 0 there is no direction, so the left neighbours are put in place
            // here.
            LastCellsBeforeStart(left);
        }
    }
    // Added up, not replaced: a long snap may loop more than once.
    if (contentIsTweening && std::fabs(position.x - requested) > TINY) _loopOffset += position.x - requested;
    content->SetAnchoredPosition(position);
    _lastContentPosition = position;
}

float ScrollRectGridLoopable::GetCurrentScrollValue() {
    const float w = _cellSize.x * float(GetCellCount());
    // Without looping the last cell gives 1: 5 cells of width 100 at x = -400 give 400 / 400. A
    // single cell has no range and gives 0.
    const float range = IsLooping() ? w : w - _cellSize.x;
    _currentScrollValue = range > 0.0f ? std::fabs(ContentX() / range) : 0.0f;
    return _currentScrollValue;
}

// Lists the nearest cell with its neighbours, plus one more cell when the row stands between two.
// With 5 looping cells of width 100, x = -130 gives 1 as nearest and the list 0, 1, 2, 3. Without
// looping the list can hold indexes outside the row, which callers must skip.
std::vector<int> ScrollRectGridLoopable::GetVisibleChildIndexes() {
    std::vector<int> indexes;
    const int n = GetCellCount();
    if (n == 0 || _cellSize.x <= 0.0f) return indexes;
    const bool looping = IsLooping();
    GetCurrentScrollValue();
    // Left of cell 0 while looping the row shows the last cells; count from the end there.
    const float x = ContentX();
    int a = looping && x > 0.0f ? RoundToInt((_cellSize.x * float(n) - x) / _cellSize.x)
                                : RoundToInt(_currentScrollValue * float(looping ? n : n - 1));
    if (a >= n) a -= n;
    if (a < 0) a = 0;
    const auto wrap = [&](int i) { return looping ? (i % n + n) % n : i; };
    for (int i = a - _visibleCellsLeft; i <= a + _visibleCellsRight; ++i) indexes.push_back(wrap(i));
    const float shown = std::fabs(x);
    const float atCell = _cellSize.x * float(a);
    if (shown > atCell)
        indexes.push_back(wrap(a + _visibleCellsRight + 1));
    else if (shown < atCell)
        indexes.push_back(wrap(a - _visibleCellsLeft - 1));
    return indexes;
}

void ScrollRectGridLoopable::CheckVisibleCells() {
    std::vector<int> now = GetVisibleChildIndexes();
    const int n = GetCellCount();
    for (int index : now) {
        if (index < 0 || index >= n) continue;
        // Only cells missing from the previous list are reported. RefreshCells clears that list,
        // so after it the visible cells are reported again.
        if (std::find(_visibleChildren.begin(), _visibleChildren.end(), index) == _visibleChildren.end())
            ChildScrollsIn.Invoke(index);
    }
    _visibleChildren = std::move(now);
    UpdateNearestCell();
}

int ScrollRectGridLoopable::GetCurrentMostVisibleElementIndex() const {
    const int n = GetCellCount();
    if (n == 0) return -1;
    const float w = _cellSize.x * float(n);
    if (w <= 0.0f) return 0;
    const float x = ContentX();
    // A positive x is counted from the row's end: with 5 cells of width 100, x = 80 gives 420 and
    // cell 4. A result of n is the slot behind the last cell, which is cell 0 again.
    const float d = x > 0.0f ? std::fabs(w - x) : std::fabs(x);
    const int nearest = RoundToInt(d / w * float(n));
    return nearest >= n ? 0 : std::max(nearest, 0);
}

void ScrollRectGridLoopable::UpdateNearestCell() {
    const int nearest = GetCurrentMostVisibleElementIndex();
    if (nearest == _currentIndexByCenterCrossing) return;
    // Stored before the event, so a handler that calls CurrentIndex does not raise it again.
    _currentIndexByCenterCrossing = nearest;
    CurrentElementChanged.Invoke(nearest);
}

int ScrollRectGridLoopable::CurrentIndex() {
    UpdateNearestCell();
    return _currentIndexByCenterCrossing;
}

void ScrollRectGridLoopable::LateUpdate() {
    if (!content) return;
    // Only a changed count is noticed here. Code that replaces cells and keeps their number has to
    // call RefreshCells itself.
    if (GetCellCount() != _knownCellCount) RefreshCells();
    if (_snapping)
        UpdateContentPosition({_animatedX + _loopOffset, content->anchoredPosition().y}, true);
    else
        UpdateContentPosition(content->anchoredPosition(), false);
    CheckVisibleCells();
}

void ScrollRectGridLoopable::RefreshCells() {
    const int n = GetCellCount();
    _knownCellCount = n;
    _visibleChildren.clear();
    if (n == 0) {
        KillTweenings();
        _currentIndex = -1;
        if (content) content->SetAnchoredPosition({0.0f, content->anchoredPosition().y});
        _lastContentPosition = content ? content->anchoredPosition() : Engine::Vec2{};
        UpdateNearestCell();
        return;
    }
    // All cells go home before MoveTo, which reads its target from the cell's position. An index
    // beyond the new end is clamped: 6 with 4 cells left becomes 3.
    for (int i = 0; i < n; ++i) PlaceCell(i, i);
    MoveTo(std::clamp(_currentIndex, 0, n - 1), false);
    UpdateContentPosition(content->anchoredPosition(), false);
    CheckVisibleCells();
}

void ScrollRectGridLoopable::KillTweenings() {
    _snap.Kill();
    _snapping = false;
}

void ScrollRectGridLoopable::MoveTo(int index, bool animated) {
    const int n = GetCellCount();
    if (n == 0) return;
    index = std::clamp(index, 0, n - 1);
    KillTweenings();
    // The target is where the cell stands now, so a looped cell is reached the short way: with
    // cell 0 in slot 5 the row moves on from -400 to -500 instead of running back to 0.
    const float target = -Cell(index)->anchoredPosition().x;
    _animatedX = ContentX();
    _loopOffset = 0.0f;
    // Set before the move starts, so SnappedIndex already names the destination while the row is
    // still moving.
    _currentIndex = index;
    if (!animated || _snapToElementAnimTime <= 0.0f) {
        // _lastContentPosition is left alone, so the next UpdateContentPosition sees the jump as
        // travel and moves the looping cells for that direction.
        content->SetAnchoredPosition({target, content->anchoredPosition().y});
        FinishSnap();
        return;
    }
    _snapping = true;
    _snap = Engine::Tweens::To<float>([this] { return _animatedX; }, [this](const float& x) { _animatedX = x; }, target,
                                      _snapToElementAnimTime)
                .SetUnscaled()
                .SetTarget(*this)
                .OnComplete([this] { FinishSnap(); });
}

void ScrollRectGridLoopable::FinishSnap() {
    // The tween's last value lands before this frame's late update reads it, so it is applied here.
    if (_snapping) UpdateContentPosition({_animatedX + _loopOffset, content->anchoredPosition().y}, true);
    _snap.Kill();
    _snapping = false;
    // Raised after the snap state is cleared, so a handler can start another move without it being
    // cancelled here.
    SnapToElementFinished.Invoke(_currentIndex);
}

int ScrollRectGridLoopable::MoveToNext(bool animated) {
    const int n = GetCellCount();
    if (n == 0) return -1;
    int index = _currentIndex + 1;
    // Wraps even when the row does not loop; the content then travels back across the whole row.
    // The event comes before the move and carries the destination.
    if (index >= n) index = 0;
    SwitchToNextElement.Invoke(index);
    MoveTo(index, animated);
    return index;
}

int ScrollRectGridLoopable::MoveToPrevious(bool animated) {
    const int n = GetCellCount();
    if (n == 0) return -1;
    int index = _currentIndex - 1;
    if (index < 0) index = n - 1;
    SwitchToPreviousElement.Invoke(index);
    MoveTo(index, animated);
    return index;
}

float ScrollRectGridLoopable::ContentToWorld() const {
    const Engine::RectTransform* parent = content ? content->parent() : nullptr;
    const float scale = parent ? parent->lossyScale().x : 1.0f;
    // Never returns 0, because OnDrag divides by it.
    return scale != 0.0f ? scale : 1.0f;
}

// The row follows the finger from where it went down, so the drag threshold the event system waits
// for is not lost and the content stays under the finger 1:1.
void ScrollRectGridLoopable::OnBeginDrag(Engine::PointerEventData& eventData) {
    if (!_interactable || _dragging) return;
    GetVisibleChildIndexes();
    // The finger takes over from a running snap without SnapToElementFinished. _currentIndex keeps
    // that snap's destination, and the swipe is counted from there.
    KillTweenings();
    _dragging = true;
    _dragPointer = eventData.pointerId;
    _deltaDrag = {};
    _dragStartTime = Engine::Time::unscaledTime();
    BeginDrag.Invoke(_currentIndex);
}

void ScrollRectGridLoopable::OnDrag(Engine::PointerEventData& eventData) {
    if (!_interactable || !_dragging || eventData.pointerId != _dragPointer || !content) return;
    const Engine::Vec2 travel = (eventData.position - eventData.pressPosition) * (1.0f / ContentToWorld());
    // Only the change since the last event is added to the current x. A position worked out from
    // the drag's start would undo a wrap made in between.
    const float step = travel.x - _deltaDrag.x;
    _deltaDrag = travel;
    const Engine::Vec2 at = content->anchoredPosition();
    UpdateContentPosition({at.x + step, at.y}, false);
}

void ScrollRectGridLoopable::OnEndDrag(Engine::PointerEventData& eventData) {
    if (!_dragging || eventData.pointerId != _dragPointer) return;
    // Brings in the last stretch of travel up to the release. It must run before _dragging is
    // cleared, or OnDrag would return early.
    OnDrag(eventData);
    _dragging = false;
    if (!_interactable) return;
    const float duration = Engine::Time::unscaledTime() - _dragStartTime;
    const int n = GetCellCount();
    if (!_snapToGrid || _cellSize.x <= 0.0f || n == 0) return;

    int target = _currentIndex;
    const float dx = _deltaDrag.x;
    // A quick flick decides first, and a finger moving right goes to the previous cell. The time
    // counts from OnBeginDrag, not from the press.
    if (duration <= maxTimeForFastSwipePageSwitch && _flickDistance.x > 0.0f) {
        if (dx >= _flickDistance.x)
            target = _currentIndex - 1;
        else if (dx <= -_flickDistance.x)
            target = _currentIndex + 1;
    }
    // A slow drag of up to one cell needs only the threshold: with width 100 and threshold 50, -60
    // moves one cell on. Longer drags go to the nearest slot below, so -230 from cell 2 puts x at
    // -430 and picks cell 4.
    if (target == _currentIndex && _pageSwitchThreshold.x > 0.0f && std::fabs(dx) <= _cellSize.x) {
        if (dx >= _pageSwitchThreshold.x)
            target = _currentIndex - 1;
        else if (dx <= -_pageSwitchThreshold.x)
            target = _currentIndex + 1;
    }
    if (target == _currentIndex) target = RoundToInt(-ContentX() / _cellSize.x);
    // Keeps the unwrapped target to tell the direction: from cell 4 of 5, the next target 5 wraps
    // to 0 but still counts as forward. Without looping the clamped value is compared, so a pull
    // past the end raises no switch event.
    int compared = target;
    if (IsLooping()) {
        target = (target % n + n) % n;
    } else {
        target = std::clamp(target, 0, n - 1);
        compared = target;
    }
    if (_currentIndex < compared)
        SwitchToNextElement.Invoke(target);
    else if (_currentIndex > compared)
        SwitchToPreviousElement.Invoke(target);
    // Also runs when the cell is unchanged, to bring the row back into place.
    MoveTo(target, true);
}

}  // namespace Brambly::OldScripts
