#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/InputSimulator.h"

namespace Quillet::Games::SpeedReading {

class SpeedReadngController;

// Plays speed reading like a child: waits for the answers to settle, reads a moment and taps the right
// word, now and then a look-alike, through the real input path.
class SpeedReadingAutoPlayer : public Engine::Component {
public:
    float missChance = 0.15f;
    float thinkMin = 0.5f;
    float thinkMax = 1.3f;
    // A finger lands up to this share of the answer's size off its centre.
    float pressOffset = 0.25f;

    int taps() const { return _taps; }
    int misses() const { return _misses; }

protected:
    void Start() override;

private:
    Engine::Routine Play();
    bool ReadyToTap() const;

    Engine::Ref<SpeedReadngController> _game;
    Engine::InputSimulator _finger{0};
    int _taps = 0;
    int _misses = 0;
};

// Lets the autoplayer play a speed-reading run whose scene root is `gameRoot`.
void AddAutoPlayer(Engine::GameObject& gameRoot);

}
