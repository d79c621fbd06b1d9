#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/input/InputSimulator.h"
#include "engine/routines/Routine.h"

namespace Engine {
class RectTransform;
}

namespace Quillet::Games::Shared {

// The part every game's autoplayer shares: it waits until the game takes a move, looks a human moment,
// lets the game make one move through the real input path, and counts the moves and the deliberate
// misses. A finger still down when the player goes (its scene unloads mid-drag) is lifted, or it would
// hold the only pointer a single-touch screen takes.
class AutoPlayer : public Engine::Component {
public:
    // Seconds of game time spent looking before each move.
    float thinkMin = 1.0f;
    float thinkMax = 2.0f;
    // A finger lands up to this share of its target's size off the target's centre.
    float pressOffset = 0.3f;

    int moves() const { return _moves; }
    // Moves made wrong on purpose, as a child now and then does.
    int misses() const { return _misses; }

protected:
    void Start() override;
    void OnDestroy() override;

    virtual bool ReadyToPlay() const = 0;
    // Chooses and makes one move (or none when there is nothing to do now).
    virtual Engine::Routine PlayMove() = 0;

    void CountMove(bool miss);
    // A random landing spot, in shares of a target's size, within pressOffset of its centre.
    Engine::Vec2 RandomOffset() const;
    // The world point `offset` (in shares of its size) from the centre of `target`.
    static Engine::Vec2 PointOn(const Engine::RectTransform& target, Engine::Vec2 offset);
    static Engine::Vec2 Flat(Engine::Vec3 v) { return {v.x, v.y}; }

    void Press(Engine::Vec2 at);
    void Move(Engine::Vec2 at) { _finger.Move(at); }
    void Release(Engine::Vec2 at);
    Engine::Routine Tap(Engine::Vec2 at);

private:
    Engine::Routine Play();

    Engine::InputSimulator _finger{0};
    bool _fingerDown = false;
    int _moves = 0;
    int _misses = 0;
};

// An autoplayer of the game component `Game`, found on its own object or else in the scene.
template <class Game>
class GameAutoPlayer : public AutoPlayer {
protected:
    void Start() override {
        _game = GetComponent<Game>();
        if (!_game) _game = Engine::Object::FindObjectOfType<Game>();
        AutoPlayer::Start();
    }
    Game* game() const { return _game.Get(); }

private:
    Engine::Ref<Game> _game;
};

// The registry's hook for a game's autoplayer: adds it to the root object of the game's scene.
template <class Player>
void AddAutoPlayer(Engine::GameObject& gameRoot) {
    gameRoot.AddComponent<Player>();
}

}
