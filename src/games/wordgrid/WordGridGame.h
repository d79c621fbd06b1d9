#pragma once

#include "engine/assets/Prefab.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "games/wordgrid/PuzzlePool.h"
#include "games/wordgrid/WordGridLevels.h"
#include "games/wordgrid/WordMedia.h"
#include "games/wordgrid/WordSelection.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Text;
}

namespace Brambly::Library::Navigation {
class Panel;
}

namespace Quillet::Games::WordGrid {

class Board;
class FoundWordBands;
class GridCelebration;
class ShieldController;
class ShieldWordList;
class WordGridCell;
class WordGridGraphicTheme;

// The word search: level data, puzzle choice, the two-frame board build, drag selection, checking and
// scoring. All points leave through `pointsEarned`, with the place they were earned. A find is seen and
// heard: its band, its colour in the list, its spoken clip; a completed grid is celebrated before the next one.
class WordGridGame : public Engine::Component {
public:
    static constexpr float SHIELD_ANIM_TIME = 0.4f;
    // A found word is spoken just after the game service's "correct", not over it.
    static constexpr double WORD_CLIP_DELAY = 0.3;
    // The grid bonus rises in the gap between the board and the word list, clear of letters and "Geschafft!";
    // without a list, this far right of the board.
    static constexpr float BONUS_GAP = 100.0f;

    // Scene values.
    Engine::Ref<Engine::RectTransform> _levelDesignHolder;
    std::string _gameConfig;
    // A grid bonus of 3 at first, rising by 1 per completed grid, and words rising by 1 per find: a good
    // streak is worth more than the grid alone, and a miss costs the raises, not the score.
    int _pointsPerGridStartValue = 3;
    int _pointsPerWordIncreaseValue = 1;
    int _pointsPerGridIncreaseValue = 1;
    // Set for the run the tutorial is filmed from: it opens on the tutorial's grid, every other run never does.
    bool opensOnTutorialGrid = false;

    // Loads the design and sets the grid up, then raises `initialized`.
    void InitGame(const std::string& graphicDesignId, int difficulty);
    void SetDifficulty(int difficulty);
    void StartGame();
    void PauseGame() { _isPaused = true; }
    void ResumeGame() { _isPaused = false; }
    void AddPointsAsOverlay(int points, Engine::Vec3 worldPosition);

    bool SelectAroundCornersAllowed() const { return _selection.selectAroundCornersAllowed; }
    void SetSelectAroundCornersAllowed(bool allowed) { _selection.selectAroundCornersAllowed = allowed; }
    bool SelectDiagonalAllowed() const { return _selection.selectDiagonalAllowed; }
    void SetSelectDiagonalAllowed(bool allowed) { _selection.selectDiagonalAllowed = allowed; }

    // What the board shows, for the autoplayer and the tests.
    const std::vector<std::string>& CurrentWordList() const { return _currentWordList; }
    const std::vector<std::string>& FoundWordList() const { return _foundWordList; }
    int ColumnCount() const { return _columnCount; }
    int RowCount() const { return _rowCount; }
    int InitStep() const { return _initStep; }
    bool IsStarted() const { return _gameIsStarted; }
    bool IsPaused() const { return _isPaused; }
    // Grids started since StartGame.
    int GridsStarted() const { return _gridsStarted; }
    Board* GetBoard() const;
    WordGridCell* CellAt(Location location) const;
    Engine::RectTransform* GridRT() const { return _gridRT.Get(); }
    // The grid is open and not being celebrated: drags count.
    bool AcceptsSelection() const;
    WordGridGraphicTheme* GraphicTheme() const { return _theme.Get(); }
    const std::vector<Location>& SelectedCells() const { return _selection.Cells(); }

    // Checks a finished selection (as on release); public so the rules can be driven without a pointer.
    void CheckSelection(const std::vector<Location>& cells);
    // Speaks a word of the puzzle with its clip, stopping other speech first.
    void SpeakWord(const std::string& word);
    // The word as the shield lists it: in capitals for early readers.
    std::string ListedText(const std::string& word) const;

    // The game is set up. A listener that goes is dropped, and so are the listeners when the game goes.
    Engine::Event<> initialized;
    // Points earned (or lost) at a place of the board.
    Engine::Event<int, Engine::Vec3> pointsEarned;

protected:
    void Update() override;

private:
    void LoadWordGridTheme();
    void SetupGrid(const std::string& graphicDesignId, int difficulty, WordGridGraphicTheme* theme);
    void NewGame();
    int InitBoard(int step);
    void UpdateSelection();
    std::optional<Location> CellUnder(Engine::Vec2 gridPosition) const;
    Engine::Vec2 ScreenToGridPosition(Engine::Vec2 worldPoint) const;
    void HighlightSelectedCells();
    void ShowWordList();
    void DrawBand(const std::vector<Location>& cells, Engine::Color colour);
    Engine::Color FoundColour(std::size_t foundIndex) const;
    Engine::Vec3 GridBonusPosition() const;
    void CompleteGrid();
    void RemoveOldGrid();
    void OnGridPanelShowComplete();
    void OnGridPanelHideComplete();
    bool IsLocked(Location location) const;

    std::vector<std::string> _currentWordList;
    std::vector<std::string> _foundWordList;
    std::vector<std::string> _cellData;
    int _columnCount = 6;
    int _rowCount = 6;
    int _initStep = 0;
    float _cellWidth = 0.0f;
    float _cellHeight = 0.0f;
    std::optional<WordGridLevels> _wordGridLevels;
    PuzzlePool _pool;
    int _pointsPerWordStartValue = 1;
    int _currentPointsPerWord = 1;
    int _currentPointsPerGrid = 0;
    std::string _currentGraphicDesignId;
    int _currentDifficulty = 1;
    int _gridsStarted = 0;
    WordSelection _selection{[this](Location location) { return IsLocked(location); }};
    bool _gameIsStarted = false;
    bool _noPuzzleLogged = false;
    bool _isPaused = false;

    Engine::Ref<WordGridGraphicTheme> _theme;
    Engine::PrefabPtr _cellTemplate;
    Engine::Ref<Engine::Text> _textfieldWordToFind;
    Engine::Ref<Brambly::Library::Navigation::Panel> _gridPanel;
    Engine::Ref<Engine::RectTransform> _gridRT;
    Engine::Ref<ShieldController> _shieldController;
    Engine::Ref<ShieldWordList> _wordList;
    Engine::Ref<FoundWordBands> _bands;
    Engine::Ref<GridCelebration> _celebration;
    WordMedia _media;
};

}
