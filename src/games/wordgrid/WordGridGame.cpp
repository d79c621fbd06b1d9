/*
 * Runs a word search as a loop of grids, driven by Update and by panel events. InitGame has to
 * come first, since it loads the design and fills the puzzle pool; StartGame then lets Update call
 * NewGame. NewGame takes a puzzle and sizes the board, the following Update fills the cells, and
 * pointer drags then pass through the selection to CheckSelection. The order of the found words
 * also decides their colours on the board and in the list. The last find leads through
 * CompleteGrid and RemoveOldGrid back to NewGame.
 */
#include "games/wordgrid/WordGridGame.h"

#include "core/AudioCues.h"
#include "core/DesignLoader.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "games/wordgrid/Board.h"
#include "games/wordgrid/FoundWordBands.h"
#include "games/wordgrid/GridCelebration.h"
#include "games/shared/Letters.h"
#include "games/wordgrid/ShieldController.h"
#include "games/wordgrid/ShieldWordList.h"
#include "games/wordgrid/WordGridCell.h"
#include "games/wordgrid/WordGridGraphicTheme.h"
#include "navigation/Panel.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Quillet::Games::WordGrid {

namespace {

using Brambly::Library::Navigation::NavigationDirection;

// Without a design palette, found words are marked in one friendly colour.
const Engine::Color PLAIN_FOUND_COLOUR = Engine::Color::FromBytes(0xFF, 0xC8, 0x3D);

}

// The id and difficulty are stored before the theme loads, because loading reads them from the
// members. `initialized` is raised before this returns, so listeners have to be added before the
// call.
void WordGridGame::InitGame(const std::string& graphicDesignId, int difficulty) {
    _currentGraphicDesignId = graphicDesignId;
    _currentDifficulty = difficulty;
    _media.Load(Engine::Assets::Main());
    LoadWordGridTheme();
}

void WordGridGame::LoadWordGridTheme() {
    DesignRequest request;
    request.designId = _currentGraphicDesignId;
    request.holder = _levelDesignHolder.Get();
    request.missingMessage = "Kann WordGrid nicht aufbauen, kein Theme vorhanden! Nutze Fallback!";
    request.missingLevel = Engine::LogLevel::Error;
    request.replaceFallback = true;
    _theme = LoadDesign<WordGridGraphicTheme>(request);
    SetupGrid(_currentGraphicDesignId, _currentDifficulty, _theme.Get());
    if (initialized.empty()) Engine::Log::Warning("Be careful! No Initialized Callback defined!");
    initialized.Invoke();
}

// Refills the pool and the cell size without starting a new grid. The points per word keep their
// old base, because only StartGame copies the difficulty into it.
void WordGridGame::SetDifficulty(int difficulty) {
    _currentDifficulty = difficulty;
    SetupGrid(_currentGraphicDesignId, difficulty, _theme.Get());
}

// Without a theme the references from an earlier setup stay as they are, and only the level data
// and the cell size are worked out again.
void WordGridGame::SetupGrid(const std::string& graphicDesignId, int difficulty, WordGridGraphicTheme* theme) {
    if (theme) {
        theme->Setup(difficulty);
        _cellTemplate = theme->CellTemplate();
        _textfieldWordToFind = theme->TextfieldWordToFind();
        _gridPanel = theme->GridPanel();
        _gridRT = theme->GridRT();
        _shieldController = theme->Shield();
        _bands = theme->Bands();
        _celebration = theme->celebration;
        // SetDifficulty comes through here again with the same theme. Subscribing only when the
        // list changes keeps one tap from speaking its word twice.
        if (_wordList != theme->wordList.Get()) {
            _wordList = theme->wordList;
            if (_wordList) _wordList->wordTapped.Add(this, [this](const std::string& word) { SpeakWord(word); });
        }
    }
    // A missing level file was reported by the loader already; it is no malformed one.
    _wordGridLevels = _gameConfig.empty() ? std::nullopt : WordGridLevels::Parse(_gameConfig);
    const Configuration* configuration = _wordGridLevels ? _wordGridLevels->Find(graphicDesignId, difficulty) : nullptr;
    if (configuration) {
        _pool.Reset(configuration->grids);
        _columnCount = configuration->columns;
        _rowCount = configuration->rows;
    } else {
        // Emptying the pool keeps puzzles of an earlier difficulty from being played when the new
        // one has no configuration.
        _pool.Clear();
    }
    // A configuration without columns or rows would divide by zero; such cells get no size at all.
    const Engine::Vec2 area = _gridRT ? _gridRT->rect().size() : Engine::Vec2{};
    // An area 600 wide with 6 configured columns gives cells 100 wide. NewGame later takes the
    // column and row counts from the chosen layout but leaves this size alone.
    _cellWidth = _columnCount > 0 ? area.x / static_cast<float>(_columnCount) : 0.0f;
    _cellHeight = _rowCount > 0 ? area.y / static_cast<float>(_rowCount) : 0.0f;
}

