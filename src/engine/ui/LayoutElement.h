/*
 * Stores hand-set layout sizes and reports them through ILayoutElement. A size left at its
 * negative default is skipped by LayoutUtility, so the object's other layout elements decide that
 * one. The setters only store values, which take effect when a layout pass next reads them.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine {

// Overrides the sizes an object reports to layout groups, or takes it out of their layout entirely.
class LayoutElement final : public Component, public ILayoutElement {
public:
    bool ignoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { _ignoreLayout = ignore; }

    float minWidth() const override { return _minWidth; }
    void SetMinWidth(float v) { _minWidth = v; }
    float preferredWidth() const override { return _preferredWidth; }
    void SetPreferredWidth(float v) { _preferredWidth = v; }
    float flexibleWidth() const override { return _flexibleWidth; }
    void SetFlexibleWidth(float v) { _flexibleWidth = v; }
    float minHeight() const override { return _minHeight; }
    void SetMinHeight(float v) { _minHeight = v; }
    float preferredHeight() const override { return _preferredHeight; }
    void SetPreferredHeight(float v) { _preferredHeight = v; }
    float flexibleHeight() const override { return _flexibleHeight; }
    void SetFlexibleHeight(float v) { _flexibleHeight = v; }
    // LayoutUtility lets the highest priority win, so a size set here replaces, even with a
    // smaller value, one reported at priority 0.
    int layoutPriority() const override { return 1; }

private:
    bool _ignoreLayout = false;
    // Negative means not set; 0 is a real size and does override.
    float _minWidth = -1.0f;
    float _preferredWidth = -1.0f;
    float _flexibleWidth = -1.0f;
    float _minHeight = -1.0f;
    float _preferredHeight = -1.0f;
    float _flexibleHeight = -1.0f;
};

}  // namespace Engine
