#pragma once

#include "engine/assets/Sprite.h"
#include "puzzle/PuzzleInfoList.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Assets;
class KeyValueStore;
}

namespace Quillet::Puzzle {

// Piece states: 0 not earned (hidden), 1 earned and loose, 2 placed in its socket.
using PieceStates = std::array<std::int32_t, PieceCount>;
inline constexpr std::int32_t PIECE_HIDDEN = 0;
inline constexpr std::int32_t PIECE_LOOSE = 1;
inline constexpr std::int32_t PIECE_PLACED = 2;

// The earned reward puzzle pieces of every theme and their "new" marks, kept in the key-value store by
// puzzle id. States and marks are read on first use and cached until a theme is deleted.
// One per session; main thread only.
class PuzzleDataManager {
public:
    PuzzleDataManager(Engine::KeyValueStore& store, Engine::Assets& assets);
    PuzzleDataManager(const PuzzleDataManager&) = delete;
    PuzzleDataManager& operator=(const PuzzleDataManager&) = delete;

    static std::string PieceStateKey(std::int32_t puzzleId, int pieceIndex);
    static std::string HasNewKey(std::int32_t puzzleId);
    // The theme's picture folder; empty for None.
    static std::string GetMascotFolderName(Theme theme);

    // The theme's puzzles, or none for a theme the list lacks.
    const PuzzleInfoContainer* Container(Theme theme) const;
    const PuzzleInfo* Info(std::int32_t puzzleId) const;

    // Pieces 0, 1, … in file-name order (the finished picture sorts first and is not a piece). Fewer
    // than PieceCount is possible when the folder lacks pictures; empty for an unknown puzzle or theme.
    std::vector<Engine::SpritePtr> GetPieces(std::int32_t puzzleId, Theme theme);
    Engine::SpritePtr GetImage(std::int32_t puzzleId, Theme theme);
    Engine::SpritePtr GetPreviewImage(std::int32_t puzzleId, Theme theme);

    // The stored states themselves, changed in place by the board; nullptr for an unknown id.
    PieceStates* GetPieceStates(std::int32_t puzzleId);
    void SetPieceStates(std::int32_t puzzleId, const PieceStates& states);

    bool IsLocked(std::int32_t puzzleId);
    // Every piece earned (placed or not).
    bool IsComplete(std::int32_t puzzleId);
    // Every piece placed.
    bool IsSolved(std::int32_t puzzleId);

    // None for an id the list lacks.
    std::optional<bool> IsNewPieceIn(std::int32_t puzzleId);
    bool HasNewPiece(Theme theme);
    void SeenPieceIn(std::int32_t puzzleId);

    // Grants a random missing piece of the theme's first unfinished puzzle. False, with nothing changed,
    // when every puzzle of the theme is full or the theme has no puzzles (None on a fresh install).
    bool AddNewPiece(Theme theme);
    // Erases the theme's progress; the other themes keep theirs.
    void Delete(Theme theme);

private:
    void EnsureStates();
    void EnsureFlags();
    void SaveStates();
    void SaveFlags();
    bool GrantIn(const PuzzleInfo& puzzle);
    std::string PiecesFolder(std::int32_t puzzleId, Theme theme) const;

    Engine::KeyValueStore& _store;
    Engine::Assets& _assets;
    std::vector<PuzzleInfoContainer> _infos;
    std::map<std::int32_t, PieceStates> _pieceStates;
    bool _statesLoaded = false;
    std::map<std::int32_t, bool> _hasNewPiece;
    bool _newPieceLoaded = false;
};

}
