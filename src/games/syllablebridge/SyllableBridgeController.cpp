/*
 * Runs the game round by round: a round takes the next word, lays out its right tile and the wrong
 * ones, judges the drops and leads to the next round. LoadDataSet first narrows the spawn places
 * and the words to what the scene and the design can show, and the later code indexes both without
 * checking again. GenerateAnswers opens a round by setting _taskOpen; EndTask clears it and starts
 * GenerateAnswers again, so the two keep each other going. SetTheme has to run before StartGame,
 * because the playable words depend on the design's symbols.
 */
#include "games/syllablebridge/SyllableBridgeController.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Waits.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "games/shared/DropTarget.h"
#include "games/shared/ThemeScenery.h"
#include "games/syllablebridge/BridgeCrossing.h"
#include "games/syllablebridge/SyllableBridgeDesign.h"
#include "games/syllablebridge/SyllableBridgeDesigns.h"
#include "games/syllablebridge/SyllableBridgeDragObject.h"
#include "games/syllablebridge/SyllableClaps.h"
#include "util/particles/CustomParticleEmitterController.h"

#include <algorithm>
#include <string>

namespace Quillet::Games::SyllableBridge {

namespace {

constexpr const char* BUBBLES_SOUND = "bubbles";
constexpr const char* RETURN_SOUND = "whoosh";

void PlayEffect(const char* id) {
    if (Engine::AudioManager* audio = Engine::AudioManager::Main()) audio->Play(id);
}

}

void SyllableBridgeController::InitGame(std::shared_ptr<GameInfo> info) {
    GraphicalGameController::InitGame(std::move(info));
    if (_dropTarget)
        _dropTargetAudioSource = _dropTarget->gameObject().GetComponentInChildren<Engine::AudioSource>(true);
    ReportReady();
}

// The theme argument is ignored; LoadGraphicDesign picks the design. Without one LoadDataSet
// counts zero symbols, so no word is playable and GenerateAnswers stops at its check.
void SyllableBridgeController::SetTheme(Theme) {
    _currentDesign = LoadGraphicDesign<SyllableBridgeDesign>();
    if (!_currentDesign) {
        Engine::Log::Error("SyllableBridge: no design to build the game with");
        return;
    }
    if (_scenery) _scenery->Dress(Shared::FindThemedDesign(DESIGN_GAME, SelectedDesignId(), DESIGN_THEMES));
    if (_targetFrame && _currentDesign->targetFrame) _targetFrame->SetSprite(_currentDesign->targetFrame);
    Engine::Image* background = _scenery ? _scenery->background.Get() : nullptr;
    // The fallback design has no decoration, so _bridge stays empty there and a right answer goes
    // without the crossing.
    if (background && _currentDesign->decorationTemplate) {
        if (Engine::GameObject* decoration = _currentDesign->decorationTemplate->Instantiate(background->transform()))
            _bridge = decoration->GetComponentInChildren<BridgeCrossing>();
    }
}

void SyllableBridgeController::StartGame() {
    GraphicalGameController::StartGame();
    LoadDataSet();
    StartRoutine(GenerateAnswers(0.0f));
}

void SyllableBridgeController::PauseGame() {
    GraphicalGameController::PauseGame();
    SetTilesActive(false);
}

// The base call comes first because EnablePhysics switches physics off again while IsGamePaused is
// true. Between tasks the tiles stay locked, as EndTask left them.
void SyllableBridgeController::ResumeGame() {
    GraphicalGameController::ResumeGame();
    if (_taskOpen) SetTilesActive(true);
}

void SyllableBridgeController::SetTilesActive(bool active) {
    for (SyllableBridgeDragObject* tile : CurrentDragObjects()) {
        // A tile already snapped to the target must not become draggable or be pushed about again.
        if (tile->SnappedInSocket()) continue;
        tile->SetDraggable(active);
        if (active)
            tile->EnablePhysics();
        else
            tile->DisablePhysics();
    }
}

// Without a matching data set _words keeps its earlier state, which is empty on a first start, and
// then no task begins.
void SyllableBridgeController::LoadDataSet() {
    const std::string designId = SelectedDesignId();
    const int difficulty = currentDifficulty ? currentDifficulty->id : 1;
    std::optional<SyllableBridgeDataSet> dataSet = FindDataSet(_content, designId, difficulty);
    if (!dataSet) return;
    const std::size_t tiles = std::min(_spawnPoints.size(), static_cast<std::size_t>(std::max(dataSet->itemCount, 0)));
    if (tiles < static_cast<std::size_t>(dataSet->itemCount))
        Engine::Log::Warning("SyllableBridge: {0} tiles asked, but the scene has {1} places", dataSet->itemCount,
                             _spawnPoints.size());
    // Drops the places beyond the tile count, so the shuffle in GenerateAnswers can only pick from
    // those kept. With five places and an itemCount of 3, the first three remain.
    _spawnPoints.resize(tiles);
    const int symbols = _currentDesign ? static_cast<int>(_currentDesign->syllableSprites.size()) : 0;
    // The same `tiles` limits both the places and the words, which is what keeps a word from
    // needing more places than there are.
    _words = WordCycle(PlayableContents(*dataSet, symbols, tiles),
                       [this](std::vector<SyllableBridgeContent>& list) { ShuffleList(list); });
}

// Skips references whose tile is gone, so HandleResult counts live tiles only. The result is a
// fresh list that a caller may shuffle without touching _currentDragObjects.
std::vector<SyllableBridgeDragObject*> SyllableBridgeController::CurrentDragObjects() const {
    std::vector<SyllableBridgeDragObject*> tiles;
    for (const auto& tile : _currentDragObjects)
        if (tile) tiles.push_back(tile.Get());
    return tiles;
}

// Relies on the checks in GenerateAnswers for the design, its template and the layers, and on
// PlayableContents for a count within the symbols. A template without the drag component gives
// nullptr, and nothing is added to the task's tiles.
SyllableBridgeDragObject* SyllableBridgeController::MakeTile(int syllables, Engine::RectTransform& spawnPoint) {
    Engine::GameObject* object = _currentDesign->tileTemplate->Instantiate(*_defaultLayer);
    auto* tile = object ? object->GetComponent<SyllableBridgeDragObject>() : nullptr;
    if (!tile) return nullptr;
    tile->Initialize(*_dragLayer, *_snapLayer, *this);
    // Symbols are stored from one syllable up, so a count of 3 takes entry 2.
    tile->SetValues(_currentDesign->syllableSprites[static_cast<std::size_t>(syllables - 1)], syllables);
    // Local positions can be copied directly because the scene puts the spawn points in the same
    // default layer as the tiles.
    tile->SetSpawnPosition(spawnPoint.localPosition());
    if (tile->_particles && _particleLayer) tile->_particles->particlesHolder = _particleLayer;
    _currentDragObjects.emplace_back(tile);
    return tile;
}

// Waits, then builds a whole task without pausing again. That keeps `word` valid throughout, as it
// points into _words and the next call of Next replaces it.
Engine::Routine SyllableBridgeController::GenerateAnswers(float delay) {
    co_await Engine::WaitSeconds(delay);
    _currentDragObjects.clear();
    const SyllableBridgeContent* word = _words.Next();
    // Any missing piece ends the chain of tasks quietly: nothing is counted as started and no
    // later call is scheduled.
    if (!word || !_currentDesign || !_currentDesign->tileTemplate || _spawnPoints.empty() || !_defaultLayer ||
        !_dragLayer || !_snapLayer || !_dropTarget)
        co_return;
    ShuffleList(_spawnPoints);
    ++_tasksStarted;
    if (_claps) _claps->Hide();

    // The right tile always takes the first place; shuffling the places beforehand is what hides
    // it. The wrong ones follow from index 1, so two wrong counts use places 1 and 2.
    MakeTile(word->syllables, *_spawnPoints.front());
    for (std::size_t j = 0; j < word->otherSyllables.size(); ++j)
        MakeTile(word->otherSyllables[j], *_spawnPoints[j + 1]);
    _dropTarget->SetImage(Engine::Assets::Main().LoadSprite(IMAGE_FOLDER + word->imageFilename));
    // The target keeps the count as text, and OnDropObject compares the dropped tile's count in
    // the same form.
    _dropTarget->Value = std::to_string(word->syllables);
    if (_dropTargetAudioSource) {
        if (Engine::AudioClipPtr clip = Engine::Assets::Main().LoadAudioClip(AUDIO_FOLDER + word->audioFilename))
            _dropTargetAudioSource->SetClip(*clip);
        StartRoutine(SpeakWord());
    }
    if (_targetFrame) Engine::Tweens::PunchScale(_targetFrame->transform(), {0.08f, 0.08f, 0.0f}, 0.4f, 5);

    // Tiles pop up one after the other; each is hidden until its turn.
    std::vector<SyllableBridgeDragObject*> order = CurrentDragObjects();
    ShuffleList(order);
    // The delays grow by one step per tile: three tiles appear after 0.3, 0.5 and 0.7 seconds.
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i]->AppearAndUnsnap(APPEAR_DELAY + APPEAR_STEP * static_cast<float>(i + 1));
    _taskOpen = true;
}

