/*
 * Lays children out in a row or a column. The input methods sum the children's sizes along the
 * line, take the largest across it, and store the totals. The layout methods read the totals back
 * to share out the actual size along the line, so an axis must be measured before it is laid out.
 * Measuring and placing both take child sizes from ChildSizes, which keeps them in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"

namespace Engine {

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1); }

void HorizontalOrVerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0); }

void HorizontalOrVerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1); }

void HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis, float& min, float& preferred,
                                                 float& flexible) const {
    if (_control[axis]) {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // An uncontrolled child counts with its present size as both minimum and preferred, so
        // interpolating between them changes nothing.
        min = axis == 0 ? child.rect().width : child.rect().height;
        preferred = min;
        flexible = 0.0f;
    }
    // This applies to uncontrolled children too: their slot grows while their own size stays.
    if (_forceExpand[axis]) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
    float padding = axis == 0 ? this->padding().horizontal() : this->padding().vertical();
    float sumMin = padding, sumPreferred = padding, sumFlexible = 0.0f;
    // True across the line: axis 0 of a column or axis 1 of a row.
    bool alongOtherAxis = _vertical != (axis == 1);
    const auto& children = rectChildren();
    for (const RectTransform* child : children) {
        float min, preferred, flexible;
        ChildSizes(*child, axis, min, preferred, flexible);
        if (alongOtherAxis) {
            sumMin = std::max(min + padding, sumMin);
            sumPreferred = std::max(preferred + padding, sumPreferred);
            sumFlexible = std::max(flexible, sumFlexible);
        } else {
            sumMin += min + _spacing;
            sumPreferred += preferred + _spacing;
            sumFlexible += flexible;
        }
    }
    if (!alongOtherAxis && !children.empty()) {
        // Each child added a spacing, but the last has no gap after it: two children of 50 with
        // spacing 10 make 120 - 10 = 110, plus padding.
        sumMin -= _spacing;
        sumPreferred -= _spacing;
    }
    SetLayoutInputForAxis(sumMin, std::max(sumMin, sumPreferred), sumFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    Rect own = transform().rect();
    float size = axis == 0 ? own.width : own.height;
    float alignment = AlignmentOnAxis(axis);
    bool alongOtherAxis = _vertical != (axis == 1);
    const auto& children = rectChildren();
    if (alongOtherAxis) {
        float inner = size - (axis == 0 ? padding().horizontal() : padding().vertical());
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            ChildSizes(*child, axis, min, preferred, flexible);
            // A flexible child takes the whole inner room, others stop at their preferred size.
            // The minimum is applied last and wins: with 80 inside and a minimum of 100, the child
            // gets 100 and overflows.
            float required = std::max(min, std::min(inner, flexible > 0.0f ? size : preferred));
            float start = StartOffset(axis, required);
            if (_control[axis]) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                float childSize = axis == 0 ? child->rect().width : child->rect().height;
                SetChildAlongAxis(*child, axis, start + (required - childSize) * alignment);
            }
        }
        return;
    }
    float position = axis == 0 ? padding().left : padding().top;
    float flexibleMultiplier = 0.0f;
    float surplus = size - totalPreferred(axis);
    if (surplus > 0.0f) {
        if (totalFlexible(axis) == 0.0f) {
            // No child takes the surplus, so the block is aligned as a whole; the total includes
            // the padding, which is taken off to leave the content size.
            position =
                StartOffset(axis, totalPreferred(axis) - (axis == 0 ? padding().horizontal() : padding().vertical()));
        } else {
            // Surplus per unit of flexibility: 60 left over and a flexible total of 3 give 20
            // each.
            flexibleMultiplier = surplus / totalFlexible(axis);
        }
    }
    float minMaxLerp = 0.0f;
    if (totalMin(axis) != totalPreferred(axis)) {
        // Runs from 0 at the minimum total to 1 at the preferred: totals of 100 and 200 with a
        // size of 150 give 0.5, putting each child halfway between its own two sizes. Equal totals
        // would divide by zero and skip this.
        minMaxLerp = std::clamp((size - totalMin(axis)) / (totalPreferred(axis) - totalMin(axis)), 0.0f, 1.0f);
    }
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        ChildSizes(*child, axis, min, preferred, flexible);
        float childSize = min + (preferred - min) * minMaxLerp + flexible * flexibleMultiplier;
        if (_control[axis]) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            float own = axis == 0 ? child->rect().width : child->rect().height;
            SetChildAlongAxis(*child, axis, position + (childSize - own) * alignment);
        }
        // Advances by the slot, not by the child's own size, so an uncontrolled child does not
        // shift its neighbours.
        position += childSize + _spacing;
    }
}

}  // namespace Engine
