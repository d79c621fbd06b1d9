#pragma once

#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine {

// Sizes its own rect to the minimum or preferred size of its content (text, layout group).
class ContentSizeFitter final : public Component, public ILayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return _fit[0]; }
    void SetHorizontalFit(FitMode mode) { _fit[0] = mode; }
    FitMode verticalFit() const { return _fit[1]; }
    void SetVerticalFit(FitMode mode) { _fit[1] = mode; }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool controlsOwnRect() const override { return true; }

private:
    void Fit(int axis);

    FitMode _fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace Engine
