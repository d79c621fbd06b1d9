#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/routines/RoutineHandle.h"
#include "puzzle/PuzzleDataManager.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class Button;
class Image;
class RectTransform;
class Text;
}

namespace Quillet::Services {
class AppInfoService;
}

namespace Quillet::Puzzle {

class PuzzlePiece;
class PuzzleSocket;

// The jigsaw board of one reward puzzle: a centred 5 x 3 grid of sockets, the earned pieces on shuffled
// tray places, the finished picture once every piece is placed, and a button to take it apart again.
// Every placement is saved at once.
class PuzzleField : public Engine::Component {
public:
    static constexpr int COLUMNS = 5;
    static constexpr int ROWS = 3;
    // How far, in cells, a finger may let go outside a piece's socket and still snap it in: small fingers
    // rarely drop a piece exactly.
    static constexpr float SNAP_TOLERANCE = 0.3f;

    struct Parts {
        Engine::RectTransform* socketTemplate = nullptr;  // its size is a cell, its position the grid's centre
        std::array<PuzzlePiece*, PieceCount> pieces{};
        Engine::Image* solution = nullptr;
        Engine::Image* guide = nullptr;  // optional: the finished picture, faint, under the sockets
        Engine::Button* shuffleButton = nullptr;
        Engine::Text* title = nullptr;  // optional: the puzzle's name above the grid
        // Optional: where a loose piece may lie; one let go beyond it is pulled back in, whole cell first.
        Engine::RectTransform* playArea = nullptr;
        // The pictures are cut with this many pixels per cell; pieces are scaled to the socket's size.
        float pictureCellPixels = 200.0f;
    };

    void Construct(PuzzleDataManager& puzzles, Services::AppInfoService& appInfo);
    // Records each piece's place as its tray place.
    void Setup(const Parts& parts);

    // Opens a puzzle. An id the store lacks, or a folder with too few pictures, is logged; what can be
    // shown is shown.
    void InitPuzzle(std::int32_t puzzleId);
    // Takes a solved puzzle apart: every placed piece is loose again, in a new random order.
    void ResetPuzzle();

    PuzzleSocket* CreateSocket(const std::string& identifier, Engine::Vec2 offset);
    // A piece was dropped into its socket: store its state and finish the puzzle once all are placed.
    void UpdatePieceState(PuzzlePiece& piece);
    void Save();

    // World centre and size of the socket a piece belongs to.
    Engine::RectTransform* SocketFor(const PuzzlePiece& piece) const;
    // A piece let go with the finger at `finger` (world position) snaps in when the finger is on its socket
    // or near it, and no other socket is nearer: a drop over another piece's socket never snaps.
    bool TakesDrop(const PuzzlePiece& piece, Engine::Vec2 finger) const;
    // A loose piece let go at the screen's edge or under the footer stays where a finger can reach it.
    void KeepInPlayArea(PuzzlePiece& piece) const;
    std::int32_t PuzzleId() const { return _puzzleID; }
    PuzzlePiece* Piece(int index) const { return _parts.pieces[static_cast<std::size_t>(index)]; }
    bool Solved() const;
    // Tests fix every piece's state on opening; -1 leaves the stored states.
    void SetStateOfAllPieces(std::int32_t state) { _stateOfAllPieces = state; }

private:
    void BuildGrid();
    void ClearGrid();
    void ShufflePieces();
    void ApplyStates();
    void PutPiecesOnTray();
    void FinishIfSolved(bool celebrate);
    Engine::Routine HidePieces();

    Parts _parts;
    PuzzleDataManager* _puzzles = nullptr;
    Services::AppInfoService* _appInfo = nullptr;
    std::array<Engine::Vec2, PieceCount> _piecePositions{};
    std::array<std::array<Engine::Ref<PuzzleSocket>, ROWS>, COLUMNS> _grid{};
    PieceStates* _pieceStates = nullptr;
    std::int32_t _puzzleID = 0;
    std::int32_t _stateOfAllPieces = -1;
    Engine::RoutineHandle _hiding;
};

}
