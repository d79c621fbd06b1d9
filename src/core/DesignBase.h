#pragma once

#include "core/Theme.h"
#include "engine/assets/MediaClips.h"
#include "engine/assets/Texture.h"
#include "engine/core/Component.h"

namespace Quillet::Games {

// Base of the per-game design components; each game's design adds its own pictures and templates.
class DesignBase : public Engine::Component {
public:
    Theme theme = Theme::None;
    bool isFallback = false;
    Engine::TexturePtr background;
    Engine::AudioClipPtr bgm;

protected:
    DesignBase() = default;
};

}
