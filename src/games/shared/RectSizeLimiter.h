#pragma once

#include "engine/core/Component.h"

namespace Quillet::Games::Shared {

// Keeps a rectangle from growing past a size on wide or tall screens: when it is created its width and height become
// at most _width and _height, around its current anchors.
class RectSizeLimiter : public Engine::Component {
public:
    float _width = 0.0f;
    float _height = 0.0f;

protected:
    void Awake() override;
};

}
