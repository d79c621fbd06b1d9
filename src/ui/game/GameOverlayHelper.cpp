/*
 * Keeps the bar's score and time texts in step with the game service and animates their changes.
 * GameSetup resets both texts, TimeChanged drives the clock and its pulse, and ScoreChanged
 * refreshes the total and sends a floater off from the score. The navigation state decides whether
 * the bar is shown. Its animations run unscaled, and those on the icons are targeted at their icon
 * so that a newer one can replace them.
 */
#include "ui/game/GameOverlayHelper.h"

#include "core/AudioCues.h"
#include "core/GameService.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Text.h"
#include "ui/game/PointsFloater.h"

#include <cmath>
#include <string>

namespace Quillet::UI {

namespace {

using Engine::EaseCurve;
using Engine::EaseMode;

constexpr float POINTS_TRAVEL = 100.0f;
// A gain starts below the score and rises past it, so it is read over the bar, not under the screen edge.
constexpr float GAIN_START_DROP = 75.0f;

}

void GameOverlayHelper::Construct(Services::NavigationService& navService, Services::GameService& gameService,
                                  Engine::AudioManager* audio) {
    Listen(navService);
    // Unhooks the bar from the service of an earlier call, which must still exist here. Otherwise
    // two services would write to the same texts.
    if (_gameService) {
        _gameService->GameSetup.Remove(this, &GameOverlayHelper::OnGameSetup);
        _gameService->ScoreChanged.Remove(this, &GameOverlayHelper::OnScoreChanged);
        _gameService->TimeChanged.Remove(this, &GameOverlayHelper::OnTimeChanged);
    }
    _gameService = &gameService;
    _audio = audio;
    gameService.GameSetup.Remove(this, &GameOverlayHelper::OnGameSetup);
    gameService.GameSetup.Add(this, &GameOverlayHelper::OnGameSetup);
    gameService.ScoreChanged.Remove(this, &GameOverlayHelper::OnScoreChanged);
    gameService.ScoreChanged.Add(this, &GameOverlayHelper::OnScoreChanged);
    gameService.TimeChanged.Remove(this, &GameOverlayHelper::OnTimeChanged);
    gameService.TimeChanged.Add(this, &GameOverlayHelper::OnTimeChanged);
}

void GameOverlayHelper::ShowHideStateDependent(NavigationState state, bool animate) {
    if (state == NavigationState::Game)
        Show(animate);
    else
        Hide(animate);
}

void GameOverlayHelper::OnGameSetup() {
    // Forgets the last second of the previous run, so the repeat check in OnTimeChanged does not
    // compare against it.
    _previousTime = 0;
    if (scoreText) scoreText->SetText("0");
    if (!timeText) return;
    const std::shared_ptr<GameInfo>& info = _gameService ? _gameService->CurrentGameInfo() : nullptr;
    // A record without a difficulty has no limit to show; the overlay must not fail over it.
    if (info && info->SelectedDifficulty)
        timeText->SetText(std::to_string(static_cast<long long>(std::floor(info->SelectedDifficulty->timeLimit))));
    else
        timeText->SetText(DEFAULT_TIME_TEXT);
}

void GameOverlayHelper::OnTimeChanged(std::int32_t seconds) {
    if (timeText) timeText->SetText(std::to_string(seconds));
    if (seconds <= CRITICAL_SECONDS) {
        // Pulses once per new second: reports of 10, 10, 9 give two pulses, not three. Above
        // CRITICAL_SECONDS there is none.
        if (seconds != _previousTime) PlayCriticalTimePulse();
        // Outside the repeat check, so the category is stopped on each report of zero or less,
        // even when no pulse plays.
        if (seconds <= 0) {
            if (Engine::AudioManager* audio = _audio ? _audio : Engine::AudioManager::Main())
                audio->StopCategory(AudioCues::MOTIVATION);
        }
    }
    _previousTime = seconds;
}

void GameOverlayHelper::OnScoreChanged(std::int32_t change) {
    // The total is read from the service rather than summed from the changes, so the text cannot
    // drift from it. A change of 0 still refreshes the text but sends no floater.
    if (scoreText && _gameService) scoreText->SetText(std::to_string(_gameService->TotalScore()));
    if (change != 0) AnimatePoints(change);
}

void GameOverlayHelper::PauseGame() {
    if (_gameService) _gameService->PauseGame(true);
}

void GameOverlayHelper::Unload() {
    if (_gameService) _gameService->Unload();
}

void GameOverlayHelper::PlayCriticalTimePulse() {
    Engine::RectTransform* icon = timeIcon.Get();
    if (!icon) return;
    // Finds the earlier sequence through the target set on it below. Two sequences scaling the
    // same icon would fight over its size.
    Engine::Tweens::Kill(*icon);
    Engine::Sequence pulse = Engine::Tweens::NewSequence();
    // The first step brings back an icon whose last pulse was cut off while enlarged. The whole
    // pulse takes 0.01 + 0.3 + 0.3 = 0.61 s, so it is over before the next second is due.
    pulse.Append(Engine::Tweens::Scale(*icon, 1.0f, 0.01f).SetEase(EaseCurve::Quad, EaseMode::InOut))
        .Append(Engine::Tweens::Scale(*icon, 1.3f, 0.3f).SetEase(EaseCurve::Quad, EaseMode::InOut))
        .Append(Engine::Tweens::Scale(*icon, 1.0f, 0.3f).SetEase(EaseCurve::Quad, EaseMode::InOut));
    pulse.SetTarget(*icon).SetUnscaled();
}

void GameOverlayHelper::AnimatePoints(std::int32_t change) {
    if (!achievedPointsTemplate || !scoreText) return;
    // The copy is a child of the score text and keeps the template's own offset, so it starts out
    // relative to the score.
    Engine::GameObject* copy = achievedPointsTemplate->Instantiate(scoreText->gameObject().transform());
    if (!copy) return;
    copy->SetActive(true);
    Engine::RectTransform& floater = copy->transform();
    const bool gain = change > 0;
    SetChangeText(*copy, change);
    if (gain) floater.SetLocalPosition(floater.localPosition() + Engine::Vec3{0.0f, -GAIN_START_DROP, 0.0f});

    if (Engine::RectTransform* icon = pointsIcon.Get()) {
        Engine::Tweens::Kill(*icon);
        Engine::Sequence wiggle = Engine::Tweens::NewSequence();
        if (gain) {
            wiggle.Append(Engine::Tweens::Scale(*icon, 1.0f, 0.01f).SetEase(EaseCurve::Elastic, EaseMode::InOut))
                .Append(Engine::Tweens::PunchScale(*icon, {0.5f, 0.5f, 0.5f}, 0.4f, 10, 1.0f))
                .Append(Engine::Tweens::Scale(*icon, 1.0f, 0.1f).SetEase(EaseCurve::Elastic, EaseMode::InOut));
        } else {
            wiggle.Append(Engine::Tweens::RotateZ(*icon, 0.0f, 0.01f))
                .Append(Engine::Tweens::PunchRotation(*icon, 30.0f, 0.4f, 10, 1.0f))
                .Append(Engine::Tweens::RotateZ(*icon, 0.0f, 0.1f));
        }
        wiggle.SetTarget(*icon).SetUnscaled();
    }

    // Measured after the drop for a gain. With the template at height 0, a gain travels from -75
    // to 25 and a loss from 0 to -100.
    const float y = floater.localPosition().y;
    Engine::Tweens::MoveLocal(floater, {floater.localPosition().x, y + (gain ? POINTS_TRAVEL : -POINTS_TRAVEL), 0.0f},
                              1.0f)
        .SetUnscaled();
    // A gain stays fully visible as it rises; a loss fades out as it sinks.
    FadeOutAndDestroy(*copy, gain ? 1.0f : 0.0f);
}

}
