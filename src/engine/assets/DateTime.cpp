/*
 * Turns date text, calendar fields and JSON strings into a UTC instant paired with an offset in
 * minutes, and back. Parse reads left to right with a cursor shared by Digits and Expect, then
 * hands the numbers to FromLocal, which checks their ranges and subtracts the offset. ToString
 * adds the offset back before splitting the moment into fields. The JSON functions wrap these two
 * directions. The machine's time zone matters for Now and for text without an offset.
 */
#include "engine/assets/DateTime.h"

#include "engine/assets/JsonRecord.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <ctime>

namespace Engine {

namespace {

using namespace std::chrono;

constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;

// The offset is looked up for the given moment, so it includes daylight saving in force then.
// Seconds are cut to whole minutes: 3600 becomes 60.
minutes LocalOffsetAt(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    return duration_cast<minutes>(seconds(local.tm_gmtoff));
}

// Reads exactly `count` digits at `at`, advancing it.
std::optional<int> Digits(std::string_view text, std::size_t& at, int count) {
    if (at + static_cast<std::size_t>(count) > text.size()) return std::nullopt;
    int value = 0;
    for (int i = 0; i < count; ++i) {
        char c = text[at + static_cast<std::size_t>(i)];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    // The cursor moves after every digit has passed, so a failed read leaves it where it was.
    at += static_cast<std::size_t>(count);
    return value;
}

// Consumes the character on a match and nothing otherwise, which lets Parse probe for an optional
// '.' or 'Z'.
bool Expect(std::string_view text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

}  // namespace

DateTime::DateTime(Instant instant, std::chrono::minutes offset) : _instant(instant), _offset(offset) {}

DateTime DateTime::Now() {
    // The clock may be finer than 100 ns, hence the rounding down. The offset comes from this same
    // reading, so both describe one moment.
    Instant now = floor<Ticks>(system_clock::now());
    return {now, LocalOffsetAt(system_clock::to_time_t(time_point_cast<system_clock::duration>(now)))};
}

std::optional<DateTime> DateTime::FromLocal(int year, int month, int day, int hour, int minute, int second,
                                            Ticks fraction, std::chrono::minutes offset) {
    // Month and day are checked as ints: the calendar types keep only their low byte.
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59 || fraction < Ticks(0) || fraction >= seconds(1) || abs(offset) >= hours(24)) {
        return std::nullopt;
    }
    year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                        std::chrono::day(static_cast<unsigned>(day))};
    // Catches days that pass the range check but are missing from their month, such as 30
    // February.
    if (!date.ok()) return std::nullopt;
    // Holds wall-clock time in an Instant for the moment; subtracting the offset makes it UTC, so
    // 15:06 at +01:00 is stored as 14:06.
    Instant local =
        Instant(sys_days(date).time_since_epoch()) + hours(hour) + minutes(minute) + seconds(second) + fraction;
    return DateTime(local - offset, offset);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    std::size_t at = 0;
    auto year = Digits(text, at, 4);
    if (!year || !Expect(text, at, '-')) return std::nullopt;
    auto month = Digits(text, at, 2);
    if (!month || !Expect(text, at, '-')) return std::nullopt;
    auto day = Digits(text, at, 2);
    if (!day || !Expect(text, at, 'T')) return std::nullopt;
    auto hour = Digits(text, at, 2);
    if (!hour || !Expect(text, at, ':')) return std::nullopt;
    auto minute = Digits(text, at, 2);
    if (!minute || !Expect(text, at, ':')) return std::nullopt;
    auto second = Digits(text, at, 2);
    if (!second) return std::nullopt;

    std::int64_t fraction = 0;
    if (Expect(text, at, '.')) {
        std::int64_t scale = TICKS_PER_SECOND;
        std::size_t first = at;
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
            // Each digit is worth a tenth of the one before: ".25" gives 2 * 1,000,000 + 5 *
            // 100,000 = 2,500,000 ticks. From the eighth digit on, scale is 0 and adds nothing.
            scale /= 10;
            fraction += (text[at] - '0') * scale;
        }
        if (at == first) return std::nullopt;
    }

