/*
 * Plays the game by itself through the same press, move and release that a finger would cause. A
 * move first picks a span of tile indexes, either an open word or, by chance, letters that match
 * none, and then drags from one end to the other over several frames. Spans hold indexes and not
 * points, since the worm keeps crawling and each index is turned into a screen point only when it
 * is needed.
 */
#include "games/bookworm/BookwormAutoPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/routines/Waits.h"
#include "games/bookworm/BookwormGame.h"
#include "games/bookworm/ChainSegment.h"
#include "games/bookworm/FollowPathChain.h"
#include "games/shared/Letters.h"

#include <string>
#include <vector>

namespace Quillet::Games::Bookworm {

BookwormAutoPlayer::BookwormAutoPlayer() {
    thinkMin = 1.2f;
    thinkMax = 2.6f;
}

bool BookwormAutoPlayer::ReadyToPlay() const {
    // PlayMove and the two choosers use the game and its chain without testing them, so they rely
    // on these conditions when a move begins.
    const FollowPathChain* chain = game() ? game()->PathChain() : nullptr;
    return chain && game()->IsStarted() && !game()->IsPaused() && chain->isMoving && !chain->Tiles().empty();
}

Engine::Routine BookwormAutoPlayer::PlayMove() {
    std::optional<Span> span;
    if (Engine::Random::value() < missChance) span = ChooseMissSpan();
    // A miss counts only if a wrong span was really found; otherwise the move falls through to a
    // proper word.
    const bool miss = span.has_value();
    if (!span) span = ChooseWordSpan();
    if (!span) co_return;
    // Swapping {3, 6} to {6, 3} makes the drag run backwards over the same tiles.
    if (!miss && Engine::Random::value() < reverseChance) std::swap(span->first, span->second);
    CountMove(miss);
    const int found = game()->PathChain()->WordsFound();
    co_await DragAlong(*span);
    // Frames have passed during the drag, so the chain is fetched again rather than kept across
    // the wait. An unchanged word count means the drag was not taken.
    const FollowPathChain* chain = game() ? game()->PathChain() : nullptr;
    if (!miss && chain && chain->WordsFound() == found) ++_misread;
}

Engine::Routine BookwormAutoPlayer::DragAlong(Span span) {
    const Engine::Vec2 offset = RandomOffset();
    Engine::Vec2 at = TilePoint(span.first, offset);
    Press(at);
    co_await Engine::NextFrame();
    // The worm crawls on while the finger moves: each frame aims at where the last tile is now.
    for (int f = 1; f <= dragFrames; ++f) {
        // With 14 frames this runs from 1/14 to exactly 1, so the last move lands on the end tile
        // before the release.
        const float t = static_cast<float>(f) / static_cast<float>(dragFrames);
        at = Engine::Vec2::Lerp(TilePoint(span.first, offset), TilePoint(span.second, offset), t);
        Move(at);
        co_await Engine::NextFrame();
    }
    Release(at);
    co_await Engine::NextFrame();
}

bool BookwormAutoPlayer::Visible(Span span) const {
    const FollowPathChain* chain = game()->PathChain();
    for (std::size_t i = std::min(span.first, span.second); i <= std::max(span.first, span.second); ++i)
        if (!chain->TileVisible(i)) return false;
    return true;
}

std::optional<BookwormAutoPlayer::Span> BookwormAutoPlayer::ChooseWordSpan() const {
    // A child reads the worm as the screen shows it, left to right, and only where it is on screen.
    const FollowPathChain* chain = game()->PathChain();
    const std::size_t count = chain->Tiles().size();
    for (const std::string& word : chain->Round().OpenWords()) {
        const std::size_t length = Shared::SplitLetters(word).size();
        // An empty word would make the unsigned end index below wrap round.
        if (length == 0 || length > count) continue;
        const std::string upper = Shared::ToUpper(word);
        // With 10 tiles and a word of 4 letters, the starts run from 0 to 6, and the last span is
        // {6, 9}.
        for (std::size_t from = 0; from + length <= count; ++from) {
            const Span span{from, from + length - 1};
            if (chain->ScreenText(span.first, span.second) == upper && Visible(span)) return span;
        }
    }
    return std::nullopt;
}

std::optional<BookwormAutoPlayer::Span> BookwormAutoPlayer::ChooseMissSpan() const {
    const FollowPathChain* chain = game()->PathChain();
    const std::size_t count = chain->Tiles().size();
    if (count < 3) return std::nullopt;
    const std::vector<std::string> open = chain->Round().OpenWords();
    for (int attempt = 0; attempt < 10; ++attempt) {
        const auto from = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(count) - 2));
        const std::size_t to = from + static_cast<std::size_t>(Engine::Random::Range(1, 3));
        const std::string text = chain->ScreenText(from, to);
        bool right = false;
        // Text that happens to spell an open word is thrown away, and another of the ten attempts
        // is made.
        for (const std::string& word : open) right = right || Shared::ToUpper(word) == text;
        if (!right && Visible({from, to})) return Span{from, to};
    }
    return std::nullopt;
}

Engine::Vec2 BookwormAutoPlayer::TilePoint(std::size_t index, Engine::Vec2 offset) const {
    const FollowPathChain* chain = game() ? game()->PathChain() : nullptr;
    const std::vector<ChainSegment*> tiles = chain ? chain->Tiles() : std::vector<ChainSegment*>{};
    // The worm may have lost tiles in mid-drag, so an index past the end gives the origin instead
    // of reading outside the list.
    return index < tiles.size() ? PointOn(tiles[index]->transform(), offset) : Engine::Vec2{};
}

}