// The difficulty is also the value of the first word: at difficulty 2 a streak earns 2, 3, 4 and
// so on. The grid itself is started by the next Update.
void WordGridGame::StartGame() {
    _gameIsStarted = true;
    _pointsPerWordStartValue = _currentDifficulty;
    _currentPointsPerWord = _currentDifficulty;
    _currentPointsPerGrid = _pointsPerGridStartValue;
}

void WordGridGame::AddPointsAsOverlay(int points, Engine::Vec3 worldPosition) {
    pointsEarned.Invoke(points, worldPosition);
}

void WordGridGame::Update() {
    if (!_gameIsStarted) return;
    if (_initStep == 0) {
        NewGame();
        return;
    }
    // The board build goes on during a pause; only the selection below is held back.
    if (_initStep == 1 || _initStep == 2) _initStep = InitBoard(_initStep);
    if (!_isPaused && AcceptsSelection()) UpdateSelection();
}

// Without a grid panel this is false, so pointer drags are then never read.
bool WordGridGame::AcceptsSelection() const {
    // A completed grid takes no more drags while it is celebrated.
    return _gridPanel && _gridPanel->IsOpen() && !(_celebration && _celebration->IsPlaying());
}

void WordGridGame::NewGame() {
    if (_shieldController) _shieldController->Reset();
    if (_gridPanel) _gridPanel->Hide(false, NavigationDirection::Forward);
    PuzzlePool::Puzzle puzzle = _gridsStarted == 0 ? _pool.First(opensOnTutorialGrid) : _pool.Next();
    if (!puzzle) {
        // Tried again every frame; once is enough to tell.
        if (!_noPuzzleLogged) Engine::Log::Error("No WordGrids to play !!!");
        _noPuzzleLogged = true;
        return;
    }
    // Counted only once a puzzle is there, so a failed try still asks for the first puzzle next
    // time.
    ++_gridsStarted;
    _currentWordList = puzzle->wordsToFind;
    _foundWordList.clear();
    _selection.Release();
    if (_bands) _bands->Clear();
    // The list is drawn after the found words are cleared, or its rows would start with the
    // colours of the last grid.
    ShowWordList();

    _cellData.clear();
    if (Grid* variation = PuzzlePool::ChooseVariation(*puzzle)) {
        _rowCount = static_cast<int>(variation->signs.size());
        for (const std::string& row : variation->signs) {
            std::vector<std::string> letters = Shared::RowLetters(row);
            // The letters are stored row after row, and the last row read sets the column count.
            // InitBoard finds them again by column + row * columns, which needs rows of equal
            // length.
            _columnCount = static_cast<int>(letters.size());
            for (std::string& letter : letters) _cellData.push_back(std::move(letter));
        }
    }
    // Only the board's measures are set here. Step 2 is left to the next Update, which fills the
    // cells.
    _initStep = InitBoard(1);
    if (_shieldController) _shieldController->Show(SHIELD_ANIM_TIME);
    if (_gridPanel) {
        // Removing the handler before adding it keeps a single subscription, even if an earlier
        // show never completed.
        _gridPanel->ShowCompleted().Remove(this, &WordGridGame::OnGridPanelShowComplete);
        _gridPanel->ShowCompleted().Add(this, &WordGridGame::OnGridPanelShowComplete);
        _gridPanel->Show(true, NavigationDirection::Forward);
        // The panel takes no input while it is being shown; OnGridPanelShowComplete turns it on
        // again.
        _gridPanel->SetInteractable(false);
    }
}

void WordGridGame::OnGridPanelShowComplete() {
    if (!_gridPanel) return;
    _gridPanel->ShowCompleted().Remove(this, &WordGridGame::OnGridPanelShowComplete);
    _gridPanel->SetInteractable(true);
}

