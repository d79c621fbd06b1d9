/*
 * These tests pin the rules of the ordered key and value list behind the parameter bags, exercised
 * through CustomParameters. Query text is split and percent-decoded into string entries, typed
 * values can be added beside them, and writing the list encodes everything back to text.
 * Conversion happens at the read, so a bad value is stored without complaint and throws only when
 * a type is requested that it cannot become. A missing key, a null entry and an unconvertible
 * value are three separate outcomes, and the tests keep them apart.
 */
#include "navigation/CustomParameters.h"
#include "navigation/NavigationDirection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Brambly::Library::Navigation;

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Flattens a list into comparable pairs in iteration order. It also checks that each value is
// still held as a string, so "1" must not have been turned into a number while parsing.
Pairs TextEntries(const ParameterList& list) {
    Pairs pairs;
    for (const auto& [key, value] : list) {
        EXPECT_TRUE(value.Is<std::string>()) << key;
        pairs.emplace_back(key, value.As<std::string>());
    }
    return pairs;
}

struct ParseCase {
    const char* text;
    Pairs entries;
};

}

TEST(ParameterList, ParsesQueryTexts) {
    // A pair is split at its first equals sign, so "a=1=2" gives the value "1=2". A part without
    // an equals sign is dropped, while an empty key or value is kept. Only a question mark in
    // first position is stripped, so " ?a=1" keeps it in the key. A plus sign stays a plus.
    // Escapes are decoded only where they form valid UTF-8; others stay exactly as written, letter
    // case included, so "%41%FF%42" becomes "A%FFB".
    const ParseCase cases[] = {
        {"?a=1&b=x%20y", {{"a", "1"}, {"b", "x y"}}},
        {"a=1=2", {{"a", "1=2"}}},
        {"flag&b=2", {{"b", "2"}}},
        {"=5", {{"", "5"}}},
        {"a=1&&b=", {{"a", "1"}, {"b", ""}}},
        {"?", {}},
        {"", {}},
        {"   \t ", {}},
        {"\xC2\xA0\xE3\x80\x80", {}},
        {"?%3F=x", {{"?", "x"}}},
        {"%C3%84rger=Stra%C3%9Fe", {{"Ärger", "Straße"}}},
        {"a+b=c+d", {{"a+b", "c+d"}}},
        {"k=%ZZ%4", {{"k", "%ZZ%4"}}},
        {"k=%FF%C3", {{"k", "%FF%C3"}}},
        {"k=%41%FF%42", {{"k", "A%FFB"}}},
        {"k=%ff%c3", {{"k", "%ff%c3"}}},
        {"k=%c3%a4%Fe%e2%82", {{"k", "ä%Fe%e2%82"}}},
        {" ?a=1", {{" ?a", "1"}}},
    };
    for (const auto& c : cases) {
        const CustomParameters bag(c.text);
        EXPECT_EQ(TextEntries(bag), c.entries) << c.text;
        EXPECT_EQ(bag.Count(), c.entries.size()) << c.text;
    }
}

TEST(ParameterList, WritesPercentEncodedQueryAndReadsItBack) {
    CustomParameters bag("?a=1&b=x%20y");
    EXPECT_EQ(bag.ToString(), "?a=1&b=x%20y");

    CustomParameters written;
    written.Add("Grüße & mehr", "x/y=z?");
    // The characters -._~ pass through unescaped, while others are written as their UTF-8 bytes,
    // so a space becomes %20 and ß becomes %C3%9F.
    written.Add("safe-._~", "Ä ß€😀");
    written.Add("n", 7);
    written.Add("empty", nullptr);
    const std::string text = written.ToString();
    EXPECT_EQ(text,
              "?Gr%C3%BC%C3%9Fe%20%26%20mehr=x%2Fy%3Dz%3F&safe-._~=%C3%84%20%C3%9F%E2%82%AC%F0%9F%98%80&n=7&empty=");

    // Reading back restores the text but not the types: the number 7 returns as "7" and the null
    // entry as an empty string.
    const CustomParameters reread(text);
    EXPECT_EQ(TextEntries(reread),
              (Pairs{{"Grüße & mehr", "x/y=z?"}, {"safe-._~", "Ä ß€😀"}, {"n", "7"}, {"empty", ""}}));
    // An empty list writes nothing at all, not even the question mark.
    EXPECT_EQ(CustomParameters().ToString(), "");
}

