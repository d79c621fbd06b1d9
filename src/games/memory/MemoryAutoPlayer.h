#pragma once

#include "games/shared/AutoPlayer.h"

#include <unordered_map>

namespace Quillet::Games::Memory {

class MemoryCardClickable;
class MemoryController;

// Plays memory like a child: remembers the cards it has seen (and now and then forgets one), turns a known
// pair when it has one, otherwise an unknown card, and taps through the real input path.
class MemoryAutoPlayer : public Shared::GameAutoPlayer<MemoryController> {
public:
    MemoryAutoPlayer();

    // Chance that a seen card is forgotten when it would help.
    float forgetChance = 0.25f;

protected:
    bool ReadyToPlay() const override;
    Engine::Routine PlayMove() override;

private:
    MemoryCardClickable* ChooseCard() const;
    void Remember();

    // Only compared, never followed: a card that went is forgotten on the next look.
    std::unordered_map<const MemoryCardClickable*, int> _seen;
};

}