    if (at == text.size()) {
        std::tm local{};
        local.tm_year = *year - 1900;
        local.tm_mon = *month - 1;
        local.tm_mday = *day;
        local.tm_hour = *hour;
        local.tm_min = *minute;
        local.tm_sec = *second;
        // Lets mktime work out whether daylight saving applies on that date.
        local.tm_isdst = -1;
        // -1 is also the answer for 23:59:59 before the epoch in UTC; only an untouched field tells failure.
        local.tm_wday = -1;
        std::time_t moment = std::mktime(&local);
        if (moment == -1 && local.tm_wday == -1) return std::nullopt;
        // Passes the parsed numbers, not the struct, because mktime normalises its fields and
        // would turn 31 February into a day in March.
        return FromLocal(*year, *month, *day, *hour, *minute, *second, Ticks(fraction), LocalOffsetAt(moment));
    }
    minutes offset{0};
    if (!Expect(text, at, 'Z')) {
        // In bounds, since the branch above has returned when no text was left.
        char sign = text[at++];
        if (sign != '+' && sign != '-') return std::nullopt;
        auto offsetHours = Digits(text, at, 2);
        if (!offsetHours || !Expect(text, at, ':')) return std::nullopt;
        auto offsetMinutes = Digits(text, at, 2);
        // FromLocal sees just the total, where "+01:75" would pass as 135 minutes; an hour part of
        // 24 or more is refused there.
        if (!offsetMinutes || *offsetMinutes > 59) return std::nullopt;
        offset = hours(*offsetHours) + minutes(*offsetMinutes);
        if (sign == '-') offset = -offset;
    }
    if (at != text.size()) return std::nullopt;
    return FromLocal(*year, *month, *day, *hour, *minute, *second, Ticks(fraction), offset);
}

std::string DateTime::ToString() const {
    Instant local = _instant + _offset;
    // Rounds down, not towards zero, so a moment before 1970 still gets a time of day from 00:00
    // up.
    sys_days date = floor<days>(local);
    year_month_day ymd{date};
    Ticks timeOfDay = local - Instant(date.time_since_epoch());
    hh_mm_ss<Ticks> clock{timeOfDay};

    char text[48];
    int length = std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(ymd.year()),
                               static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                               static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                               static_cast<int>(clock.seconds().count()));
    std::string result(text, static_cast<std::size_t>(length));

    std::int64_t fraction = clock.subseconds().count();
    if (fraction != 0) {
        // Padding to seven digits keeps leading zeros: 500 ticks print as ".0000500" and end as
        // ".00005". A nonzero fraction always leaves a digit after the dot.
        std::snprintf(text, sizeof text, ".%07lld", static_cast<long long>(fraction));
        std::string digits(text);
        digits.erase(digits.find_last_not_of('0') + 1);
        result += digits;
    }
    long long offsetMinutes = _offset.count();
    // The sign is printed apart from the digits because -30 / 60 is 0 and would lose it; -330
    // gives "-05:30".
    std::snprintf(text, sizeof text, "%c%02lld:%02lld", offsetMinutes < 0 ? '-' : '+', std::llabs(offsetMinutes) / 60,
                  std::llabs(offsetMinutes) % 60);
    return result + text;
}

void to_json(nlohmann::json& json, const DateTime& value) { json = value.ToString(); }

void from_json(const nlohmann::json& json, DateTime& value) {
    std::optional<DateTime> parsed =
        json.is_string() ? DateTime::Parse(json.get_ref<const std::string&>()) : std::nullopt;
    // Throws before the assignment, so value stays unchanged on failure. ReadField catches this
    // type and puts the key in front.
    if (!parsed) throw Json::FieldError(json.dump() + " is no ISO 8601 date and time");
    value = *parsed;
}

}  // namespace Engine
