/*
 * Plays the game headless with an auto player and checks, after every frame, what a player could
 * read off the screen. Each step takes a fresh snapshot of the chain's tiles and groups the
 * visible ones into lanes by height. Two checks share that snapshot: open words in full view must
 * read left to right, and each lane's letters are scanned for banned words. Counters over the
 * whole run show that enough was seen.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "games/bookworm/BookWormGameController.h"
#include "games/bookworm/BookwormAutoPlayer.h"
#include "games/bookworm/BookwormGame.h"
#include "games/bookworm/BookwormScene.h"
#include "games/bookworm/ChainSegment.h"
#include "games/bookworm/FollowPathChain.h"
#include "games/bookworm/WormText.h"
#include "games/shared/Letters.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Quillet::Games::Bookworm {
namespace {

// The index points into one frame's tile list and does not outlive it, as the list is fetched anew
// after every step.
struct Shown {
    float x;
    std::size_t tile;
};

Engine::Vec2 WorldOf(const ChainSegment& tile) {
    const Engine::Vec3 p = tile.transform().TransformPoint({0.0f, 0.0f, 0.0f});
    return {p.x, p.y};
}

// Autoplayed runs of every theme with the generated worms: whenever a word still to find lies wholly on
// screen, its tiles read it from left to right, in a row; and no lane shows a banned word, read either way,
// also after found words have left and the gaps closed.
class BookwormScreenReadingTest : public ::testing::TestWithParam<const char*> {};

TEST_P(BookwormScreenReadingTest, EveryWordReadsLeftToRightWhereverTheWormCrawls) {
    Engine::Random::InitState(11);
    Engine::AudioManager audio;
    audio.MakeMain();
    Engine::Application app{Engine::ApplicationOptions::Headless(0.05)};
    Engine::InputSystem input{app};
    const GameEntry bookworm = Entry();
    bookworm.registerDesigns(Engine::Assets::Main().Prefabs());
    app.Scenes().RegisterScene(SCENE_NAME, bookworm.buildScene);
    app.Scenes().LoadScene(SCENE_NAME);
    auto* controller = Engine::Object::FindObjectOfType<BookWormGameController>();
    ASSERT_NE(controller, nullptr);
    auto info = std::make_shared<GameInfo>();
    info->id = SCENE_NAME;
    info->SelectedDifficulty = GameDifficulty{2, "", 200.0f};
    info->SelectedGraphicDesign = GameGraphicDesign{GetParam(), ""};
    controller->InitGame(info);
    controller->StartGame();
    bookworm.addAutoPlayer(controller->gameObject());
    const FollowPathChain* chain = controller->GetComponent<BookwormGame>()->PathChain();
    ASSERT_NE(chain, nullptr);
    // The banned words, as the build packs them beside the levels.
    HiddenWords banned;
    // A missing file falls back to an empty object and so to an empty list, which the assertion
    // below turns into a failure instead of scanning for nothing.
    const nlohmann::json packed =
        nlohmann::json::parse(Engine::Assets::Main().LoadText(HiddenWords::PATH).value_or("{}"), nullptr, false);
    for (const nlohmann::json& word : packed.value("banned", nlohmann::json::array())) banned.Add(word, true);
    ASSERT_FALSE(banned.empty());

    int wordsSeen = 0;
    int rightwardsSeen = 0;
    for (int frame = 0; frame < 2400; ++frame) {
        app.Step();
        const std::vector<ChainSegment*> tiles = chain->Tiles();
        std::vector<std::string> open;
        for (const std::string& word : chain->Round().OpenWords()) open.push_back(Shared::ToUpper(word));
        // Tiles share a lane when their height divided by 20 rounds to the same number: 195 and
        // 205 both give 10, while 211 gives 11.
        std::map<long, std::vector<Shown>> lanes;
        for (std::size_t i = 0; i < tiles.size(); ++i)
            if (chain->TileVisible(i)) lanes[std::lround(WorldOf(*tiles[i]).y / 20.0f)].push_back({WorldOf(*tiles[i]).x, i});
        for (const auto& [word, span] : chain->WordSpans()) {
            if (std::find(open.begin(), open.end(), word) == open.end()) continue;
            std::vector<Shown> shown;
            for (std::size_t i = span.first; i <= span.second; ++i)
                if (chain->TileVisible(i)) shown.push_back({WorldOf(*tiles[i]).x, i});
            // Both span ends are included, so a span from 3 to 6 needs 4 visible tiles. A word
            // still partly off screen is skipped.
            if (shown.size() != span.second - span.first + 1) continue;
            std::sort(shown.begin(), shown.end(), [](const Shown& a, const Shown& b) { return a.x < b.x; });
            std::string read;
            for (const Shown& s : shown) {
                read += tiles[s.tile]->Letter();
                // Sorting by x alone would also accept letters on different lanes, so each tile
                // must lie within 8 units of the leftmost one's height.
                EXPECT_NEAR(WorldOf(*tiles[s.tile]).y, WorldOf(*tiles[shown.front().tile]).y, 8.0f) << word;
            }
            ASSERT_EQ(read, word) << "frame " << frame;
            ++wordsSeen;
            // The tiles have just been shown to read left to right, so a first member lying right
            // of the last means the chain itself runs the other way here. Members are counted one
            // ahead of tiles, hence the added 1.
            if (chain->MemberPosition(span.first + 1).x > chain->MemberPosition(span.second + 1).x) ++rightwardsSeen;
        }
        for (auto& [y, lane] : lanes) {
            std::sort(lane.begin(), lane.end(), [](const Shown& a, const Shown& b) { return a.x < b.x; });
            std::vector<std::string> letters;
            for (const Shown& s : lane) letters.push_back(tiles[s.tile]->Letter());
            // Ranges in lane positions, not tile indices, and with the end left out. If tiles 4 to
            // 6 of a word spanning 4 to 8 are visible at positions 0 to 2, the range is 0 to 3.
            std::vector<std::pair<int, int>> words;
            // A task word (or the part of it on screen) may itself hold a listed word.
            for (const auto& [word, span] : chain->WordSpans()) {
                int first = -1;
                int last = -1;
                for (int k = 0; k < static_cast<int>(lane.size()); ++k) {
                    const std::size_t tile = lane[static_cast<std::size_t>(k)].tile;
                    if (tile < span.first || tile > span.second) continue;
                    if (first < 0) first = k;
                    last = k;
                }
                if (first >= 0) words.emplace_back(first, last + 1);
            }
            std::string text;
            for (const std::string& letter : letters) text += letter;
            ASSERT_TRUE(banned.Clean(letters, words)) << "frame " << frame << ": " << text;
        }
    }
    // Guards against a run that passes because little was on screen. A word counts again in every
    // frame it is in full view, so these are sightings, not different words.
    EXPECT_GT(wordsSeen, 500);
    EXPECT_GT(rightwardsSeen, 100) << "words were seen on lanes crawled rightwards too";
    EXPECT_GT(chain->WordsFound(), 3);
}

INSTANTIATE_TEST_SUITE_P(Themes, BookwormScreenReadingTest,
                         ::testing::Values("Bookworm_Underwater", "Bookworm_Jungle", "Bookworm_Fantasy",
                                           "Bookworm_Space"));

}
}
