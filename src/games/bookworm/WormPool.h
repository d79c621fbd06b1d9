#pragma once

#include "games/bookworm/BookWormLevels.h"

#include <optional>
#include <vector>

namespace Quillet::Games::Bookworm {

// The worms of a run in random order without repeats; when all were played the pool refills, and the worm
// taken last does not come again first. It plays a copy of the configuration, so a second set-up finds
// the worms again.
class WormPool {
public:
    // Worms with more words than the worm has filler runs for are left out, each with a log line.
    void Reset(const std::vector<Worm>& worms);
    void Clear();
    // None when the pool is empty.
    std::optional<Worm> Next();

    const std::vector<Worm>& WormsToPlay() const { return _wormsToPlay; }
    const std::vector<Worm>& WormsPlayed() const { return _wormsPlayed; }

private:
    std::vector<Worm> _wormsToPlay;
    std::vector<Worm> _wormsPlayed;
};

}
