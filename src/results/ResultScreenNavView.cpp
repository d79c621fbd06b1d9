/*
 * Takes one result from ShowResults to OnCancel. ShowResults ranks the score, fills one placement
 * helper, opens the panels and starts Reveal, which brings in the content after a wait; selecting
 * the name field starts KeyboardHandling, which lifts the card. OnHome and OnRestart pass
 * BeginLeaving, which lets one of them through, and both end in OnCancel. The entry is written by
 * the current helper, early through StoreScore when the result could be lost, finally through
 * SubmitScore. _showing marks a result that is up, _leaving one that takes no more input.
 */
#include "results/ResultScreenNavView.h"

#include "core/AppInfoService.h"
#include "core/DialogService.h"
#include "core/GameService.h"
#include "core/ScoreData.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "navigation/Panel.h"
#include "puzzle/PuzzleDataManager.h"
#include "results/ResultConfetti.h"
#include "results/ResultStar.h"
#include "ui/menus/MenuButtonView.h"
#include "ui/score/NewResultBox.h"

#include <algorithm>

namespace Quillet::Results {

namespace {

using Placement = Results::ResultPlacementHelperBase::Placement;

void ShowPanel(const Engine::Ref<Brambly::Library::Navigation::Panel>& panel, bool show, bool animate = true) {
    if (Brambly::Library::Navigation::Panel* p = panel.Get()) {
        if (show)
            p->Show(animate, Brambly::Library::Navigation::NavigationDirection::Forward);
        else
            p->Hide(animate, Brambly::Library::Navigation::NavigationDirection::Forward);
    }
}

Engine::InputField* NameInputOf(const Results::ResultPlacementHelperBase* helper) {
    const UI::NewResultBox* box = helper ? helper->newResultBox.Get() : nullptr;
    return box ? box->NameInput.Get() : nullptr;
}

}

// Bare pointers are kept and used up to OnDestroy, so the services have to outlive the view. It
// must run before Awake, which would otherwise skip its listeners, and before ShowResults, which
// would return at once.
void ResultScreenNavView::Construct(Services::GameService& gameService, Services::AppInfoService& appInfo,
                                    Services::DialogService& dialogs, Engine::KeyValueStore& store,
                                    Puzzle::PuzzleDataManager& puzzles, Engine::AudioManager* audio) {
    _gameService = &gameService;
    _appInfo = &appInfo;
    _dialogs = &dialogs;
    _store = &store;
    _puzzles = &puzzles;
    _audio = audio;
}

void ResultScreenNavView::Awake() {
    if (_appInfo) {
        // Removing first keeps one listener even if Awake runs again.
        _appInfo->ThemeChanged.Remove(this, &ResultScreenNavView::UpdateHighscoreButtonDot);
        _appInfo->ThemeChanged.Add(this, &ResultScreenNavView::UpdateHighscoreButtonDot);
        _appInfo->NewHighscoreChanged.Remove(this, &ResultScreenNavView::UpdateHighscoreButtonDot);
        _appInfo->NewHighscoreChanged.Add(this, &ResultScreenNavView::UpdateHighscoreButtonDot);
    }
    UpdateHighscoreButtonDot();
}

void ResultScreenNavView::OnDestroy() {
    StoreBeforeTheAppEnds();
    if (_appInfo) {
        _appInfo->ThemeChanged.Remove(this, &ResultScreenNavView::UpdateHighscoreButtonDot);
        _appInfo->NewHighscoreChanged.Remove(this, &ResultScreenNavView::UpdateHighscoreButtonDot);
    }
    if (_gameService) _gameService->GameSetupDone.Remove(this, &ResultScreenNavView::CancelAfterRestart);
    if (Engine::Application::HasCurrent())
        Engine::Application::Current().quitting.Remove(this, &ResultScreenNavView::StoreBeforeTheAppEnds);
    // This event belongs to no view and lives on, so a listener left on it would call into a
    // destroyed object.
    Engine::Input::focusChanged().Remove(this, &ResultScreenNavView::OnFocusChanged);
    NavigationViewBase::OnDestroy();
}

void ResultScreenNavView::UpdateHighscoreButtonDot() {
    UI::MenuButtonView* button = highscoreButton.Get();
    if (!button || !_appInfo) return;
    button->ViewModel()->SetDotState(_appInfo->NewHighscoreAvailableForCurrentTheme() ? UI::DotState::Green
                                                                                      : UI::DotState::Off);
}

void ResultScreenNavView::ShowResults(std::shared_ptr<GameInfo> gameInfo, std::int32_t score) {
    if (!gameInfo || !_store || !_appInfo || !_puzzles) return;
    // A result still up is never dropped for the next one.
    if (_showing) {
        // Submitted before the table is read below, so the earlier entry counts in the new
        // ranking.
        if (Results::ResultPlacementHelperBase* previous = _currentPlacementHelper.Get()) previous->SubmitScore();
    }
    // Has to come before UpdatePlacement replaces the helper, since it ends the editing in the old
    // helper's name field; it also returns a piece in flight to its start.
    StopAnimations();
    _showing = true;
    _leaving = false;
    _revealed = false;
    ViewModel()->SetModel(gameInfo);
    _score = score;
    if (scoreText) scoreText->SetText(std::to_string(score));

    UpdatePlacement(gameInfo, ScoreData::GetScoreList(*_store, gameInfo.get(), _appInfo->CurrentTheme()), score);
    // Comes after UpdatePlacement, which picks the helper, and is needed for each result because
    // SubmitScore removes the listeners of the selection.
    if (Engine::Event<>* select = _currentPlacementHelper ? _currentPlacementHelper->OnInputSelect() : nullptr) {
        select->Remove(this, &ResultScreenNavView::OnInputSelect);
        select->Add(this, &ResultScreenNavView::OnInputSelect);
    }

    // Reveal looks at whether this panel is open to choose its wait, so a score below the limit
    // gets both no animation and the short wait.
    if (score >= ANIMATION_MIN_SCORE)
        ShowPanel(_anim, true);
    else
        ShowPanel(_anim, false, false);
    ShowPanel(_fader, false, false);
    ShowPanel(_contentPanelHolder, false, false);
    ShowPanel(_panel, true);
    // A keyboard rise that was cut off may have left the card high.
    if (resultBox) resultBox->SetAnchoredPosition({0.0f, 0.0f});
    if (Engine::Application::HasCurrent()) {
        Engine::Event<>& quitting = Engine::Application::Current().quitting;
        quitting.Remove(this, &ResultScreenNavView::StoreBeforeTheAppEnds);
        quitting.Add(this, &ResultScreenNavView::StoreBeforeTheAppEnds);
    }
    Engine::Input::focusChanged().Remove(this, &ResultScreenNavView::OnFocusChanged);
    Engine::Input::focusChanged().Add(this, &ResultScreenNavView::OnFocusChanged);
    // Reveal alone shows the content, so without an active object the content stays hidden, though
    // the result is evaluated and can still be stored.
    if (gameObject().activeInHierarchy()) _reveal = StartRoutine(Reveal());
}

void ResultScreenNavView::UpdatePlacement(const std::shared_ptr<GameInfo>& gameInfo,
                                          const std::vector<ScoreEntry>& table, std::int32_t score) {
    if (ResultStar* s = star.Get()) s->Stop();
    for (Placement placement :
         {Placement::Highscore, Placement::Second, Placement::Third, Placement::Last, Placement::Default})
        if (Results::ResultPlacementHelperBase* helper = HelperFor(placement)) helper->gameObject().SetActive(false);
    if (captionText) captionText->SetText("");
    if (puzzlePiece) puzzlePiece->SetActive(false);
    if (puzzleIcon) puzzleIcon->gameObject().SetActive(false);

    // This grants the rewards as well, so it runs once per result, on the table without the new
    // entry.
    _outcome = EvaluateResult(table, score, *_appInfo, *_puzzles);
    if (_outcome->beatsStoredBest) Play(HIGHSCORE_CUE);
    if (_outcome->pieceGranted) {
        if (puzzlePiece) puzzlePiece->SetActive(true);
        if (puzzleIcon) puzzleIcon->gameObject().SetActive(true);
    }
    if (captionText) captionText->SetText(_outcome->caption);
    Results::ResultPlacementHelperBase* helper = HelperFor(_outcome->placement);
    _currentPlacementHelper = helper;
    // Without a helper the result is neither shown in rows nor stored.
    if (helper) {
        helper->ShowScores(gameInfo, table, score, _outcome->newPlace);
        helper->gameObject().SetActive(true);
        // The piece is in the store already; its score goes there with it, whatever happens next.
        if (_outcome->pieceGranted) {
            // Needs ShowScores first, which sets the points and the table the entry goes to. A
            // name typed later still gets in through SubmitScore.
            helper->StoreScore();
            Engine::Log::Info("ResultScreen: a puzzle piece was granted; the score of {0} is stored", score);
        }
    }
    if (ResultStar* s = star.Get()) s->Play(_outcome->star);
}

Results::ResultPlacementHelperBase* ResultScreenNavView::HelperFor(Placement placement) const {
    switch (placement) {
        case Placement::Highscore:
            return _placementHS.Get();
        case Placement::Second:
            return _placement2nd.Get();
        case Placement::Third:
            return _placement3rd.Get();
        case Placement::Last:
            return _placementLast.Get();
        case Placement::Default:
            return _placementDefault.Get();
    }
    return nullptr;
}

Engine::Routine ResultScreenNavView::Reveal() {
    Engine::Log::Info("ShowAnimationBeforeResults");
    if (_anim && _anim->IsOpen()) {
        Play(ANIMATION_CUE);
        co_await Engine::WaitRealSeconds(ANIMATION_SECONDS);
    } else {
        co_await Engine::WaitRealSeconds(SHORT_WAIT_SECONDS);
    }
    Engine::Log::Info("ShowContentPanel");
    Play(RESULTS_CUE);
    if (Engine::RectTransform* content = contentPanel.Get()) {
        // Shrinks to a tenth in 0.01 seconds, practically a jump, then grows in 0.4 seconds, with
        // the Back ease going a little past full size before it settles.
        Engine::Tweens::NewSequence()
            .Append(Engine::Tweens::Scale(*content, 0.1f, 0.01f).SetEase(Engine::EaseCurve::Quad, Engine::EaseMode::InOut))
            .Append(Engine::Tweens::Scale(*content, 1.0f, 0.4f).SetEase(Engine::EaseCurve::Back, Engine::EaseMode::Out))
            .SetUnscaled()
            .SetTarget(content->gameObject());
    }
    ShowPanel(_fader, true);
    ShowPanel(_contentPanelHolder, true);
    _revealed = true;
    // No confetti for 0 points, even when the placement is Highscore.
    if (_outcome && _outcome->placement == Placement::Highscore && _score > 0)
        if (ResultConfetti* c = confetti.Get()) c->Burst();
    if (_outcome && _outcome->pieceGranted) FlyPiece();
}

void ResultScreenNavView::FlyPiece() {
    if (!puzzlePiece || !puzzleIcon) return;
    Engine::RectTransform& piece = puzzlePiece->transform();
    Engine::RectTransform& icon = *puzzleIcon;
    const Engine::Vec3 start = piece.position();
    piece.SetLocalScale({0.0f, 0.0f, 1.0f});
    Engine::Ref<Engine::RectTransform> target(icon);
    // Grows for 0.45 seconds, rests for 0.9 and flies for 0.7 while the joined tween shrinks it to
    // 0.45, so the icon jumps after 2.05 seconds. Killing it early skips the jump but still puts
    // the piece back.
    _pieceFlight =
        Engine::Tweens::NewSequence()
            .Append(Engine::Tweens::Scale(piece, 1.0f, 0.45f).SetEase(Engine::EaseCurve::Back, Engine::EaseMode::Out))
            .AppendInterval(0.9f)
            .Append(Engine::Tweens::Move(piece, icon.position(), 0.7f)
                        .SetEase(Engine::EaseCurve::Quad, Engine::EaseMode::InOut))
            .Join(Engine::Tweens::Scale(piece, 0.45f, 0.7f).SetEase(Engine::EaseCurve::Quad, Engine::EaseMode::InOut))
            .AppendCallback([target] {
                if (Engine::RectTransform* t = target.Get())
                    Engine::Tweens::PunchScale(*t, {0.35f, 0.35f, 0.0f}, 0.5f).SetUnscaled();
            })
            .SetUnscaled()
            .SetTarget(*puzzlePiece)
            .OnKill([pieceRef = Engine::Ref<Engine::RectTransform>(piece), start] {
                // The next result starts the piece from where the screen put it.
                if (Engine::RectTransform* p = pieceRef.Get()) {
                    p->SetPosition(start);
                    p->SetLocalScale({1.0f, 1.0f, 1.0f});
                }
            });
}

void ResultScreenNavView::OnInputSelect() {
    // While leaving, a selection would raise the card again on a screen about to close.
    if (_leaving) return;
    // One routine at a time: an older one would still be waiting to bring the card down.
    StopRoutine(_keyboard);
    if (gameObject().activeInHierarchy()) _keyboard = StartRoutine(KeyboardHandling());
}

Engine::Routine ResultScreenNavView::KeyboardHandling() {
    // Waits without a limit; if no on-screen keyboard appears, the card stays put until
    // StopAnimations or the next selection ends the routine.
    co_await Engine::WaitUntil([] { return Engine::Input::onScreenKeyboardVisible(); });
    Engine::RectTransform* box = resultBox.Get();
    Engine::RectTransform* input = _currentPlacementHelper ? _currentPlacementHelper->NewResultBoxTransform() : nullptr;
    if (box && input && moveUpTarget && moveUpHelper) {
        _boxMove.Kill();
        // Carries the field's world position into the markers' common parent, where both y values
        // can be subtracted.
        moveUpHelper->SetPosition(input->position());
        // From where the box stands now, so a second selection while it is up does not move it back, and
        // only upwards: a field that is above the keyboard already stays where the child tapped it.
        const float rise = moveUpTarget->localPosition().y - moveUpHelper->localPosition().y;
        // With the target at 15 and the field at -78, the rise is 93 and the card goes from 0 to
        // 93. Selected again up there, the field is at 15, the rise 0, and y stays 93. A field at
        // 120 gives -105, taken as 0.
        const float y = box->anchoredPosition().y + std::max(rise, 0.0f);
        _boxMove = Engine::Tweens::MoveAnchored(*box, {0.0f, y}, MOVE_SECONDS).SetUnscaled();
    }
    co_await Engine::WaitWhile([] { return Engine::Input::onScreenKeyboardVisible(); });
    if (Engine::RectTransform* back = resultBox.Get()) {
        _boxMove.Kill();
        _boxMove = Engine::Tweens::MoveAnchored(*back, {0.0f, 0.0f}, MOVE_SECONDS).SetUnscaled();
    }
}

void ResultScreenNavView::OnHighscore() {
    if (!IsShowingResult() || !_dialogs || !_currentPlacementHelper) return;
    // A result stored already (a piece was granted, the window lost focus) is marked in its row, not added.
    const std::optional<ScoreEntry>& stored = _currentPlacementHelper->StoredEntry();
    _dialogs->ShowHighscoresInResults(ViewModel()->Model(), stored ? *stored : _currentPlacementHelper->GetNewScoreEntry(),
                                      stored.has_value());
}

// The first caller gets true and later ones false until the next ShowResults clears _leaving, so a
// quick second tap on another button does nothing.
bool ResultScreenNavView::BeginLeaving() {
    if (!_showing || _leaving) return false;
    _leaving = true;
    if (_panel) _panel->SetInteractable(false);
    StopAnimations();
    return true;
}

void ResultScreenNavView::StopAnimations() {
    StopRoutine(_reveal);
    StopRoutine(_keyboard);
    _boxMove.Kill();
    _pieceFlight.Kill();
    if (ResultStar* s = star.Get()) s->Stop();
    // The keyboard goes with the editing; the name typed so far is what is stored.
    if (Engine::InputField* input = NameInputOf(_currentPlacementHelper.Get())) input->DeactivateInputField();
}

void ResultScreenNavView::OnCancel() {
    // The return value does not matter here: OnHome and OnRestart have begun leaving already and
    // still need the closing below. _showing is what stops a second close.
    BeginLeaving();
    if (!_showing) return;
    if (Results::ResultPlacementHelperBase* helper = _currentPlacementHelper.Get()) helper->SubmitScore();
    _showing = false;
    _revealed = false;
    if (Engine::Application::HasCurrent())
        Engine::Application::Current().quitting.Remove(this, &ResultScreenNavView::StoreBeforeTheAppEnds);
    Engine::Input::focusChanged().Remove(this, &ResultScreenNavView::OnFocusChanged);
    if (ResultConfetti* c = confetti.Get()) c->Clear();
    ShowPanel(_fader, false);
    ShowPanel(_contentPanelHolder, false);
    ShowPanel(_anim, false);
    ShowPanel(_panel, false);
    if (_gameService) _gameService->PauseGame(false);
}

void ResultScreenNavView::OnHome() {
    if (!BeginLeaving()) return;
    // Closing comes before the unload, so the entry is stored and the pause lifted while the run
    // still exists.
    OnCancel();
    if (_gameService) _gameService->Unload();
}

void ResultScreenNavView::OnRestart() {
    if (!BeginLeaving()) return;
    // Entered now: the screen stays up until the new run is set up, and nothing on it reacts meanwhile.
    if (Results::ResultPlacementHelperBase* helper = _currentPlacementHelper.Get()) helper->SubmitScore();
    // Listens before Restart is called, in case the setup is done within that call.
    PrepareCancelAfterRestart();
    if (_gameService) _gameService->Restart();
}

void ResultScreenNavView::PrepareCancelAfterRestart() {
    if (!_gameService) return;
    _awaitsRestart = true;
    _gameService->GameSetupDone.Remove(this, &ResultScreenNavView::CancelAfterRestart);
    _gameService->GameSetupDone.Add(this, &ResultScreenNavView::CancelAfterRestart);
}

void ResultScreenNavView::CancelAfterRestart() {
    // Works once per restart; left on, it would close a later result when another run is set up.
    if (_gameService) _gameService->GameSetupDone.Remove(this, &ResultScreenNavView::CancelAfterRestart);
    _awaitsRestart = false;
    OnCancel();
}

void ResultScreenNavView::OnFocusChanged(bool focused) {
    // A phone may end an app in the background without any notice, so losing the focus counts as
    // the end. Gaining it does nothing.
    if (!focused) StoreBeforeTheAppEnds();
}

void ResultScreenNavView::StoreBeforeTheAppEnds() {
    // Can be reached several times for one result, by focus loss, quitting and destruction.
    // StoreScore writes once, and the result stays up with its name still open to change.
    if (!_showing) return;
    if (Results::ResultPlacementHelperBase* helper = _currentPlacementHelper.Get()) helper->StoreScore();
}

void ResultScreenNavView::Play(const char* cue) {
    if (Engine::AudioManager* audio = _audio ? _audio : Engine::AudioManager::Main()) audio->Play(cue);
}

}
