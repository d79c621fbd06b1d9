// Builds the word data the games load from the curated lists: checks spelling, letters and articles,
// splits syllables, and writes the words JSON plus a flat list for the picture and clip steps.
#include "GenderList.h"
#include "SpellChecker.h"
#include "Syllabifier.h"
#include "Utf8.h"
#include "WordSource.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

using namespace Quillet::Tools::Words;

namespace {

// Paths stay empty strings when their option is absent. The later code reads emptiness as "not
// given" for the optional ones: project words, genders and confirmed articles.
struct Options {
    std::string hyphen, aff, dic, projectWords, genders, confirmed, json, list;
    // Kept in command-line order, which fixes the order of the output and which of two duplicate
    // words counts as the first.
    std::vector<std::pair<WordKind, std::string>> sources;
};

// Reads the arguments as key and value pairs. Repeating a path option replaces the earlier value,
// while each --nouns, --verbs or --adjectives adds another source, so a kind may be spread over
// several files. Problems are thrown as exceptions, which main turns into a message and exit code
// 1.
Options ParseOptions(int argc, char** argv)
{
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const std::string value = argv[i + 1];
        if (key == "--hyphen") o.hyphen = value;
        else if (key == "--aff") o.aff = value;
        else if (key == "--dic") o.dic = value;
        else if (key == "--project-words") o.projectWords = value;
        else if (key == "--genders") o.genders = value;
        else if (key == "--articles-confirmed") o.confirmed = value;
        else if (key == "--json") o.json = value;
        else if (key == "--list") o.list = value;
        else if (key == "--nouns") o.sources.emplace_back(WordKind::Noun, value);
        else if (key == "--verbs") o.sources.emplace_back(WordKind::Verb, value);
        else if (key == "--adjectives") o.sources.emplace_back(WordKind::Adjective, value);
        else throw std::runtime_error("unknown option " + key);
    }
    if (o.hyphen.empty() || o.aff.empty() || o.dic.empty() || o.json.empty() || o.list.empty() || o.sources.empty())
        throw std::runtime_error("usage: quillet_words --hyphen DIC --aff AFF --dic DIC [--project-words FILE] "
                                 "[--genders FILE] [--articles-confirmed FILE] --nouns FILE [--verbs FILE] [--adjectives FILE] --json OUT --list OUT");
    return o;
}

// Takes a whole code point, not a byte, because ä or ß fill two bytes in UTF-8. Hyphens, spaces
// and digits are refused, so a '-' in a syllable override can only be a separator and a word stays
// one field in the tab-separated list.
bool IsGermanLetter(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || std::u32string_view(U"äöüÄÖÜß").find(c) != std::u32string_view::npos;
}

// Letters only, nouns capitalised and the rest in lower case; returns the problem or an empty text.
std::string CheckLetters(const WordEntry& e)
{
    std::u32string w;
    try {
        // Invalid UTF-8 becomes an ordinary problem of this word, so the run goes on and reports
        // the others too. It also means that main can decode the word again after this check
        // without a new failure.
        w = DecodeUtf8(e.word);
    } catch (const std::exception& ex) {
        return ex.what();
    }
    for (char32_t c : w) {
        if (!IsGermanLetter(c))
            return "holds a character that is no German letter";
    }
    // A letter counts as a capital when lowering it changes it, so "Hund" passes as a noun and
    // "hund" does not.
    const bool capital = ToLowerGerman(w[0]) != w[0];
    if (e.kind == WordKind::Noun && !capital)
        return "a noun starts with a capital letter";
    if (e.kind != WordKind::Noun && capital)
        return std::string("a ") + KindName(e.kind) + " is written in lower case";
    // Starts at 1 because the first letter was judged by kind above; "HUnd" is caught here at
    // index 1.
    for (size_t i = 1; i < w.size(); ++i) {
        if (ToLowerGerman(w[i]) != w[i])
            return "capital letter inside the word";
    }
    return {};
}

