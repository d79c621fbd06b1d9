#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

#include <vector>

namespace Engine {
class RectTransform;
}

namespace Quillet::UI {

// A row of dots that hop one after the other, on real time, so the loading screen shows that something is
// happening even while the game clock stands still.
class LoadingDots : public Engine::Component {
public:
    static constexpr float HOP_HEIGHT = 28.0f;
    static constexpr float HOP_GROWTH = 0.3f;
    // One round of all dots, in seconds.
    static constexpr float ROUND_SECONDS = 1.2f;

    // Its current anchored position is where the dot rests between hops.
    void AddDot(Engine::RectTransform& dot);

protected:
    void Update() override;

private:
    struct Dot {
        Engine::Ref<Engine::RectTransform> transform;
        Engine::Vec2 rest;
    };
    std::vector<Dot> _dots;
};

}
