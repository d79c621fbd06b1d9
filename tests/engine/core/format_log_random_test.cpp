/*
 * Checks text formatting, the log filter, readable type names and the random generator, each
 * without an application. Formatting is a table of results and expected strings. The log test
 * reads messages back through a LogCapture, and the random test runs two generators with one seed
 * side by side.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/LogCapture.h"
#include "engine/core/RandomGenerator.h"
#include "engine/core/TypeName.h"

using namespace Engine;

namespace {

enum class Theme { None, Underwater };

TEST(Format, NumberedPlaceholdersAndSpecs) {
    struct Case {
        std::string actual;
        const char* expected;
    };
    // 2.25 and -0.25 are exact in binary, so they show that a tie goes to the even digit: 2.2 and
    // -0.2. An enum prints as its number, a bool as True, and a placeholder without an argument
    // stays as written.
    const Case cases[] = {
        {Format("{0} und {1}", "Äpfel", 3), "Äpfel und 3"},
        {Format("{1}{0}{1}", 'x', std::string("ß")), "ßxß"},
        {Format("{0:F2} s", 1.005f * 2), "2.01 s"},
        {Format("{0:D3}", 7), "007"},
        {Format("{0:00}:{1:00}", 1, 5), "01:05"},
        {Format("{0:0.0}", 2.25), "2.2"},
        {Format("{{{0}}}", 5), "{5}"},
        {Format("{0} {1}", true, Theme::Underwater), "True 1"},
        {Format("fehlt {2}", 1), "fehlt {2}"},
        {Format("{0:F1}", -0.25), "-0.2"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(Log, FilterAndCapture) {
    LogCapture capture;
    // The minimum level is shared by the whole process, so it is saved here and put back for later
    // tests.
    LogLevel before = Log::minimumLevel();
    Log::Info("Start");
    Log::Warning("Requested instance of type {0}, but no instance has been registered.", "Foo");
    Log::SetMinimumLevel(LogLevel::Error);
    // Below the minimum level and so not captured; errors and exceptions still pass.
    Log::Warning("verschluckt");
    Log::Error("Fehler {0}", 1);
    Log::Exception(std::runtime_error("kaputt"));
    Log::SetMinimumLevel(before);

    EXPECT_EQ(capture.Lines(), (std::vector<std::string>{"Start",
                                                         "Requested instance of type Foo, but no instance has "
                                                         "been registered.",
                                                         "Fehler 1", "kaputt"}));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(capture.Contains("kaputt", LogLevel::Exception));
    // The level has to match exactly: an exception is not found among the errors.
    EXPECT_FALSE(capture.Contains("kaputt", LogLevel::Error));
}

TEST(TypeName, ReadableNames) {
    EXPECT_EQ(TypeName<Theme>(), "(anonymous namespace)::Theme");
    EXPECT_EQ(ShortTypeName<Theme>(), "Theme");
    // Only the start is compared, because std::string is an alias and the template arguments that
    // follow differ between libraries.
    EXPECT_EQ(ShortTypeName<std::string>().rfind("basic_string", 0), 0u);
}

TEST(Random, SeededRangesKeepTheirBounds) {
    RandomGenerator a(42), b(42);
    std::set<int> ints;
    bool sawMin = false, sawMax = false;
    for (int i = 0; i < 10000; ++i) {
        int v = a.Range(-2, 3);
        EXPECT_EQ(v, b.Range(-2, 3)) << "same seed, same sequence";
        ints.insert(v);
        float f = a.Range(1.0f, 2.0f);
        // The results of b are thrown away, but each call has to be repeated in the same order to
        // keep both sequences in step.
        b.Range(1.0f, 2.0f);
        EXPECT_GE(f, 1.0f);
        EXPECT_LE(f, 2.0f);
        Vec2 p = a.insideUnitCircle();
        b.insideUnitCircle();
        EXPECT_LE(p.sqrMagnitude(), 1.0f);
        float u = a.value();
        b.value();
        // Among 10000 draws about ten are expected in each outer thousandth, and the fixed seeds
        // make the outcome the same on every run.
        sawMin = sawMin || u < 0.001f;
        sawMax = sawMax || u > 0.999f;
    }
    EXPECT_EQ(ints, (std::set<int>{-2, -1, 0, 1, 2})) << "max is exclusive";
    EXPECT_TRUE(sawMin && sawMax);
    // An empty range and a reversed one both return the first bound.
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_EQ(a.Range(5, 1), 5);
    RandomGenerator c(43);
    EXPECT_NE(RandomGenerator(42).NextUInt(), c.NextUInt());
}

}  // namespace