// Returns the step to run next: 1 sizes the board, 2 fills its cells, and 3 means done, which
// Update leaves alone. Without a grid rectangle the steps still advance, so Update does not repeat
// them forever.
int WordGridGame::InitBoard(int step) {
    if (!_gridRT) return step == 1 ? 2 : (step == 2 ? 3 : 1);
    if (step == 1) {
        // The board component stays on the grid object and is used again for later grids, so it is
        // added only once.
        Board* board = _gridRT->gameObject().GetComponent<Board>();
        if (!board) board = _gridRT->gameObject().AddComponent<Board>();
        board->SetColWidth(_cellWidth);
        board->SetRowHeight(_cellHeight);
        board->SetDimensions(_columnCount, _rowCount);
        return 2;
    }
    if (step == 2) {
        Board* board = GetBoard();
        if (!board || !_cellTemplate) return 3;
        for (int i = 0; i < _rowCount; ++i) {
            for (int j = 0; j < _columnCount; ++j) {
                Engine::GameObject* copy = board->Cell(j, i, *_cellTemplate, false);
                if (!copy) continue;
                // A layout row shorter than the last one leaves its missing cells empty.
                const std::size_t index = static_cast<std::size_t>(j + i * _columnCount);
                if (WordGridCell* cell = copy->GetComponent<WordGridCell>()) {
                    // With 6 columns, column 2 of row 3 reads letter 2 + 3 * 6 = 20. An index past
                    // the stored letters gives an empty cell.
                    cell->Init(index < _cellData.size() ? _cellData[index] : std::string(), _cellWidth, _cellHeight);
                    cell->location = {j, i};
                }
            }
        }
        return 3;
    }
    return 1;
}

Board* WordGridGame::GetBoard() const { return _gridRT ? _gridRT->gameObject().GetComponent<Board>() : nullptr; }

WordGridCell* WordGridGame::CellAt(Location location) const {
    Board* board = GetBoard();
    Engine::GameObject* cell = board ? board->Cell(location.x, location.y) : nullptr;
    return cell ? cell->GetComponent<WordGridCell>() : nullptr;
}

// A place without a cell counts as locked, so the selection gets the same answer for a gap as for
// a cell of a found word.
bool WordGridGame::IsLocked(Location location) const {
    const WordGridCell* cell = CellAt(location);
    return cell == nullptr || cell->isLocked;
}

Engine::Vec2 WordGridGame::ScreenToGridPosition(Engine::Vec2 worldPoint) const {
    if (!_gridRT) return {};
    const Engine::Vec3 local = _gridRT->InverseTransformPoint({worldPoint.x, worldPoint.y, 0.0f});
    // A result that is not finite becomes the origin, so no NaN reaches the distance checks or the
    // selection.
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return {};
    return {local.x, local.y};
}

std::optional<Location> WordGridGame::CellUnder(Engine::Vec2 gridPosition) const {
    Board* board = GetBoard();
    if (!board) return std::nullopt;
    for (int y = 0; y < board->Rows(); ++y) {
        for (int x = 0; x < board->Cols(); ++x) {
            Engine::RectTransform* holder = board->Holder(x, y);
            if (!holder || !board->Cell(x, y)) continue;
            const Engine::Vec3 centre = holder->localPosition();
            // Both comparisons are strict. With cells 100 wide, a centre at 50 covers what lies
            // between 0 and 100, and a pointer at exactly 100 is in neither neighbour. Cells of
            // size zero are never hit.
            if (std::fabs(centre.x - gridPosition.x) < board->ColWidth() * 0.5f &&
                std::fabs(centre.y - gridPosition.y) < board->RowHeight() * 0.5f)
                return Location{x, y};
        }
    }
    return std::nullopt;
}

void WordGridGame::UpdateSelection() {
    const Engine::Vec2 pointer = ScreenToGridPosition(Engine::Input::mousePosition());
    const std::optional<Location> current = CellUnder(pointer);
    // A press comes before a release: if both fall in one frame, only the press is handled, and
    // the next frame drops the selection as no longer held.
    if (Engine::Input::GetMouseButtonDown(0)) {
        _selection.Press(current, pointer);
        HighlightSelectedCells();
        return;
    }
    if (Engine::Input::GetMouseButtonUp(0)) {
        CheckSelection(_selection.Release());
        HighlightSelectedCells();
        return;
    }
    if (!Engine::Input::GetMouseButton(0)) {
        // A release missed during a pause leaves a selection behind; it must not carry into the next drag.
        if (!_selection.Cells().empty()) {
            _selection.Release();
            HighlightSelectedCells();
        }
        return;
    }
    // Between cells or off the board the drag keeps what it has, so a finger may slip outside and
    // come back.
    if (!current) return;
    _selection.Drag(current, pointer);
    HighlightSelectedCells();
}

