#pragma once

#include "core/DesignBase.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Sprite.h"

#include <string>
#include <vector>

namespace Quillet::Games::SpeedReading {

// The look and timing of one speed-reading design.
class SpeedReadingDesign : public DesignBase {
public:
    // Seconds the target shows; they fall with the grade.
    float displayTimeEasy = 1.6f;
    float displayTimeHard = 1.2f;
    bool showSpeaker = true;
    bool replaceAnswers = true;
    bool isInkblotGame = false;
    bool delayFlyout = false;
    Engine::SpritePtr backgroundSprite;
    // The audio item of the music; none plays nothing.
    std::string music;
    Engine::PrefabPtr foregroundDecoration;
    // Each carries a SpeedReadingClickable; a task draws its answers from them in turn.
    std::vector<Engine::PrefabPtr> answerTemplates;
};

}
