#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Text;
}

namespace Quillet::Games::Bookworm {

class FollowPathChain;

// One graphic design of the bookworm: its worm and the task's text field.
class BookWormGraphicTheme : public Engine::Component {
public:
    Engine::Ref<FollowPathChain> pathChain;
    Engine::Ref<Engine::Text> taskTextfield;

    FollowPathChain* PathChain() const { return pathChain.Get(); }
};

}
