#pragma once

#include <string>
#include <vector>

#include "media/Subtitles.h"

namespace Quillet::Recorder {

// The caption lines of a recorded tutorial: the game's spoken instruction, one sentence at a time, each
// shown for a share of `cycle` seconds that grows with its length. The sentences repeat every `cycle`
// seconds up to `total`, so a short clip of one cycle and a long one cut from the same run both carry
// the whole instruction.
std::vector<Brambly::Media::Subtitle> TutorialCaptions(const std::string& instruction, double cycle, double total);

// The sentences of a text: each ends with ".", "!" or "?" followed by a blank or the end.
std::vector<std::string> SplitSentences(const std::string& text);

}  // namespace Quillet::Recorder
