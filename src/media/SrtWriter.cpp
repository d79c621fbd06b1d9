/*
 * Writes entries as SubRip text in the order given, each closed by the blank line at which
 * ParseEntry stops reading.
 */
#include "media/SrtWriter.h"

#include <cmath>
#include <cstdio>

namespace Brambly::Media {

std::string SrtWriter::Timecode(float seconds) {
    // Rounding before the split carries into the higher fields: 59.9996 s gives 60000 ms, so
    // "00:01:00,000".
    const long long ms = std::llround(double(seconds < 0.0f ? 0.0f : seconds) * 1000.0);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld,%03lld", ms / 3600000, ms / 60000 % 60, ms / 1000 % 60,
                  ms % 1000);
    return text;
}

std::string SrtWriter::Write(const std::vector<Subtitle>& entries) {
    std::string out;
    int number = 0;
    for (const Subtitle& entry : entries) {
        out += std::to_string(++number) + "\n" + Timecode(entry.startTime) + " --> " + Timecode(entry.endTime) + "\n";
        out += entry.text + "\n\n";
    }
    return out;
}

}  // namespace Brambly::Media
