/*
 * Checks that a date and time with a UTC offset survives the way from local fields to text and
 * back, and that malformed input gives an empty result. The value keeps its offset beside the
 * moment, so two values for the same instant can differ. Tests that depend on the local zone first
 * set TZ through a guard object; that is state of the whole process, so they must not run beside
 * other threads that read the environment.
 */
#include "engine/assets/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

using namespace std::chrono;
using Engine::DateTime;

// Sets a fixed POSIX zone for one test and restores the previous one.
class ZoneGuard {
public:
    explicit ZoneGuard(const char* zone) {
        // Copied into a string, because setenv may invalidate the pointer that getenv returned.
        if (const char* old = std::getenv("TZ")) _old = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneGuard() {
        if (_old.empty()) {
            unsetenv("TZ");
        } else {
            setenv("TZ", _old.c_str(), 1);
        }
        // The C library keeps the zone it last read, so it has to be told to read TZ again after
        // the change.
        tzset();
    }

private:
    std::string _old;
};

struct LocalCase {
    int year, month, day, hour, minute, second;
    // A tick is 100 nanoseconds: 2'500'000 of them are 0.25 seconds, and a single one is the
    // seventh decimal place.
    std::int64_t ticks;
    int offsetMinutes;
    const char* text;
};

TEST(DateTimeTest, FormatsLocalTimeWithOffsetAndDropsTrailingZeros) {
    const LocalCase cases[] = {
        {2021, 3, 4, 15, 6, 7, 2'500'000, 60, "2021-03-04T15:06:07.25+01:00"},
        {2021, 3, 4, 15, 6, 7, 0, 60, "2021-03-04T15:06:07+01:00"},
        {2021, 3, 4, 15, 6, 7, 1, 60, "2021-03-04T15:06:07.0000001+01:00"},
        {1999, 12, 31, 23, 59, 59, 9'999'999, -210, "1999-12-31T23:59:59.9999999-03:30"},
        {2024, 2, 29, 0, 0, 0, 1'000'000, 0, "2024-02-29T00:00:00.1+00:00"},
        {1969, 7, 20, 20, 17, 40, 0, 345, "1969-07-20T20:17:40+05:45"},
    };
    for (const LocalCase& c : cases) {
        SCOPED_TRACE(c.text);
        auto value = DateTime::FromLocal(c.year, c.month, c.day, c.hour, c.minute, c.second, DateTime::Ticks(c.ticks),
                                         minutes(c.offsetMinutes));
        ASSERT_TRUE(value);
        EXPECT_EQ(value->ToString(), c.text);
        EXPECT_EQ(DateTime::Parse(c.text), value);
    }
}

TEST(DateTimeTest, OffsetShiftsTheInstantNotTheLocalFields) {
    auto berlin = DateTime::FromLocal(2021, 1, 1, 0, 30, 0, {}, hours(1));
    auto newYork = DateTime::FromLocal(2020, 12, 31, 18, 30, 0, {}, hours(-5));
    ASSERT_TRUE(berlin && newYork);
    // 00:30 at +01:00 and 18:30 at -05:00 on the day before are both 23:30 UTC on 31 December
    // 2020.
    EXPECT_EQ(berlin->UtcInstant(), newYork->UtcInstant());
    EXPECT_EQ(berlin->UtcInstant(),
              DateTime::Instant(sys_days(2020y / 12 / 31).time_since_epoch()) + hours(23) + minutes(30));
    EXPECT_NE(*berlin, *newYork);
}

TEST(DateTimeTest, ParsesOtherWritersForms) {
    auto utc = DateTime::Parse("2021-03-04T15:06:07Z");
    ASSERT_TRUE(utc);
    EXPECT_EQ(utc->Offset(), minutes(0));
    EXPECT_EQ(utc->ToString(), "2021-03-04T15:06:07+00:00");

    auto nanos = DateTime::Parse("2021-03-04T15:06:07.123456789+02:00");
    ASSERT_TRUE(nanos);
    // Ticks hold seven decimals, so the last two digits are cut off; rounding would end in 568.
    EXPECT_EQ(nanos->ToString(), "2021-03-04T15:06:07.1234567+02:00");

    // POSIX zone strings count hours west of Greenwich as positive, so QLT-3 lies three hours east
    // and gives +03:00.
    ZoneGuard zone("QLT-3");
    auto local = DateTime::Parse("2021-03-04T15:06:07.5");
    ASSERT_TRUE(local);
    EXPECT_EQ(local->ToString(), "2021-03-04T15:06:07.5+03:00");
}

// The second before the epoch is the one local time whose calendar lookup answers -1, a valid moment.
TEST(DateTimeTest, ParsesTheSecondBeforeTheEpochWithoutOffset) {
    ZoneGuard zone("UTC0");
    auto last = DateTime::Parse("1969-12-31T23:59:59");
    ASSERT_TRUE(last);
    EXPECT_EQ(last->UtcInstant().time_since_epoch(), seconds(-1));
    EXPECT_EQ(last->ToString(), "1969-12-31T23:59:59+00:00");
}

TEST(DateTimeTest, RejectsMalformedTextAndFields) {
    const char* cases[] = {
        "",
        "2021-02-30T00:00:00Z",
        "2021-13-01T00:00:00Z",
        "2021-03-04T24:00:00Z",
        "2021-03-04T12:60:00Z",
        "2021-03-04T12:00:60Z",
        "2021-03-04 15:06:07Z",
        "2021-03-04T15:06:07.+01:00",
        "2021-03-04T15:06:07+01",
        "2021-03-04T15:06:07+0100",
        "2021-03-04T15:06:07+01:60",
        "2021-03-04T15:06:07+24:00",
        "2021-03-04T15:06:07+01:00x",
        "21-03-04T15:06:07Z",
    };
    for (const char* text : cases) EXPECT_FALSE(DateTime::Parse(text)) << text;
    // Cut to eight bits, 257 becomes 1, a valid January, so the month has to be checked before any
    // narrowing.
    EXPECT_FALSE(DateTime::FromLocal(2021, 257, 1, 0, 0, 0, {}, {}));
    EXPECT_FALSE(DateTime::FromLocal(2021, 1, 288, 0, 0, 0, {}, {}));
}

TEST(DateTimeTest, NowUsesTheLocalZone) {
    ZoneGuard zone("QLT-3:30");
    // The clock may be finer than a tick. Rounding down before and up after keeps the bounds
    // around a value that was itself brought to whole ticks.
    auto before = floor<DateTime::Ticks>(system_clock::now());
    DateTime now = DateTime::Now();
    auto after = ceil<DateTime::Ticks>(system_clock::now());
    EXPECT_EQ(now.Offset(), minutes(210));
    EXPECT_LE(before, now.UtcInstant());
    EXPECT_LE(now.UtcInstant(), after);
}

}  // namespace
