#pragma once

#include "games/shared/AutoPlayer.h"

#include <optional>
#include <utility>

namespace Quillet::Games::Bookworm {

class BookwormGame;
class ChainSegment;

// Plays the bookworm like a child: reads the task, finds a word where the crawling worm shows it on screen
// and drags a finger from its first letter to its last (now and then from the last to the first) through the real input
// path; now and then it drags over letters that spell nothing.
class BookwormAutoPlayer : public Shared::GameAutoPlayer<BookwormGame> {
public:
    BookwormAutoPlayer();

    float missChance = 0.15f;
    float reverseChance = 0.3f;
    int dragFrames = 14;

    // Drags along a word that the game did not take.
    int misread() const { return _misread; }

protected:
    bool ReadyToPlay() const override;
    Engine::Routine PlayMove() override;

private:
    using Span = std::pair<std::size_t, std::size_t>;

    Engine::Routine DragAlong(Span span);
    std::optional<Span> ChooseWordSpan() const;
    std::optional<Span> ChooseMissSpan() const;
    bool Visible(Span span) const;
    Engine::Vec2 TilePoint(std::size_t index, Engine::Vec2 offset) const;

    int _misread = 0;
};

}