// Sets both flags on each cell, which also clears cells that have left the selection. A single
// cell is shown as ready, two or more as selected.
void WordGridGame::HighlightSelectedCells() {
    Board* board = GetBoard();
    if (!board) return;
    const std::vector<Location>& cells = _selection.Cells();
    for (int y = 0; y < board->Rows(); ++y) {
        for (int x = 0; x < board->Cols(); ++x) {
            WordGridCell* cell = CellAt({x, y});
            if (!cell) continue;
            const bool member = std::find(cells.begin(), cells.end(), Location{x, y}) != cells.end();
            cell->readyForSelection = member && cells.size() == 1;
            cell->selected = member && cells.size() > 1;
        }
    }
}

void WordGridGame::CheckSelection(const std::vector<Location>& cells) {
    // A tap on one cell is no attempt, so it costs no point and leaves the streak alone.
    if (cells.size() < 2) return;
    std::vector<WordGridCell*> selected;
    for (Location location : cells)
        if (WordGridCell* cell = CellAt(location)) selected.push_back(cell);
    if (selected.size() != cells.size()) return;
    // Both readings are joined from whole cell texts. Reversing the finished string byte by byte
    // would break letters of several bytes, such as an umlaut.
    std::string forward;
    std::string backward;
    for (WordGridCell* cell : selected) forward += cell->Text();
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) backward += (*it)->Text();
    const Engine::Vec3 lastCell = selected.back()->transform().position();

    // A word found before does not count twice: its cells are locked, so only a second copy could match.
    auto found = std::find_if(_currentWordList.begin(), _currentWordList.end(), [&](const std::string& word) {
        // Only the listed word is raised to capitals, so the cells must already hold capitals.
        // "Hut" matches the cells H, U, T dragged from either end.
        const std::string upper = Shared::ToUpper(word);
        return (upper == forward || upper == backward) &&
               std::find(_foundWordList.begin(), _foundWordList.end(), word) == _foundWordList.end();
    });
    if (found == _currentWordList.end()) {
        // A miss takes one point and sets both raises back: after words worth 2, 3 and 4, the next
        // find is worth 2 again.
        _currentPointsPerWord = _pointsPerWordStartValue;
        _currentPointsPerGrid = _pointsPerGridStartValue;
        AddPointsAsOverlay(-1, lastCell);
        return;
    }
    _foundWordList.push_back(*found);
    // Completion compares only the counts, which relies on the listed words being distinct.
    const bool complete = _foundWordList.size() == _currentWordList.size();
    // Over the grid the child just completed, where the eyes are, above its "Geschafft!".
    if (complete && _currentPointsPerGrid >= 1) AddPointsAsOverlay(_currentPointsPerGrid, GridBonusPosition());
    AddPointsAsOverlay(_currentPointsPerWord, lastCell);
    _currentPointsPerWord += _pointsPerWordIncreaseValue;
    for (WordGridCell* cell : selected) cell->isLocked = true;
    // The word was just added, so its index is size - 1. ShowWordList uses the same index, which
    // gives the band and the list row one colour.
    DrawBand(cells, FoundColour(_foundWordList.size() - 1));
    ShowWordList();
    SpeakWord(*found);
    // This has to stay last: with neither celebration nor panel, CompleteGrid starts the next grid
    // at once and replaces the word list that `found` points into.
    if (complete) {
        _currentPointsPerGrid += _pointsPerGridIncreaseValue;
        CompleteGrid();
    }
}

void WordGridGame::CompleteGrid() {
    if (!_celebration) {
        RemoveOldGrid();
        return;
    }
    // The celebration can outlast the game, so the callback holds a reference and checks it before
    // use.
    _celebration->Play([self = Engine::Ref<WordGridGame>(this)] {
        if (self) self->RemoveOldGrid();
    });
}

