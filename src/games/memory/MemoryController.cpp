/*
 * Runs the pairs board: loading the sets, dealing, comparing and replacing cards. SetTheme loads
 * the design and the sets, and StartGame deals the chosen set through the BuildCards coroutine.
 * Two calls take in a clicked card: OnClickableClicked counts it and locks the board at two, and
 * PushCard queues it for CompareCards. A found pair reopens the board through
 * SetUnturnedCardsClickable; the last pair picks another set, clears the board and starts a
 * delayed deal. _allCards is the board as these methods see it: they neither lock, cheer nor
 * compare a card outside it.
 */
#include "games/memory/MemoryController.h"

#include "core/AudioCues.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "games/memory/MemoryCardClickable.h"
#include "games/memory/MemoryCardLayout.h"
#include "games/memory/MemoryDesign.h"
#include "games/memory/MemoryDesigns.h"
#include "games/shared/ThemeScenery.h"

#include <algorithm>

namespace Quillet::Games::Memory {

namespace {

// Share of a card's place left free around it.
constexpr float CARD_GAP = 0.1f;
// Share of the screen the cards may use: the run's clock and points sit above them.
constexpr float AREA_WIDTH = 0.94f;
constexpr float AREA_HEIGHT = 0.8f;
// Stars that burst from each card of a found pair.
constexpr int SPARKLES = 5;

}

void MemoryController::SetTheme(Theme) {
    _currentDesign = LoadGraphicDesign<MemoryDesign>();
    if (_scenery) {
        _scenery->Dress(Shared::FindThemedDesign(DESIGN_GAME, SelectedDesignId()));
        if (_currentDesign && _currentDesign->backgroundDecoration && _scenery->background)
            _currentDesign->backgroundDecoration->Instantiate(_scenery->background->transform());
    }
    LoadMemoryDataSet();
    // Comes after the sets are loaded, so a start that follows this report finds a set already
    // chosen.
    ReportReady();
}

void MemoryController::LoadMemoryDataSet() {
    const std::string designId = SelectedDesignId();
    // Level 1 stands in for a missing difficulty here, in BuildCards and in CompareCards. The
    // three must agree, or the found pairs would be held against another number than was dealt.
    const std::int32_t difficulty = currentDifficulty ? currentDifficulty->id : 1;
    _validSets = LoadValidSets(_gameConfig, designId, difficulty);
    ShuffleList(_validSets);
    _currentSetIndex = 0;
    // The walk starts at index 0 and skips that set's id, so the first deal is not the shuffle's
    // first set if another id exists. Ids 4, 4, 7 in that order give index 2.
    ChooseNewSet();
}

void MemoryController::ChooseNewSet() {
    if (_validSets.empty()) return;
    const std::int32_t remembered = _validSets[static_cast<std::size_t>(_currentSetIndex)].setID;
    int index = _currentSetIndex;
    // Twice round the list finds another id if there is one; otherwise the current set is dealt again.
    for (std::size_t step = 0; step < 2 * _validSets.size(); ++step, ++index) {
        // The id is remembered instead of the index because this shuffle moves the sets about.
        // With ids 3, 5 and index 1, the walk skips 5, reshuffles and takes 3 wherever it lands.
        if (index >= static_cast<int>(_validSets.size())) {
            ShuffleList(_validSets);
            index = 0;
        }
        if (_validSets[static_cast<std::size_t>(index)].setID != remembered) {
            _currentSetIndex = index;
            return;
        }
    }
    Engine::Log::Warning("Memory: only set id {0} can be dealt; it comes again", remembered);
    _currentSetIndex = std::min(_currentSetIndex, static_cast<int>(_validSets.size()) - 1);
}

std::int32_t MemoryController::CurrentSetId() const {
    return _validSets.empty() ? 0 : _validSets[static_cast<std::size_t>(_currentSetIndex)].setID;
}

void MemoryController::StartGame() {
    BasicGameController::StartGame();
    isPaused = false;
    if (currentDifficulty) currentTime = currentDifficulty->timeLimit;
    StartRoutine(BuildCards(0.0f));
}

void MemoryController::FinishGame() {
    GraphicalGameController::FinishGame();
    for (MemoryCardClickable* card : Cards()) card->SetClickable(false);
}

std::vector<MemoryCardClickable*> MemoryController::Cards() const {
    std::vector<MemoryCardClickable*> cards;
    for (const auto& card : _allCards)
        if (card) cards.push_back(card.Get());
    return cards;
}

Engine::Routine MemoryController::BuildCards(float delay) {
    if (delay > 0.0f) co_await Engine::WaitSeconds(delay);
    if (_validSets.empty() || !_currentDesign || !_currentDesign->cardTemplate || !_layoutGroupRoot) co_return;
    // Looked up only after the wait, since loading the sets again in the meantime would replace
    // _validSets.
    MemoryCardSet& set = _validSets[static_cast<std::size_t>(_currentSetIndex)];
    // Shuffled in place, so a set with more pairs than a deal needs can show another choice when
    // it comes again.
    ShuffleList(set.pairs);
    const int pairs =
        std::min(PairsPerDeal(currentDifficulty ? currentDifficulty->id : 1), static_cast<int>(set.pairs.size()));
    // A root of 1000 by 500 leaves the grid 940 by 400; the 6 pairs of difficulty 1 ask for 12
    // places.
    const Engine::Rect area = _layoutGroupRoot->rect();
    const CardGrid grid =
        LayOutCards(pairs * 2, {area.width * AREA_WIDTH, area.height * AREA_HEIGHT}, CARD_ASPECT, CARD_GAP);
    std::vector<MemoryCardClickable*> dealt;
    for (int i = 0; i < pairs; ++i)
        for (const MemoryCardContents* contents :
             {&set.pairs[static_cast<std::size_t>(i)].contents1, &set.pairs[static_cast<std::size_t>(i)].contents2}) {
            Engine::GameObject* object = _currentDesign->cardTemplate->Instantiate(*_layoutGroupRoot);
            auto* card = object ? object->GetComponent<MemoryCardClickable>() : nullptr;
            if (!card) continue;
            object->transform().SetSizeDelta(grid.cardSize);
            card->SetContents(*contents, this);
            dealt.push_back(card);
        }
    // Up to here the cards lie pair by pair; shuffling before the places are handed out mixes the
    // pairs over the board. The sibling index then follows the place, not the order of creation.
    ShuffleList(dealt);
    for (std::size_t i = 0; i < dealt.size() && i < grid.places.size(); ++i) {
        dealt[i]->transform().SetAnchoredPosition(grid.places[i]);
        dealt[i]->transform().SetSiblingIndex(static_cast<int>(i));
    }
    // Dealt one by one over frames: handles, as a card may go before its turn.
    const std::vector<Engine::Ref<MemoryCardClickable>> turns(dealt.begin(), dealt.end());
    for (const Engine::Ref<MemoryCardClickable>& card : turns) {
        if (!card) continue;
        // A card joins the board only as it is shown, so PushCard refuses it before its turn.
        // Twelve cards at 0.06 seconds each take about 0.72 seconds.
        _allCards.push_back(card);
        card->Display();
        co_await Engine::WaitSeconds(DEAL_STEP);
    }
}

void MemoryController::RemoveCards(float speed, float delay) {
    // The old cards take no taps while they are cheered and shrink; the list is the next deal's at once.
    for (MemoryCardClickable* card : Cards()) card->DestroyClickable(speed, delay);
    _allCards.clear();
}

void MemoryController::CelebrateClearedSet() {
    const Engine::Vec3 centre = _layoutGroupRoot ? _layoutGroupRoot->position() : Engine::Vec3{};
    for (MemoryCardClickable* card : Cards()) {
        Sparkle(card->transform().position());
        card->Celebrate(centre);
    }
}

// The lock falls on the listed cards, turned or not. Only SetUnturnedCardsClickable sets the count
// back to zero; until it runs, one more click locks the board again.
void MemoryController::OnClickableClicked() {
    ++_currentlyTurnedCards;
    if (_currentlyTurnedCards >= 2)
        for (MemoryCardClickable* card : Cards()) card->SetClickable(false);
}

void MemoryController::PushCard(MemoryCardClickable* card) {
    // Drops null and any card RemoveCards has taken off the list, so a late turn from a cleared
    // set is not compared with a card of the next deal.
    if (!card || std::ranges::find(_allCards, Engine::Ref<MemoryCardClickable>(card)) == _allCards.end()) return;
    _clickedCards.emplace_back(card);
    CompareCards();
}

void MemoryController::CompareCards() {
    if (_clickedCards.size() < 2) return;
    MemoryCardClickable* first = _clickedCards[0].Get();
    MemoryCardClickable* second = _clickedCards[1].Get();
    // Emptied before the outcome is known, so the next two cards start a new comparison even when
    // one of these is gone and nothing is scored.
    _clickedCards.clear();
    if (!first || !second) return;
    if (first->Contents().id == second->Contents().id) {
        ++_foundPairs;
        const Engine::Vec3 at = second->transform().position();
        first->Celebrate(at);
        second->Celebrate(first->transform().position());
        Sparkle(first->transform().position());
        Sparkle(at);
        // LoadValidSets leaves out sets with too few pairs, so the 6 or 8 expected here is also
        // the number BuildCards lays out.
        if (_foundPairs >= PairsPerDeal(currentDifficulty ? currentDifficulty->id : 1)) {
            ChooseNewSet();
            _foundPairs = 0;
            // The cheer has to come before RemoveCards, which empties the list that Cards() reads.
            CelebrateClearedSet();
            RemoveCards(REMOVE_SPEED, CLEARED_CELEBRATION_TIME);
            // 1.0 + 0.4 + 0.1 makes 1.5 seconds: the cheer, the shrinking and a short margin
            // before the new cards are made.
            StartRoutine(BuildCards(CLEARED_CELEBRATION_TIME + REMOVE_SPEED + 0.1f));
        }
        // After a cleared set the list is empty, so this only resets the turned count; otherwise
        // it also reopens the cards still face down.
        SetUnturnedCardsClickable();
        ReportPoints(1, at);
        return;
    }
    // A mismatch costs nothing: the game says so and the cards turn back.
    if (auto* audio = Engine::AudioManager::Main()) audio->Play(AudioCues::WRONG, 0.6f);
    first->Hide(true);
    second->Hide(true);
}

void MemoryController::SetUnturnedCardsClickable() {
    _currentlyTurnedCards = 0;
    for (MemoryCardClickable* card : Cards())
        if (!card->IsTurned() && !card->IsBusy()) card->SetClickable(true);
}

void MemoryController::Sparkle(Engine::Vec3 at) {
    if (!_currentDesign || !_currentDesign->sparkle || !_layoutGroupRoot) return;
    for (int i = 0; i < SPARKLES; ++i) {
        Engine::GameObject* star = Engine::GameObject::Create("Sparkle", *_layoutGroupRoot);
        star->transform().SetSizeDelta({70.0f, 70.0f});
        star->transform().SetPosition(at);
        auto* image = star->AddComponent<Engine::Image>();
        image->SetSprite(_currentDesign->sparkle);
        // A star flying over a card must not swallow the tap meant for that card.
        image->SetRaycastTarget(false);
        // Read back after SetPosition, which takes a world point, because the move below works in
        // anchored coordinates.
        const Engine::Vec2 from = star->transform().anchoredPosition();
        // Five stars stand 6.283 / 5, about 1.26 radians, apart. The jitter can bring two
        // neighbours as close as 0.66 but never lets them change places.
        const float angle = static_cast<float>(i) * 6.283f / SPARKLES + Engine::Random::Range(-0.3f, 0.3f);
        const Engine::Vec2 to{from.x + std::cos(angle) * 170.0f, from.y + std::sin(angle) * 170.0f};
        star->transform().SetLocalScale({0.3f, 0.3f, 1.0f});
        // The joined tweens run together for 0.6 seconds, then the appended callback destroys the
        // star; without it a found pair would leave ten objects under the card root.
        Engine::Tweens::NewSequence()
            .Append(Engine::Tweens::MoveAnchored(star->transform(), to, 0.6f))
            .Join(Engine::Tweens::Scale(star->transform(), 1.2f, 0.6f))
            .Join(Engine::Tweens::RotateZ(star->transform(), 180.0f, 0.6f))
            .Join(Engine::Tweens::Fade(*image, 0.0f, 0.6f))
            .AppendCallback([star] { Engine::Object::Destroy(star); })
            .SetTarget(*star);
    }
}

}
