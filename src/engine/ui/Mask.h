#pragma once

#include "engine/ui/RectMask2D.h"

namespace Engine {

// A rectangular mask over its object's graphic; the graphic itself can be hidden.
class Mask final : public RectMask2D {
public:
    bool showMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool show) { _showMaskGraphic = show; }

private:
    bool _showMaskGraphic = true;
};

}  // namespace Engine
