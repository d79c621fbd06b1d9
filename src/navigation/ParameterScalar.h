#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace Brambly::Library::Navigation {

// The plain values the general conversion works on: truth values, integers, reals and texts.
using ParameterScalar = std::variant<bool, std::int64_t, std::uint64_t, double, std::string>;

// The general value conversion between plain values; every failure throws ParameterConversionError.
class ParameterScalarConversion {
public:
    static bool ToBool(const ParameterScalar& value);
    static std::int64_t ToSigned(const ParameterScalar& value, std::int64_t min, std::int64_t max);
    static std::uint64_t ToUnsigned(const ParameterScalar& value, std::uint64_t max);
    static double ToReal(const ParameterScalar& value);
    static std::string ToText(const ParameterScalar& value);
};

}
