#pragma once

#include "engine/core/Component.h"

namespace Quillet::Games::Shared {

// A wall the floating objects bounce off: its box collider takes the size of its rectangle.
class Blocker : public Engine::Component {
protected:
    void Awake() override;
};

}
