#pragma once

#include <functional>
#include <vector>

#include "engine/assets/Fwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Image;
}

namespace Brambly::Animation {

// A short frame-by-frame animation on a UI element: it swaps the sprite of one image, or, without
// sprites, switches (or cross-fades) between a row of frame objects. Plays forwards, backwards or as a
// ping-pong, repeats, and calls a one-shot notification one frame time after its last frame.
class CustomSpriteAnimation final : public Engine::Component {
public:
    std::vector<Engine::SpritePtr> sprites;
    Engine::Ref<Engine::Image> imageComponent;
    std::vector<Engine::Ref<Engine::GameObject>> spritesGO;
    // Called once when the animation ends, then cleared.
    std::function<void()> OnPlaybackFinished;
    bool playReverse = false;
    bool playPingPong = false;
    bool alphaTweenPhase = false;
    // Extra passes after the first; -1 repeats endlessly.
    int repeatCount = 0;
    float timePerFrameInSeconds = 0.1f;
    // Frames advance on real time, so the animation runs on while the game's time scale is 0.
    bool useRealTime = false;
    // Starts at Start, once the scene has set the fields.
    bool playOnAwake = false;

    // A start index outside 0 .. N-1 starts at the first frame, or at the last one playing backwards. On an
    // inactive object the animation starts when the object becomes active.
    void Play(int startSpriteIndex, std::function<void()> onFinished);
    void StartAnim(std::function<void()> onFinished);
    // The current frame stays; the notification is not called.
    void StopAnim();
    void ShowSpriteAtIndex(int index);
    void DisableAndHide();

    bool isRunning() const { return _isRunning; }
    int repeatsMade() const { return _repeatsMade; }
    int SpriteIndex() const { return _spriteIndex; }
    int SpriteCount();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Run();
    Engine::Routine Animate();
    void ShowSprite(int index);
    void CrossFade(Engine::GameObject& from, Engine::GameObject& to);
    void Finish();
    bool IsValid(int index) const { return index >= 0 && index < _numberOfSprites; }

    Engine::RoutineHandle _routine;
    int _repeatsMade = 0;
    bool _isRunning = false;
    bool _startWhenActive = false;
    int _spriteIndex = 0;
    int _nextSpriteIndex = 0;
    int _numberOfSprites = 0;
};

}  // namespace Brambly::Animation
