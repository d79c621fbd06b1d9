#pragma once

#include <string>
#include <string_view>

namespace Quillet::Tools::Words {

// Decodes UTF-8; throws std::runtime_error on malformed input.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
// Lower case for the letters German words use (ASCII, Ä, Ö, Ü).
char32_t ToLowerGerman(char32_t c);
std::u32string ToLowerGerman(std::u32string_view text);

}
