#pragma once

#include <string>
#include <string_view>

namespace Brambly::Library::Navigation {

// URI data escaping after RFC 3986 over the UTF-8 bytes of a text.
class PercentEncoding {
public:
    // Every byte outside A-Z, a-z, 0-9 and "-._~" becomes "%" and two upper-case hex digits.
    static std::string Encode(std::string_view text);
    // Decodes "%XX" runs; malformed escapes and escapes that would not form valid UTF-8 stay as written.
    static std::string Decode(std::string_view text);
};

}
