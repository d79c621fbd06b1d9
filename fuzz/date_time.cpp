// Dates and times as the highscores store them.
#include "engine/assets/DateTime.h"

#include "FuzzSupport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<Engine::DateTime> parsed = Engine::DateTime::Parse(Fuzz::Text(data, size));
    if (!parsed) return 0;
    // What was read writes back as text that reads as the same moment.
    std::optional<Engine::DateTime> again = Engine::DateTime::Parse(parsed->ToString());
    if (!again || *again != *parsed) std::abort();
    return 0;
}
