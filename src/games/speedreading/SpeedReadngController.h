#pragma once

#include "core/GraphicalGameController.h"
#include "engine/assets/Fwd.h"
#include "engine/audio/AudioHandle.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "games/speedreading/SpeedReadingData.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class Image;
class Text;
}

namespace Quillet::Games::Shared {
class ThemeScenery;
}

namespace Quillet::Games::SpeedReading {

class SpeedReadingClickable;
class SpeedReadingDesign;

// Speed reading: the target is heard and flashed on a board, then answers appear; one tap scores +1 or
// -1 and the next task begins.
class SpeedReadngController : public GraphicalGameController {
public:
    static constexpr float TARGET_CLIP_DELAY = 0.3f;
    static constexpr float BOARD_TIME = 0.4f;
    // The tapped answer shows its colour this long before the answers leave.
    static constexpr float ANSWER_DELAY = 0.8f;
    static constexpr float LEAVE_TIME = 1.0f;
    static constexpr const char* PICTURE_FOLDER = "LoadableAssets/Images/";

    Engine::Ref<Engine::RectTransform> _objectsRoot;
    Engine::Ref<Engine::RectTransform> _previewAnchor;
    Engine::Ref<Engine::RectTransform> _foregroundAnchor;
    Engine::Ref<Shared::ThemeScenery> _scenery;
    Engine::Ref<Engine::Text> _boardText;
    Engine::Ref<Engine::Image> _boardPicture;
    Engine::Ref<Engine::Button> _speakerButton;
    ObjectPositions _fallbackPositions;
    std::string _gameConfig;
    std::string _positionsConfig;

    void SetTheme(Theme theme) override;
    void StartGame() override;
    void PauseGame() override;
    void ResumeGame() override;
    void FinishGame() override;

    void ClickableClicked(SpeedReadingClickable* clickable);
    void RepeatAudio();
    bool AcceptsTap() const { return _taskOpen; }
    bool DelaysFlyout() const { return _delayFlyout; }
    // The answers of the task in play that still exist.
    std::vector<SpeedReadingClickable*> Answers() const;
    // The task in play, as its index in the set's contents.
    int CurrentTask() const;
    int TasksPlayed() const { return _tasksPlayed; }

private:
    Engine::Routine RunTasks();
    // The board with a word or hint, or with a picture (and no text).
    Engine::Routine ShowBoard(const std::string& text, Engine::SpritePtr picture, float seconds);
    void BuildAnswerClickables(const SpeedReadingContent& task);
    SpeedReadingClickable* MakeAnswer(int index);
    void NextTask();
    void PlayTarget(double delay);
    float DisplayTime() const;

    Engine::Ref<SpeedReadingDesign> _currentDesign;
    Engine::AudioHandle _speaker;
    std::vector<SpeedReadingContent> _contents;
    // Tasks in play order, as indices into _contents.
    std::vector<int> _order;
    int _contentPos = 0;
    bool _showCorrectAnswer = true;
    bool _answersBuilt = false;
    bool _delayFlyout = false;
    bool _taskOpen = false;
    int _tasksPlayed = 0;
    std::vector<Engine::Vec2> _currentPositions;
    // Handles: an answer goes when it leaves, and all of them with the scene.
    std::vector<Engine::Ref<Engine::RectTransform>> _places;
    std::vector<Engine::Ref<SpeedReadingClickable>> _clickables;
    Engine::Vec3 _octopusAnchorPosition;
};

}
