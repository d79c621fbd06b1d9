#pragma once

#include <cstdint>
#include <string>

namespace Quillet {

// One difficulty of a game; id 1 is the easiest and is part of the score-table key.
struct GameDifficulty {
    std::int32_t id = 0;
    std::string name;
    float timeLimit = 0.0f;

    bool operator==(const GameDifficulty&) const = default;
};

}
