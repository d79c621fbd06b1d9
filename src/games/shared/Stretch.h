#pragma once

#include "engine/core/RectTransform.h"

namespace Quillet::Games::Shared {

// Anchors the rect to its parent's four edges with no margin, so it always fills the parent: the layers
// of a game's scene (background, designs, pieces) cover the screen at any aspect ratio.
inline void Stretch(Engine::RectTransform& t) {
    t.SetAnchorMin({0.0f, 0.0f});
    t.SetAnchorMax({1.0f, 1.0f});
    t.SetSizeDelta({0.0f, 0.0f});
}

}
