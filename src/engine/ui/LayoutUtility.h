#pragma once

namespace Engine {

class RectTransform;

// The sizes an object offers to layout, combined from its enabled layout elements.
namespace LayoutUtility {

float GetMinSize(const RectTransform& rect, int axis);
// Never below the minimum size.
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);
// Active and not excluded through a LayoutElement's ignoreLayout.
bool TakesPartInLayout(const RectTransform& rect);

}  // namespace LayoutUtility
}  // namespace Engine
