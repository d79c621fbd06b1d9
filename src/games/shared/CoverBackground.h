#pragma once

#include "engine/core/Component.h"

namespace Quillet::Games::Shared {

// Keeps a background picture's aspect ratio on any screen: it covers its parent and the overflow is cut
// at the edges, so a 16:9 picture on a 4:3 or 19.5:9 screen loses a strip instead of stretching. The
// picture is the object's Image sprite or RawImage texture.
class CoverBackground : public Engine::Component {
protected:
    void LateUpdate() override;
};

}
