#pragma once

#include "core/GraphicalGameController.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "games/memory/MemoryData.h"

#include <string>
#include <vector>

namespace Quillet::Games::Shared {
class ThemeScenery;
}

namespace Quillet::Games::Memory {

class MemoryCardClickable;
class MemoryDesign;

// The pairs game: cards face down, two turned at a time; a pair stays open for a point, other cards turn
// back; when all are found the next set is dealt.
class MemoryController : public GraphicalGameController {
public:
    static constexpr float CARD_ASPECT = 0.8f;
    static constexpr float DEAL_STEP = 0.06f;
    static constexpr float REMOVE_SPEED = 0.4f;
    // A cleared set stays on the board this long, cheered, before it goes.
    static constexpr float CLEARED_CELEBRATION_TIME = 1.0f;

    Engine::Ref<Engine::RectTransform> _layoutGroupRoot;
    Engine::Ref<Shared::ThemeScenery> _scenery;
    // The content text; the scene fills it from the packed file.
    std::string _gameConfig;

    void SetTheme(Theme theme) override;
    void StartGame() override;
    void FinishGame() override;

    void OnClickableClicked();
    void PushCard(MemoryCardClickable* card);
    void SetUnturnedCardsClickable();

    // The cards of the deal in play that still exist.
    std::vector<MemoryCardClickable*> Cards() const;
    // The set id of the deal in play, 0 before any.
    std::int32_t CurrentSetId() const;
    int FoundPairs() const { return _foundPairs; }
    int TurnedCards() const { return _currentlyTurnedCards; }

private:
    void LoadMemoryDataSet();
    // Walks on to the next set of another id, reshuffling at the end; with only one id it deals that again.
    void ChooseNewSet();
    // Deals the current set after `delay` seconds (the old cards shrinking away).
    Engine::Routine BuildCards(float delay);
    void RemoveCards(float speed, float delay);
    // Every card of the cleared set sends up stars and hops.
    void CelebrateClearedSet();
    void CompareCards();
    void Sparkle(Engine::Vec3 at);

    Engine::Ref<MemoryDesign> _currentDesign;
    std::vector<MemoryCardSet> _validSets;
    int _currentSetIndex = 0;
    int _foundPairs = 0;
    int _currentlyTurnedCards = 0;
    // Handles: a card may go (its scene unloads, a deal removes it) while it is listed.
    std::vector<Engine::Ref<MemoryCardClickable>> _clickedCards;
    std::vector<Engine::Ref<MemoryCardClickable>> _allCards;
};

}
