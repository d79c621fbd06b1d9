#pragma once

#include "core/GameInfo.h"
#include "core/IGame.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace Engine {
class AudioManager;
class Scene;
}

namespace Quillet::Services {

class AppInfoService;
class DialogService;
class INavigationService;
class ISceneService;

// Runs one game run at a time: picks up the controller of a freshly loaded game scene, starts it after the
// countdown, keeps the score (never below 0), plays the answer and motivation cues and ends the run.
class GameService {
public:
    GameService() = default;
    GameService(const GameService&) = delete;
    GameService& operator=(const GameService&) = delete;
    ~GameService();

    // Injection; subscribes to the scene service's game-scene-loaded event. Without an audio manager the
    // main one is used.
    void Construct(ISceneService& sceneService, AppInfoService& appInfoService, DialogService& dialogService,
                   INavigationService& navService, Engine::AudioManager* audio);

    // The games that cheer their own sets: no motivation clip at multiples of five in their runs.
    void SetGamesWithOwnMotivation(std::set<std::string, std::less<>> gameIds) { _ownMotivation = std::move(gameIds); }

    const std::shared_ptr<GameInfo>& CurrentGameInfo() const { return _currentGameInfo; }
    std::int32_t TotalScore() const { return _totalScore; }
    // The countdown of the current run has ended and the game was started.
    bool IsGameStarted() const { return _gameStarted; }
    // The current run has ended: its time ran out, or it was left.
    bool IsGameFinished() const { return _gameFinished; }
    // Paused by PauseGame(true) and not resumed since.
    bool IsPaused() const { return _paused; }

    void Restart();
    // Stops the run first, so the game cannot tick on and end behind the next screen while it unloads.
    void Unload();
    // Pausing a finished run, or a paused one, is ignored; resuming resumes only a run this paused, and
    // always gives the clock back (the result screen closes through it).
    void PauseGame(bool pause);
    void ShowHighscoresInPause();

    // Sets up a freshly loaded game scene: the first root object carrying an IGame runs the game.
    void SetUpScene(Engine::Scene& scene, std::shared_ptr<GameInfo> gameInfo);

    Engine::Event<> GameSetup;
    Engine::Event<> GameSetupDone;
    Engine::Event<std::int32_t> ScoreChanged;
    Engine::Event<std::int32_t> TimeChanged;
    Engine::Event<std::int32_t, Engine::Vec3> ScoreChangedAtPosition;
    // The listener shows the countdown and then calls the callback once; later calls are ignored.
    Engine::Event<std::function<void()>> ShowCountdownEvent;

private:
    void SetUpGame(Games::IGame& game, std::shared_ptr<GameInfo> gameInfo);
    void GameInitialized();
    void OnGamePendingStart();
    void OnCountdownDone(std::uint64_t run);
    void ScoreChange(std::int32_t change);
    void ScoreChangeAtPosition(std::int32_t change, Engine::Vec3 position);
    void TimeChange(float newTime);
    void FinishGame();
    void StopRun();
    void PlayMotivation();
    Engine::AudioManager* Audio() const;

    ISceneService* _sceneService = nullptr;
    AppInfoService* _appInfoService = nullptr;
    DialogService* _dialogService = nullptr;
    INavigationService* _navService = nullptr;
    Engine::AudioManager* _audio = nullptr;

    std::set<std::string, std::less<>> _ownMotivation;
    Engine::Ref<Games::IGame> _game;
    std::shared_ptr<GameInfo> _currentGameInfo;
    bool _gameFinished = false;
    bool _gameStarted = false;
    bool _paused = false;
    // The run the pause menu paused: a game set up since (a restart from the menu) was never paused.
    std::uint64_t _pausedRun = 0;
    std::int32_t _totalScore = 0;
    std::int32_t _currentGameHighestScore = 0;
    std::int32_t _previousMotivation = 0;
    // Tells the countdown callbacks of earlier runs from the current one.
    std::uint64_t _run = 0;
};

}
