/*
 * Steps through frames with a routine that shows one frame, works out the next index and waits one
 * frame time. Play picks the first frame and starts the routine through Run, or leaves a flag for
 * OnEnable when the object is inactive. While the routine runs, Play only changes
 * _nextSpriteIndex, which Animate reads on its next step. The end of the last pass goes through
 * Finish, whereas StopAnim ends the routine without calling the handler.
 */
#include "util/animation/CustomSpriteAnimation.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Waits.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"

namespace Brambly::Animation {

// Sprites take precedence over frame objects. IsValid checks against the count stored here, so it
// must be refreshed after the lists change.
int CustomSpriteAnimation::SpriteCount() {
    _numberOfSprites = int(!sprites.empty() ? sprites.size() : spritesGO.size());
    return _numberOfSprites;
}

void CustomSpriteAnimation::Start() {
    if (playOnAwake) Play(-1, OnPlaybackFinished);
}

// A routine stopped by deactivation must not leave the animation marked running, or the next Play
// would only redirect a routine that no longer exists.
void CustomSpriteAnimation::OnDisable() { StopAnim(); }

void CustomSpriteAnimation::Play(int startSpriteIndex, std::function<void()> onFinished) {
    OnPlaybackFinished = std::move(onFinished);
    if (sprites.empty() && spritesGO.empty()) return;
    if (_isRunning) {
        // The running routine picks this index up after its current wait. An invalid index shows
        // the current frame once more and goes on from there.
        _nextSpriteIndex = IsValid(startSpriteIndex) ? startSpriteIndex : _spriteIndex;
        return;
    }
    _repeatsMade = 0;
    SpriteCount();
    if (!IsValid(startSpriteIndex)) {
        if (playReverse) {
            // Playing backwards from frame 0 has nothing left to show, so the handler is called at
            // once and no routine starts.
            if (_spriteIndex == 0 && !playPingPong) {
                Finish();
                return;
            }
            startSpriteIndex = _numberOfSprites - 1;
        } else {
            startSpriteIndex = 0;
        }
    }
    _spriteIndex = _nextSpriteIndex = startSpriteIndex;
    // An inactive object runs no routine: it plays once it becomes active, so its notification still comes.
    _startWhenActive = !gameObject().activeInHierarchy();
    if (!_startWhenActive) Run();
}

void CustomSpriteAnimation::OnEnable() {
    if (!std::exchange(_startWhenActive, false)) return;
    Run();
}

void CustomSpriteAnimation::Run() {
    // Set before the routine starts, because the loop in Animate runs only while this is true.
    _isRunning = true;
    _routine = StartRoutine(Animate());
}

void CustomSpriteAnimation::StartAnim(std::function<void()> onFinished) { Play(-1, std::move(onFinished)); }

void CustomSpriteAnimation::StopAnim() {
    _isRunning = false;
    _startWhenActive = false;
    StopRoutine(_routine);
}

void CustomSpriteAnimation::ShowSpriteAtIndex(int index) {
    SpriteCount();
    if (!IsValid(index)) return;
    // Setting the next index too makes a running animation continue from this frame instead of
    // jumping back.
    _spriteIndex = _nextSpriteIndex = index;
    ShowSprite(index);
}

void CustomSpriteAnimation::DisableAndHide() {
    StopAnim();
    for (const auto& frame : spritesGO)
        if (frame) frame->SetActive(false);
    if (imageComponent) imageComponent->SetEnabled(false);
}

void CustomSpriteAnimation::Finish() {
    // Cleared before the call: the handler may start the next pass with a notification of its own.
    std::function<void()> finished = std::exchange(OnPlaybackFinished, nullptr);
    if (finished) finished();
}

Engine::Routine CustomSpriteAnimation::Animate() {
    while (_isRunning) {
        int index = _nextSpriteIndex;
        // An index of -1 or N means the pass is over. This is noticed one wait after the last
        // frame was shown, so that frame gets its full time.
        if (!IsValid(index)) {
            // With repeatCount 2 the counter goes 0, 1, 2 and three passes play. With -1 the two
            // never match, as the counter stays at 0.
            if (repeatCount == _repeatsMade) {
                // Cleared before Finish, so a handler that calls Play starts a new routine instead
                // of redirecting this one.
                _isRunning = false;
                if (playPingPong) playReverse = index != -1;
                Finish();
                co_return;
            }
            if (repeatCount > 0) ++_repeatsMade;
            if (playPingPong) {
                // Turning with a single frame stays on it instead of stepping to frame -1.
                playReverse = index != -1;
                // The end frame is not shown twice: with 4 frames the order is 0 1 2 3 2 1 0. Each
                // direction counts as one pass.
                index = playReverse ? std::max(_numberOfSprites - 2, 0) : std::min(1, _numberOfSprites - 1);
            } else {
                index = index < 0 ? _numberOfSprites - 1 : 0;
            }
        }
        ShowSprite(index);
        _nextSpriteIndex = index + (playReverse ? -1 : 1);
        if (useRealTime)
            co_await Engine::WaitRealSeconds(timePerFrameInSeconds);
        else
            co_await Engine::WaitSeconds(timePerFrameInSeconds);
    }
}

void CustomSpriteAnimation::ShowSprite(int index) {
    _spriteIndex = index;
    if (!sprites.empty()) {
        if (imageComponent) imageComponent->SetSprite(sprites[std::size_t(index)]);
        return;
    }
    const int count = int(spritesGO.size());
    // The frame to fade out is taken to be the neighbour on the side the animation comes from,
    // wrapping at both ends.
    int previous = playReverse ? index + 1 : index - 1;
    if (previous < 0) previous = count - 1;
    if (previous >= count) previous = 0;
    Engine::GameObject* from = spritesGO[std::size_t(previous)].Get();
    Engine::GameObject* to = spritesGO[std::size_t(index)].Get();
    if (alphaTweenPhase && from && to && from != to) {
        CrossFade(*from, *to);
        return;
    }
    // All others go, not just the neighbour: a redirected Play jumps, and one frame stays lit.
    for (int i = 0; i < count; ++i)
        if (spritesGO[std::size_t(i)]) spritesGO[std::size_t(i)]->SetActive(i == index);
}

void CustomSpriteAnimation::CrossFade(Engine::GameObject& from, Engine::GameObject& to) {
    from.SetActive(true);
    to.SetActive(true);
    Engine::Image* fromImage = from.GetComponent<Engine::Image>();
    Engine::Image* toImage = to.GetComponent<Engine::Image>();
    const Engine::TimeMode mode = useRealTime ? Engine::TimeMode::Unscaled : Engine::TimeMode::Scaled;
    if (fromImage) {
        // Ends a fade still running on this image, so that two tweens do not write the same alpha.
        Engine::Tweens::Kill(*fromImage);
        fromImage->SetColor(fromImage->color().WithAlpha(1.0f));
        Engine::Ref<Engine::GameObject> fading = &from;
        // The fade lasts one frame time on the same clock as the wait in Animate. The reference is
        // tested at the end because the object may be gone by then.
        Engine::Tweens::Fade(*fromImage, 0.0f, timePerFrameInSeconds).SetTimeMode(mode).OnComplete([fading] {
            if (fading) fading->SetActive(false);
        });
    } else {
        from.SetActive(false);
    }
    if (toImage) {
        Engine::Tweens::Kill(*toImage);
        toImage->SetColor(toImage->color().WithAlpha(0.0f));
        Engine::Tweens::Fade(*toImage, 1.0f, timePerFrameInSeconds).SetTimeMode(mode);
    }
}

}  // namespace Brambly::Animation
