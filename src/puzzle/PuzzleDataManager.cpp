/*
 * Keeps puzzle progress in two caches over the key-value store, piece states and "new" marks, both
 * keyed by puzzle id alone. The puzzle list is read once at construction and decides which ids are
 * loaded. Queries fill the cache they need on first use, and changes made through the methods here
 * are written back at once. Pictures are not cached here but requested from the asset loader on
 * each call.
 */
#include "puzzle/PuzzleDataManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>

namespace Quillet::Puzzle {

PuzzleDataManager::PuzzleDataManager(Engine::KeyValueStore& store, Engine::Assets& assets)
    : _store(store), _assets(assets) {
    // Without the list the manager still works, but with no puzzles: lookups find nothing and no
    // piece can be granted.
    if (const std::optional<std::string> text = assets.LoadText(PuzzleInfoList::ASSET_PATH))
        _infos = PuzzleInfoList::Parse(*text);
    else
        Engine::Log::Error("PuzzleDataManager: \"{0}\" is missing; there are no puzzles", PuzzleInfoList::ASSET_PATH);
}

// These keys are the stored format: puzzle 7, piece 3 gives "Puzzle_7_PieceState_3". Changing the
// pattern would orphan progress that players already have.
std::string PuzzleDataManager::PieceStateKey(std::int32_t puzzleId, int pieceIndex) {
    return Engine::Format("Puzzle_{0}_PieceState_{1}", puzzleId, pieceIndex);
}

std::string PuzzleDataManager::HasNewKey(std::int32_t puzzleId) {
    return Engine::Format("Puzzle_{0}_HasNew", puzzleId);
}

std::string PuzzleDataManager::GetMascotFolderName(Theme theme) {
    return theme == Theme::None ? std::string() : std::string(ThemeName(theme));
}

const PuzzleInfoContainer* PuzzleDataManager::Container(Theme theme) const {
    const auto it = std::ranges::find(_infos, theme, &PuzzleInfoContainer::theme);
    // The pointer leads into _infos, which does not change after construction, so it stays valid
    // as long as the manager.
    return it == _infos.end() ? nullptr : &*it;
}

// Searches across themes and returns the first match, so an id must be unique in the whole list
// and not just within its theme.
const PuzzleInfo* PuzzleDataManager::Info(std::int32_t puzzleId) const {
    for (const PuzzleInfoContainer& container : _infos)
        for (const PuzzleInfo& puzzle : container.puzzles)
            if (puzzle.id == puzzleId) return &puzzle;
    return nullptr;
}

// Doubles as the membership test for the picture getters: a puzzle that exists but belongs to
// another theme also yields an empty path.
std::string PuzzleDataManager::PiecesFolder(std::int32_t puzzleId, Theme theme) const {
    const PuzzleInfoContainer* container = Container(theme);
    if (!container) return {};
    const auto it = std::ranges::find(container->puzzles, puzzleId, &PuzzleInfo::id);
    if (it == container->puzzles.end()) return {};
    return "Textures/Puzzles/" + GetMascotFolderName(theme) + "/" + it->piecesPath;
}

std::vector<Engine::SpritePtr> PuzzleDataManager::GetPieces(std::int32_t puzzleId, Theme theme) {
    const std::string folder = PiecesFolder(puzzleId, theme);
    if (folder.empty()) {
        Engine::Log::Error("PuzzleDataManager: puzzle {0} is no puzzle of {1}", puzzleId, ThemeName(theme));
        return {};
    }
    // Pictures no longer in use are released first, so the previous puzzle's set need not stay in
    // memory beside the new one.
    _assets.UnloadUnusedAssets();
    // The loader lists a folder in file-name order, so the pieces keep their numbers whatever the disk
    // returns; the finished picture's name sorts before them.
    std::vector<Engine::SpritePtr> pictures = _assets.LoadAllSprites(folder);
    if (!pictures.empty()) pictures.erase(pictures.begin());
    return pictures;
}

Engine::SpritePtr PuzzleDataManager::GetImage(std::int32_t puzzleId, Theme theme) {
    const std::string folder = PiecesFolder(puzzleId, theme);
    if (folder.empty()) return nullptr;
    // Info cannot be null here, because a folder was found only for an id that is in the list.
    return _assets.LoadSprite(folder + "/" + Info(puzzleId)->fullImage);
}

Engine::SpritePtr PuzzleDataManager::GetPreviewImage(std::int32_t puzzleId, Theme theme) {
    if (PiecesFolder(puzzleId, theme).empty()) return nullptr;
    return _assets.LoadSprite("Textures/Puzzles/Preview/" + Info(puzzleId)->previewImage);
}

void PuzzleDataManager::EnsureStates() {
    if (_statesLoaded) return;
    _pieceStates.clear();
    for (const PuzzleInfoContainer& container : _infos) {
        for (const PuzzleInfo& puzzle : container.puzzles) {
            PieceStates& states = _pieceStates[puzzle.id];
            // A missing key reads as 0, which is PIECE_HIDDEN, so a fresh install starts with
            // nothing earned.
            for (int i = 0; i < PieceCount; ++i) states[i] = _store.GetInt(PieceStateKey(puzzle.id, i), 0);
        }
    }
    _statesLoaded = true;
}

void PuzzleDataManager::EnsureFlags() {
    if (_newPieceLoaded) return;
    _hasNewPiece.clear();
    for (const PuzzleInfoContainer& container : _infos)
        for (const PuzzleInfo& puzzle : container.puzzles)
            _hasNewPiece[puzzle.id] = _store.GetInt(HasNewKey(puzzle.id), 0) == 1;
    _newPieceLoaded = true;
}

void PuzzleDataManager::SaveStates() {
    // Writes out every cached puzzle, not just the changed one. The states must be loaded before
    // this, since an empty cache would write nothing.
    for (const auto& [id, states] : _pieceStates)
        for (int i = 0; i < PieceCount; ++i) _store.SetInt(PieceStateKey(id, i), states[i]);
}

void PuzzleDataManager::SaveFlags() {
    for (const auto& [id, flag] : _hasNewPiece) _store.SetInt(HasNewKey(id), flag ? 1 : 0);
}

PieceStates* PuzzleDataManager::GetPieceStates(std::int32_t puzzleId) {
    EnsureStates();
    const auto it = _pieceStates.find(puzzleId);
    // Map entries do not move when others are added, so the pointer stays good until Delete clears
    // the cache.
    return it == _pieceStates.end() ? nullptr : &it->second;
}

void PuzzleDataManager::SetPieceStates(std::int32_t puzzleId, const PieceStates& states) {
    // Loading first matters: a later first load would clear the map and drop the value set here.
    EnsureStates();
    _pieceStates[puzzleId] = states;
    SaveStates();
}

bool PuzzleDataManager::IsLocked(std::int32_t puzzleId) {
    const PieceStates* states = GetPieceStates(puzzleId);
    // An unknown id counts as locked, while IsComplete and IsSolved answer false for it. One loose
    // piece is enough to unlock a puzzle.
    return !states || std::ranges::none_of(*states, [](std::int32_t s) { return s > PIECE_HIDDEN; });
}

bool PuzzleDataManager::IsComplete(std::int32_t puzzleId) {
    const PieceStates* states = GetPieceStates(puzzleId);
    return states && std::ranges::all_of(*states, [](std::int32_t s) { return s > PIECE_HIDDEN; });
}

bool PuzzleDataManager::IsSolved(std::int32_t puzzleId) {
    const PieceStates* states = GetPieceStates(puzzleId);
    return states && std::ranges::all_of(*states, [](std::int32_t s) { return s == PIECE_PLACED; });
}

std::optional<bool> PuzzleDataManager::IsNewPieceIn(std::int32_t puzzleId) {
    EnsureFlags();
    const auto it = _hasNewPiece.find(puzzleId);
    if (it == _hasNewPiece.end()) return std::nullopt;
    return it->second;
}

bool PuzzleDataManager::HasNewPiece(Theme theme) {
    const PuzzleInfoContainer* container = Container(theme);
    if (!container) return false;
    EnsureFlags();
    // EnsureFlags has made an entry for each listed puzzle, so the index operator finds one and
    // adds nothing.
    return std::ranges::any_of(container->puzzles, [this](const PuzzleInfo& p) { return _hasNewPiece[p.id]; });
}

void PuzzleDataManager::SeenPieceIn(std::int32_t puzzleId) {
    EnsureFlags();
    const auto it = _hasNewPiece.find(puzzleId);
    if (it == _hasNewPiece.end()) return;
    it->second = false;
    SaveFlags();
}

bool PuzzleDataManager::AddNewPiece(Theme theme) {
    EnsureFlags();
    const PuzzleInfoContainer* container = Container(theme);
    if (!container) {
        Engine::Log::Warning("PuzzleDataManager: {0} has no puzzles; no piece is granted", ThemeName(theme));
        return false;
    }
    // The search stops at the first puzzle that takes a piece. If the first is full and the second
    // has gaps, GrantIn returns false, then true, and a third puzzle is left alone.
    return std::ranges::any_of(container->puzzles, [this](const PuzzleInfo& p) { return GrantIn(p); });
}

bool PuzzleDataManager::GrantIn(const PuzzleInfo& puzzle) {
    // The dereference relies on the puzzle coming from _infos, because EnsureStates creates an
    // entry for every puzzle there.
    PieceStates& states = *GetPieceStates(puzzle.id);
    std::vector<int> missing;
    for (int i = 0; i < PieceCount; ++i)
        if (states[i] == PIECE_HIDDEN) missing.push_back(i);
    if (missing.empty()) return false;
    // The upper bound is exclusive. With pieces 2, 5 and 9 missing, the draw is 0, 1 or 2, and a
    // draw of 1 makes piece 5 loose.
    states[missing[Engine::Random::Range(0, static_cast<int>(missing.size()))]] = PIECE_LOOSE;
    _hasNewPiece[puzzle.id] = true;
    SaveFlags();
    SaveStates();
    return true;
}

void PuzzleDataManager::Delete(Theme theme) {
    const PuzzleInfoContainer* container = Container(theme);
    if (!container) {
        Engine::Log::Warning("PuzzleDataManager: {0} has no puzzles to delete", ThemeName(theme));
        return;
    }
    for (const PuzzleInfo& puzzle : container->puzzles) {
        for (int i = 0; i < PieceCount; ++i) _store.DeleteKey(PieceStateKey(puzzle.id, i));
        _store.DeleteKey(HasNewKey(puzzle.id));
    }
    // Both caches are dropped for all themes and reload from the store on next use. Changes made
    // in place through GetPieceStates but not yet saved are lost, and pointers from it must be
    // fetched again.
    _pieceStates.clear();
    _statesLoaded = false;
    _hasNewPiece.clear();
    _newPieceLoaded = false;
}

}
