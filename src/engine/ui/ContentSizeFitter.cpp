/*
 * Resizes the object's own rect on one axis to the minimum or preferred size that LayoutUtility
 * reports, leaving an unconstrained axis as it is.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"

namespace Engine {

void ContentSizeFitter::Fit(int axis) {
    FitMode mode = _fit[axis];
    if (mode == FitMode::Unconstrained) return;
    RectTransform& rect = transform();
    float size =
        mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis) : LayoutUtility::GetPreferredSize(rect, axis);
    rect.SetSizeWithCurrentAnchors(axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical, size);
}

}  // namespace Engine