TEST(ParameterList, KeepsDuplicatesInInsertionOrder) {
    CustomParameters bag;
    bag.Add("k", 1);
    bag.Add("other", "x");
    bag.Add("k", 2);
    EXPECT_EQ(bag.Count(), 3u);
    // Indexing by key finds the first of several equal keys; GetValues is the way to reach the
    // later ones.
    EXPECT_EQ(bag["k"].As<int>(), 1);
    EXPECT_EQ(bag.GetValues<int>("k"), (std::vector<int>{1, 2}));
    EXPECT_EQ(bag.Keys(), (std::vector<std::string>{"k", "other", "k"}));
    EXPECT_TRUE(bag.GetValues<int>("missing").empty());
}

TEST(ParameterList, ComparesKeysOrdinally) {
    CustomParameters bag;
    bag.Add("GameInfo", 1);
    EXPECT_FALSE(bag.ContainsKey("gameinfo"));
    // Indexing with an unknown key yields a null value instead of failing.
    EXPECT_TRUE(bag["gameinfo"].IsNull());
    EXPECT_TRUE(bag.ContainsKey("GameInfo"));
}

TEST(ParameterList, MissingKeysAndNullValuesGiveDefaults) {
    CustomParameters bag;
    bag.Add("nothing", nullptr);
    EXPECT_EQ(bag.GetValue<int>("missing"), 0);
    EXPECT_EQ(bag.GetValue<std::string>("missing"), "");

    bool flag = true;
    // The flag starts as true to show that a failed lookup also overwrites the output, with the
    // default of its type.
    EXPECT_FALSE(bag.TryGetValue("missing", flag));
    EXPECT_FALSE(flag);

    int number = 5;
    // A null entry counts as present, so the result is true although the number is reset from 5 to
    // 0.
    EXPECT_TRUE(bag.TryGetValue("nothing", number));
    EXPECT_EQ(number, 0);
    EXPECT_EQ(bag.GetValues<int>("nothing"), (std::vector<int>{0}));
}

TEST(ParameterList, ConvertsPlainValues) {
    // The escaped blanks around False and 42 are decoded first and then tolerated by the
    // conversion; the capital F is accepted too.
    CustomParameters bag("t=true&f=%20False%20&yes=yes&n=%2042%20&big=3000000000&neg=-7&real=2.5&word=zwei");
    bag.Add("half", 2.5);
    bag.Add("oddHalf", 3.5);
    bag.Add("three", 300);
    bag.Add("on", true);
    bag.Add("short", 0.1f);

    bool flag = false;
    EXPECT_TRUE(bag.TryGetValue("t", flag));
    EXPECT_TRUE(flag);
    EXPECT_FALSE(bag.GetValue<bool>("f"));
    EXPECT_EQ(bag.GetValue<int>("n"), 42);
    EXPECT_EQ(bag.GetValue<long long>("big"), 3000000000LL);
    EXPECT_EQ(bag.GetValue<int>("neg"), -7);
    EXPECT_DOUBLE_EQ(bag.GetValue<double>("real"), 2.5);
    // Halves are rounded to the nearest even number: 2.5 gives 2 and 3.5 gives 4. Truncation would
    // give 3 for the second, and rounding up would give 3 for the first.
    EXPECT_EQ(bag.GetValue<int>("half"), 2);
    EXPECT_EQ(bag.GetValue<int>("oddHalf"), 4);
    EXPECT_EQ(bag.GetValue<int>("on"), 1);
    EXPECT_TRUE(bag.GetValue<bool>("three"));
    EXPECT_EQ(bag.GetValue<std::string>("three"), "300");
    // The text is the short form of the float, not the digits that would appear after widening
    // 0.1f to double.
    EXPECT_EQ(bag.GetValue<std::string>("short"), "0.1");
    EXPECT_FLOAT_EQ(bag.GetValue<float>("three"), 300.0f);
}

