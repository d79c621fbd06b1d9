/*
 * Writes parameter values as text and demands a plain form of them for conversions.
 */
#include "navigation/ParameterValue.h"

#include <charconv>

namespace Brambly::Library::Navigation {

std::string detail::FloatText(float value) {
    char buffer[32];
    // to_chars writes no terminator, so the string ends at result.ptr; 0.1f gives "0.1".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string ParameterValue::ToText() const { return _holder ? _holder->Text() : std::string(); }

const ParameterScalar& ParameterValue::RequireScalar(std::optional<ParameterScalar>& storage) const {
    // As has already returned for null, so _holder is set here.
    storage = _holder->Scalar();
    if (!storage) throw ParameterConversionError("a value of this kind has no conversion to a plain value");
    return *storage;
}

}