Engine::Routine SyllableBridgeController::SpeakWord() {
    co_await Engine::WaitSeconds(WORD_DELAY);
    // Checked again because the source may have gone during the wait. Other speech is stopped next
    // so that two words don't overlap.
    if (!_dropTargetAudioSource) co_return;
    if (Engine::AudioManager* audio = Engine::AudioManager::Main())
        audio->StopCategory(_dropTargetAudioSource->category);
    _dropTargetAudioSource->Play();
}

// False tells the tile to slide back by itself. True means the drop was judged here, even when
// wrong, and HandleResult then moves the tile.
bool SyllableBridgeController::OnDropObject(Shared::DragObject& object) {
    auto* tile = dynamic_cast<SyllableBridgeDragObject*>(&object);
    // Between tasks the remaining tiles only wait to vanish: a drop now must not score a second time.
    if (!tile || !_taskOpen || !_dropTarget || isPaused) return false;
    const bool ours = std::ranges::any_of(_currentDragObjects, [tile](const auto& t) { return t.Get() == tile; });
    const Engine::Vec3 at = tile->transform().position();
    if (!ours || !_dropTarget->Contains({at.x, at.y})) {
        PlayEffect(RETURN_SOUND);
        return false;
    }
    HandleResult(*tile, std::to_string(tile->SyllableCount()) == _dropTarget->Value);
    return true;
}

