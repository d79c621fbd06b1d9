#include "engine/assets/Assets.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "games/bookworm/BookWormLevels.h"
#include "games/bookworm/BookwormScene.h"
#include "games/bookworm/WormText.h"
#include "games/shared/Letters.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace Quillet::Games::Bookworm {
namespace {

// What the child reads on one lane of one state of a worm: the letters, and where its task words lie.
struct Lane {
    std::vector<std::string> letters;
    std::vector<std::pair<int, int>> words;
};

bool InsideOneWord(const Lane& lane, int from, int to) {
    for (const auto& [first, end] : lane.words)
        if (from >= first && to <= end) return true;
    return false;
}

// A banned word read either way, or a letter three times in a row, outside a task word read forwards; an
// empty string when there is none. Written apart from HiddenWords so that the two can disagree.
std::string Offence(const Lane& lane, const std::set<std::string>& banned, std::size_t longest) {
    const int count = static_cast<int>(lane.letters.size());
    for (int start = 0; start < count; ++start) {
        std::string forwards;
        std::string backwards;
        for (int end = start; end < count && static_cast<std::size_t>(end - start) < longest; ++end) {
            forwards += lane.letters[static_cast<std::size_t>(end)];
            backwards = lane.letters[static_cast<std::size_t>(end)] + backwards;
            const bool inside = InsideOneWord(lane, start, end + 1);
            if (banned.contains(forwards) && !inside) return forwards;
            if (banned.contains(backwards) && !(inside && backwards == forwards)) return backwards;
            if (end - start == 2 &&
                lane.letters[static_cast<std::size_t>(start)] == lane.letters[static_cast<std::size_t>(start + 1)] &&
                lane.letters[static_cast<std::size_t>(start)] == lane.letters[static_cast<std::size_t>(end)] && !inside)
                return forwards;
        }
    }
    return {};
}

// The worm once the words whose bits are set in `found` have left and the gaps closed, on both lanes.
std::vector<Lane> Lanes(const WormLetters& worm, unsigned found) {
    const WormLetters state = worm.Without(found);
    const WormLetters rightwards = state.Rightwards();
    return {Lane{state.letters, state.wordSpans}, Lane{rightwards.letters, rightwards.wordSpans}};
}

// Many seeded draws of the generated worms of every theme and difficulty, against the packed banned list:
// no worm the game builds shows a banned word either way or a letter thrice in a row outside a task word
// read forwards, fresh or after any of its words have left, and its fillers hold no Q, X or Y.
TEST(WormFillers, NoDrawShowsABannedWordOrALetterThriceFreshOrAfterGapsClose) {
    const auto packed =
        nlohmann::json::parse(Engine::Assets::Main().LoadText(HiddenWords::PATH).value_or("{}"), nullptr, false);
    HiddenWords hidden;
    hidden.Load(packed.dump());
    std::set<std::string> banned;
    std::size_t longest = 0;
    for (const std::string word : packed.value("banned", nlohmann::json::array())) {
        banned.insert(word);
        longest = std::max(longest, Shared::SplitLetters(word).size());
    }
    ASSERT_TRUE(banned.contains("NEGER") && banned.contains("KKK")) << "the packed list holds the banned words";
    const auto levels = BookWormLevels::Parse(Engine::Assets::Main().LoadText(LEVEL_DATA_PATH).value_or(""));
    ASSERT_TRUE(levels);

    Engine::LogCapture log;
    int draws = 0;
    for (unsigned seed = 1; seed <= 2; ++seed) {
        Engine::Random::InitState(seed);
        for (const BookWormLevel& level : levels->levels)
            for (const Configuration& configuration : level.configurations)
                for (const Worm& task : configuration.worms) {
                    const WormLetters worm = WormText::Build(task.wordsToFind, hidden);
                    ++draws;
                    const Lane fresh{worm.letters, worm.wordSpans};
                    for (int i = 0; i < static_cast<int>(worm.letters.size()); ++i) {
                        if (InsideOneWord(fresh, i, i + 1)) continue;
                        EXPECT_EQ(std::string("QXY").find(worm.letters[static_cast<std::size_t>(i)]),
                                  std::string::npos);
                    }
                    const unsigned states = 1u << worm.wordSpans.size();
                    for (unsigned found = 0; found < states; ++found)
                        for (const Lane& lane : Lanes(worm, found)) {
                            std::string text;
                            for (const std::string& letter : lane.letters) text += letter;
                            ASSERT_EQ(Offence(lane, banned, longest), "")
                                << level.theme << " seed " << seed << ": " << text;
                        }
                }
    }
    EXPECT_GT(draws, 600);
    EXPECT_FALSE(log.Contains("Bookworm: no clean fillers for a worm"));
}

}
}
