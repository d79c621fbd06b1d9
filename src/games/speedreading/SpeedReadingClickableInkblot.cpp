/*
 * Moves the blot from a world point to its own place while it fades in, then grows it and brings
 * up the word. SetSpawnPoint has to come before Display, which starts from the stored point. The
 * way out swells and fades the whole answer and ends in Leave.
 */
#include "games/speedreading/SpeedReadingClickableInkblot.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace Quillet::Games::SpeedReading {

void SpeedReadingClickableInkblot::SetSpawnPoint(Engine::Vec3 worldPoint) { _spawn = worldPoint; }

void SpeedReadingClickableInkblot::Display() {
    gameObject().SetActive(true);
    SetButton(true);
    // Without these parts the answer just stands in its place and settles at once.
    if (!_flyInObject || !_group || !_textContainer) {
        Settle();
        return;
    }
    _flyInObject->SetPosition(_spawn);
    _flyInObject->SetLocalScale({0.6f, 0.6f, 1.0f});
    _group->SetAlpha(0.0f);
    _textContainer->SetAlpha(0.0f);
    // In seconds: travel and fade run from 0 to 0.6, the word from 1.0 to 2.0 and the growth from
    // 1.2 to 2.2, so the blot settles at 2.2.
    Engine::Tweens::NewSequence()
        .Insert(0.0f, Engine::Tweens::MoveAnchored(*_flyInObject, {0.0f, 0.0f}, 0.6f))
        .Insert(0.0f, Engine::Tweens::Fade(*_group, 1.0f, 0.6f))
        .Insert(1.2f, Engine::Tweens::Scale(*_flyInObject, 1.0f, 1.0f))
        .Insert(1.0f, Engine::Tweens::Fade(*_textContainer, 1.0f, 1.0f))
        .AppendCallback([this] { Settle(); })
        .SetTarget(*this);
}

void SpeedReadingClickableInkblot::DestroyClickable() {
    SetButton(false);
    _settled = false;
    if (auto* audio = Engine::AudioManager::Main()) audio->Play(_leaveSound, 0.5f);
    if (!_group) {
        Leave();
        return;
    }
    Engine::Tweens::NewSequence()
        .Append(Engine::Tweens::Scale(transform(), 1.3f, 0.6f))
        .Join(Engine::Tweens::Fade(*_group, 0.0f, 0.6f))
        .AppendCallback([this] {
            // Display doesn't reset the root's scale, so a reused blot would come back at 1.3.
            transform().SetLocalScale({1.0f, 1.0f, 1.0f});
            Leave();
        })
        .SetTarget(*this);
}

}
