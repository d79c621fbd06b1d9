/*
 * Drives a game run from the loaded scene to the result screen. The scene-loaded event leads to
 * SetUpScene, which finds the controller and registers this service's callbacks on it. The
 * controller then reports its initialization, its readiness for the countdown and its score and
 * time changes, and the service passes score and time on as events. When the time reaches zero,
 * the run ends and the results open. The number _run goes up for each new game and each stop, so a
 * late countdown can tell that its run is over. Construct must come first, as it makes the
 * subscription.
 */
#include "core/GameService.h"

#include "core/AppInfoService.h"
#include "core/AudioCues.h"
#include "core/DialogService.h"
#include "core/INavigationService.h"
#include "core/ISceneService.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace Quillet::Services {

namespace {

namespace Cues = AudioCues;

// Nearest integer, an exact half going to the even neighbour.
std::int32_t RoundToEven(float value) {
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4. NaN and values beyond the integer
    // range are handled before the cast, which would be undefined for them.
    const double rounded = std::nearbyint(static_cast<double>(value));
    if (std::isnan(rounded)) return 0;
    if (rounded <= std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    if (rounded >= std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(rounded);
}

}

GameService::~GameService() {
    if (_sceneService) _sceneService->GameSceneLoaded().Remove(this, &GameService::SetUpScene);
    // The game may stay loaded after its service is gone.
    if (_game) _game->UnregisterCallbacks(this);
}

void GameService::Construct(ISceneService& sceneService, AppInfoService& appInfoService, DialogService& dialogService,
                            INavigationService& navService, Engine::AudioManager* audio) {
    // A repeated Construct first leaves the earlier scene service, so a loaded scene is not set up
    // twice.
    if (_sceneService) _sceneService->GameSceneLoaded().Remove(this, &GameService::SetUpScene);
    _sceneService = &sceneService;
    _appInfoService = &appInfoService;
    _dialogService = &dialogService;
    _navService = &navService;
    _audio = audio;
    _sceneService->GameSceneLoaded().Remove(this, &GameService::SetUpScene);
    _sceneService->GameSceneLoaded().Add(this, &GameService::SetUpScene);
}

void GameService::Restart() {
    if (!_sceneService) return;
    // The old game keeps its callbacks here; SetUpScene detaches it when the new scene arrives.
    // Passing the same record again keeps the selected difficulty and design.
    _sceneService->UnloadGame();
    _sceneService->LoadGameScene(_currentGameInfo, false);
}

void GameService::Unload() {
    StopRun();
    if (_sceneService) _sceneService->UnloadGame();
    if (_navService) _navService->NavigateToGameSelection(true);
}

void GameService::PauseGame(bool pause) {
    if (pause) {
        if (_gameFinished || _paused) return;
        _paused = true;
        _pausedRun = _run;
        if (_dialogService) _dialogService->ShowPauseMenu();
        if (_game) _game->PauseGame();
        Engine::Time::SetTimeScale(0.0f);
    } else {
        // The exchange clears the flag even when nothing is resumed. If run 3 was paused and a
        // restart has set up run 4, the numbers differ and the new game gets no ResumeGame.
        const bool resume = std::exchange(_paused, false) && !_gameFinished && _pausedRun == _run;
        if (resume && _game) _game->ResumeGame();
        Engine::Time::SetTimeScale(1.0f);
    }
}

void GameService::ShowHighscoresInPause() {
    if (_dialogService) _dialogService->ShowHighscoresInPause(_currentGameInfo);
}

void GameService::SetUpScene(Engine::Scene& scene, std::shared_ptr<GameInfo> gameInfo) {
    // Score and record are replaced before GameSetup fires, so its listeners already read the new
    // run's values.
    _totalScore = 0;
    _currentGameInfo = gameInfo;
    GameSetup.Invoke();
    Games::IGame* game = nullptr;
    for (Engine::GameObject* root : scene.GetRootGameObjects()) {
        if ((game = root->GetComponent<Games::IGame>()) != nullptr) break;
    }
    // A game still loaded from the run before (its unload takes a frame) must not report into this one,
    // nor hear its pause and finish, even when this scene brings no game of its own.
    if (_game && _game.Get() != game) {
        _game->UnregisterCallbacks(this);
        _game.Reset();
    }
    if (game)
        SetUpGame(*game, std::move(gameInfo));
    else
        Engine::Log::Error("GameService: the scene \"{0}\" holds no game controller; the run cannot start",
                           scene.name());
    GameSetupDone.Invoke();
}

void GameService::SetUpGame(Games::IGame& game, std::shared_ptr<GameInfo> gameInfo) {
    _gameFinished = false;
    _gameStarted = false;
    _game = Engine::Ref<Games::IGame>(&game);
    ++_run;
    // The callbacks go in before InitGame, so reports the controller makes while initializing are
    // not lost.
    game.RegisterGameInitializedCallback(Games::GameCallback<>::Of(this, &GameService::GameInitialized));
    game.RegisterGamePendingStartCallback(Games::GameCallback<>::Of(this, &GameService::OnGamePendingStart));
    game.RegisterScoreCallback(Games::GameCallback<std::int32_t>::Of(this, &GameService::ScoreChange));
    game.RegisterScoreAtPositionCallback(
        Games::GameCallback<std::int32_t, Engine::Vec3>::Of(this, &GameService::ScoreChangeAtPosition));
    game.RegisterTimerChangedCallback(Games::GameCallback<float>::Of(this, &GameService::TimeChange));
    game.InitGame(std::move(gameInfo));
}

void GameService::GameInitialized() {
    if (_sceneService) _sceneService->RemoveLoadingScreen();
}

void GameService::OnGamePendingStart() {
    const std::uint64_t run = _run;
    // Copies of the callback share this flag through the pointer, so a second call through another
    // copy is dropped too.
    auto called = std::make_shared<bool>(false);
    ShowCountdownEvent.Invoke([this, run, called] {
        if (*called) return;
        *called = true;
        OnCountdownDone(run);
    });
}

void GameService::OnCountdownDone(std::uint64_t run) {
    // A countdown that ends after its game was replaced or unloaded starts nothing.
    if (run != _run || !_game) return;
    _gameStarted = true;
    _game->StartGame();
    _currentGameHighestScore = 0;
}

void GameService::ScoreChange(std::int32_t change) {
    // The sum is taken in 64 bits and capped at the top. The total before it is never negative, so
    // the lower end cannot overflow.
    const std::int64_t sum = static_cast<std::int64_t>(_totalScore) + change;
    _totalScore = static_cast<std::int32_t>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
    if (_totalScore > _currentGameHighestScore) _currentGameHighestScore = _totalScore;
    if (_totalScore < 0) _totalScore = 0;
    ScoreChanged.Invoke(change);
    // Reaching 5 for the first time makes the highest score 5, cheers and raises it to 6. Falling
    // to 4 and returning to 5 then stays silent, and the next cheer can come at 10.
    if (_totalScore >= 1 && _totalScore % 5 == 0 && _totalScore == _currentGameHighestScore) {
        if (!_currentGameInfo || !_ownMotivation.contains(_currentGameInfo->id)) PlayMotivation();
        ++_currentGameHighestScore;
    }
    if (Engine::AudioManager* audio = Audio()) audio->Play(change > 0 ? Cues::CORRECT : Cues::WRONG);
}

void GameService::PlayMotivation() {
    Engine::AudioManager* audio = Audio();
    if (audio) audio->StopCategory(Cues::MOTIVATION);
    int clip = 0;
    // Draws until the clip differs from the last one. The initial 0 matches no clip, so the first
    // draw is accepted; there must be at least two clips.
    do {
        clip = Engine::Random::Range(1, Cues::MOTIVATION_CLIPS + 1);
    } while (clip == _previousMotivation);
    _previousMotivation = clip;
    if (audio) audio->Play(Cues::MotivationClip(clip));
}

void GameService::ScoreChangeAtPosition(std::int32_t change, Engine::Vec3 position) {
    // The total is updated first, so listeners of the position event read the new score.
    ScoreChange(change);
    ScoreChangedAtPosition.Invoke(change, position);
}

void GameService::TimeChange(float newTime) {
    TimeChanged.Invoke(RoundToEven(newTime));
    // The end is tested on the unrounded time: at 0.4 listeners are told 0, but the run goes on.
    if (newTime <= 0.0f && !_gameFinished) FinishGame();
}

void GameService::FinishGame() {
    // Set before the controller is called, so a time report it sends while stopping cannot finish
    // the run again.
    _gameFinished = true;
    if (_game) {
        _game->PauseGame();
        _game->FinishGame();
    }
    Engine::Time::SetTimeScale(0.0f);
    if (_dialogService) _dialogService->ShowResultScreen(_currentGameInfo, _totalScore);
}

void GameService::StopRun() {
    // Marked finished before PauseGame, so a last time report cannot open the result screen for a
    // run being left.
    _gameFinished = true;
    // A countdown still running starts nothing now.
    ++_run;
    if (!_game) return;
    _game->PauseGame();
    _game->UnregisterCallbacks(this);
    _game.Reset();
}

// The main manager is looked up on each call and may be null, so callers check the result.
Engine::AudioManager* GameService::Audio() const { return _audio ? _audio : Engine::AudioManager::Main(); }

}
