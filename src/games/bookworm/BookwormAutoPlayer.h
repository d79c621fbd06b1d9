#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/InputSimulator.h"

#include <optional>
#include <utility>

namespace Quillet::Games::Bookworm {

class BookwormGame;
class ChainSegment;

// Plays the bookworm like a child: reads the task, finds a word where the crawling worm shows it on screen
// and drags a finger from its first letter to its last (now and then from the last to the first) through the real input
// path; now and then it drags over letters that spell nothing.
class BookwormAutoPlayer : public Engine::Component {
public:
    float missChance = 0.15f;
    float reverseChance = 0.3f;
    float thinkMin = 1.2f;
    float thinkMax = 2.6f;
    int dragFrames = 14;
    // A finger lands up to this share of a tile off its centre.
    float pressOffset = 0.3f;

    int drags() const { return _drags; }
    int misses() const { return _misses; }
    // Drags along a word that the game did not take.
    int misread() const { return _misread; }

protected:
    void Start() override;

private:
    using Span = std::pair<std::size_t, std::size_t>;

    Engine::Routine Play();
    Engine::Routine DragAlong(Span span);
    bool ReadyToPlay() const;
    std::optional<Span> ChooseWordSpan() const;
    std::optional<Span> ChooseMissSpan() const;
    bool Visible(Span span) const;
    Engine::Vec2 TilePoint(std::size_t index, Engine::Vec2 offset) const;

    Engine::Ref<BookwormGame> _game;
    Engine::InputSimulator _finger{0};
    int _drags = 0;
    int _misses = 0;
    int _misread = 0;
};

// Lets the autoplayer play a bookworm run whose scene root is `gameRoot`.
void AddAutoPlayer(Engine::GameObject& gameRoot);

}
