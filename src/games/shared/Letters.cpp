#include "games/shared/Letters.h"

#include "engine/render/Utf8.h"

#include <utility>

namespace Quillet::Games::Shared {

namespace {

// U+0300 ... U+036F, the combining marks an editor may write after a vowel instead of a composed letter.
bool IsCombiningMark(std::string_view codePoint) {
    if (codePoint.size() != 2) return false;
    const auto lead = static_cast<unsigned char>(codePoint[0]);
    const auto trail = static_cast<unsigned char>(codePoint[1]);
    return (lead == 0xCC && trail >= 0x80) || (lead == 0xCD && trail <= 0xAF);
}

// The composed umlaut of a vowel and a combining diaeresis, so both spellings fill and match the same cell.
std::string Composed(std::string letter) {
    static constexpr std::string_view DIAERESIS = "\xCC\x88";
    static constexpr std::pair<char, const char*> UMLAUTS[] = {{'A', "Ä"}, {'O', "Ö"}, {'U', "Ü"},
                                                               {'a', "ä"}, {'o', "ö"}, {'u', "ü"}};
    if (letter.size() != 3 || std::string_view(letter).substr(1) != DIAERESIS) return letter;
    for (const auto& [vowel, umlaut] : UMLAUTS)
        if (letter[0] == vowel) return umlaut;
    return letter;
}

}

std::vector<std::string> SplitLetters(std::string_view text) {
    std::vector<std::string> letters;
    std::size_t i = 0;
    while (i < text.size()) {
        // A broken sequence counts as its one lead byte.
        const std::size_t length = Engine::Utf8::Decode(text, i).length;
        const std::string_view codePoint = text.substr(i, length);
        if (IsCombiningMark(codePoint) && !letters.empty())
            letters.back() = Composed(letters.back() + std::string(codePoint));
        else
            letters.emplace_back(codePoint);
        i += length;
    }
    return letters;
}

std::vector<std::string> RowLetters(std::string_view row) {
    std::vector<std::string> letters;
    for (std::string& letter : SplitLetters(row))
        if (letter != " ") letters.push_back(std::move(letter));
    return letters;
}

std::string ToUpper(std::string_view word) {
    std::string upper;
    for (const std::string& letter : SplitLetters(word)) {
        if (letter.size() == 1 && letter[0] >= 'a' && letter[0] <= 'z')
            upper += static_cast<char>(letter[0] - 'a' + 'A');
        else if (letter == "ä")
            upper += "Ä";
        else if (letter == "ö")
            upper += "Ö";
        else if (letter == "ü")
            upper += "Ü";
        else
            upper += letter;
    }
    return upper;
}

}
