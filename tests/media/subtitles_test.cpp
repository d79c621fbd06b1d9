/*
 * Covers the path of subtitles from SRT text to the listener, and the timed cues that work in a
 * similar way. The parser tests feed text in and compare entries, and the writer test sends
 * entries out and back through the parser. The fixtures then move a clock with SetTime and collect
 * what the listeners hear. Subtitles and cues treat their end time differently: a subtitle is
 * already over at its end, while a cue is still active there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "media/SrtParser.h"
#include "media/SrtWriter.h"
#include "media/Subtitles.h"
#include "media/TimeBasedEventCollection.h"

namespace Brambly::Media {
namespace {

// The second entry ends with the text itself, without a blank line or newline after it. The gap
// from 2.5 to 3.0 s gives the fixture below a moment with no subtitle.
const char* const TWO_ENTRIES = "1\n00:00:01,000 --> 00:00:02,500\nA\n\n2\n00:00:03,000 --> 00:00:04,000\nB\nC";

// Uses EXPECT because the ASSERT macros need a function returning void. After a failure the caller
// still gets the pointer, which the parser sets to an empty object even when it refuses the text.
std::unique_ptr<Subtitles> Parse(std::string_view text) {
    std::unique_ptr<Subtitles> parsed;
    EXPECT_TRUE(SrtParser::TryParseSubtitles(text, parsed));
    return parsed;
}

TEST(SrtParserTest, ReadsTheEntriesWithTheirLines) {
    std::unique_ptr<Subtitles> parsed = Parse(TWO_ENTRIES);
    ASSERT_EQ(parsed->Entries().size(), 2u);
    EXPECT_EQ(parsed->Entries()[0].text, "A");
    EXPECT_FLOAT_EQ(parsed->Entries()[0].startTime, 1.0f);
    EXPECT_FLOAT_EQ(parsed->Entries()[0].endTime, 2.5f);
    EXPECT_EQ(parsed->Entries()[1].text, "B\nC");
    EXPECT_FLOAT_EQ(parsed->Entries()[1].startTime, 3.0f);
    EXPECT_FLOAT_EQ(parsed->Entries()[1].endTime, 4.0f);

    // Windows line ends and a dot before the milliseconds are accepted too, and no carriage return
    // may remain in the text.
    std::unique_ptr<Subtitles> crlf = Parse("1\r\n00:00:01.000 --> 00:00:02.000\r\nEins\r\n\r\n");
    ASSERT_EQ(crlf->Entries().size(), 1u);
    EXPECT_EQ(crlf->Entries()[0].text, "Eins");
}

TEST(SrtParserTest, EachNumberIsFoundOnItsOwn) {
    // The numbers jump from 1 to 3 and the first entry has three lines of text; neither may hide
    // the second entry.
    std::unique_ptr<Subtitles> parsed =
        Parse("1\n00:00:01,000 --> 00:00:02,000\nA\nB\nC\n\n3\n00:00:05,000 --> 00:00:06,000\nDrei\n\n");
    ASSERT_EQ(parsed->Entries().size(), 2u);
    EXPECT_EQ(parsed->Entries()[1].text, "Drei");
}

TEST(SrtParserTest, RefusesEmptyTextAndUnreadableTimeLines) {
    // In turn: no text at all, a time line without the arrow, a start time with only two fields,
    // and letters where digits belong.
    const char* const broken[] = {
        "",
        "1\n00:00:01,000 00:00:02,000\nKein Pfeil\n",
        "1\n00:01,000 --> 00:00:02,000\nZu kurz\n",
        "1\n00:00:xx,000 --> 00:00:02,000\nKeine Zahl\n",
    };
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        std::unique_ptr<Subtitles> parsed;
        EXPECT_FALSE(SrtParser::TryParseSubtitles(text, parsed));
        ASSERT_NE(parsed, nullptr);
        EXPECT_TRUE(parsed->Entries().empty());
    }
    std::unique_ptr<Subtitles> none;
    EXPECT_TRUE(SrtParser::TryParseSubtitles("nur Text\n", none)) << "no entry is no error";
    EXPECT_TRUE(none->Entries().empty());
}

TEST(SrtParserTest, TimecodesAndMarkup) {
    float seconds = 0.0f;
    // 1 minute and 2.5 seconds make 62.5; the spaces around the timecode are ignored.
    ASSERT_TRUE(SrtParser::TryParseTimecode(" 00:01:02,500 ", seconds));
    EXPECT_FLOAT_EQ(seconds, 62.5f);
    // The digits after the dot are a decimal fraction, so .25 is a quarter of a second and not 25
    // milliseconds.
    ASSERT_TRUE(SrtParser::TryParseTimecode("01:00:00.25", seconds));
    EXPECT_FLOAT_EQ(seconds, 3600.25f);
    EXPECT_EQ(SrtParser::ToDisplayMarkup("Zieh<br>das<br/>Wort<br />hin"), "Zieh\ndas\nWort\nhin");
    EXPECT_EQ(SrtParser::ToDisplayMarkup("<font color=\"#ff0000\">rot</font> und grün"),
              "<color=#ff0000>rot</color> und grün");
}

TEST(SrtWriterTest, WrittenSubtitlesReadBack) {
    // 3725.5 s is 3600 + 2 * 60 + 5.5, hence 01:02:05,500. The times used are exact both in float
    // and in whole milliseconds, so the round trip loses nothing.
    const std::vector<Subtitle> entries{{"Im Wortgitter haben sich Wörter versteckt.", 0.0f, 3.25f},
                                        {"Fahre mit dem Finger\nüber die Buchstaben.", 3.25f, 3725.5f}};
    const std::string text = SrtWriter::Write(entries);
    EXPECT_NE(text.find("01:02:05,500"), std::string::npos);
    std::unique_ptr<Subtitles> back = Parse(text);
    ASSERT_EQ(back->Entries().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(back->Entries()[i].text, entries[i].text);
        EXPECT_FLOAT_EQ(back->Entries()[i].startTime, entries[i].startTime);
        EXPECT_FLOAT_EQ(back->Entries()[i].endTime, entries[i].endTime);
    }
}

class SubtitlesTest : public ::testing::Test {
public:
    void SetUp() override {
        subtitles = Parse(TWO_ENTRIES);
        // The same listener is added twice on purpose: a second registration must not double the
        // reports.
        subtitles->AddSubtitleChangedListener(this, &SubtitlesTest::OnChanged);
        subtitles->AddSubtitleChangedListener(this, &SubtitlesTest::OnChanged);
    }
    void OnChanged(const std::string& text) { raised.push_back(text); }

    std::unique_ptr<Subtitles> subtitles;
    std::vector<std::string> raised;
};

TEST_F(SubtitlesTest, ReportsEachChangeOnce) {
    // Step by step: 0.5 reports "" because the first call reports even when nothing is shown, 1.2
    // gives A, 1.5 nothing new, 2.7 the gap, 3.5 the second entry, 3.9 nothing new, 4.0 its end,
    // and 9.0 nothing new.
    for (float t : {0.5f, 1.2f, 1.5f, 2.7f, 3.5f, 3.9f, 4.0f, 9.0f}) subtitles->SetTime(t);
    EXPECT_EQ(raised, (std::vector<std::string>{"", "A", "", "B\nC", ""}))
        << "registered twice, heard once; the end of a subtitle is outside it";
}

TEST_F(SubtitlesTest, SeekingBackLooksUpFromTheStart) {
    subtitles->SetTime(3.5f);
    // 1.0 is exactly the start of the first entry, and the start belongs to it.
    subtitles->SetTime(1.0f);
    subtitles->SetTime(0.2f);
    EXPECT_EQ(raised, (std::vector<std::string>{"B\nC", "A", ""}));
    subtitles->SetTime(3.2f);
    EXPECT_EQ(raised.back(), "B\nC");
}

TEST_F(SubtitlesTest, NewEntriesStartAfresh) {
    subtitles->SetTime(1.2f);
    // Setting entries reports nothing by itself; the next SetTime does, even though the time has
    // not changed.
    subtitles->SetEntries({{"Neu", 1.0f, 2.0f}});
    subtitles->SetTime(1.2f);
    EXPECT_EQ(raised, (std::vector<std::string>{"A", "Neu"}));
    // One removal is enough although SetUp registered the listener twice.
    subtitles->RemoveSubtitleChangedListener(this, &SubtitlesTest::OnChanged);
    subtitles->SetTime(5.0f);
    EXPECT_EQ(raised.size(), 2u);
    subtitles->SetEntries({});
    subtitles->SetTime(1.0f);
}

class CueTest : public ::testing::Test {
public:
    // Writes a begin as "zeigen+" and an end as "zeigen-", so order and kind can be compared as
    // plain strings.
    void OnCue(const TimeBasedEventInfo& info) {
        reports.push_back(info.metaData.id + (info.eventType == TimeBasedEventType::Begin ? "+" : "-"));
    }
    TimeBasedEventCollection cues;
    std::vector<std::string> reports;
};

TEST_F(CueTest, EndIsInclusive) {
    cues.SetEntries({{"zeigen", 2.0f, 3.0f}, {"tippen", 2.5f, 5.0f}});
    cues.AddTimeBasedEventDataChangedListener(this, &CueTest::OnCue);
    std::vector<std::vector<std::string>> steps;
    for (float t : {1.9f, 2.0f, 2.6f, 3.0f, 3.01f, 5.5f}) {
        // Cleared before each step, so every inner list holds just what that time caused. At 3.0
        // nothing happens, and the end comes only at 3.01.
        reports.clear();
        cues.SetTime(t);
        steps.push_back(reports);
    }
    EXPECT_EQ(steps,
              (std::vector<std::vector<std::string>>{{}, {"zeigen+"}, {"tippen+"}, {}, {"zeigen-"}, {"tippen-"}}));
}

TEST_F(CueTest, RewritingTheListKeepsActiveCuesActive) {
    cues.AddTimeBasedEventDataChangedListener(this, &CueTest::OnCue);
    cues.SetTimeBasedEvents({{"zeigen", 2.0f, 3.0f}});
    cues.SetTime(2.5f);
    // The list is replaced while its cue is active. The cue must not begin a second time at 2.6,
    // and its end must still be reported at 4.0.
    cues.SetTimeBasedEvents({{"zeigen", 2.0f, 3.0f}});
    cues.SetTime(2.6f);
    cues.SetTime(4.0f);
    EXPECT_EQ(reports, (std::vector<std::string>{"zeigen+", "zeigen-"}));
    cues.DiscardAllListeners();
    // This time lies inside the cue again, so a listener that was still registered would hear a
    // new begin.
    cues.SetTime(2.5f);
    EXPECT_EQ(reports.size(), 2u);
}

}  // namespace
}  // namespace Brambly::Media
