#pragma once

#include "games/shared/AutoPlayer.h"
#include "games/wordgrid/WordPaths.h"

#include <optional>

namespace Quillet::Games::WordGrid {

class WordGridGame;

// Plays the word grid like a child: looks at the board, finds a word that is still open and drags a finger
// over it through the real input path; now and then it drags over letters that spell nothing.
class WordGridAutoPlayer : public Shared::GameAutoPlayer<WordGridGame> {
public:
    WordGridAutoPlayer();

    // A child misses about one drag in six.
    float missChance = 0.15f;
    // Frames a finger takes from one waypoint to the next.
    int framesPerLeg = 8;
    // A finger wobbles this much (in cells) as it moves.
    float wobble = 0.05f;

    // Drags along a word that the game did not take: a finger the selection misread.
    int misread() const { return _misread; }

protected:
    void Start() override;
    bool ReadyToPlay() const override;
    Engine::Routine PlayMove() override;

private:
    Engine::Routine DragAlong(Path path);
    std::optional<Path> ChooseWordPath() const;
    std::optional<Path> ChooseMissPath() const;
    std::vector<std::string> Letters() const;
    bool Free(const Path& path) const;
    // The world point `offset` (in cells) from the centre of the cell at `location`.
    Engine::Vec2 WorldPoint(Location location, Engine::Vec2 offset) const;

    int _misread = 0;
};

}
