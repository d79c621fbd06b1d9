#pragma once

#include "games/shared/AutoPlayer.h"

namespace Quillet::Games::SyllableBridge {

class SyllableBridgeController;
class SyllableBridgeDragObject;

// Plays the syllable bridge like a child: listens to the word, looks at the tiles, and drags one onto the
// picture through the real input path; mostly the right one, now and then a wrong one, and sometimes it
// lets go beside the picture.
class SyllableBridgeAutoPlayer : public Shared::GameAutoPlayer<SyllableBridgeController> {
public:
    SyllableBridgeAutoPlayer();

    float wrongChance = 0.2f;
    // Counted as misses: tiles let go beside the picture.
    float missChance = 0.07f;
    int dragFrames = 24;
    // A finger grabs a tile up to this far from its centre and lets go up to this far from the picture's.
    float grabOffset = 50.0f;
    float dropOffset = 90.0f;

    int wrongDrags() const { return _wrong; }

protected:
    bool ReadyToPlay() const override;
    Engine::Routine PlayMove() override;

private:
    Engine::Routine DragTo(SyllableBridgeDragObject& tile, Engine::Vec2 to);
    SyllableBridgeDragObject* Choose(bool right) const;

    int _wrong = 0;
};

}
