#pragma once

#include "core/DesignBase.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Sprite.h"

#include <vector>

namespace Quillet::Games::SyllableBridge {

// One graphic design: the tile template (carrying a SyllableBridgeDragObject), the decoration placed on
// the background (the bridge with its character, carrying a BridgeCrossing), the target's frame and the
// syllable symbols, entry k - 1 showing k syllables.
class SyllableBridgeDesign : public DesignBase {
public:
    Engine::PrefabPtr tileTemplate;
    Engine::PrefabPtr decorationTemplate;
    Engine::SpritePtr targetFrame;
    std::vector<Engine::SpritePtr> syllableSprites;
};

}
