/*
 * Carries the subscriptions, clock and play flags through which a mini-game talks to whoever runs
 * it. Listeners register callbacks under an owner pointer, and the game answers through events:
 * ReportReady asks for the countdown, ReportPoints passes on score changes. InitGame loads the
 * clock from the selected difficulty, and Update runs it down frame by frame once isStarted is
 * set, unless a pause or a timer hold is in force.
 */
#include "core/AbstractGameController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Quillet::Games {

namespace {

template <class... Args>
void Replace(Engine::Event<Args...>& event, GameCallback<Args...> callback) {
    // An empty callback returns before the removal below, so it leaves the owner's earlier
    // subscription in place.
    if (!callback.invoke) return;
    // Without an owner nothing can replace or remove it: it listens as long as the game lives.
    if (callback.owner == nullptr) {
        static_cast<void>(event.Add(std::move(callback.invoke)));
        return;
    }
    event.Remove(callback.owner);
    event.Add(callback.owner, std::move(callback.invoke));
}

}

void AbstractGameController::RegisterGameInitializedCallback(GameCallback<> callback) {
    Replace(gameInitializedEvent, std::move(callback));
}

void AbstractGameController::RegisterGamePendingStartCallback(GameCallback<> callback) {
    Replace(gamePendingStartEvent, std::move(callback));
}

void AbstractGameController::RegisterScoreCallback(GameCallback<std::int32_t> callback) {
    Replace(scoreChangedEvent, std::move(callback));
}

void AbstractGameController::RegisterScoreAtPositionCallback(GameCallback<std::int32_t, Engine::Vec3> callback) {
    Replace(scoreChangedAtPositionEvent, std::move(callback));
}

void AbstractGameController::RegisterTimerChangedCallback(GameCallback<float> callback) {
    Replace(timeChangedEvent, std::move(callback));
}

void AbstractGameController::UnregisterCallbacks(const void* owner) {
    if (owner == nullptr) return;
    gameInitializedEvent.Remove(owner);
    gamePendingStartEvent.Remove(owner);
    scoreChangedEvent.Remove(owner);
    scoreChangedAtPositionEvent.Remove(owner);
    timeChangedEvent.Remove(owner);
}

void AbstractGameController::InitGame(std::shared_ptr<GameInfo> info) {
    gameInfo = std::move(info);
    // Without a selected difficulty the clock keeps its previous value, so EnsureDifficulty has to
    // run before this for its fallback to reach the clock.
    if (gameInfo && gameInfo->SelectedDifficulty) currentTime = gameInfo->SelectedDifficulty->timeLimit;
}

void AbstractGameController::PauseGame() { isPaused = true; }

void AbstractGameController::ResumeGame() { isPaused = false; }

void AbstractGameController::FinishGame() {}

// Kept apart from isPaused, so ResumeGame does not release a clock that the game itself is
// holding.
void AbstractGameController::PauseTimer() { timerStopped = true; }

void AbstractGameController::ResumeTimer() { timerStopped = false; }

bool AbstractGameController::EnsureDifficulty(GameInfo* info) const {
    if (!info) {
        Engine::Log::Error("{0}: InitGame without a catalogue record", gameObject().name());
        return false;
    }
    if (!info->SelectedDifficulty && !info->difficulties.empty()) {
        Engine::Log::Error("{0}: \"{1}\" was started without a selected difficulty; it plays \"{2}\"",
                           gameObject().name(), info->id, info->difficulties.front().name);
        // Written into the record itself, so every later reader of it sees the fallback as the
        // selection.
        info->SelectedDifficulty = info->difficulties.front();
    }
    if (info->SelectedDifficulty) return true;
    Engine::Log::Error("{0}: \"{1}\" has no difficulty to play; it is not set up", gameObject().name(), info->id);
    return false;
}

void AbstractGameController::ReportReady() {
    InitGameFinished();
    gamePendingStartEvent.Invoke();
}

void AbstractGameController::ReportPoints(std::int32_t points, std::optional<Engine::Vec3> at) {
    // Each change raises exactly one of the two events; a listener that wants all points registers
    // for both.
    if (at)
        scoreChangedAtPositionEvent.Invoke(points, *at);
    else
        scoreChangedEvent.Invoke(points);
}

void AbstractGameController::Update() {
    if (!isStarted || isPaused || timerStopped) return;
    // The value can pass zero: 0.01 left and a frame of 0.03 reports -0.02.
    currentTime -= Engine::Time::deltaTime();
    timeChangedEvent.Invoke(currentTime);
}

}
