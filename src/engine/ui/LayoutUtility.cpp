/*
 * Answers what size an object wants on an axis (0 horizontal, otherwise vertical) by asking its
 * enabled layout elements and merging their replies by priority. It also decides whether an object
 * counts as a layout child at all.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"

namespace Engine::LayoutUtility {
namespace {

// The highest priority with a non-negative value wins, and equal priorities take the larger value.
// Replies of 50 at priority 0, 30 at priority 1 and 40 at priority 1 give 40. With no usable reply
// the result is 0.
template <class Get>
float Combined(const RectTransform& rect, Get get) {
    float best = 0.0f;
    int bestPriority = INT_MIN;
    for (const GameObject* object = &rect.gameObject(); Component * c : object->GetComponents<Component>()) {
        auto* element = dynamic_cast<ILayoutElement*>(c);
        if (!element || !c->isActiveAndEnabled()) continue;
        float value = get(*element);
        // Skipped before the priority is looked at, so an unset size cannot hide a lower element's
        // real one.
        if (value < 0.0f) continue;
        int priority = element->layoutPriority();
        if (priority > bestPriority) {
            best = value;
            bestPriority = priority;
        } else if (priority == bestPriority) {
            best = std::max(best, value);
        }
    }
    return best;
}

}  // namespace

float GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Combined(rect, [](const ILayoutElement& e) { return e.minWidth(); })
                     : Combined(rect, [](const ILayoutElement& e) { return e.minHeight(); });
}

float GetPreferredSize(const RectTransform& rect, int axis) {
    float preferred = axis == 0 ? Combined(rect, [](const ILayoutElement& e) { return e.preferredWidth(); })
                                : Combined(rect, [](const ILayoutElement& e) { return e.preferredHeight(); });
    return std::max(preferred, GetMinSize(rect, axis));
}

float GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Combined(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); })
                     : Combined(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); });
}

bool TakesPartInLayout(const RectTransform& rect) {
    const GameObject& object = rect.gameObject();
    if (!object.activeInHierarchy()) return false;
    const LayoutElement* element = object.GetComponent<LayoutElement>();
    // A disabled LayoutElement does not exclude its object, even with ignoreLayout set.
    return !(element && element->enabled() && element->ignoreLayout());
}

}  // namespace Engine::LayoutUtility
