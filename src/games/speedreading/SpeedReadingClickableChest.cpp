/*
 * Replaces the flight and the pop with a lid that moves while the chest stays put. Display opens
 * the lid and makes the answer tappable and settled at the end of that move; DestroyClickable
 * locks the button first and then shuts the lid. The tint of a tap stays until the lid is down.
 */
#include "games/speedreading/SpeedReadingClickableChest.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace Quillet::Games::SpeedReading {

void SpeedReadingClickableChest::Display() {
    gameObject().SetActive(true);
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    if (!_lid) {
        SetButton(true);
        Settle();
        return;
    }
    // A lid still closing would otherwise run its callback and fade the tint of the new answer.
    Engine::Tweens::Kill(*_lid);
    Engine::Tweens::MoveAnchored(*_lid, openLid, LID_TIME)
        .SetEase(Engine::EaseCurve::Cubic, Engine::EaseMode::In)
        .OnComplete([this] {
            // Unlike the base, the button waits for the open lid, so no tap lands before the word
            // can be read.
            SetButton(true);
            Settle();
        });
    Engine::Tweens::RotateZ(*_lid, 14.0f, LID_TIME);
}

void SpeedReadingClickableChest::DestroyClickable() {
    SetButton(false);
    _settled = false;
    if (auto* audio = Engine::AudioManager::Main()) audio->Play(_leaveSound, 0.5f);
    if (!_lid) return;
    Engine::Tweens::MoveAnchored(*_lid, closedLid, LID_TIME)
        .SetEase(Engine::EaseCurve::Cubic, Engine::EaseMode::Out)
        .OnComplete([this] {
            TintAll(Engine::Color::WHITE, TINT_TIME);
            // Chests stay for the next task; only a design that replaces its answers lets them go.
            if (!_reused) Leave();
        });
    Engine::Tweens::RotateZ(*_lid, 0.0f, LID_TIME);
}

void SpeedReadingClickableChest::RemoveButton() { SetButton(false); }

}
