/*
 * Plays the memory game through simulated taps, from the deal to the cleared set, and checks the
 * card layout on its own. The fixture turns small generated card sets into the config text, seeds
 * the controller and lets the deal finish; tests then find cards by pair id and side, tap them and
 * run the clock until the flips are over. A listener notes the set id and card count at the moment
 * of each point, which shows the order of events when a set is cleared. The config has to be in
 * place before play starts.
 */
#include "engine/assets/Assets.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Image.h"
#include "games/GameSceneFixture.h"
#include "games/memory/MemoryCardClickable.h"
#include "games/memory/MemoryCardLayout.h"
#include "games/memory/MemoryController.h"
#include "games/memory/MemoryScene.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Quillet::Games::Memory {
namespace {

// Content and the play record both use this name; the controller finds no sets when they differ.
constexpr const char* DESIGN = "Memory_Test";

// A set of `pairs` word pairs: card 1 reads "A<id>", card 2 "B<id>".
nlohmann::json Set(int difficulty, int setId, int pairs) {
    nlohmann::json list = nlohmann::json::array();
    // Ids start at 1 in every set, so a card's id alone does not tell which set was dealt.
    for (int id = 1; id <= pairs; ++id)
        list.push_back({{"contents1", {{"id", id}, {"text", "A" + std::to_string(id)}}},
                        {"contents2", {{"id", id}, {"text", "B" + std::to_string(id)}}}});
    return {{"difficulty", difficulty}, {"setID", setId}, {"pairs", list}};
}

std::string Content(const std::vector<nlohmann::json>& sets, const std::string& design = DESIGN) {
    return nlohmann::json::array({{{"gameID", design}, {"sets", sets}}}).dump();
}

class MemoryTest : public QuilletTest::GameSceneFixture<MemoryController> {
protected:
    MemoryTest() : GameSceneFixture(Entry(), 0.02) {}

    void Start(int difficulty, const std::string& content) {
        game = LoadScene();
        // A fatal check here only leaves Start; the test that called it goes on.
        ASSERT_NE(game, nullptr);
        game->_gameConfig = content;
        game->rng.Seed(7);
        // Its own owner: a second listener of the fixture's would not be added.
        game->scoreChangedAtPositionEvent.Add(&setIdAtPoint, [this](std::int32_t, Engine::Vec3) {
            setIdAtPoint.push_back(game->CurrentSetId());
            cardsAtPoint.push_back(game->Cards().size());
        });
        Play(Record(difficulty, DESIGN));
        app.RunFor(2.0);
    }

    // The card must not be null. Its world position is clicked, so the tap passes through the
    // input system like a player's.
    void Tap(const MemoryCardClickable* card) {
        const Engine::Vec3 p = card->transform().position();
        finger.Click(app, {p.x, p.y});
    }

    // The clickable card with this id and this text side ("A" or "B").
    MemoryCardClickable* Card(int id, char side) const {
        for (MemoryCardClickable* card : game->Cards())
            if (card->Contents().id == id && card->Contents().text[0] == side) return card;
        return nullptr;
    }

    // Counts every face-up card, found pairs included, whereas the controller's TurnedCards leaves
    // found ones out.
    int TurnedCount() const {
        return static_cast<int>(std::ranges::count_if(game->Cards(), [](auto* c) { return c->IsTurned(); }));
    }

