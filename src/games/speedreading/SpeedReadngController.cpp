/*
 * Runs the task loop of speed reading. SetTheme must come before StartGame: it loads the tasks,
 * shuffles their order and creates the places, and RunTasks ends at once if tasks or places are
 * lacking. RunTasks is a routine that presents a target, puts out the answers and then sleeps on
 * _taskOpen; a tap reaches ClickableClicked, which clears that flag, scores and moves on to the
 * next task, so the routine finds it when it loops. _contentPos indexes _order, and _order in turn
 * indexes _contents.
 */
#include "games/speedreading/SpeedReadngController.h"

#include "core/AudioCues.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/shared/ThemeScenery.h"
#include "games/speedreading/SpeedReadingClickable.h"
#include "games/speedreading/SpeedReadingClickableInkblot.h"
#include "games/speedreading/SpeedReadingDesign.h"
#include "games/speedreading/SpeedReadingDesigns.h"

#include <algorithm>
#include <numeric>

namespace Quillet::Games::SpeedReading {

namespace {

// The delayed exits of a design wait this long before the next target.
constexpr float FLYOUT_DELAY = 1.5f;
// Answers shrink a little when five share the screen.
constexpr float FIVE_ANSWER_SCALE = 0.85f;

}

// The argument is not used; the design comes from the selected design id. Without a difficulty,
// level 1 is assumed.
void SpeedReadngController::SetTheme(Theme) {
    _currentDesign = LoadGraphicDesign<SpeedReadingDesign>();
    const std::string designId = SelectedDesignId();
    const std::int32_t difficulty = currentDifficulty ? currentDifficulty->id : 1;
    if (_scenery) _scenery->Dress(Shared::FindThemedDesign(DESIGN_GAME, designId));
    if (_currentDesign) {
        if (_currentDesign->foregroundDecoration && _foregroundAnchor) {
            _currentDesign->foregroundDecoration->Instantiate(*_foregroundAnchor);
            // Kept for BuildAnswerClickables, which gives it to each ink blot as its starting
            // point.
            _octopusAnchorPosition = _foregroundAnchor->position();
        }
        _delayFlyout = _currentDesign->delayFlyout;
        if (_speakerButton) _speakerButton->gameObject().SetActive(_currentDesign->showSpeaker);
    }
    // If no set loads, _contents stays as it was, and an empty one keeps RunTasks from playing
    // anything.
    if (std::optional<SpeedReadingSet> set = LoadSet(_gameConfig, designId, difficulty)) {
        _contents = std::move(set->contents);
        _showCorrectAnswer = set->showCorrectAnswer;
    }
    _order.resize(_contents.size());
    // Four tasks give 0, 1, 2, 3, which the shuffle may turn into 2, 0, 3, 1; the contents
    // themselves never move.
    std::iota(_order.begin(), _order.end(), 0);
    ShuffleList(_order);
    _currentPositions = LoadPlaces(_positionsConfig, designId, difficulty, _fallbackPositions);
    for (const Engine::Vec2& at : _currentPositions) {
        Engine::GameObject* place = Engine::GameObject::Create("AnswerPlace", *_objectsRoot);
        place->transform().SetAnchoredPosition(at);
        // The scale sits on the place, not on the answer, so each answer created under it inherits
        // the smaller size and its own scale stays free.
        if (difficulty >= 2) place->transform().SetLocalScale({FIVE_ANSWER_SCALE, FIVE_ANSWER_SCALE, 1.0f});
        _places.emplace_back(&place->transform());
    }
    if (_speakerButton) _speakerButton->onClick.Add(this, &SpeedReadngController::RepeatAudio);
    ReportReady();
}

// Gives -1 when there are no tasks, so callers that may run without any must check before indexing
// _contents.
int SpeedReadngController::CurrentTask() const {
    return _order.empty() ? -1 : _order[static_cast<std::size_t>(_contentPos)];
}

// Any difficulty id above 1 counts as hard, a missing one as easy; with no design at all it is one
// second.
float SpeedReadngController::DisplayTime() const {
    if (!_currentDesign) return 1.0f;
    return currentDifficulty && currentDifficulty->id > 1 ? _currentDesign->displayTimeHard
                                                          : _currentDesign->displayTimeEasy;
}

void SpeedReadngController::StartGame() {
    BasicGameController::StartGame();
    isPaused = false;
    if (currentDifficulty) currentTime = currentDifficulty->timeLimit;
    StartRoutine(RunTasks());
}

void SpeedReadngController::PauseGame() {
    GraphicalGameController::PauseGame();
    // _speaker is the handle of the last clip PlayTarget started, so a target cut off by a pause
    // goes on from ResumeGame.
    _speaker.SetPaused(true);
}

void SpeedReadngController::ResumeGame() {
    GraphicalGameController::ResumeGame();
    _speaker.SetPaused(false);
}

void SpeedReadngController::FinishGame() {
    GraphicalGameController::FinishGame();
    // With the flag down, a tap that still arrives is dropped by ClickableClicked and scores
    // nothing.
    _taskOpen = false;
    for (SpeedReadingClickable* answer : Answers()) answer->RemoveButton();
}

// Filters out answers that have since been destroyed, so the raw pointers are good for immediate
// use. Fetch them again after a wait instead of holding on to them.
std::vector<SpeedReadingClickable*> SpeedReadngController::Answers() const {
    std::vector<SpeedReadingClickable*> answers;
    for (const auto& answer : _clickables)
        if (answer) answers.push_back(answer.Get());
    return answers;
}

void SpeedReadngController::PlayTarget(double delay) {
    Engine::AudioManager* audio = Engine::AudioManager::Main();
    const int task = CurrentTask();
    if (!audio || task < 0) return;
    const std::string& clip = _contents[static_cast<std::size_t>(task)].audioFilename;
    if (clip.empty()) return;
    // Silences earlier speech first, so a repeated or new target does not talk over the last one.
    audio->StopCategory(AudioCues::SPEECH);
    _speaker = audio->PlayClip(audio->ResolveClipPath("LoadableAssets/Audios/" + clip), "Speech", 1.0f, false, delay);
}

void SpeedReadngController::RepeatAudio() {
    if (auto* audio = Engine::AudioManager::Main()) audio->Play(AudioCues::SWITCH);
    const int task = CurrentTask();
    // A task with a hint is not spoken in RunTasks either, so for it the speaker gives only the
    // click sound.
    if (task >= 0 && _contents[static_cast<std::size_t>(task)].hintText.empty()) PlayTarget(0.0);
}

Engine::Routine SpeedReadngController::ShowBoard(const std::string& text, Engine::SpritePtr picture, float seconds) {
    if (!_previewAnchor || !_boardText) co_return;
    _boardText->SetText(text);
    if (_boardPicture) {
        // The null test has to come before the move on the next line, which empties the pointer.
        _boardPicture->gameObject().SetActive(picture != nullptr);
        _boardPicture->SetSprite(std::move(picture));
    }
    // Set to zero before the board is activated, so it does not flash at its old size.
    _previewAnchor->SetLocalScale({0.0f, 0.0f, 1.0f});
    _previewAnchor->gameObject().SetActive(true);
    Engine::Tweens::Scale(*_previewAnchor, 1.0f, BOARD_TIME).SetEase(Engine::EaseCurve::Bounce, Engine::EaseMode::Out);
    co_await Engine::WaitSeconds(BOARD_TIME + seconds);
    Engine::Tweens::Scale(*_previewAnchor, 0.0f, BOARD_TIME).SetEase(Engine::EaseCurve::Quad, Engine::EaseMode::InOut);
    co_await Engine::WaitSeconds(BOARD_TIME);
    _previewAnchor->gameObject().SetActive(false);
}

Engine::Routine SpeedReadngController::RunTasks() {
    while (!_contents.empty() && !_places.empty()) {
        // The reference survives the waits below, because NextTask changes only _order and
        // _contentPos. It therefore still means this task even after a tap has moved the position
        // on.
        const SpeedReadingContent& task = _contents[static_cast<std::size_t>(CurrentTask())];
        if (_delayFlyout) co_await Engine::WaitSeconds(FLYOUT_DELAY);
        if (!task.hintText.empty()) {
            co_await ShowBoard(task.hintText, nullptr, DisplayTime());
        } else {
            PlayTarget(TARGET_CLIP_DELAY);
            // The first word or picture is the target, and BuildAnswerClickables treats the same
            // entry as the right answer.
            const std::string shown = task.words.empty() ? std::string() : task.words.front();
            Engine::SpritePtr picture;
            if (task.words.empty() && !task.imageFilenames.empty())
                picture = Engine::Assets::Main().LoadSprite(std::string(PICTURE_FOLDER) + task.imageFilenames.front());
            // If the target is to be heard only, or there is nothing to show, the wait covers the
            // clip's delay plus the display time, for example 0.3 + 1.6 = 1.9 s.
            if (_showCorrectAnswer && (!shown.empty() || picture))
                co_await ShowBoard(shown, std::move(picture), DisplayTime());
            else
                co_await Engine::WaitSeconds(TARGET_CLIP_DELAY + DisplayTime());
        }
        BuildAnswerClickables(task);
        // Opened only once every answer has its contents, so no tap can be judged against the
        // previous task.
        _taskOpen = true;
        co_await Engine::WaitWhile([this] { return _taskOpen; });
        co_await Engine::WaitSeconds(ANSWER_DELAY);
        for (SpeedReadingClickable* answer : Answers()) answer->DestroyClickable();
        // Kept answers must stay listed, as the next task fills them again; in the other designs
        // the list is emptied for a new set.
        if (!_answersBuilt) _clickables.clear();
        co_await Engine::WaitSeconds(LEAVE_TIME);
    }
}

// Templates are dealt out in turn by index modulo their number. The caller must make sure there is
// a design with at least one template. Null comes back if the template or place is missing, or the
// prefab has no clickable.
SpeedReadingClickable* SpeedReadngController::MakeAnswer(int index) {
    const auto& templates = _currentDesign->answerTemplates;
    const Engine::PrefabPtr& prefab = templates[static_cast<std::size_t>(index) % templates.size()];
    Engine::RectTransform* place = _places[static_cast<std::size_t>(index)].Get();
    Engine::GameObject* object = prefab && place ? prefab->Instantiate(*place) : nullptr;
    return object ? object->GetComponent<SpeedReadingClickable>() : nullptr;
}

void SpeedReadngController::BuildAnswerClickables(const SpeedReadingContent& task) {
    if (!_currentDesign || _currentDesign->answerTemplates.empty()) return;
    const bool reuse = !_currentDesign->replaceAnswers;
    // Replacing designs build new answers for each task; reusing ones build them on the first task
    // only, after which _answersBuilt skips this block.
    if (!reuse || !_answersBuilt) {
        _clickables.clear();
        for (std::size_t i = 0; i < _places.size(); ++i)
            if (SpeedReadingClickable* answer = MakeAnswer(static_cast<int>(i))) {
                answer->SetReused(reuse);
                _clickables.emplace_back(answer);
            }
        _answersBuilt = reuse;
    }
    // Answer 0 is the right one; it lands on a random place.
    std::vector<SpeedReadingClickable*> shown = Answers();
    // Shuffling the answers instead of the places is enough: if the order becomes C, A, B, then C
    // gets entry 0 and is the right one.
    ShuffleList(shown);
    const std::vector<std::string>& answers = task.words.empty() ? task.imageFilenames : task.words;
    for (std::size_t i = 0; i < shown.size() && i < answers.size(); ++i) {
        SpeedReadingClickable* answer = shown[i];
        answer->SetInfo(answers[i], i == 0, this);
        // The spawn point has to be known before Display starts the answer; for other kinds the
        // cast gives null and this is skipped.
        if (auto* inkblot = dynamic_cast<SpeedReadingClickableInkblot*>(answer))
            inkblot->SetSpawnPoint(_octopusAnchorPosition);
        answer->Display();
    }
}

void SpeedReadngController::ClickableClicked(SpeedReadingClickable* clickable) {
    if (!_taskOpen) return;
    // Closed before anything else, so a second tap on another answer cannot score as well.
    _taskOpen = false;
    for (SpeedReadingClickable* answer : Answers()) answer->RemoveButton();
    ReportPoints(clickable->IsCorrectAnswer() ? 1 : -1, clickable->transform().position());
    NextTask();
}

void SpeedReadngController::NextTask() {
    ++_tasksPlayed;
    // Read before the position moves and the order is reshuffled, since afterwards it could no
    // longer be told which task was just played.
    const int played = CurrentTask();
    if (++_contentPos < static_cast<int>(_order.size())) return;
    _contentPos = 0;
    // A single task simply repeats. With more, say 1 was just played and the shuffle gives 1, 2,
    // 0: the swap makes it 0, 2, 1.
    if (_order.size() < 2) return;
    // A new round never starts with the task just played; with two or more tasks a swap settles it.
    ShuffleList(_order);
    if (_order.front() == played) std::swap(_order.front(), _order.back());
}

}
