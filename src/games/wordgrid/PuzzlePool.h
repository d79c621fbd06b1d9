#pragma once

#include "games/wordgrid/WordGridLevels.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Quillet::Games::WordGrid {

// The puzzles of one configuration in random order without repeats: when the last unplayed one is taken,
// the earlier ones form the pool again, so the puzzle just taken never comes twice in a row (unless it is
// the only one).
class PuzzlePool {
public:
    using Puzzle = std::shared_ptr<SearchableGrid>;

    void Reset(const std::vector<SearchableGrid>& puzzles);
    void Clear();
    // None when there is nothing to play.
    Puzzle Next();
    // A run's first puzzle. The tutorial is filmed on the opening grid (the first puzzle's first variation);
    // it opens on it, and any other run opens on a different grid, so the grid just watched is not the one
    // to play (unless it is the only one).
    Puzzle First(bool tutorial);
    std::size_t ToPlayCount() const { return _toPlay.size(); }
    std::size_t PlayedCount() const { return _played.size(); }

    // A variation that was not played, in random order; the markers live on the puzzle, so variations
    // cycle without an immediate repeat. Null for a puzzle without variations.
    static Grid* ChooseVariation(SearchableGrid& puzzle);

private:
    Puzzle Take(std::size_t index);

    std::vector<Puzzle> _toPlay;
    std::vector<Puzzle> _played;
};

}
