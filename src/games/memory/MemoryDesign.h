#pragma once

#include "core/DesignBase.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Sprite.h"

#include <string>

namespace Quillet::Games::Memory {

// The look of one memory design: its background, music and card template (carrying a MemoryCardClickable).
class MemoryDesign : public DesignBase {
public:
    Engine::SpritePtr backgroundSprite;
    // The audio item of the music; none plays nothing.
    std::string music;
    Engine::PrefabPtr cardTemplate;
    Engine::PrefabPtr backgroundDecoration;
    // The star a found pair sends up.
    Engine::SpritePtr sparkle;
};

}