Engine::Vec3 WordGridGame::GridBonusPosition() const {
    if (!_gridRT) return {};
    const Engine::RectTransform& board = _gridPanel ? _gridPanel->transform() : *_gridRT;
    const std::array<Engine::Vec3, 4> grid = board.GetWorldCorners();
    float x = grid[2].x + BONUS_GAP;
    if (_shieldController) {
        const float list = _shieldController->transform().GetWorldCorners()[0].x;
        // With the board ending at 800 and the list starting at 1100, the bonus appears at x =
        // 950. A list that starts further left than the board's edge is ignored, and the fixed gap
        // gives 900.
        if (list > grid[2].x) x = (grid[2].x + list) / 2.0f;
    }
    return {x, (grid[0].y + grid[2].y) / 2.0f, 0.0f};
}

Engine::Color WordGridGame::FoundColour(std::size_t foundIndex) const {
    if (!_theme || _theme->foundColours.empty()) return PLAIN_FOUND_COLOUR;
    // The palette repeats: with four colours, the fifth find has index 4 and takes the first
    // colour again.
    return _theme->foundColours[foundIndex % _theme->foundColours.size()];
}

void WordGridGame::DrawBand(const std::vector<Location>& cells, Engine::Color colour) {
    Board* board = GetBoard();
    if (!_bands || !board) return;
    std::vector<Engine::Vec2> centres;
    for (Location l : cells) {
        if (Engine::RectTransform* holder = board->Holder(l.x, l.y)) {
            const Engine::Vec3 p = holder->localPosition();
            centres.push_back({p.x, p.y});
        }
    }
    // The smaller cell side is passed as the size, so cells that are not square do not make the
    // band too wide for their shorter side.
    _bands->Draw(centres, std::min(board->ColWidth(), board->RowHeight()), colour);
}

void WordGridGame::SpeakWord(const std::string& word) {
    Engine::AudioManager* audio = Engine::AudioManager::Main();
    const WordEntry* entry = _media.Find(word);
    // Checked before other speech is stopped, so a word without a clip does not cut off what is
    // playing.
    if (!audio || !entry || entry->audio.empty()) return;
    audio->StopCategory(AudioCues::SPEECH);
    audio->PlayClip(audio->ResolveClipPath(entry->audio), "Speech", 1.0f, false, WORD_CLIP_DELAY);
}

std::string WordGridGame::ListedText(const std::string& word) const {
    return _theme && _theme->wordsInCapitals ? Shared::ToUpper(word) : word;
}

void WordGridGame::ShowWordList() {
    // The question mark stands in for a missing list; with words to show, the field is emptied and
    // the rows below take over.
    if (_textfieldWordToFind) _textfieldWordToFind->SetText(_currentWordList.empty() ? "?" : "");
    if (!_wordList) return;
    const bool pictures = _theme && _theme->wordPictures;
    std::vector<ShieldWordList::Row> rows;
    for (const std::string& word : _currentWordList) {
        ShieldWordList::Row row{word, ListedText(word), nullptr, std::nullopt};
        // The media is looked up by the word as the puzzle spells it, not by the capitals that may
        // be listed.
        const WordEntry* entry = pictures ? _media.Find(word) : nullptr;
        if (entry && !entry->picture.empty()) row.picture = Engine::Assets::Main().LoadSprite(entry->picture);
        const auto done = std::find(_foundWordList.begin(), _foundWordList.end(), word);
        if (done != _foundWordList.end())
            row.foundColour = FoundColour(static_cast<std::size_t>(done - _foundWordList.begin()));
        rows.push_back(std::move(row));
    }
    _wordList->Show(rows);
}

// The new grid waits until the panel has hidden, so the letters do not change in view. Without a
// panel there is nothing to wait for.
void WordGridGame::RemoveOldGrid() {
    if (_shieldController) _shieldController->Hide(SHIELD_ANIM_TIME);
    if (!_gridPanel) {
        NewGame();
        return;
    }
    _gridPanel->HideCompleted().Remove(this, &WordGridGame::OnGridPanelHideComplete);
    _gridPanel->HideCompleted().Add(this, &WordGridGame::OnGridPanelHideComplete);
    _gridPanel->Hide(true, NavigationDirection::Forward);
}

void WordGridGame::OnGridPanelHideComplete() {
    // Unsubscribed before NewGame, which hides the panel itself; a completion from that hide would
    // otherwise start yet another grid.
    if (_gridPanel) _gridPanel->HideCompleted().Remove(this, &WordGridGame::OnGridPanelHideComplete);
    NewGame();
}

}