// "Wort article" per line: articles a person confirmed where the gender list disagrees or is wrong.
std::set<std::string> ReadConfirmedArticles(const std::string& file)
{
    // Entries are stored as "word article", for example "Joghurt das". The lookup in main builds
    // its key in the same order with one space, so both places must change together.
    std::set<std::string> confirmed;
    if (file.empty())
        return confirmed;
    std::ifstream in(file);
    // A file that was named but can't be opened stops the run, unlike a missing gender list, which
    // only prints a note.
    if (!in)
        throw std::runtime_error("cannot read " + file);
    std::string word;
    std::string article;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        if (fields >> word >> article)
            confirmed.insert(word + " " + article);
    }
    return confirmed;
}

// Replaces the file only when its content changes, so the steps that read it stay up to date.
void WriteIfChanged(const std::filesystem::path& path, const std::string& content)
{
    // Both the read and the write are binary, so line endings aren't translated and the comparison
    // is byte for byte.
    std::ifstream old(path, std::ios::binary);
    const std::string current((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
    // Testing the stream tells a missing file from an empty one: without it, empty content would
    // match a file that doesn't exist and nothing would be created. Reading through the buffer
    // iterators leaves the stream state alone, so it still shows whether the open worked.
    if (old && current == content)
        return;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// Cuts at each '-', so "Ap-fel" gives "Ap" (0 to 2) and then "fel" from 3. Text without a dash
// comes back as a single part.
std::vector<std::string> SplitOverride(const std::string& text)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t dash = text.find('-', start);
        // On the last part dash is npos, and npos - start is still far longer than the text, so
        // substr takes everything that is left.
        parts.push_back(text.substr(start, dash - start));
        if (dash == std::string::npos)
            return parts;
        start = dash + 1;
    }
}

std::string Join(const std::vector<std::string>& parts, const std::string& sep)
{
    std::string out;
    for (const auto& p : parts)
        out += (out.empty() ? "" : sep) + p;
    return out;
}

}

