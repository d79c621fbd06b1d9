/*
 * Parses the level JSON into records and looks up the worms for a design and difficulty; a found
 * configuration is a pointer into the parsed levels, so it stays valid only while they live
 * unchanged.
 */
#include "games/bookworm/BookWormLevels.h"

#include "engine/assets/Json.h"

namespace Quillet::Games::Bookworm {

std::optional<BookWormLevels> BookWormLevels::Parse(std::string_view json) {
    return Engine::Json::Read<BookWormLevels>(json, "bookworm level data");
}

const Configuration* BookWormLevels::Find(std::string_view graphicDesignId, int difficulty) const {
    for (const BookWormLevel& level : levels) {
        if (level.theme != graphicDesignId) continue;
        for (const Configuration& configuration : level.configurations)
            if (configuration.difficulty == difficulty) return &configuration;
    }
    return nullptr;
}

}
