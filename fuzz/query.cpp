// Navigation parameters from a query text, and the percent-encoding under them.
#include "navigation/ParameterConversionError.h"
#include "navigation/ParameterList.h"
#include "navigation/PercentEncoding.h"

#include "FuzzSupport.h"

#include <cstdlib>
#include <string>

using namespace Brambly::Library::Navigation;

namespace {

// Well-formed UTF-8 after the Unicode standard's table: no overlong forms, surrogates or values beyond
// U+10FFFF. Decoding keeps other bytes escaped on purpose.
bool IsText(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int tail = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (lead < 0x80)
            tail = 0;
        else if (lead >= 0xC2 && lead <= 0xDF)
            tail = 1;
        else if (lead == 0xE0) {
            tail = 2;
            low = 0xA0;
        } else if (lead == 0xED) {
            tail = 2;
            high = 0x9F;
        } else if (lead >= 0xE1 && lead <= 0xEF)
            tail = 2;
        else if (lead == 0xF0) {
            tail = 3;
            low = 0x90;
        } else if (lead == 0xF4) {
            tail = 3;
            high = 0x8F;
        } else if (lead >= 0xF1 && lead <= 0xF3)
            tail = 3;
        else
            return false;
        if (text.size() - i <= static_cast<std::size_t>(tail)) return false;
        for (int k = 1; k <= tail; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if (byte < (k == 1 ? low : 0x80) || byte > (k == 1 ? high : 0xBF)) return false;
        }
        i += static_cast<std::size_t>(tail) + 1;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Fuzz::Text(data, size);
    // Encoding is lossless for text: decoding gives it back.
    if (IsText(text) && PercentEncoding::Decode(PercentEncoding::Encode(text)) != text) std::abort();
    (void)PercentEncoding::Decode(text);

    const ParameterList parameters(text);
    for (const std::string& key : parameters.Keys()) {
        try {
            (void)parameters.GetValue<int>(key);
            (void)parameters.GetValue<long long>(key);
            (void)parameters.GetValue<float>(key);
            (void)parameters.GetValue<double>(key);
            (void)parameters.GetValue<bool>(key);
            (void)parameters.GetValue<std::string>(key);
        } catch (const ParameterConversionError&) {}
    }
    // The query form of text reads back as the same entries.
    const ParameterList again(parameters.ToString());
    if (IsText(text) && again.ToString() != parameters.ToString()) std::abort();
    return 0;
}
