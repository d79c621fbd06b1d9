/*
 * Plays memory by looking at the cards, choosing one and tapping it. PlayMove first brings _seen
 * up to date, lets ChooseCard decide from it, taps, waits for the flip and looks again. The second
 * look matters because a card that does not match is turned back later, and its id is taken just
 * while it is turned.
 */
#include "games/memory/MemoryAutoPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/routines/Waits.h"
#include "games/memory/MemoryCardClickable.h"
#include "games/memory/MemoryController.h"

#include <algorithm>
#include <vector>

namespace Quillet::Games::Memory {

MemoryAutoPlayer::MemoryAutoPlayer() {
    thinkMin = 0.7f;
    thinkMax = 1.5f;
}

bool MemoryAutoPlayer::ReadyToPlay() const {
    const MemoryController* memory = game();
    if (!memory || !memory->isStarted || memory->isPaused) return false;
    const auto cards = memory->Cards();
    return std::ranges::any_of(cards, [](const MemoryCardClickable* c) { return c->IsClickable(); });
}

void MemoryAutoPlayer::Remember() {
    const auto cards = game()->Cards();
    std::erase_if(_seen, [&cards](const auto& entry) { return std::ranges::find(cards, entry.first) == cards.end(); });
    // An id stays in _seen after its card has turned back; this is the memory that ChooseCard
    // draws on.
    for (const MemoryCardClickable* card : cards)
        if (card->IsTurned()) _seen[card] = card->Contents().id;
}

MemoryCardClickable* MemoryAutoPlayer::ChooseCard() const {
    std::vector<MemoryCardClickable*> open;
    const auto cards = game()->Cards();
    for (MemoryCardClickable* card : cards)
        if (card->IsClickable()) open.push_back(card);
    if (open.empty()) return nullptr;
    // The card turned just now, still waiting for its partner: open while its partner is not.
    const MemoryCardClickable* waiting = nullptr;
    // Both cards of a found pair are turned, so each finds its partner here and is passed over.
    for (const MemoryCardClickable* card : cards) {
        const bool partnerOpen = std::ranges::any_of(cards, [card](const MemoryCardClickable* other) {
            return other != card && other->IsTurned() && other->Contents().id == card->Contents().id;
        });
        if (card->IsTurned() && !partnerOpen) waiting = card;
    }
    // One roll covers the whole choice: at 0.25, a value of 0.1 skips both lookups below, and the
    // pick falls to the cards not yet seen.
    const bool remembers = Engine::Random::value() >= forgetChance;
    if (remembers) {
        for (MemoryCardClickable* card : open) {
            const auto seen = _seen.find(card);
            if (seen == _seen.end()) continue;
            if (waiting && seen->second == waiting->Contents().id) return card;
            if (!waiting) {
                // The first card of a known pair is returned. Once it is turned it becomes the
                // waiting card, and the next choice can find its partner by id.
                const bool partnerKnown = std::ranges::any_of(open, [&](const MemoryCardClickable* other) {
                    const auto o = _seen.find(other);
                    return other != card && o != _seen.end() && o->second == seen->second;
                });
                if (partnerKnown) return card;
            }
        }
    }
    std::vector<MemoryCardClickable*> unknown;
    for (MemoryCardClickable* card : open)
        if (!_seen.contains(card)) unknown.push_back(card);
    // Cards not yet seen come first. The fallback cannot be empty, since an empty `open` has
    // returned above, so there is an index to draw.
    const std::vector<MemoryCardClickable*>& pool = unknown.empty() ? open : unknown;
    return pool[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(pool.size())))];
}

Engine::Routine MemoryAutoPlayer::PlayMove() {
    Remember();
    MemoryCardClickable* card = ChooseCard();
    if (!card) co_return;
    CountMove(false);
    co_await Tap(PointOn(card->transform(), RandomOffset()));
    // Look at what turned up once it shows.
    co_await Engine::WaitSeconds(MemoryCardClickable::FLIP_HALF_TIME * 2 + 0.05f);
    // The wait is 2 * 0.26 + 0.05 = 0.57 seconds, in which the game may have gone, so it is asked
    // for again. The card is not touched after the tap for the same reason.
    if (game()) Remember();
}

}
