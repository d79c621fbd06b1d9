/*
 * Deals puzzles at random by moving them from the unplayed list to the played one, and refills the
 * first from the second when it runs out. ChooseVariation runs the same kind of cycle inside one
 * puzzle, but keeps its state in the wasPlayed flags of the variations.
 */
#include "games/wordgrid/PuzzlePool.h"

#include "engine/core/Random.h"

namespace Quillet::Games::WordGrid {

void PuzzlePool::Reset(const std::vector<SearchableGrid>& puzzles) {
    _toPlay.clear();
    // The pool holds its own copies, so flags set on a dealt puzzle do not reach the caller's
    // list.
    for (const SearchableGrid& puzzle : puzzles) _toPlay.push_back(std::make_shared<SearchableGrid>(puzzle));
    _played.clear();
}

void PuzzlePool::Clear() {
    _toPlay.clear();
    _played.clear();
}

PuzzlePool::Puzzle PuzzlePool::Next() {
    const int n = static_cast<int>(_toPlay.size());
    if (n < 1) return nullptr;
    Puzzle chosen;
    // With A and B played and C left, C is dealt, A and B become the new pool, and C alone starts
    // the played list. A sole puzzle stays in the pool.
    if (n == 1) {
        chosen = _toPlay.front();
        if (!_played.empty()) _toPlay = std::move(_played);
        _played.clear();
    } else {
        const int index = Engine::Random::Range(0, n);
        chosen = _toPlay[static_cast<std::size_t>(index)];
        _toPlay.erase(_toPlay.begin() + index);
    }
    _played.push_back(chosen);
    return chosen;
}

Grid* PuzzlePool::ChooseVariation(SearchableGrid& puzzle) {
    std::vector<Grid>& variations = puzzle.gridVariations;
    if (variations.empty()) return nullptr;
    // A lone variation has to be repeatable, so its mark is dropped before the search.
    if (variations.size() == 1) variations.front().wasPlayed = false;
    std::vector<Grid*> candidates;
    for (Grid& grid : variations)
        if (!grid.wasPlayed) candidates.push_back(&grid);
    // Data that marks every variation as played would leave nothing to choose: start the cycle over.
    if (candidates.empty()) {
        for (Grid& grid : variations) {
            grid.wasPlayed = false;
            candidates.push_back(&grid);
        }
    }
    Grid* chosen = candidates[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
    chosen->wasPlayed = true;
    // The last free variation was just taken: the others are released, while the chosen one stays
    // marked and is skipped next time.
    if (candidates.size() == 1)
        for (Grid& grid : variations)
            if (&grid != chosen) grid.wasPlayed = false;
    return chosen;
}

}
