/*
 * Deals puzzles from an unplayed list into a played one and swaps them when the unplayed list runs
 * out. First also sets the played marks on the opening puzzle's variations, which steer a later
 * ChooseVariation towards or away from its first layout.
 */
#include "games/wordgrid/PuzzlePool.h"

#include "engine/core/Random.h"

namespace Quillet::Games::WordGrid {

void PuzzlePool::Reset(const std::vector<SearchableGrid>& puzzles) {
    _toPlay.clear();
    // Each puzzle is copied, so the marks set during play stay out of the caller's data.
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
    return Take(n == 1 ? 0 : static_cast<std::size_t>(Engine::Random::Range(0, n)));
}

PuzzlePool::Puzzle PuzzlePool::First(bool tutorial) {
    if (_toPlay.empty()) return nullptr;
    std::vector<Grid>& variations = _toPlay.front()->gridVariations;
    if (tutorial) {
        // Leaves variation 0 as the only unplayed one, so ChooseVariation must pick it.
        for (std::size_t i = 0; i < variations.size(); ++i) variations[i].wasPlayed = i != 0;
        return Take(0);
    }
    if (variations.size() > 1) {
        // The opening puzzle may come, in another layout.
        for (std::size_t i = 0; i < variations.size(); ++i) variations[i].wasPlayed = i == 0;
        return Next();
    }
    if (_toPlay.size() == 1) return Take(0);
    // The range starts at 1 to pass over the opening puzzle at index 0.
    return Take(static_cast<std::size_t>(Engine::Random::Range(1, static_cast<int>(_toPlay.size()))));
}

PuzzlePool::Puzzle PuzzlePool::Take(std::size_t index) {
    Puzzle chosen = _toPlay[index];
    if (_toPlay.size() == 1) {
        // With A and B played and C taken last, A and B become the pool and C alone counts as
        // played. A sole puzzle has no played ones to swap in, so it stays in the pool.
        if (!_played.empty()) _toPlay = std::move(_played);
        _played.clear();
    } else {
        _toPlay.erase(_toPlay.begin() + static_cast<std::ptrdiff_t>(index));
    }
    _played.push_back(chosen);
    return chosen;
}

Grid* PuzzlePool::ChooseVariation(SearchableGrid& puzzle) {
    std::vector<Grid>& variations = puzzle.gridVariations;
    if (variations.empty()) return nullptr;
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
    // Once the last unplayed variation is taken the others open again, while the chosen one stays
    // marked and cannot come next.
    if (candidates.size() == 1)
        for (Grid& grid : variations)
            if (&grid != chosen) grid.wasPlayed = false;
    return chosen;
}

}
