/*
 * Carries one answer from its word to its exit: SetInfo loads the word and resets the look,
 * Display brings it in, a tap is tinted and handed to the controller, and DestroyClickable sends
 * it out. SetInfo has to run before Display, which enables the button just when a controller is
 * set and flies in from the side SetInfo drew. The tweens finish the job: the way in ends in
 * Settle, the way out in Leave.
 */
#include "games/speedreading/SpeedReadingClickable.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Utf8.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/speedreading/SpeedReadngController.h"
#include "util/animation/CustomSpriteAnimation.h"

#include <algorithm>

namespace Quillet::Games::SpeedReading {

void SpeedReadingClickable::Awake() {
    if (_button) _button->onClick.Add(this, &SpeedReadingClickable::OnButtonClicked);
}

SpeedReadngController* SpeedReadingClickable::Controller() const { return _controller.Get(); }

void SpeedReadingClickable::SetInfo(const std::string& word, bool isCorrectAnswer, SpeedReadngController* controller) {
    // Drawn anew for every word, so a reused answer may change sides between tasks. The flag sets
    // both the mirroring and the side it flies in from.
    _isFlipped = _flipRandomly && Engine::Random::value() > 0.5f;
    if (_body) _body->SetLocalScale({_isFlipped ? -1.0f : 1.0f, 1.0f, 1.0f});
    _controller = controller;
    _isCorrectAnswer = isCorrectAnswer;
    _word = word;
    _settled = false;
    if (_textContainer) {
        _textContainer->gameObject().SetActive(true);
        _textContainer->SetText(word);
        // Long words get a smaller size, so every word fits its plate.
        const auto count = std::ranges::count_if(word, [](char c) { return !Engine::Utf8::IsContinuation(c); });
        // Counts characters rather than bytes, so an accented letter stored in two bytes counts
        // once. The floor of 1 keeps an empty word from dividing by zero.
        const float letters = static_cast<float>(std::max<std::ptrdiff_t>(count, 1));
        // 3 letters give 110, held at 52; 8 give 41; 12 give 27, raised to 28.
        _textContainer->SetFontSize(std::clamp(static_cast<int>(330.0f / letters), 28, 52));
    }
    // Time 0 sets the colour at once, which clears the green or red of an earlier tap.
    TintAll(Engine::Color::WHITE, 0.0f);
    SetButton(false);
}

void SpeedReadingClickable::SetButton(bool on) {
    if (_button) _button->SetInteractable(on && Controller());
}

float SpeedReadingClickable::CanvasWidth() const { return transform().root().rect().width; }

// The result is relative to the answer's own place, anchored position zero. On a canvas 1920 wide
// it is x = 1920 or -1920, with y up to 300 either way by default.
Engine::Vec2 SpeedReadingClickable::Offscreen(bool right) const {
    const float x = CanvasWidth() * (right ? 1.0f : -1.0f);
    return {x, Engine::Random::Range(-_flyInVerticalVariance, _flyInVerticalVariance)};
}

void SpeedReadingClickable::Settle() { _settled = true; }

void SpeedReadingClickable::Display() {
    gameObject().SetActive(true);
    // Taps count from the first frame of the entrance, while IsSettled waits for its end.
    SetButton(true);
    // Its frames stop while it is away, when it is reused.
    auto* frames = _body ? _body->gameObject().GetComponent<Brambly::Animation::CustomSpriteAnimation>() : nullptr;
    if (frames && !frames->isRunning()) frames->StartAnim({});
    // A reused answer may still be on its way out.
    Engine::Tweens::Kill(transform());
    // An old flight left running would end in Leave and hide the answer just shown.
    if (_flyInObject) Engine::Tweens::Kill(*_flyInObject);
    if (_flyIn && _flyInObject) {
        // A mirrored answer swims in from the right.
        _flyInObject->SetAnchoredPosition(Offscreen(_isFlipped));
        _flyInObject->SetLocalScale({1.0f, 1.0f, 1.0f});
        Engine::Tweens::MoveAnchored(*_flyInObject, {0.0f, 0.0f}, FLY_TIME)
            .SetEase(Engine::EaseCurve::Cubic, Engine::EaseMode::Out)
            .OnComplete([this] { Settle(); });
        return;
    }
    transform().SetLocalScale({0.0f, 0.0f, 1.0f});
    Engine::Tweens::Scale(transform(), 1.0f, POP_TIME)
        .SetEase(Engine::EaseCurve::Bounce, Engine::EaseMode::Out)
        .OnComplete([this] { Settle(); });
}

// Unless the answer is reused, the object is gone after this, so it has to be the last step of an
// exit.
void SpeedReadingClickable::Leave() {
    if (_reused) {
        gameObject().SetActive(false);
        return;
    }
    Engine::Object::Destroy(&gameObject());
}

void SpeedReadingClickable::DestroyClickable() {
    SetButton(false);
    _settled = false;
    if (auto* audio = Engine::AudioManager::Main()) audio->Play(_leaveSound, 0.5f);
    if (_flyIn && _flyInObject) {
        const bool staggered = Controller() && Controller()->DelaysFlyout();
        // It leaves on the side opposite its entrance, so it keeps its direction: unflipped it
        // comes from the left and goes out on the right. With the stagger the flight ends 1.4 to
        // 2.9 seconds from now.
        Engine::Tweens::MoveAnchored(*_flyInObject, Offscreen(!_isFlipped), FLY_TIME)
            .SetEase(Engine::EaseCurve::Cubic, Engine::EaseMode::In)
            .SetDelay(staggered ? Engine::Random::Range(0.0f, 1.5f) : 0.0f)
            .OnComplete([this] { Leave(); });
        return;
    }
    Engine::Tweens::Scale(transform(), 0.0f, SHRINK_TIME).OnComplete([this] { Leave(); });
}

void SpeedReadingClickable::RemoveButton() { SetButton(false); }

// Tints the images under the body alone; the word and a chest's lid hang beside the body and keep
// their colours.
void SpeedReadingClickable::TintAll(Engine::Color colour, float time) {
    if (!_body) return;
    for (Engine::Image* image : _body->gameObject().GetComponentsInChildren<Engine::Image>(true)) {
        if (time <= 0.0f)
            image->SetColor(colour);
        else
            Engine::Tweens::Tint(*image, colour, time);
    }
}

void SpeedReadingClickable::OnButtonClicked() {
    SpeedReadngController* controller = Controller();
    if (!controller || !controller->AcceptsTap()) return;
    if (auto* audio = Engine::AudioManager::Main()) audio->Play("pop");
    TintAll(_isCorrectAnswer ? correct : incorrect, TINT_TIME);
    Engine::Tweens::PunchScale(transform(), {0.15f, 0.15f, 0.0f}, 0.4f);
    controller->ClickableClicked(this);
}

}
