#pragma once

#include "engine/core/Vec2.h"
#include "games/speedreading/SpeedReadingClickable.h"

namespace Quillet::Games::SpeedReading {

// A treasure chest: it stays in its place and opens its lid on the word; leaving closes it again.
class SpeedReadingClickableChest : public SpeedReadingClickable {
public:
    static constexpr float LID_TIME = 0.3f;
    Engine::Ref<Engine::RectTransform> _lid;
    Engine::Vec2 closedLid{0.0f, 40.0f};
    Engine::Vec2 openLid{0.0f, 150.0f};

    void Display() override;
    void DestroyClickable() override;
    void RemoveButton() override;
};

}