// A wrong tile that flies back stays in the task and still counts. A task with three tiles
// therefore allows repeated misses, each costing a point, while one with two tiles ends on the
// first drop.
void SyllableBridgeController::HandleResult(SyllableBridgeDragObject& tile, bool correct) {
    ReportPoints(correct ? 1 : -1, tile.transform().position());
    const bool lastChance = CurrentDragObjects().size() <= 2;
    if (lastChance) tile.SetEvalColor(correct);
    if (correct) {
        tile.TriggerBubbles();
        PlayEffect(BUBBLES_SOUND);
    }
    if (!correct && !lastChance) {
        tile.SetEvalColor(false);
        Engine::Tweens::ShakeRotation(tile.transform(), 14.0f, 0.4f, 12);
        tile.TweenLocalPositionTo(tile.StartPos(), true, true);
        return;
    }
    EndTask(tile, correct);
}

void SyllableBridgeController::EndTask(SyllableBridgeDragObject& dropped, bool correct) {
    // Closed before anything else, so that further drops are refused and a resume doesn't unlock
    // the tiles.
    _taskOpen = false;
    ++_tasksEnded;
    for (SyllableBridgeDragObject* tile : CurrentDragObjects()) tile->SetDraggable(false);
    dropped.Snap(*_dropTarget);
    // The dropped tile vanishes with the rest. The delay of 1 second is shorter than the least
    // wait of 1.5 seconds before the next task.
    for (SyllableBridgeDragObject* tile : CurrentDragObjects()) tile->Vanish(VANISH_DELAY);
    if (correct && _bridge) _bridge->Cross();
    float next = NEXT_TASK_DELAY;
    if (const SyllableBridgeContent* word = _words.Current(); word && _claps && !word->parts.empty()) {
        _claps->Show(word->parts);
        // The child hears every clap before the next word is spoken.
        next = std::max(next, SyllableClaps::Duration(word->parts.size()) + 0.4f);
    }
    StartRoutine(GenerateAnswers(next));
}

}
