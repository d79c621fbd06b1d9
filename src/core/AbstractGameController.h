#pragma once

#include "core/IGame.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <optional>

namespace Quillet::Games {

// Shared part of every mini-game controller: the callback events, the game timer and the play flags.
class AbstractGameController : public Engine::Component, public IGame {
public:
    void RegisterGameInitializedCallback(GameCallback<> callback) override;
    void RegisterGamePendingStartCallback(GameCallback<> callback) override;
    void RegisterScoreCallback(GameCallback<std::int32_t> callback) override;
    void RegisterScoreAtPositionCallback(GameCallback<std::int32_t, Engine::Vec3> callback) override;
    void RegisterTimerChangedCallback(GameCallback<float> callback) override;
    void UnregisterCallbacks(const void* owner) override;
    // Keeps the record; a selected difficulty sets the clock to its time limit.
    void InitGame(std::shared_ptr<GameInfo> info) override;
    void PauseGame() override;
    void ResumeGame() override;
    // The run is over; the service has paused the game already.
    void FinishGame() override;

    // The game holds its clock (for example while it builds a set-up); play goes on.
    void PauseTimer();
    void ResumeTimer();

    Engine::Event<> gameInitializedEvent;
    Engine::Event<> gamePendingStartEvent;
    Engine::Event<std::int32_t> scoreChangedEvent;
    Engine::Event<std::int32_t, Engine::Vec3> scoreChangedAtPositionEvent;
    Engine::Event<float> timeChangedEvent;

    bool isInitialized = false;
    bool isStarted = false;
    bool isPaused = false;
    bool timerStopped = false;
    std::shared_ptr<GameInfo> gameInfo;
    float currentTime = 0.0f;

protected:
    // Counts the clock down on game time and reports every new value; it never stops at 0 by itself.
    void Update() override;
    virtual void InitGameFinished() = 0;

    // The one rule for a record without a selected difficulty: a run needs one for its clock, its content
    // and its score table, so the first of the record serves (logged as an error). False when the record
    // has none to give; the game is then not set up.
    bool EnsureDifficulty(GameInfo* info) const;
    // The game is set up and wants its countdown: finishes the set-up, then raises the pending start.
    void ReportReady();
    // Every point change of a game leaves here; with a world position it is shown where it was earned.
    void ReportPoints(std::int32_t points, std::optional<Engine::Vec3> at = std::nullopt);
};

}
