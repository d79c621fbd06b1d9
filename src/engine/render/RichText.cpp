/*
 * Turns markup into styled spans in one left-to-right pass, and escapes text for it. Parse gathers
 * literal characters in a pending string and hands them to the Builder before each possible tag,
 * so text gets the style in force before that tag. The Builder holds that style as a bold depth
 * and a stack of colours.
 */
#include "engine/render/RichText.h"

namespace Engine::RichText {
namespace {

std::optional<uint32_t> ParseHexColour(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    uint32_t value = 0;
    for (char c : hex) {
        uint32_t digit;
        if (c >= '0' && c <= '9')
            digit = uint32_t(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = uint32_t(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            digit = uint32_t(c - 'A' + 10);
        else
            return std::nullopt;
        value = value * 16 + digit;
    }
    // Six digits get full alpha appended, so FF8000 becomes 0xFF8000FF; eight digits fill the 32
    // bits exactly.
    return hex.size() == 6 ? (value << 8) | 0xFFu : value;
}

struct Builder {
    std::vector<TextSpan> spans;
    std::vector<uint32_t> colours;
    int boldDepth = 0;

    void Append(std::string_view text) {
        if (text.empty()) return;
        bool bold = boldDepth > 0;
        std::optional<uint32_t> rgba;
        if (!colours.empty()) rgba = colours.back();
        // Neighbours of equal style are merged, so a redundant tag pair does not split the text.
        if (!spans.empty() && spans.back().bold == bold && spans.back().rgba == rgba) {
            spans.back().text += text;
        } else {
            spans.push_back({std::string(text), bold, rgba});
        }
    }

    // Returns false when the tag is not one we know, so the caller keeps it as text.
    bool Apply(std::string_view tag) {
        if (tag == "b") {
            ++boldDepth;
            return true;
        }
        if (tag == "/b") {
            // A closing tag without an opening one is swallowed, and the depth never goes below
            // zero.
            if (boldDepth > 0) --boldDepth;
            return true;
        }
        if (tag == "/color") {
            if (!colours.empty()) colours.pop_back();
            return true;
        }
        constexpr std::string_view prefix = "color=#";
        if (tag.substr(0, prefix.size()) == prefix) {
            if (auto rgba = ParseHexColour(tag.substr(prefix.size()))) {
                colours.push_back(*rgba);
                return true;
            }
        }
        return false;
    }
};

}  // namespace

std::vector<TextSpan> Parse(std::string_view markup) {
    Builder builder;
    std::string pending;
    size_t i = 0;
    while (i < markup.size()) {
        char c = markup[i];
        if (c == '&') {
            // Each entity is decoded once: the index jumps past it, so "&amp;lt;" yields the
            // literal text "&lt;".
            if (markup.substr(i, 4) == "&lt;") {
                pending += '<';
                i += 4;
                continue;
            }
            if (markup.substr(i, 5) == "&amp;") {
                pending += '&';
                i += 5;
                continue;
            }
        } else if (c == '<') {
            size_t close = markup.find('>', i + 1);
            if (close != std::string_view::npos) {
                // Flushing first is harmless for an unknown tag: the next append merges equal styles.
                builder.Append(pending);
                pending.clear();
                if (builder.Apply(markup.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // For an unknown tag only the '<' is taken as text and scanning resumes right behind it.
        // In "a < b <b>c" the first candidate " b <b" fails, yet the real <b> is still found.
        pending += c;
        ++i;
    }
    builder.Append(pending);
    return builder.spans;
}

std::vector<TextSpan> Plain(std::string_view text) {
    if (text.empty()) return {};
    return {TextSpan{std::string(text), false, std::nullopt}};
}

std::string Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // The ampersand needs escaping too, or a typed "&lt;" would come back from Parse as '<'.
    for (char c : text) {
        if (c == '<')
            out += "&lt;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

}  // namespace Engine::RichText
