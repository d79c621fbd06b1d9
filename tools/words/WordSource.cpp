/*
 * Reads tab-separated word lists into entries and collects readable messages for what is wrong
 * with them. The first line that is neither blank nor a comment names the columns, so their order
 * is free. Later lines are looked up through those names, checked, and kept only if no check
 * failed. Errors are appended to the caller's list and reading goes on, so one run reports many
 * problems.
 */
#include "WordSource.h"

#include <fstream>
#include <map>
#include <sstream>

namespace Quillet::Tools::Words {
namespace {

std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, '\t'))
        fields.push_back(field);
    // getline yields no field after a final tab, so "a<tab>" would lose its empty second column.
    if (!line.empty() && line.back() == '\t')
        fields.emplace_back();
    return fields;
}

// "1-2" or "1,3" or "2"; every grade 1 to 4.
bool ParseGrades(const std::string& text, std::vector<int>& grades)
{
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) {
        const size_t dash = part.find('-');
        int from = 0;
        int to = 0;
        try {
            // A missing number, as in "-2" or "1-", makes stoi throw and the text is refused.
            from = std::stoi(part.substr(0, dash));
            to = dash == std::string::npos ? from : std::stoi(part.substr(dash + 1));
        } catch (const std::exception&) {
            return false;
        }
        // These three tests together keep both ends within 1 to 4; "3-1" fails the last one.
        if (from < 1 || to > 4 || from > to)
            return false;
        // Appends without removing duplicates: "1-2,2" gives 1, 2, 2. After a failure grades may
        // be partly filled, and the caller then drops the entry.
        for (int g = from; g <= to; ++g)
            grades.push_back(g);
    }
    return !grades.empty();
}

// Accepts lower-case hex digits, with dashes between code points, as in "1f468-200d".
bool IsCodePointSequence(const std::string& text)
{
    if (text.empty() || text.front() == '-' || text.back() == '-')
        return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || c == '-'))
            return false;
    }
    return true;
}

}

const char* KindName(WordKind kind)
{
    switch (kind) {
    case WordKind::Noun: return "noun";
    case WordKind::Verb: return "verb";
    case WordKind::Adjective: return "adjective";
    }
    // Reached only for a value that is none of the enumerators.
    return "";
}

std::vector<WordEntry> ReadWordList(const std::string& file, WordKind kind, std::vector<std::string>& errors)
{
    std::vector<WordEntry> entries;
    std::ifstream in(file);
    if (!in) {
        errors.push_back(file + ": cannot read the word list");
        return entries;
    }
    std::map<std::string, size_t> columns;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counts blank and comment lines too, so messages show the line an editor shows.
        ++number;
        // Removed before splitting, or the last column would carry the carriage return in its name
        // or value.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        const std::vector<std::string> fields = SplitTabs(line);
        if (columns.empty()) {
            for (size_t i = 0; i < fields.size(); ++i)
                columns[fields[i]] = i;
            // A missing column does not stop the reading; its field is then empty in the rows
            // below, which fail their own checks.
            for (const char* required : {"word", "grades", "picture"}) {
                if (!columns.contains(required))
                    errors.push_back(file + ":" + std::to_string(number) + ": header lacks column \"" + required + "\"");
            }
            if (kind == WordKind::Noun && !columns.contains("article"))
                errors.push_back(file + ":" + std::to_string(number) + ": header lacks column \"article\"");
            continue;
        }
        // Gives an empty string for an absent column and for a row shorter than the header, so
        // optional columns need no special case.
        const auto field = [&](const char* name) {
            const auto it = columns.find(name);
            return it == columns.end() || it->second >= fields.size() ? std::string() : fields[it->second];
        };
        WordEntry entry;
        entry.kind = kind;
        entry.word = field("word");
        entry.article = field("article");
        entry.picture = field("picture");
        entry.syllables = field("syllables");
        entry.speech = field("speech");
        entry.origin = file + ":" + std::to_string(number);
        std::stringstream categories(field("categories"));
        for (std::string category; std::getline(categories, category, ',');) {
            // "a,,b" yields two categories.
            if (!category.empty())
                entry.categories.push_back(category);
        }
        const std::string where = entry.origin + ": " + (entry.word.empty() ? "(no word)" : entry.word) + ": ";
        bool ok = true;
        // Records the message without leaving the row, so one row can report several mistakes.
        const auto fail = [&](const std::string& message) {
            errors.push_back(where + message);
            ok = false;
        };
        if (entry.word.empty())
            fail("the word is empty");
        if (!ParseGrades(field("grades"), entry.grades))
            fail("grades \"" + field("grades") + "\" are not a list of grades 1-4 such as 1-2 or 1,3");
        if (kind == WordKind::Noun) {
            if (entry.article != "der" && entry.article != "die" && entry.article != "das")
                fail("article \"" + entry.article + "\" is not der, die or das");
            if (entry.picture.empty())
                fail("a noun needs a picture");
        }
        // An empty picture passes here: verbs and adjectives may lack one, and nouns were already
        // refused above.
        if (!entry.picture.empty() && entry.picture != DRAWN_PICTURE && !IsCodePointSequence(entry.picture))
            fail("picture \"" + entry.picture + "\" is neither an emoji code point such as 1f34e nor \"drawn\"");
        if (ok)
            entries.push_back(entry);
    }
    return entries;
}

}
