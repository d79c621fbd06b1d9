#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quillet::Games::Shared {

// The letters of UTF-8 text, each as its own string ("ÄPFEL" gives five letters). A combining mark stays
// with the letter before it, and a vowel with a combining diaeresis becomes the composed umlaut. Invalid
// bytes become one letter each, so nothing is dropped silently.
std::vector<std::string> SplitLetters(std::string_view text);

// A row of a layout: its letters with the blanks left out.
std::vector<std::string> RowLetters(std::string_view row);

// Upper case as the grids write it: a-z and ä, ö, ü. The level data keeps words with ß out of the grids
// (ß has no capital a child knows), so ß is left as it is.
std::string ToUpper(std::string_view word);

}
