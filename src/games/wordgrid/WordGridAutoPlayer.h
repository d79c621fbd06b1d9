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
    // A finger lands up to this far (in cells) from a cell's centre and wobbles a little as it moves.
    float pressOffset = 0.4f;
    float wobble = 0.05f;

    int drags() const { return _drags; }
    int misses() const { return _misses; }
    // Drags along a word that the game did not take: a finger the selection misread.
    int misread() const { return _misread; }

protected:
    void Start() override;
    // A finger still down when the player goes (its scene unloads mid-drag) is lifted, or it would hold
    // the only pointer a single-touch screen takes.
    void OnDestroy() override;

private:
    Engine::Routine Play();
    Engine::Routine DragAlong(Path path);
    bool ReadyToPlay() const;
    std::optional<Path> ChooseWordPath() const;
    std::optional<Path> ChooseMissPath() const;
    std::vector<std::string> Letters() const;
    bool Free(const Path& path) const;
    // The world point `offset` (in cells) from the centre of the cell at `location`.
    Engine::Vec2 WorldPoint(Location location, Engine::Vec2 offset) const;

    Engine::Ref<WordGridGame> _game;
    Engine::InputSimulator _finger{0};
    int _drags = 0;
    int _misses = 0;
    int _misread = 0;
    bool _fingerDown = false;
};

// Lets the autoplayer play a word grid run whose scene root is `gameRoot`.
void AddAutoPlayer(Engine::GameObject& gameRoot);

}
