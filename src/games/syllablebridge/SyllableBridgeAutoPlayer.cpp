/*
 * Plays the syllable bridge by itself through simulated presses, moves and releases. ReadyToPlay
 * holds it back until the tiles can be grabbed; PlayMove then picks a tile and a drop point, and
 * DragTo carries the tile there over many frames. One random number per move decides between a
 * right drag, a wrong tile and a drop that falls short.
 */
#include "games/syllablebridge/SyllableBridgeAutoPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/routines/Waits.h"
#include "games/shared/DropTarget.h"
#include "games/syllablebridge/SyllableBridgeController.h"
#include "games/syllablebridge/SyllableBridgeDragObject.h"

#include <vector>

namespace Quillet::Games::SyllableBridge {

namespace {

Engine::Vec2 Jitter(float radius) { return Engine::Random::insideUnitCircle() * radius; }

}

SyllableBridgeAutoPlayer::SyllableBridgeAutoPlayer() {
    thinkMin = 0.9f;
    thinkMax = 2.0f;
}

// A task is ready once all its tiles have popped up and lie still.
bool SyllableBridgeAutoPlayer::ReadyToPlay() const {
    const SyllableBridgeController* bridge = game();
    if (!bridge || !bridge->isStarted || bridge->isPaused || !bridge->TaskOpen() || !bridge->Target()) return false;
    const std::vector<SyllableBridgeDragObject*> tiles = bridge->CurrentDragObjects();
    // Without this check an empty list would pass the loop below and count as ready.
    if (tiles.empty()) return false;
    for (const SyllableBridgeDragObject* tile : tiles)
        if (!tile->PhysicsRunning() || tile->transform().localScale().x < 0.99f) return false;
    return true;
}

// A tile is right when its syllable count equals that of the current word. Gives null if there is
// no word or no draggable tile of the wanted sort.
SyllableBridgeDragObject* SyllableBridgeAutoPlayer::Choose(bool right) const {
    const SyllableBridgeContent* word = game()->CurrentContent();
    std::vector<SyllableBridgeDragObject*> candidates;
    for (SyllableBridgeDragObject* tile : game()->CurrentDragObjects())
        if (word && (tile->SyllableCount() == word->syllables) == right && tile->IsDraggable())
            candidates.push_back(tile);
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

Engine::Routine SyllableBridgeAutoPlayer::PlayMove() {
    const float pick = Engine::Random::value();
    // Wrong tiles use the low end of `pick` and misses the high end, so with the default chances
    // they never coincide: 0.1 is wrong, 0.5 right, 0.95 a miss. If no wrong tile is available, a
    // right one is taken and _wrong is not raised.
    SyllableBridgeDragObject* tile = pick < wrongChance ? Choose(false) : nullptr;
    if (tile)
        ++_wrong;
    else
        tile = Choose(true);
    if (!tile) co_return;
    Engine::Vec2 to = Flat(game()->Target()->transform().position()) + Jitter(dropOffset);
    // Now and then the tile is let go halfway, short of the picture.
    const bool miss = pick > 1.0f - missChance;
    if (miss) to = Engine::Vec2::Lerp(Flat(tile->transform().position()), to, 0.45f);
    CountMove(miss);
    co_await DragTo(*tile, to);
    // Waits until the tile is back in place, or the task has moved on.
    co_await Engine::WaitSeconds(0.6f);
}

Engine::Routine SyllableBridgeAutoPlayer::DragTo(SyllableBridgeDragObject& tile, Engine::Vec2 to) {
    // The tile is read only here, before the first wait, so it may vanish during the drag.
    const Engine::Vec2 from = Flat(tile.transform().position()) + Jitter(grabOffset);
    Press(from);
    co_await Engine::NextFrame();
    for (int f = 1; f <= dragFrames; ++f) {
        const float t = static_cast<float>(f) / static_cast<float>(dragFrames);
        // Eases in and out like a hand, with a little wobble on the way.
        const float eased = t * t * (3.0f - 2.0f * t);
        // A quarter of the way through the frames the finger has covered only about 16 percent of
        // the path, at half time exactly 50.
        Move(Engine::Vec2::Lerp(from, to, eased) + Jitter(4.0f));
        co_await Engine::NextFrame();
    }
    // The last step of the loop may still be up to 4 units off, so the finger is put exactly on
    // the goal a frame before it lets go.
    Move(to);
    co_await Engine::NextFrame();
    Release(to);
    co_await Engine::NextFrame();
}

}
