#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class AudioSource;
class Text;
}

namespace Quillet::Games::Bookworm {

class FollowPathChain;

// One graphic design of the bookworm: its worm, the task's text field and its music.
class BookWormGraphicTheme : public Engine::Component {
public:
    Engine::Ref<FollowPathChain> pathChain;
    Engine::Ref<Engine::Text> taskTextfield;
    Engine::Ref<Engine::AudioSource> music;

    FollowPathChain* PathChain() const { return pathChain.Get(); }
};

}
