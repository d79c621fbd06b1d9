/*
 * Deals worms at random, moving each from _wormsToPlay to _wormsPlayed, and swaps the lists over
 * when a single one is left.
 */
#include "games/bookworm/WormPool.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Quillet::Games::Bookworm {

void WormPool::Reset(const std::vector<Worm>& worms) {
    Clear();
    for (const Worm& worm : worms) {
        if (worm.wordsToFind.size() > BookWormLevels::MAX_WORDS_PER_WORM) {
            Engine::Log::Warning("Bookworm: a worm of " + std::to_string(worm.wordsToFind.size()) +
                                 " words is skipped; a worm holds at most 7");
            continue;
        }
        _wormsToPlay.push_back(worm);
    }
}

void WormPool::Clear() {
    _wormsToPlay.clear();
    _wormsPlayed.clear();
}

std::optional<Worm> WormPool::Next() {
    const int n = static_cast<int>(_wormsToPlay.size());
    if (n == 0) return std::nullopt;
    if (n > 1) {
        const auto index = static_cast<std::size_t>(Engine::Random::Range(0, n));
        Worm worm = _wormsToPlay[index];
        _wormsPlayed.push_back(worm);
        _wormsToPlay.erase(_wormsToPlay.begin() + static_cast<std::ptrdiff_t>(index));
        return worm;
    }
    // With A, B and C dealt in that order, C finds A and B played: they become the worms to play
    // and C alone counts as played, so it returns only after the next refill. A pool of one worm
    // has nothing played, keeps its worm and deals it every time.
    Worm worm = _wormsToPlay.front();
    if (!_wormsPlayed.empty()) {
        _wormsToPlay = std::move(_wormsPlayed);
        _wormsPlayed = {worm};
    }
    return worm;
}

}
