/*
 * Holds the shared arithmetic of layout groups: which children take part, the group's own size
 * totals and where content starts. CalculateLayoutInputHorizontal must run first, as it rebuilds
 * the child list that derived groups read. Axis 0 is horizontal and 1 vertical throughout, and
 * also indexes the totals.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/LayoutUtility.h"

namespace Engine {

void LayoutGroup::CalculateLayoutInputHorizontal() {
    _rectChildren.clear();
    RectTransform& self = transform();
    for (int i = 0; i < self.childCount(); ++i) {
        RectTransform& child = self.GetChild(i);
        if (LayoutUtility::TakesPartInLayout(child)) _rectChildren.push_back(&child);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    _totalMin[axis] = min;
    _totalPreferred[axis] = preferred;
    _totalFlexible[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    int index = int(_childAlignment);
    // The anchor is read as a three-by-three grid: value 5 is column 2, row 1, giving 1 across and
    // 0.5 down.
    return axis == 0 ? float(index % 3) * 0.5f : float(index / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + (axis == 0 ? _padding.horizontal() : _padding.vertical());
    float available = axis == 0 ? transform().rect().width : transform().rect().height;
    float surplus = available - required;
    // Width 300, padding 10 and 20 and content 150 leave 120 over, so centred content starts at
    // 70. Content that is too large makes the surplus negative and moves the start back unless the
    // alignment is 0.
    return (axis == 0 ? _padding.left : _padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    float size = axis == 0 ? child.rect().width : child.rect().height;
    SetChildAlongAxis(child, axis, position, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, position, size);
}

}  // namespace Engine
