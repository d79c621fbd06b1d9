#pragma once

#include "core/DesignBase.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Sprite.h"

#include <vector>

namespace Quillet::Games::SpeedReading {

// The look and timing of one speed-reading design; the scene's scenery shows the theme's background and
// plays its music.
class SpeedReadingDesign : public DesignBase {
public:
    // Seconds the target shows; they fall with the grade.
    float displayTimeEasy = 1.6f;
    float displayTimeHard = 1.2f;
    bool showSpeaker = true;
    bool replaceAnswers = true;
    bool isInkblotGame = false;
    bool delayFlyout = false;
    Engine::PrefabPtr foregroundDecoration;
    // Each carries a SpeedReadingClickable; a task draws its answers from them in turn.
    std::vector<Engine::PrefabPtr> answerTemplates;
};

}
