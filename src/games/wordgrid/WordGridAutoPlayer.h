#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/InputSimulator.h"
#include "games/wordgrid/WordPaths.h"

#include <optional>

namespace Quillet::Games::WordGrid {

class WordGridGame;

// Plays the word grid like a child: looks at the board, finds a word that is still open and drags a finger
// over it through the real input path; now and then it drags over letters that spell nothing.
class WordGridAutoPlayer : public Engine::Component {
public:
    // A child misses about one drag in six.
    float missChance = 0.15f;
    // Seconds of game time spent looking before each drag.
    float thinkMin = 1.2f;
    float thinkMax = 2.6f;
    // Frames a finger takes from one waypoint to the next.
    int framesPerLeg = 8;

    int drags() const { return _drags; }
    int misses() const { return _misses; }

protected:
    void Start() override;

private:
    Engine::Routine Play();
    Engine::Routine DragAlong(Path path);
    bool ReadyToPlay() const;
    std::optional<Path> ChooseWordPath() const;
    std::optional<Path> ChooseMissPath() const;
    std::vector<std::string> Letters() const;
    bool Free(const Path& path) const;
    Engine::Vec2 WorldCentre(Location location) const;

    Engine::Ref<WordGridGame> _game;
    Engine::InputSimulator _finger{0};
    int _drags = 0;
    int _misses = 0;
};

// Lets the autoplayer play a word grid run whose scene root is `gameRoot`.
void AddAutoPlayer(Engine::GameObject& gameRoot);

}