// Checks every word and collects the problems before anything is written, so one run shows them
// all and a bad list leaves the previous output files as they were. Exceptions are for failures
// that make going on pointless, such as wrong options.
int main(int argc, char** argv)
{
    try {
        const Options options = ParseOptions(argc, argv);
        std::vector<std::string> errors;
        std::vector<WordEntry> words;
        for (const auto& [kind, file] : options.sources) {
            auto list = ReadWordList(file, kind, errors);
            words.insert(words.end(), list.begin(), list.end());
        }

        SpellChecker spelling(options.aff, options.dic);
        if (!options.projectWords.empty())
            spelling.AddWordList(options.projectWords);
        GenderList genders;
        if (!options.genders.empty() && std::filesystem::exists(options.genders))
            genders.Load(options.genders);
        else
            std::cout << "quillet_words: no gender list, articles are not cross-checked\n";
        const std::set<std::string> confirmed = ReadConfirmedArticles(options.confirmed);
        const Syllabifier syllabifier(options.hyphen);

        std::map<std::u32string, std::string> seen;
        std::map<std::string, std::string> pictures;
        // Made an array explicitly, since a default json value is null and would be dumped as such
        // if no word were added.
        nlohmann::json json = nlohmann::json::array();
        std::ostringstream list;
        std::vector<std::string> unlisted;
        int overridden = 0;
        for (const WordEntry& e : words) {
            const std::string where = e.origin + ": " + e.word + ": ";
            if (const std::string problem = CheckLetters(e); !problem.empty()) {
                errors.push_back(where + problem);
                continue;
            }
            // The key is in lower case, so the noun "Essen" and the verb "essen" count as the same
            // word, even when they come from different lists.
            const std::u32string key = ToLowerGerman(DecodeUtf8(e.word));
            if (const auto it = seen.find(key); it != seen.end()) {
                errors.push_back(where + "listed twice (also at " + it->second + ")");
                // Bad letters and duplicates leave the loop early because the later checks would
                // add only noise. The picture, spelling, category and article checks carry on
                // instead, so one word can report several problems.
                continue;
            }
            seen[key] = e.origin;
            // Picture games show a picture and ask for the word, so no two words share one, whatever their kind.
            if (!e.picture.empty()) {
                // The drawn marker is shared by all hand-drawn words, whose pictures differ by
                // word. Adding the word gives "drawn Hund" and "drawn Katze", which don't clash,
                // while an emoji is its own key.
                const std::string key = e.picture == DRAWN_PICTURE ? e.picture + " " + e.word : e.picture;
                const auto [it, fresh] = pictures.emplace(key, e.word + " (" + e.origin + ")");
                if (!fresh)
                    errors.push_back(where + "picture " + e.picture + " is also the picture of " + it->second);
            }
            if (!spelling.IsCorrect(e.word))
                errors.push_back(where + "not in the spelling dictionary (a typo? add real words the dictionary lacks "
                                         "to the project word list)");
            for (const std::string& category : e.categories) {
                if (!spelling.IsCorrect(category))
                    errors.push_back(where + "category \"" + category + "\" is not in the spelling dictionary");
            }
            // Three outcomes: a noun the gender list lacks is only noted for the summary, a listed
            // article passes, and any other article is an error unless the confirmed file holds
            // that exact pair.
            if (e.kind == WordKind::Noun && !genders.Empty()) {
                const auto known = genders.ArticlesOf(e.word);
                if (known.empty())
                    unlisted.push_back(e.article + " " + e.word);
                else if (!known.contains(e.article) && !confirmed.contains(e.word + " " + e.article))
                    errors.push_back(where + "article \"" + e.article + "\" but the gender list has \""
                        + Join({known.begin(), known.end()}, "/") + "\" (confirm a right one in the confirmed articles)");
            }
            // Computed even when an override exists, so that an override which has become
            // superfluous can be pointed out below.
            std::vector<std::string> syllables = syllabifier.Split(e.word);
            if (!e.syllables.empty()) {
                const std::vector<std::string> given = SplitOverride(e.syllables);
                // The parts must join to the exact word, capitals included: "Ap-fel" fits "Apfel",
                // "ap-fel" doesn't.
                if (Join(given, "") != e.word) {
                    errors.push_back(where + "syllable override \"" + e.syllables + "\" does not spell the word");
                    continue;
                }
                if (given == syllables)
                    std::cout << where << "syllable override equals the computed split, it can go\n";
                syllables = given;
                ++overridden;
            }
            nlohmann::json record = {{"word", e.word}, {"kind", KindName(e.kind)}};
            if (e.kind == WordKind::Noun)
                record["article"] = e.article;
            record["syllables"] = syllables;
            // The path is built from the word, not from the picture field; that field's own value
            // goes only into the flat list. An empty path marks a word without a picture.
            record["picture"] = e.picture.empty() ? "" : "LoadableAssets/Images/" + e.word;
            record["audio"] = "LoadableAssets/Audios/" + e.word;
            record["grades"] = e.grades;
            record["categories"] = e.categories;
            json.push_back(record);
            // Tab-separated columns in fixed order: word, kind, article, picture, spoken text,
            // syllables, origin. The spoken text falls back to the word itself. Readers of this
            // list depend on the order.
            list << e.word << '\t' << KindName(e.kind) << '\t' << e.article << '\t' << e.picture << '\t'
                 << (e.speech.empty() ? e.word : e.speech) << '\t' << Join(syllables, "-") << '\t' << e.origin << '\n';
        }
        // Also covers malformed rows that ReadWordList reported before the loop, so nothing is
        // written while any problem is left.
        if (!errors.empty()) {
            for (const auto& error : errors)
                std::cerr << error << '\n';
            std::cerr << "quillet_words: " << errors.size() << " problem(s) in the word lists\n";
            return 1;
        }
        WriteIfChanged(options.json, json.dump(1) + "\n");
        WriteIfChanged(options.list, list.str());
        std::cout << "quillet_words: " << json.size() << " words, " << overridden << " syllable overrides\n";
        // Not an error: these nouns are printed as "article word" so that a person can look them
        // over, and the run still succeeds.
        if (!unlisted.empty())
            std::cout << "quillet_words: not in the gender list, articles checked by a person only: " << Join(unlisted, ", ")
                      << '\n';
        return 0;
    } catch (const std::exception& ex) {
        std::cerr << "quillet_words: " << ex.what() << '\n';
        return 1;
    }
}
