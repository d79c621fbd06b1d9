/*
 * Reads the level data from JSON and finds the configuration for a design and difficulty by a
 * linear search.
 */
#include "games/wordgrid/WordGridLevels.h"

#include "engine/assets/Json.h"

namespace Quillet::Games::WordGrid {

std::optional<WordGridLevels> WordGridLevels::Parse(std::string_view json) {
    return Engine::Json::Read<WordGridLevels>(json, "word grid level data");
}

const Configuration* WordGridLevels::Find(std::string_view graphicDesignId, int difficulty) const {
    for (const WordGridLevel& level : levels) {
        if (level.theme != graphicDesignId) continue;
        // A level without this difficulty doesn't end the search: a later level with the same
        // theme can still supply it.
        for (const Configuration& configuration : level.configurations)
            if (configuration.difficulty == difficulty) return &configuration;
    }
    return nullptr;
}

}
