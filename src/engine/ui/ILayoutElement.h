#pragma once

#include "engine/core/RectTransform.h"

namespace Engine {

// Something with sizes the layout can ask for. Negative values mean "no opinion".
// The layout pass calls CalculateLayoutInput* children first, horizontal before vertical, so a
// vertical size may depend on the width just given.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1.0f; }
    virtual float preferredWidth() const { return -1.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return -1.0f; }
    virtual float preferredHeight() const { return -1.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    // Among the elements of one object, the highest priority that has an opinion wins.
    virtual int layoutPriority() const { return 0; }
};

// Something that sets sizes and positions: its own (a fitter) or its children's (a layout group).
// The layout pass calls it parents first, horizontal before vertical.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // Controllers of their own rect run before those of their children on the same object.
    virtual bool controlsOwnRect() const { return false; }
};

}  // namespace Engine
