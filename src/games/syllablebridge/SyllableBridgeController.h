#pragma once

#include "core/GraphicalGameController.h"
#include "engine/core/Ref.h"
#include "games/shared/DragObjectController.h"
#include "games/syllablebridge/SyllableBridgeContent.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class AudioSource;
class Image;
}

namespace Quillet::Games::Shared {
class DropTarget;
class ThemeScenery;
}

namespace Quillet::Games::SyllableBridge {

class BridgeCrossing;
class SyllableBridgeDesign;
class SyllableBridgeDragObject;
class SyllableClaps;

// The syllable bridge: a pictured, spoken word on the target and tiles with syllable counts around it; the
// right tile scores and the character crosses the bridge, a wrong one costs a point and flies back (more
// than two tiles) or ends the task (two tiles or fewer). After a task the word's syllables are clapped.
class SyllableBridgeController : public GraphicalGameController, public Shared::DragObjectController {
public:
    static constexpr float NEXT_TASK_DELAY = 1.5f;
    static constexpr float VANISH_DELAY = 1.0f;
    static constexpr float WORD_DELAY = 0.1f;
    static constexpr float APPEAR_STEP = 0.2f;
    static constexpr float APPEAR_DELAY = 0.1f;

    // Scene values.
    Engine::Ref<Shared::ThemeScenery> _scenery;
    Engine::Ref<Engine::RectTransform> _dragLayer;
    Engine::Ref<Engine::RectTransform> _defaultLayer;
    Engine::Ref<Engine::RectTransform> _snapLayer;
    Engine::Ref<Engine::RectTransform> _particleLayer;
    Engine::Ref<Shared::DropTarget> _dropTarget;
    Engine::Ref<Engine::Image> _targetFrame;
    Engine::Ref<SyllableClaps> _claps;
    std::vector<Engine::Ref<Engine::RectTransform>> _spawnPoints;
    std::string _content;

    void InitGame(std::shared_ptr<GameInfo> info) override;
    void SetTheme(Theme theme) override;
    void StartGame() override;
    void PauseGame() override;
    void ResumeGame() override;

    bool IsGamePaused() const override { return isPaused; }
    bool OnDropObject(Shared::DragObject& object) override;

    // What the autoplayer and the tests look at.
    const SyllableBridgeContent* CurrentContent() const { return _words.Current(); }
    // The tiles of the task in play; empty between tasks.
    std::vector<SyllableBridgeDragObject*> CurrentDragObjects() const;
    bool TaskOpen() const { return _taskOpen; }
    int TasksStarted() const { return _tasksStarted; }
    int TasksEnded() const { return _tasksEnded; }
    SyllableBridgeDesign* CurrentDesign() const { return _currentDesign.Get(); }
    Shared::DropTarget* Target() const { return _dropTarget.Get(); }
    BridgeCrossing* Bridge() const { return _bridge.Get(); }

private:
    void LoadDataSet();
    Engine::Routine GenerateAnswers(float delay);
    Engine::Routine SpeakWord();
    SyllableBridgeDragObject* MakeTile(int syllables, Engine::RectTransform& spawnPoint);
    void HandleResult(SyllableBridgeDragObject& tile, bool correct);
    void EndTask(SyllableBridgeDragObject& dropped, bool correct);
    void SetTilesActive(bool active);

    Engine::Ref<SyllableBridgeDesign> _currentDesign;
    Engine::Ref<BridgeCrossing> _bridge;
    Engine::Ref<Engine::AudioSource> _dropTargetAudioSource;
    WordCycle _words;
    std::vector<Engine::Ref<SyllableBridgeDragObject>> _currentDragObjects;
    bool _taskOpen = false;
    int _tasksStarted = 0;
    int _tasksEnded = 0;
};

}
