#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace Quillet::Games::SyllableBridge {

// The theme's character on the bridge: on a right answer it hops across to the other bank along the sag
// of the deck, and turns round there for the next crossing.
class BridgeCrossing : public Engine::Component {
public:
    static constexpr float CROSS_TIME = 1.4f;
    static constexpr int HOPS = 6;
    static constexpr float HOP_HEIGHT = 34.0f;

    Engine::Ref<Engine::RectTransform> character;
    // Local x of the two banks and the deck's height there and in the middle.
    float bankX = 660.0f;
    float bankY = 0.0f;
    float sag = 70.0f;

    void Cross();
    bool Crossing() const { return _tween.IsActive(); }
    // -1 on the left bank, +1 on the right one.
    int Side() const { return _side; }

protected:
    void Start() override;

private:
    void Place(float t);

    int _side = -1;
    int _from = -1;
    Engine::Tween _tween;
};

}
