#pragma once

#include "core/DialogViews.h"
#include "engine/core/Ref.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/tween/Tween.h"
#include "navigation/controller/NavigationViewBase.h"
#include "results/ResultRewards.h"
#include "ui/menus/GameInfoViewModel.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Engine {
class AudioManager;
class GameObject;
class KeyValueStore;
class RectTransform;
class Routine;
class Text;
}

namespace Brambly::Library::Navigation {
class Panel;
}

namespace Quillet::Services {
class AppInfoService;
class DialogService;
class GameService;
}

namespace Quillet::Puzzle {
class PuzzleDataManager;
}

namespace Quillet::UI {
class MenuButtonView;
}

namespace Quillet::Results {

class ResultConfetti;
class ResultStar;

// The screen over a finished run: the points, a caption, the star, the result's place among its
// neighbours with the name field, the puzzle piece a new best earned, and home, restart and the table.
// Its animations run on real time, as the game stands still behind it. Leaving it (home or restart)
// enters the result once; a result that earned a piece is entered at once, and one still up when the
// app quits or goes to the background is entered then, so no piece outlives an unstored score.
class ResultScreenNavView : public Brambly::Library::Navigation::NavigationViewBase<UI::GameInfoViewModel>,
                            public Services::IResultScreenView {
public:
    static constexpr const char* HIGHSCORE_CUE = "Highscore";
    static constexpr const char* ANIMATION_CUE = "results_anim";
    static constexpr const char* RESULTS_CUE = "results";
    // From this score on the pre-result animation plays before the content.
    static constexpr std::int32_t ANIMATION_MIN_SCORE = 2;
    static constexpr double ANIMATION_SECONDS = 4.0;
    static constexpr double SHORT_WAIT_SECONDS = 0.6;
    static constexpr float MOVE_SECONDS = 0.4f;

    void Construct(Services::GameService& gameService, Services::AppInfoService& appInfo,
                   Services::DialogService& dialogs, Engine::KeyValueStore& store, Puzzle::PuzzleDataManager& puzzles,
                   Engine::AudioManager* audio);

    void ShowResults(std::shared_ptr<GameInfo> gameInfo, std::int32_t score) override;
    void UpdateHighscoreButtonDot();
    void OnHighscore();
    void OnCancel();
    void OnHome();
    void OnRestart();
    void PrepareCancelAfterRestart();
    void CancelAfterRestart();

    // A result is up and has not been left.
    bool IsShowingResult() const { return _showing && !_leaving; }
    // The content (points, place, name field) has been revealed.
    bool IsRevealed() const { return _revealed; }
    // A restart waits for the new run's set-up to close the screen.
    bool AwaitsRestart() const { return _awaitsRestart; }
    const std::optional<ResultOutcome>& Outcome() const { return _outcome; }
    Results::ResultPlacementHelperBase* CurrentPlacementHelper() const { return _currentPlacementHelper.Get(); }

    using Brambly::Library::MVVM::ViewBase<UI::GameInfoViewModel>::ViewModelUpdated;
    void ViewModelUpdated() override {}

    Engine::Ref<Engine::RectTransform> resultBox;
    Engine::Ref<Engine::RectTransform> contentPanel;
    Engine::Ref<Engine::RectTransform> moveUpTarget;
    Engine::Ref<Engine::RectTransform> moveUpHelper;
    Engine::Ref<Brambly::Library::Navigation::Panel> _panel;
    Engine::Ref<Brambly::Library::Navigation::Panel> _fader;
    Engine::Ref<Brambly::Library::Navigation::Panel> _anim;
    Engine::Ref<Brambly::Library::Navigation::Panel> _contentPanelHolder;
    Engine::Ref<ResultStar> star;
    Engine::Ref<Engine::GameObject> puzzlePiece;
    // Where the piece flies to once the content is revealed.
    Engine::Ref<Engine::RectTransform> puzzleIcon;
    Engine::Ref<ResultConfetti> confetti;
    Engine::Ref<UI::MenuButtonView> highscoreButton;
    Engine::Ref<Engine::Text> scoreText;
    Engine::Ref<Engine::Text> captionText;
    Engine::Ref<Results::ResultPlacementHelperBase> _placementHS, _placement2nd, _placement3rd, _placementLast,
        _placementDefault;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UpdatePlacement(const std::shared_ptr<GameInfo>& gameInfo, const std::vector<ScoreEntry>& table,
                         std::int32_t score);
    Results::ResultPlacementHelperBase* HelperFor(Results::ResultPlacementHelperBase::Placement placement) const;
    // Home or restart: the screen takes no more touches and its routines end; false when already leaving.
    bool BeginLeaving();
    void StopAnimations();
    void OnInputSelect();
    void OnFocusChanged(bool focused);
    // The app may end now: the result goes into the table with the name typed so far.
    void StoreBeforeTheAppEnds();
    void Play(const char* cue);
    void FlyPiece();
    Engine::Routine Reveal();
    Engine::Routine KeyboardHandling();

    Services::GameService* _gameService = nullptr;
    Services::AppInfoService* _appInfo = nullptr;
    Services::DialogService* _dialogs = nullptr;
    Engine::KeyValueStore* _store = nullptr;
    Puzzle::PuzzleDataManager* _puzzles = nullptr;
    Engine::AudioManager* _audio = nullptr;

    Engine::Ref<Results::ResultPlacementHelperBase> _currentPlacementHelper;
    std::optional<ResultOutcome> _outcome;
    Engine::RoutineHandle _reveal;
    Engine::RoutineHandle _keyboard;
    Engine::Tween _boxMove;
    Engine::Tween _pieceFlight;
    std::int32_t _score = 0;
    bool _showing = false;
    bool _leaving = false;
    bool _revealed = false;
    bool _awaitsRestart = false;
};

}
