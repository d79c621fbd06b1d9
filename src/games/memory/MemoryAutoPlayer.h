#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/InputSimulator.h"

#include <unordered_map>

namespace Quillet::Games::Memory {

class MemoryCardClickable;
class MemoryController;

// Plays memory like a child: remembers the cards it has seen (and now and then forgets one), turns a known
// pair when it has one, otherwise an unknown card, and taps through the real input path.
class MemoryAutoPlayer : public Engine::Component {
public:
    // Chance that a seen card is forgotten when it would help.
    float forgetChance = 0.25f;
    float thinkMin = 0.7f;
    float thinkMax = 1.5f;
    // A finger lands up to this share of the card's size off its centre.
    float pressOffset = 0.3f;

    int taps() const { return _taps; }

protected:
    void Start() override;

private:
    Engine::Routine Play();
    bool ReadyToTap() const;
    MemoryCardClickable* ChooseCard() const;
    void Remember();
    Engine::Vec2 PressPoint(const MemoryCardClickable& card) const;

    Engine::Ref<MemoryController> _game;
    Engine::InputSimulator _finger{0};
    std::unordered_map<const MemoryCardClickable*, int> _seen;
    int _taps = 0;
};

// Lets the autoplayer play a memory run whose scene root is `gameRoot`.
void AddAutoPlayer(Engine::GameObject& gameRoot);

}
