/*
 * Drives a game with a simulated finger: Play loops over waiting, thinking and one PlayMove from
 * the subclass, and CountMove tells the loop whether a move was made.
 */
#include "games/shared/AutoPlayer.h"

#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/routines/Waits.h"

namespace Quillet::Games::Shared {

void AutoPlayer::Start() { StartRoutine(Play()); }

void AutoPlayer::OnDestroy() {
    if (_fingerDown) _finger.Release();
}

Engine::Routine AutoPlayer::Play() {
    while (true) {
        co_await Engine::WaitUntil([this] { return ReadyToPlay(); });
        co_await Engine::WaitSeconds(Engine::Random::Range(thinkMin, thinkMax));
        // The game may have stopped taking moves during the thinking time, so it is asked again.
        if (!ReadyToPlay()) continue;
        const int before = _moves;
        co_await PlayMove();
        // Nothing to do yet: look again next frame instead of spinning in this one.
        if (_moves == before) co_await Engine::NextFrame();
    }
}

void AutoPlayer::CountMove(bool miss) {
    ++_moves;
    if (miss) ++_misses;
}

Engine::Vec2 AutoPlayer::RandomOffset() const {
    return {Engine::Random::Range(-pressOffset, pressOffset), Engine::Random::Range(-pressOffset, pressOffset)};
}

Engine::Vec2 AutoPlayer::PointOn(const Engine::RectTransform& target, Engine::Vec2 offset) {
    const Engine::Rect r = target.rect();
    // An offset of 0.3 on a target 200 wide lands 60 from the centre, still inside the edge at
    // 100.
    const Engine::Vec2 local = r.center() + Engine::Vec2{offset.x * r.width, offset.y * r.height};
    return Flat(target.TransformPoint({local.x, local.y, 0.0f}));
}

void AutoPlayer::Press(Engine::Vec2 at) {
    _finger.Press(at);
    _fingerDown = true;
}

void AutoPlayer::Release(Engine::Vec2 at) {
    _finger.Release(at);
    _fingerDown = false;
}

Engine::Routine AutoPlayer::Tap(Engine::Vec2 at) {
    Press(at);
    // Keeps press and release in separate frames; the wait after the release gives the game a
    // frame before the caller goes on.
    co_await Engine::NextFrame();
    Release(at);
    co_await Engine::NextFrame();
}

}
