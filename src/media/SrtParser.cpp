/*
 * Turns SubRip text into Subtitle entries. TryParseSubtitles cuts the text into lines and looks
 * for the entry numbers 1, 2, 3 and so on; at each number found, ParseEntry reads the time line
 * and the text lines below it. The lines are views into the caller's string, and text is copied
 * only when ToDisplayMarkup rewrites it for the labels.
 */
#include "media/SrtParser.h"

#include <charconv>
#include <string>
#include <vector>

namespace Brambly::Media {
namespace {

std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Lines end at "\r\n", "\r" or "\n"; empty lines are kept.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        // Skips the "\n" of a "\r\n" pair; taken as a second break it would add an empty line,
        // which ends an entry's text.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

bool ParseNumber(std::string_view text, double& value) {
    text = Trim(text);
    std::string normal(text);
    for (char& c : normal)
        if (c == ',') c = '.';
    const char* end = normal.data() + normal.size();
    // from_chars reads only "." as the decimal sign, hence the copy with commas replaced.
    // Comparing `stop` with `end` rejects leftovers as in "12x", though `value` has been written
    // by then.
    auto [stop, error] = std::from_chars(normal.data(), end, value);
    return error == std::errc() && stop == end && !normal.empty();
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // Continues behind the inserted text, so a replacement is never searched again. `from` must
    // not be empty, or the loop would not end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

bool ParseEntry(const std::vector<std::string_view>& lines, std::size_t at, Subtitle& entry) {
    const std::string_view times = Trim(lines[at + 1]);
    const std::size_t arrow = times.find("-->");
    if (arrow == std::string_view::npos) return false;
    if (!SrtParser::TryParseTimecode(times.substr(0, arrow), entry.startTime) ||
        !SrtParser::TryParseTimecode(times.substr(arrow + 3), entry.endTime))
        return false;
    // The first text line is taken even when blank; the text then runs to the next blank line or
    // the end of the input.
    entry.text = SrtParser::ToDisplayMarkup(lines[at + 2]);
    for (std::size_t i = at + 3; i < lines.size() && !Trim(lines[i]).empty(); ++i)
        entry.text += "\n" + SrtParser::ToDisplayMarkup(lines[i]);
    return true;
}

}  // namespace

bool SrtParser::TryParseTimecode(std::string_view timecode, float& seconds) {
    std::string_view parts[3];
    std::size_t count = 0;
    while (count < 2) {
        const std::size_t colon = timecode.find(':');
        if (colon == std::string_view::npos) break;
        parts[count++] = timecode.substr(0, colon);
        timecode.remove_prefix(colon + 1);
    }
    // Takes everything after the second colon, so a third colon makes ParseNumber fail.
    parts[count++] = timecode;
    if (count < 3) return false;
    double hours = 0, minutes = 0, secs = 0;
    if (!ParseNumber(parts[0], hours) || !ParseNumber(parts[1], minutes) || !ParseNumber(parts[2], secs)) return false;
    // "00:01:02,500" gives 0 + 60 + 2.5 = 62.5. `seconds` is written only here, so a failed call
    // leaves it alone.
    seconds = float(hours * 3600.0 + minutes * 60.0 + secs);
    return true;
}

std::string SrtParser::ToDisplayMarkup(std::string_view line) {
    std::string text(line);
    ReplaceAll(text, "<br />", "\n");
    ReplaceAll(text, "<br/>", "\n");
    ReplaceAll(text, "<br>", "\n");
    ReplaceAll(text, "</font>", "</color>");
    // <font color="#ff0000"> becomes <color=#ff0000>, the form the labels read.
    for (std::size_t at = text.find("<font "); at != std::string::npos; at = text.find("<font ", at + 1)) {
        text.erase(at + 1, 5);
        const std::size_t close = text.find('>', at);
        const std::size_t end = close == std::string::npos ? text.size() : close;
        // Runs backwards so that an erased quote does not shift the positions still to be visited.
        for (std::size_t i = end; i-- > at;)
            if (text[i] == '"') text.erase(i, 1);
    }
    return text;
}

bool SrtParser::TryParseSubtitles(std::string_view srtString, std::unique_ptr<Subtitles>& parsedSubtitles) {
    parsedSubtitles = std::make_unique<Subtitles>();
    if (srtString.empty()) return false;
    const std::vector<std::string_view> lines = SplitLines(srtString);
    const std::size_t count = lines.size();
    std::vector<Subtitle> entries;
    // Each number is searched for on its own, so a missing entry does not hide the ones after it.
    for (std::size_t n = 1; n <= count / 4 + 1; ++n) {
        const std::string number = std::to_string(n);
        // Number 2 is searched from index 3, past the number, time and first text line of an entry
        // 1 at the top. ParseEntry reads two lines beyond `i`, hence the bound.
        for (std::size_t i = 3 * (n - 1); i + 2 < count; ++i) {
            if (Trim(lines[i]) != number) continue;
            Subtitle entry;
            if (!ParseEntry(lines, i, entry)) {
                parsedSubtitles->SetEntries(std::move(entries));
                return false;
            }
            entries.push_back(std::move(entry));
            break;
        }
    }
    parsedSubtitles->SetEntries(std::move(entries));
    return true;
}

}  // namespace Brambly::Media
