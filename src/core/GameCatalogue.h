#pragma once

#include "core/GameInfo.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quillet {

// Reads the catalogue JSON: an array of game objects keyed by field name. Missing keys keep their defaults
// and unknown keys are ignored; every problem found is described in `problems` instead of being thrown.
class GameCatalogue {
public:
    struct Result {
        std::vector<std::shared_ptr<GameInfo>> games;
        std::vector<std::string> problems;
        // False when the text is no JSON array at all; the games list is then empty.
        bool readable = false;
    };

    static constexpr const char* ASSET_PATH = "GameInfo/GameInfoList";

    static Result Parse(std::string_view json);
};

}