    MemoryController* game = nullptr;
    // Filled side by side with the card counts, one entry per score event, so the same index in
    // both describes the same point.
    std::vector<std::int32_t> setIdAtPoint;
    std::vector<std::size_t> cardsAtPoint;
};

TEST_F(MemoryTest, DealsEveryPairOfTheDifficultyOnceFaceDownAndClickable) {
    // Difficulty 1 deals 6 pairs and difficulty 2 deals 8. Each set holds one pair more than
    // needed, so a deal has to leave one out.
    for (const auto& [difficulty, cards] : {std::pair{1, 12u}, std::pair{2, 16u}}) {
        SCOPED_TRACE(difficulty);
        points.clear();
        Start(difficulty, Content({Set(1, 1, 7), Set(1, 2, 7), Set(2, 3, 9), Set(2, 4, 9)}));
        EXPECT_TRUE(pending);
        ASSERT_EQ(game->Cards().size(), cards);
        std::map<int, int> perId;
        std::set<std::pair<float, float>> places;
        for (const MemoryCardClickable* card : game->Cards()) {
            ++perId[card->Contents().id];
            EXPECT_FALSE(card->IsTurned());
            EXPECT_TRUE(card->IsClickable());
            places.insert({card->transform().position().x, card->transform().position().y});
        }
        EXPECT_EQ(perId.size(), cards / 2);
        EXPECT_TRUE(std::ranges::all_of(perId, [](auto& e) { return e.second == 2; }));
        EXPECT_EQ(places.size(), cards) << "every card has a place of its own";
    }
}

// Through the real input path: an open card takes no second tap, a mismatch scores nothing, locks the
// board while it turns back and unlocks it after.
TEST_F(MemoryTest, AMismatchCostsNothingLocksTheBoardAndUnlocksAfterTheFlipBack) {
    // With exactly 6 pairs in each set, every id from 1 to 6 is on the board whichever set is
    // dealt, so cards can be asked for by fixed ids.
    Start(1, Content({Set(1, 1, 6), Set(1, 2, 6)}));
    MemoryCardClickable* first = Card(1, 'A');
    MemoryCardClickable* other = Card(2, 'B');
    ASSERT_TRUE(first && other);
    Tap(first);
    app.RunFor(0.7);
    EXPECT_TRUE(first->IsTurned());
    EXPECT_FALSE(first->IsClickable());
    Tap(first);
    app.RunFor(0.7);
    EXPECT_EQ(game->TurnedCards(), 1) << "an open card takes no tap";

    Tap(other);
    app.RunFor(0.7);
    EXPECT_EQ(TurnedCount(), 2);
    EXPECT_TRUE(std::ranges::none_of(game->Cards(), [](auto* c) { return c->IsClickable(); }));
    // Tapped while the mismatch still lies open; the run above covers the flip but not the turning
    // back.
    Tap(Card(3, 'A'));
    EXPECT_EQ(TurnedCount(), 2) << "taps during the flip-back are ignored";
    app.RunFor(1.2);
    EXPECT_EQ(TurnedCount(), 0);
    EXPECT_TRUE(std::ranges::all_of(game->Cards(), [](auto* c) { return c->IsClickable(); }));
    EXPECT_TRUE(points.empty());
    EXPECT_EQ(game->TurnedCards(), 0);
}

// The last pair of a deal deals the next set (of another id) before its point is reported; the found
// pairs stay open and score one each.
TEST_F(MemoryTest, TheLastPairDealsAnotherSetBeforeItsPoint) {
    // The middle set has 8 pairs, so its ids can reach 8 and the test reads them off the dealt
    // cards.
    Start(1, Content({Set(1, 1, 6), Set(1, 2, 8), Set(1, 3, 6)}));
    std::vector<std::int32_t> dealt{game->CurrentSetId()};
    for (int deal = 0; deal < 4; ++deal) {
        points.clear();
        setIdAtPoint.clear();
        cardsAtPoint.clear();
        std::set<int> ids;
        for (const MemoryCardClickable* card : game->Cards()) ids.insert(card->Contents().id);
        ASSERT_EQ(ids.size(), 6u) << "difficulty 1 deals 6 of a set's pairs";
        for (int id : ids) {
            Tap(Card(id, 'A'));
            Tap(Card(id, 'B'));
            app.RunFor(0.7);
        }
        ASSERT_EQ(points, std::vector<std::int32_t>(6, 1));
        // Points 0 to 4 see the old set id, and only point 5, the last of six, sees the new one.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(setIdAtPoint[static_cast<std::size_t>(i)], dealt.back());
        EXPECT_NE(setIdAtPoint.back(), dealt.back()) << "the new set is chosen before the last point";
        EXPECT_EQ(cardsAtPoint.back(), 0u) << "the old cards are on their way out before the last point";
        dealt.push_back(game->CurrentSetId());
        app.RunFor(3.0);
        ASSERT_EQ(game->Cards().size(), 12u);
    }
    // Only neighbours must differ. Five deals from three sets are bound to bring some id back.
    for (std::size_t i = 1; i < dealt.size(); ++i) EXPECT_NE(dealt[i], dealt[i - 1]);
}

// A found pair glows, two cards merely turned do not; a cleared set stays on the board, cheered, before the
// next deal comes.
TEST_F(MemoryTest, FoundPairsGlowAndAClearedSetIsCheeredBeforeTheNextDeal) {
    Start(1, Content({Set(1, 1, 6), Set(1, 2, 6)}));
    std::set<int> ids;
    for (const MemoryCardClickable* card : game->Cards()) ids.insert(card->Contents().id);
    ASSERT_EQ(ids.size(), 6u);
    auto glow = [](const MemoryCardClickable* card) { return card->_glow ? card->_glow->color().a : 0.0f; };
    const int first = *ids.begin();
    const int second = *std::next(ids.begin());
    Tap(Card(first, 'A'));
    Tap(Card(first, 'B'));
    app.RunFor(1.0);
    Tap(Card(second, 'A'));
    app.RunFor(0.7);
    for (const char side : {'A', 'B'}) {
        EXPECT_TRUE(Card(first, side)->IsFound());
        EXPECT_GT(glow(Card(first, side)), 0.9f) << "a found card glows";
    }
    EXPECT_TRUE(Card(second, 'A')->IsTurned());
    EXPECT_EQ(glow(Card(second, 'A')), 0.0f) << "a card just turned does not";
    Tap(Card(second, 'B'));
    app.RunFor(0.7);
    for (auto id = std::next(ids.begin(), 2); id != ids.end(); ++id) {
        Tap(Card(*id, 'A'));
        Tap(Card(*id, 'B'));
        app.RunFor(0.7);
    }
    ASSERT_EQ(points.size(), 6u);
    // Counted in the scene, not through Cards(), which is already empty once the last pair is
    // found.
    const std::size_t cards = Engine::Object::FindObjectsOfType<MemoryCardClickable>().size();
    app.RunFor(MemoryController::CLEARED_CELEBRATION_TIME - 0.1);
    EXPECT_EQ(Engine::Object::FindObjectsOfType<MemoryCardClickable>().size(), cards) << "the cleared set is cheered";
    EXPECT_TRUE(game->Cards().empty()) << "no new deal during the cheer";
    app.RunFor(2.0);
    EXPECT_EQ(game->Cards().size(), 12u);
}

// Content a difficulty cannot deal from is logged at load, not a hang or a crash: one set id only deals it
// again, a missing record or a set short of pairs deals nothing.
TEST_F(MemoryTest, ContentThatCannotVaryOrDealIsLoggedAndNeverHangs) {
    Start(1, Content({Set(1, 5, 6)}));
    ASSERT_EQ(game->Cards().size(), 12u);
    for (int id = 1; id <= 6; ++id) {
        Tap(Card(id, 'A'));
        Tap(Card(id, 'B'));
        app.RunFor(0.7);
    }
    app.RunFor(2.0);
    EXPECT_EQ(game->CurrentSetId(), 5);
    EXPECT_EQ(game->Cards().size(), 12u);
    EXPECT_TRUE(log.Contains("only set id 5 can be dealt"));

    // In the second case the set of 8 pairs belongs to difficulty 2 and so cannot stand in for the
    // short one.
    for (const auto& [content, message] :
         {std::pair{Content({Set(1, 1, 6)}, "Memory_Other"), "no card sets for design \"Memory_Test\""},
          std::pair{Content({Set(1, 1, 5), Set(2, 2, 8)}), "set 1 of \"Memory_Test\" has 5 pairs, a deal needs 6"}}) {
        // An earlier Start may have left this true; it is cleared so that the check below speaks
        // for this run.
        pending = false;
        Start(1, content);
        EXPECT_TRUE(pending) << "the run still starts and ends by its clock";
        EXPECT_TRUE(game->Cards().empty());
        EXPECT_TRUE(log.Contains(message)) << message;
    }
}

// Random taps at random moments, seeded: whatever the order, the board settles with every found pair open,
// at most one card waiting for its partner, every other card face down and clickable, and one point per
// found pair.
TEST_F(MemoryTest, RandomTapsSettleIntoAConsistentBoard) {
    // Drives the choice and timing of the taps; the controller's own generator is seeded in Start.
    Engine::Random::InitState(2026);
    Start(2, Content({Set(2, 1, 8), Set(2, 2, 8)}));
    int found = 0;
    for (int round = 0; round < 200; ++round) {
        const auto& cards = game->Cards();
        // The board is empty between a cleared set and the next deal, and then there is nothing to
        // pick.
        if (!cards.empty()) {
            const MemoryCardClickable* card =
                cards[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(cards.size())))];
            Tap(card);
        }
        app.RunFor(Engine::Random::Range(0.0f, 0.8f));
        EXPECT_LE(game->TurnedCards(), 2);
    }
    // Time for a pending flip-back or a new deal to end, since the sums below hold only on a
    // settled board.
    app.RunFor(3.0);
    found = static_cast<int>(points.size());
    EXPECT_GT(found, 0) << "random taps find pairs now and then";
    EXPECT_TRUE(std::ranges::all_of(points, [](int p) { return p == 1; }));
    // Settled, at most one card waits for its partner.
    EXPECT_LE(game->TurnedCards(), 1);
    // With 3 pairs found and 1 card waiting, 7 cards are face up.
    EXPECT_EQ(TurnedCount(), 2 * game->FoundPairs() + game->TurnedCards());
    // Points add up over all deals while found pairs start again with each. At 8 pairs a deal, 19
    // points mean two cleared sets and 3 pairs found now.
    EXPECT_EQ(found % 8, game->FoundPairs());
    for (const MemoryCardClickable* card : game->Cards()) {
        EXPECT_FALSE(card->IsBusy());
        EXPECT_NE(card->IsTurned(), card->IsClickable());
    }
}

TEST(MemoryCardLayout, WideScreensGetLongRowsAndTallOnesASquarerGrid) {
    // Sixteen cards fill two rows of 8 or four rows of 4; at the same width, the extra height is
    // what makes room for four rows.
    const CardGrid wide = LayOutCards(16, {1800.0f, 700.0f}, 0.8f, 0.1f);
    EXPECT_EQ(wide.columns, 8);
    const CardGrid tall = LayOutCards(16, {1800.0f, 1150.0f}, 0.8f, 0.1f);
    EXPECT_EQ(tall.columns, 4);
    for (const CardGrid& grid : {wide, tall}) {
        ASSERT_EQ(grid.places.size(), 16u);
        // Places are card centres around the origin, and the last one is the bottom right card.
        // Half a card added gives its edges, to be held against half the area: 900 across, 350 or
        // 575 down.
        const float right = grid.places.back().x + grid.cardSize.x / 2;
        const float bottom = grid.places.back().y - grid.cardSize.y / 2;
        EXPECT_LE(right, 900.0f);
        EXPECT_GE(bottom, (grid.columns == 8 ? -350.0f : -575.0f));
        EXPECT_FLOAT_EQ(grid.cardSize.x / grid.cardSize.y, 0.8f);
    }
}

}
}
