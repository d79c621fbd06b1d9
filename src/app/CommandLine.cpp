/*
 * Turns the argument list into ProgramOptions by way of two tables: one maps an option with a
 * value to a setter that parses and checks it, the other maps a flag to the bool it switches on.
 * The first argument that fails ends the parsing with an error text, and the options read so far
 * stay in the result, so the error has to be looked at before the options are used. Rules between
 * options are checked after the loop, which makes them independent of the order of the arguments.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <functional>
#include <limits>
#include <map>
#include <stdexcept>

namespace Quillet::App {

namespace {

// Larger windows than SDL's software renderer and the machine's memory hold.
constexpr int MAX_WINDOW_SIDE = 8192;
// Above this a frame's time is too short to advance the clocks a run is timed by.
constexpr int MAX_FRAME_RATE = 1000;

// The whole text has to be the number: from_chars skips no leading spaces and takes no plus sign,
// and the end check refuses "60x". Empty text, overflow and values outside minimum to maximum,
// both of which are allowed, fail too. On failure out keeps its value.
template <class T>
bool ParseNumber(const std::string& text, T& out, T minimum, T maximum = std::numeric_limits<T>::max()) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < minimum || value > maximum) return false;
    out = value;
    return true;
}

// Splits at the first x, so "1280x720" gives 1280 and 720, while "800x600x2" leaves "600x2" for
// the height and fails.
bool ParseWindow(const std::string& text, ProgramOptions& options) {
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    // The width is stored before the height is read, so a bad height leaves the new width behind.
    // ParseCommandLine then reports an error for the whole option.
    return ParseNumber(text.substr(0, x), options.windowWidth, 1, MAX_WINDOW_SIDE) &&
           ParseNumber(text.substr(x + 1), options.windowHeight, 1, MAX_WINDOW_SIDE);
}

// stod stops at the first character that does not belong to the number, so the count of used
// characters catches a rest: "1.5s" uses 3 of 4. It throws for text without a number and for
// values out of range, which become false here.
bool ParseSeconds(const std::string& text, std::optional<double>& seconds) {
    try {
        std::size_t used = 0;
        const double value = std::stod(text, &used);
        // Written as a negated comparison so that NaN, which compares false with everything, is
        // refused along with zero and negative values.
        if (used != text.size() || !(value > 0.0)) return false;
        seconds = value;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool ParseRenderer(const std::string& text, Engine::RendererKind& kind) {
    auto parsed = Engine::ParseRendererKind(text);
    if (parsed) kind = *parsed;
    return parsed.has_value();
}

// The names match exactly, in lower case; "Info" is refused.
bool ParseLogLevel(const std::string& text, Engine::LogLevel& level) {
    static const std::map<std::string, Engine::LogLevel> levels = {{"info", Engine::LogLevel::Info},
                                                                   {"warning", Engine::LogLevel::Warning},
                                                                   {"error", Engine::LogLevel::Error},
                                                                   {"exception", Engine::LogLevel::Exception},
                                                                   {"none", Engine::LogLevel::None}};
    auto found = levels.find(text);
    if (found == levels.end()) return false;
    level = found->second;
    return true;
}

}

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine result;
    // The setters and flag pointers below refer into result through this reference, so they are
    // good only during this call.
    ProgramOptions& o = result.options;
    using Setter = std::function<bool(const std::string&)>;
    // A setter returns false for a value it refuses, and may have stored something by then:
    // --frames and --seed create their optional before parsing, so a bad number leaves it holding
    // 0. That is harmless only because the caller sees an error. An option given twice keeps its
    // last value.
    const std::map<std::string, Setter> valued = {
        {"--window", [&](const std::string& v) { return ParseWindow(v, o); }},
        {"--fps", [&](const std::string& v) { return ParseNumber(v, o.frameRate, 1, MAX_FRAME_RATE); }},
        {"--renderer", [&](const std::string& v) { return ParseRenderer(v, o.renderer); }},
        {"--frames", [&](const std::string& v) { return ParseNumber(v, o.frames.emplace(), 1); }},
        {"--screenshot",
         [&](const std::string& v) {
             o.screenshot = v;
             return !v.empty();
         }},
        {"--data-dir",
         [&](const std::string& v) {
             o.dataDir = v;
             return !v.empty();
         }},
        {"--assets",
         [&](const std::string& v) {
             o.assetsDir = v;
             return !v.empty();
         }},
        {"--seed", [&](const std::string& v) { return ParseNumber(v, o.seed.emplace(), std::uint64_t{0}); }},
        {"--log-level", [&](const std::string& v) { return ParseLogLevel(v, o.logLevel); }},
        {"--out",
         [&](const std::string& v) {
             o.outDir = v;
             return !v.empty();
         }},
        {"--play",
         [&](const std::string& v) {
             o.play = v;
             return !v.empty();
         }},
        {"--grade", [&](const std::string& v) { return ParseNumber(v, o.grade, 1) && o.grade <= 4; }},
        {"--difficulty", [&](const std::string& v) { return ParseNumber(v, o.difficulty, 1); }},
        {"--seconds", [&](const std::string& v) { return ParseSeconds(v, o.seconds); }},
        {"--record-tutorial",
         [&](const std::string& v) {
             o.recordTutorial = v;
             return !v.empty();
         }},
        {"--caption",
         [&](const std::string& v) {
             o.caption = v;
             return true;
         }},
    };
    const std::map<std::string, bool*> flags = {
        {"--fullscreen", &o.fullscreen}, {"--headless", &o.headless},    {"--demo", &o.demo},      {"--help", &o.help},
        {"--autoplay", &o.autoplay},     {"--list-games", &o.listGames}, {"--gallery", &o.gallery}};

    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        // Only the first = separates, so --caption=a=b has the value "a=b". With --out= the value
        // is present but empty: the setter refuses it, and the next argument is not taken in its
        // place.
        if (size_t equals = name.find('='); equals != std::string::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        // A flag takes no value. --demo=1 falls through to the table of valued options, is not
        // found there and is reported as unknown.
        if (auto flag = flags.find(name); flag != flags.end() && !value) {
            *flag->second = true;
            continue;
        }
        auto setter = valued.find(name);
        if (setter == valued.end()) {
            result.error = "unknown option " + args[i];
            return result;
        }
        if (!value) {
            if (i + 1 >= args.size()) {
                result.error = name + " needs a value";
                return result;
            }
            // Takes the next argument whatever it looks like, so "--caption --demo" makes "--demo"
            // the caption. Moving i on keeps it from being read again as an option.
            value = args[++i];
        }
        if (!setter->second(*value)) {
            result.error = "bad value for " + name + ": " + *value;
            return result;
        }
    }
    // A game run ends by its own clock, so counted frames would be silently ignored.
    if (!o.play.empty() && (o.frames || !o.screenshot.empty())) {
        result.error = "--frames and --screenshot do not go with --play; --seconds and --out time and picture a run";
        return result;
    }
    // A picture needs at least one frame, and without a count the program would run until closed.
    if (!o.screenshot.empty() && !o.frames) o.frames = 1;
    return result;
}

// The defaults and limits are written out as text, so they have to be changed together with
// ProgramOptions, MAX_WINDOW_SIDE, MAX_FRAME_RATE and the grade check. QUILLET_INSTALLED_ASSETS
// has to be a string literal, since it is joined to its neighbours when compiled.
std::string Usage() {
    return "Usage: quillet [options]\n"
           "Options:\n"
           "  --window WxH         window size in pixels, at most 8192 a side (default 1280x720)\n"
           "  --fullscreen         fill the screen\n"
           "  --headless           render without a display\n"
           "  --fps N              frame rate, 1-1000 (default 60)\n"
           "  --renderer KIND      software or gl (default: gl unless it would run on the processor)\n"
           "  --frames N           run N frames, then end\n"
           "  --screenshot FILE    save the last frame as PNG (after --frames N, default 1)\n"
           "  --data-dir DIR       where the player's data is kept (the demo and --autoplay keep theirs\n"
           "                       in memory unless given one)\n"
           "  --assets DIR         the packed assets (default: " QUILLET_INSTALLED_ASSETS
           " beside the program)\n"
           "  --seed N             seed of the random numbers\n"
           "  --log-level LEVEL    info, warning, error, exception or none\n"
           "  --demo               walk the app headless and write a screenshot of every screen\n"
           "  --gallery            the widget gallery instead of the app (for developers)\n"
           "  --out DIR            where the demo or a run writes its screenshots (default out/demo)\n"
           "  --play GAME          play a game run straight away (e.g. Game_WordGrid)\n"
           "  --list-games         list the games --play knows, with title and grades\n"
           "  --grade N            the grade (1-4) whose theme the run has (default 1)\n"
           "  --difficulty D       the difficulty id of the run (default 1)\n"
           "  --autoplay           the autoplayer plays the run; headless it takes screenshots\n"
           "  --seconds S          seconds of game time the run lasts; prints the score at the end\n"
           "  --record-tutorial P  record the --play run's tutorial clips headless to P.mp4 and P_short.mp4\n"
           "  --caption TEXT       the instruction the recorded tutorial shows\n"
           "  --help               print these options and end\n";
}

}
