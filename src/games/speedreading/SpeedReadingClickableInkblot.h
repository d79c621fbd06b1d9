#pragma once

#include "engine/core/Vec3.h"
#include "games/speedreading/SpeedReadingClickable.h"

namespace Quillet::Games::SpeedReading {

// An ink blot: it spreads from the ink pot to its place, grows, and the word shows through.
class SpeedReadingClickableInkblot : public SpeedReadingClickable {
public:
    void SetSpawnPoint(Engine::Vec3 worldPoint);
    void Display() override;
    void DestroyClickable() override;

private:
    Engine::Vec3 _spawn;
};

}
