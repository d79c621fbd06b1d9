/*
 * Turns game service events into short-lived objects under transientContainer: countdown numbers
 * and floating point changes. The countdown is one sequence held in _countdown, and its completion
 * calls the callback it was given. A new game set-up, a new countdown or navigating away all go
 * through InterruptCountdown, which drops that callback and empties the container. Point floaters
 * run on their own tweens, yet they share the container and so are cleared along with the numbers.
 */
#include "ui/game/GameNavView.h"

#include "core/AudioCues.h"
#include "core/GameService.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/game/PointsFloater.h"

#include <string>

namespace Quillet::UI {

namespace {

using Engine::EaseCurve;
using Engine::EaseMode;

constexpr float POINTS_TRAVEL = 100.0f;

}

void GameNavView::Construct(Services::GameService& gameService, Engine::AudioManager* audio) {
    // A repeated call first unhooks the view from the earlier service, whose events would
    // otherwise still arrive here. That service must still exist at this moment, since it is
    // called.
    if (_gameService) {
        _gameService->ScoreChangedAtPosition.Remove(this, &GameNavView::AnimateAchievedPoints);
        _gameService->ShowCountdownEvent.Remove(this, &GameNavView::ShowCountdown);
        _gameService->GameSetup.Remove(this, &GameNavView::InterruptCountdown);
    }
    _gameService = &gameService;
    _audio = audio;
    gameService.ScoreChangedAtPosition.Remove(this, &GameNavView::AnimateAchievedPoints);
    gameService.ScoreChangedAtPosition.Add(this, &GameNavView::AnimateAchievedPoints);
    gameService.ShowCountdownEvent.Remove(this, &GameNavView::ShowCountdown);
    gameService.ShowCountdownEvent.Add(this, &GameNavView::ShowCountdown);
    gameService.GameSetup.Remove(this, &GameNavView::InterruptCountdown);
    gameService.GameSetup.Add(this, &GameNavView::InterruptCountdown);
}

// The service's events skip the handlers of a destroyed object, and the service may already be gone.
void GameNavView::OnDestroy() {
    ViewBase::OnDestroy();
    // The sequence's callbacks hold a plain `this`, so they must not outlive the view.
    _countdown.Kill();
}

void GameNavView::OnNavigatedFrom(Brambly::Library::Navigation::NavigationBag parameters) {
    NavigationViewBase::OnNavigatedFrom(std::move(parameters));
    // Without this, `done` could still run after the player has left the screen.
    InterruptCountdown();
}

void GameNavView::ShowCountdown(std::function<void()> done) {
    InterruptCountdown();
    Engine::RectTransform* container = transientContainer.Get();
    _countdown = Engine::Tweens::NewSequence();
    for (const char* number : {"3", "2", "1"}) {
        Engine::GameObject* copy =
            countdownNumberTemplate && container ? countdownNumberTemplate->Instantiate(*container) : nullptr;
        if (!copy) {
            // With no copy to show, the number still takes its second, so `done` is not called
            // early.
            _countdown.AppendInterval(1.0f);
            continue;
        }
        copy->SetActive(true);
        if (auto* text = copy->GetComponentInChildren<Engine::Text>(true)) text->SetText(number);
        auto* group = copy->GetComponent<Engine::CanvasGroup>();
        if (!group) group = copy->AddComponent<Engine::CanvasGroup>();
        // All three copies are created now and lie in the container together; at alpha 0 each
        // stays unseen until its own turn in the sequence.
        group->SetAlpha(0.0f);
        Engine::RectTransform& shown = copy->transform();
        // One number takes 0.01 + 0.4 + 0.19 + 0.4 = 1.0 s, the joined fade running alongside the
        // growth. Three numbers and the closing 0.2 s make 3.2 s until `done`.
        _countdown.Append(Engine::Tweens::Scale(shown, 0.5f, 0.01f))
            .AppendCallback([this] { PlayCue(AudioCues::COUNTDOWN); })
            .Append(Engine::Tweens::Scale(shown, 1.0f, 0.4f).SetEase(EaseCurve::Quad, EaseMode::InOut))
            .Join(Engine::Tweens::Fade(*group, 1.0f, 0.4f).SetEase(EaseCurve::Quad, EaseMode::InOut))
            .AppendInterval(0.19f)
            .Append(Engine::Tweens::Fade(*group, 0.0f, 0.4f).SetEase(EaseCurve::Quad, EaseMode::InOut));
    }
    _countdown.AppendCallback([this] { PlayCue(AudioCues::COUNTDOWN_LAST, 0.2f); }).AppendInterval(0.2f);
    _countdown.SetTarget(*this).OnComplete([this, done = std::move(done)] {
        if (done) done();
        ClearTransient();
    });
}

void GameNavView::InterruptCountdown() {
    _countdown.Kill();
    _countdown = {};
    ClearTransient();
}

void GameNavView::AnimateAchievedPoints(std::int32_t points, Engine::Vec3 position) {
    Engine::RectTransform* container = transientContainer.Get();
    if (!achievedPointsTemplate || !container) return;
    Engine::GameObject* copy = achievedPointsTemplate->Instantiate(*container);
    if (!copy) return;
    copy->SetActive(true);
    Engine::RectTransform& floater = copy->transform();
    floater.SetPosition(position);
    SetChangeText(*copy, points);
    // Read after SetPosition, so the earned place is already expressed in the container's space,
    // where MoveLocal works.
    const Engine::Vec3 start = floater.localPosition();
    Engine::Tweens::MoveLocal(floater, {start.x, start.y + (points >= 1 ? POINTS_TRAVEL : -POINTS_TRAVEL), start.z},
                              1.0f)
        .SetUnscaled();
    FadeOutAndDestroy(*copy, 0.0f);
}

void GameNavView::PauseGame() {
    if (_gameService) _gameService->PauseGame(true);
}

void GameNavView::ClearTransient() {
    Engine::RectTransform* container = transientContainer.Get();
    if (!container) return;
    // Counting down keeps the remaining indices valid whether a destroyed child leaves the
    // container at once or later.
    for (int i = container->childCount() - 1; i >= 0; --i)
        Engine::Object::Destroy(&container->GetChild(i).gameObject());
}

void GameNavView::PlayCue(const char* id, float startOffset) {
    Engine::AudioManager* audio = _audio ? _audio : Engine::AudioManager::Main();
    if (!audio) return;
    audio->Play(id, 1.0f, 0.0, startOffset);
}

}
