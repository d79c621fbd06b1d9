#pragma once

#include "games/shared/AutoPlayer.h"

namespace Quillet::Games::SpeedReading {

class SpeedReadngController;

// Plays speed reading like a child: waits for the answers to settle, reads a moment and taps the right
// word, now and then a look-alike, through the real input path.
class SpeedReadingAutoPlayer : public Shared::GameAutoPlayer<SpeedReadngController> {
public:
    SpeedReadingAutoPlayer();

    float missChance = 0.15f;

protected:
    bool ReadyToPlay() const override;
    Engine::Routine PlayMove() override;
};

}
