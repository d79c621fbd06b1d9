/*
 * Carries a bookworm game from loading to play and links the worm's chain to the rest of the
 * program. InitGame loads the word clips and the design, takes the chain from the design's theme
 * and fills it with the worms for the chosen difficulty; StartGame then shows the letters and sets
 * it moving. Points and found words come back from the chain as events, which are passed on or
 * spoken. Without a theme there is no chain, and the later calls leave the worm alone.
 */
#include "games/bookworm/BookwormGame.h"

#include "core/DesignLoader.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "games/bookworm/BookWormGraphicTheme.h"
#include "games/bookworm/FollowPathChain.h"

namespace Quillet::Games::Bookworm {

void BookwormGame::InitGame(const std::string& graphicDesignId, int difficulty) {
    _currentGraphicDesignId = graphicDesignId;
    _currentDifficulty = difficulty;
    _clips.Load(Engine::Assets::Main());
    LoadGraphicDesignTheme();
}

void BookwormGame::LoadGraphicDesignTheme() {
    DesignRequest request;
    request.designId = _currentGraphicDesignId;
    request.holder = _levelDesignHolder.Get();
    request.missingMessage = "Kann GraphicTheme nicht aufbauen, kein Theme vorhanden! Nutze Fallback!";
    request.missingLevel = Engine::LogLevel::Error;
    request.replaceFallback = true;
    _theme = LoadDesign<BookWormGraphicTheme>(request);
    // The worm is set up before the callback fires, so listeners find the chain already filled if
    // the design has one.
    SetupWorm(_currentGraphicDesignId, _currentDifficulty, _theme.Get());
    if (initialized.empty()) Engine::Log::Warning("Be careful! No Initialized Callback defined!");
    initialized.Invoke();
}

void BookwormGame::SetDifficulty(int difficulty) {
    _currentDifficulty = difficulty;
    // Builds a new worm in the design already loaded; the initialized callback does not fire
    // again.
    SetupWorm(_currentGraphicDesignId, difficulty, _theme.Get());
}

const Configuration* BookwormGame::GetConfigurationToPlay(const std::string& graphicDesignId, int difficulty) {
    if (!_levelsParsed) {
        // Set before parsing, so empty or unusable level data is tried once and not again at each
        // change of difficulty.
        _levelsParsed = true;
        // A missing level file was reported by the loader already; it is no malformed one.
        if (!_gameConfig.empty()) _bookWormLevels = BookWormLevels::Parse(_gameConfig);
    }
    return _bookWormLevels ? _bookWormLevels->Find(graphicDesignId, difficulty) : nullptr;
}

void BookwormGame::SetupWorm(const std::string& graphicDesignId, int difficulty, BookWormGraphicTheme* theme) {
    const Configuration* configuration = GetConfigurationToPlay(graphicDesignId, difficulty);
    _pathChain = theme ? theme->PathChain() : nullptr;
    if (!_pathChain) return;
    if (configuration)
        _pathChain->SetWorms(configuration->worms);
    else
        _pathChain->ClearWorms();
    HiddenWords hidden;
    if (!_hiddenWords.empty()) hidden.Load(_hiddenWords);
    // Handed over even when empty, so words from an earlier setup do not linger on a chain that is
    // used again.
    _pathChain->SetHiddenWords(std::move(hidden));
    _pathChain->_taskTextfield = theme->taskTextfield;
    _pathChain->pointsIncreaseValuePerCorrectWord = pointsIncreaseValuePerCorrectWord;
    // The worms, hidden words, task field and points step must be on the chain before this call,
    // which builds from them.
    _pathChain->CreateWorm(true, false, false);
    // A change of difficulty comes through here again with the same chain. Without removing the
    // handlers first, one found word would report its points twice and be spoken twice.
    _pathChain->pointsEarned.Remove(this, &BookwormGame::OnPoints);
    _pathChain->pointsEarned.Add(this, &BookwormGame::OnPoints);
    _pathChain->wordFound.Remove(this, &BookwormGame::SpeakWord);
    _pathChain->wordFound.Add(this, &BookwormGame::SpeakWord);
    _pathChain->SetRotateGfx(_rotateGfxAsLookAtNextWaypoint);
}

void BookwormGame::StartGame() {
    // Set even without a chain, because ResumeGame uses it to tell a running game from one still
    // in its countdown.
    _started = true;
    if (_pathChain) {
        _pathChain->Round().pointsToGetPerCorrectWordStart = 1;
        _pathChain->Round().currentPointsToGetPerCorrectWord = 1;
        SetPathChainSpeed(speedSlow);
        _pathChain->ShowCurrentTask();
        _pathChain->ShowTextOnWormImmediately();
        _pathChain->FadeInLetters();
        _pathChain->StartMoving();
    }
}

void BookwormGame::PauseGame() {
    _paused = true;
    if (_pathChain) _pathChain->HideTextOnWormImmediately();
}

void BookwormGame::ResumeGame() {
    _paused = false;
    // Before the start (a restart from the pause menu resumes during the countdown) the letters stay hidden.
    if (_pathChain && _started) _pathChain->ShowTextOnWormImmediately();
}

void BookwormGame::SetPathChainSpeed(float speed) {
    if (_pathChain) _pathChain->UpdateSpeed(speed);
}

void BookwormGame::SetRotateGfxAsLookAtNextWaypoint(bool rotate) {
    // Kept here as well, so that SetupWorm can apply the choice to a chain that arrives later.
    _rotateGfxAsLookAtNextWaypoint = rotate;
    if (_pathChain) _pathChain->SetRotateGfx(rotate);
}

void BookwormGame::OnPoints(int points, Engine::Vec3 position) { pointsEarned.Invoke(points, position); }

void BookwormGame::SpeakWord(const std::string& word) {
    Engine::AudioManager* audio = Engine::AudioManager::Main();
    const std::string clip = _clips.Find(word);
    // Leaving before the stop below means a word without a clip does not cut off speech that is
    // still playing.
    if (!audio || clip.empty()) return;
    audio->StopCategory("Speech");
    audio->PlayClip(audio->ResolveClipPath(clip), "Speech", 1.0f, false, WORD_CLIP_DELAY);
}

}
