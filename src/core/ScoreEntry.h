#pragma once

#include "engine/assets/DateTime.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Quillet {

// One line of a highscore table.
struct ScoreEntry {
    // Stored for a result whose name field was left empty.
    static constexpr const char* NO_NAME = "kein Name";
    // Letters a name keeps: a row has room for this many in the table's font.
    static constexpr std::size_t NAME_LIMIT = 20;

    std::string name;
    std::int32_t scorePoints = 0;
    Engine::DateTime timeStamp;

    // The name as it is stored: line breaks and other control characters taken out, cut after NAME_LIMIT
    // letters (never inside one), NO_NAME when nothing is left. Blanks stay as typed.
    static std::string CleanName(std::string_view typed);
};

}
