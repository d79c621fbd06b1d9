// Rich-text markup.
#include "engine/render/RichText.h"

#include "FuzzSupport.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Fuzz::Text(data, size);
    (void)Engine::RichText::Parse(text);
    // Escaped text shows literally: its spans hold exactly the text again.
    std::string shown;
    for (const Engine::TextSpan& span : Engine::RichText::Parse(Engine::RichText::Escape(text))) shown += span.text;
    if (shown != text) std::abort();
    return 0;
}
