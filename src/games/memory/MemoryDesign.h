#pragma once

#include "core/DesignBase.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Sprite.h"

namespace Quillet::Games::Memory {

// The look of one memory design: its card template (carrying a MemoryCardClickable); the scene's scenery
// shows the theme's background and plays its music.
class MemoryDesign : public DesignBase {
public:
    Engine::PrefabPtr cardTemplate;
    Engine::PrefabPtr backgroundDecoration;
    // The star a found pair sends up.
    Engine::SpritePtr sparkle;
};

}