TEST(ParameterList, ConversionErrorsReachTheCaller) {
    CustomParameters bag("yes=yes&big=3000000000&neg=-1&word=zwei&empty=");
    bag.Add("three", 300);
    bag.Add("record", std::make_shared<std::vector<int>>());

    bool flag = false;
    // False is reserved for a missing key. A key that exists with an unconvertible value throws,
    // even from TryGetValue.
    EXPECT_THROW(bag.TryGetValue("yes", flag), ParameterConversionError);
    // 3000000000 is above 2147483647, the largest 32-bit int, and is refused instead of wrapping;
    // the same holds below for -1 as unsigned and 300 as unsigned char.
    EXPECT_THROW(bag.GetValue<int>("big"), ParameterConversionError);
    EXPECT_THROW(bag.GetValue<unsigned>("neg"), ParameterConversionError);
    EXPECT_THROW(bag.GetValue<double>("word"), ParameterConversionError);
    // Empty text is not null, so it gets no default of 0 and fails like other text that is no
    // number.
    EXPECT_THROW(bag.GetValue<int>("empty"), ParameterConversionError);
    EXPECT_THROW(bag.GetValue<unsigned char>("three"), ParameterConversionError);
    EXPECT_THROW(bag.GetValues<int>("record"), ParameterConversionError);
    EXPECT_THROW(bag.GetValue<std::string>("record"), ParameterConversionError);
    // Failed reads remove nothing: five parsed entries and two added ones are still there.
    EXPECT_EQ(bag.Count(), 7u);
}

TEST(ParameterList, EnumerationsAreReadOnlyWithinTheirMembers) {
    CustomParameters bag("two=2&nine=9&minus=-1");
    bag.Add("one", 1);
    bag.Add("direct", NavigationDirection::Detached);
    // The text "2" and the number 1 both convert through the underlying value, but 9 and -1 match
    // no member and throw.
    EXPECT_EQ(bag.GetValue<NavigationDirection>("two"), NavigationDirection::Detached);
    EXPECT_EQ(bag.GetValue<NavigationDirection>("one"), NavigationDirection::Back);
    EXPECT_EQ(bag.GetValue<NavigationDirection>("direct"), NavigationDirection::Detached);
    for (const char* key : {"nine", "minus"})
        EXPECT_THROW(bag.GetValue<NavigationDirection>(key), ParameterConversionError) << key;
}

namespace {

struct Named {
    virtual ~Named() = default;
    virtual std::string Name() const = 0;
};
struct Shape {
    virtual ~Shape() = default;
};
// Two polymorphic bases let the test below ask for the first base through the shared pointer and
// for the second through the raw one.
struct Circle : Shape, Named {
    std::string Name() const override { return "Kreis"; }
};
struct Unrelated {
    virtual ~Unrelated() = default;
};

}

TEST(ParameterList, ReturnsObjectsThatAreNoEngineObjectsAsTheirOwnType) {
    auto circle = std::make_shared<Circle>();
    const Circle* readOnly = circle.get();
    CustomParameters bag;
    bag.Add("shared", circle);
    bag.Add("raw", circle.get());
    bag.Add("readOnly", readOnly);
    bag.Add("none", std::shared_ptr<Circle>());

    EXPECT_EQ(bag.GetValue<std::shared_ptr<Circle>>("shared"), circle);
    // Adding const on the way out is allowed, although the entry was stored as a pointer to a
    // mutable object.
    const auto asConst = bag.GetValue<std::shared_ptr<const Circle>>("shared");
    ASSERT_TRUE(asConst);
    EXPECT_EQ(asConst->Name(), "Kreis");
    // The three owners are the local pointer, the entry in the bag and asConst; the temporary from
    // the comparison above is already gone.
    EXPECT_EQ(circle.use_count(), 3);
    EXPECT_EQ(bag.GetValue<const Circle*>("raw"), readOnly);
    EXPECT_EQ(bag.GetValue<const Circle*>("readOnly"), readOnly);
    // An empty pointer is treated as null before types are compared, so even the base class that
    // is refused below reads as nullptr here.
    EXPECT_EQ(bag.GetValue<std::shared_ptr<Shape>>("none"), nullptr);

    // Without the engine's root class there is no run-time type to cast from: a base class is refused like an
    // unrelated class, and const is never taken away.
    EXPECT_THROW(bag.GetValue<std::shared_ptr<Shape>>("shared"), ParameterConversionError);
    EXPECT_THROW(bag.GetValue<Named*>("raw"), ParameterConversionError);
    EXPECT_THROW(bag.GetValue<Circle*>("readOnly"), ParameterConversionError);
    EXPECT_THROW(bag.GetValue<std::shared_ptr<Unrelated>>("shared"), ParameterConversionError);
    EXPECT_THROW(bag.GetValue<Unrelated*>("raw"), ParameterConversionError);
    EXPECT_THROW(bag.GetValue<int>("shared"), ParameterConversionError);
}
