#pragma once

#include <string>
#include <vector>

#include "media/Subtitles.h"

namespace Brambly::Media {

// Writes subtitles in SubRip form, numbered from 1, as SrtParser reads them.
class SrtWriter {
public:
    static std::string Write(const std::vector<Subtitle>& entries);
    // "hh:mm:ss,mmm", rounded to the millisecond.
    static std::string Timecode(float seconds);
};

}  // namespace Brambly::Media
