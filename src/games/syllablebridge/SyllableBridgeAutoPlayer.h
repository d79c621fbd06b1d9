#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/InputSimulator.h"

namespace Quillet::Games::SyllableBridge {

class SyllableBridgeController;
class SyllableBridgeDragObject;

// Plays the syllable bridge like a child: listens to the word, looks at the tiles, and drags one onto the
// picture through the real input path; mostly the right one, now and then a wrong one, and sometimes it
// lets go beside the picture.
class SyllableBridgeAutoPlayer : public Engine::Component {
public:
    float wrongChance = 0.2f;
    float missChance = 0.07f;
    float thinkMin = 0.9f;
    float thinkMax = 2.0f;
    int dragFrames = 24;
    // A finger grabs a tile up to this far from its centre and lets go up to this far from the picture's.
    float grabOffset = 50.0f;
    float dropOffset = 90.0f;

    int drags() const { return _drags; }
    int wrongDrags() const { return _wrong; }
    int misses() const { return _misses; }

protected:
    void Start() override;

private:
    Engine::Routine Play();
    Engine::Routine DragTo(SyllableBridgeDragObject& tile, Engine::Vec2 to);
    bool ReadyToPlay() const;
    SyllableBridgeDragObject* Choose(bool right) const;

    Engine::Ref<SyllableBridgeController> _game;
    Engine::InputSimulator _finger{0};
    int _drags = 0;
    int _wrong = 0;
    int _misses = 0;
};

// Lets the autoplayer play a syllable bridge run whose scene root is `gameRoot`.
void AddAutoPlayer(Engine::GameObject& gameRoot);

}
