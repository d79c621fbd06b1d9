#pragma once

#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// A moment together with the UTC offset of the local time it was taken in, to 100 ns. Its text form is
// ISO 8601 local time with offset and up to seven fractional digits, trailing zeros dropped
// ("2021-03-04T15:06:07.25+01:00"); JSON holds it as that string.
class DateTime {
public:
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    using Instant = std::chrono::time_point<std::chrono::system_clock, Ticks>;

    DateTime() = default;
    DateTime(Instant instant, std::chrono::minutes offset);

    // Now, in this machine's local time zone.
    static DateTime Now();
    // From local calendar fields; none for a day, time or offset out of range.
    static std::optional<DateTime> FromLocal(int year, int month, int day, int hour, int minute, int second,
                                             Ticks fraction, std::chrono::minutes offset);
    // Accepts "Z", "+hh:mm", "-hh:mm" or no offset (then this machine's zone); more than seven fractional
    // digits are cut to seven.
    static std::optional<DateTime> Parse(std::string_view text);

    [[nodiscard]] std::string ToString() const;
    [[nodiscard]] Instant UtcInstant() const { return _instant; }
    [[nodiscard]] std::chrono::minutes Offset() const { return _offset; }

    bool operator==(const DateTime&) const = default;

private:
    Instant _instant{};
    std::chrono::minutes _offset{0};
};

void to_json(nlohmann::json& json, const DateTime& value);
void from_json(const nlohmann::json& json, DateTime& value);

}  // namespace Engine
