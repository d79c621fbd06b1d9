#pragma once

#include <memory>
#include <string_view>

#include "media/Subtitles.h"

namespace Brambly::Media {

// Reads subtitles in SubRip form.
class SrtParser {
public:
    // Always hands out a new collection, then fills it. False for a missing or empty text and for an
    // entry whose time line cannot be read (the collection then holds the entries before it); true
    // otherwise, also when no entry was recognised.
    [[nodiscard]] static bool TryParseSubtitles(std::string_view srtString,
                                                std::unique_ptr<Subtitles>& parsedSubtitles);
    // "hh:mm:ss,mmm" (or with "."), blanks allowed around it; false when it is not one.
    [[nodiscard]] static bool TryParseTimecode(std::string_view timecode, float& seconds);
    // SubRip line breaks and font colours as the label's markup.
    static std::string ToDisplayMarkup(std::string_view line);
};

}  // namespace Brambly::Media
