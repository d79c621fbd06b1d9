/*
 * Runs the jigsaw board: it lays out sockets and pieces for a puzzle, judges drops, stores
 * progress and shows the finished picture. Construct and Setup come first; InitPuzzle then fetches
 * pictures and states and lays out the board. Drops come back through TakesDrop and
 * UpdatePieceState, which saves and checks for the finish, and ResetPuzzle makes the placed pieces
 * loose again. _pieceStates points at the store's own array, so changes made here are visible
 * there before Save is called.
 */
#include "puzzle/PuzzleField.h"

#include "core/AppInfoService.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Waits.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "puzzle/PuzzlePiece.h"
#include "puzzle/PuzzleSocket.h"
#include "puzzle/StarBurst.h"
#include "ui/menus/MenuSounds.h"

#include <algorithm>
#include <cmath>

namespace Quillet::Puzzle {

namespace {

constexpr float CELEBRATION_PUNCH = 0.08f;
constexpr float CELEBRATION_TIME = 0.8f;
constexpr int CELEBRATION_STARS = 42;

}

// Both objects are borrowed and must outlive their use here; InitPuzzle opens nothing until they
// are set.
void PuzzleField::Construct(PuzzleDataManager& puzzles, Services::AppInfoService& appInfo) {
    _puzzles = &puzzles;
    _appInfo = &appInfo;
}

void PuzzleField::Setup(const Parts& parts) {
    _parts = parts;
    // Read once, before any shuffle or drop moves the pieces, because PutPiecesOnTray restores
    // exactly these places.
    for (int i = 0; i < PieceCount; ++i)
        if (_parts.pieces[i]) _piecePositions[i] = _parts.pieces[i]->transform().anchoredPosition();
    // The template is only a model for CreateSocket, so it stays hidden; its rect still supplies
    // the cell size.
    if (_parts.socketTemplate) _parts.socketTemplate->gameObject().SetActive(false);
    if (_parts.shuffleButton)
        _parts.shuffleButton->onClick.Add(this, [this] {
            UI::PlaySwitch(Engine::AudioManager::Main());
            ResetPuzzle();
        });
}

void PuzzleField::InitPuzzle(std::int32_t puzzleId) {
    if (!_puzzles || !_appInfo) {
        Engine::Log::Error("PuzzleField: the puzzle store is not bound; no puzzle opens");
        return;
    }
    _puzzleID = puzzleId;
    // A hiding routine left from the previous puzzle would otherwise go on deactivating pieces
    // that are about to be reused.
    StopRoutine(_hiding);
    if (_parts.solution) {
        _parts.solution->SetSprite(nullptr);
        _parts.solution->gameObject().SetActive(false);
    }

    if (_parts.title) {
        const PuzzleInfo* info = _puzzles->Info(puzzleId);
        _parts.title->SetText(info ? info->title : std::string());
    }
    const Theme theme = _appInfo->CurrentTheme();
    if (_parts.guide) _parts.guide->SetSprite(_puzzles->GetImage(puzzleId, theme));
    std::vector<Engine::SpritePtr> pictures = _puzzles->GetPieces(puzzleId, theme);
    if (pictures.size() < static_cast<std::size_t>(PieceCount))
        Engine::Log::Error("PuzzleField: puzzle {0} of {1} has {2} of its {3} piece pictures", puzzleId,
                           ThemeName(theme), pictures.size(), PieceCount);
    // Converts picture pixels to canvas units: a socket 170 wide and pictures cut at 200 pixels
    // per cell give 0.85.
    const float scale = _parts.socketTemplate ? _parts.socketTemplate->rect().width / _parts.pictureCellPixels : 1.0f;
    for (int i = 0; i < PieceCount; ++i)
        if (_parts.pieces[i])
            _parts.pieces[i]->Initialize(i < static_cast<int>(pictures.size()) ? pictures[i] : nullptr, *this, scale);

    _pieceStates = _puzzles->GetPieceStates(puzzleId);
    if (!_pieceStates) Engine::Log::Error("PuzzleField: puzzle {0} is not in the puzzle list", puzzleId);
    // The order matters. Shuffling swaps current positions, so the pieces must be back on the tray
    // first, and ApplyStates comes last because placed pieces need finished sockets and must not
    // be shuffled out of them again.
    PutPiecesOnTray();
    BuildGrid();
    ShufflePieces();
    ApplyStates();
    if (_parts.shuffleButton) _parts.shuffleButton->gameObject().SetActive(false);
    // Opening an already solved puzzle shows the picture and brings the button back, without stars
    // or sound.
    FinishIfSolved(false);
}

void PuzzleField::ResetPuzzle() {
    if (_parts.shuffleButton) _parts.shuffleButton->gameObject().SetActive(false);
    if (_parts.solution) {
        _parts.solution->SetSprite(nullptr);
        _parts.solution->gameObject().SetActive(false);
    }
    StopRoutine(_hiding);
    if (!_pieceStates) return;
    // Pieces not yet earned keep their hidden state.
    for (std::int32_t& state : *_pieceStates)
        if (state == PIECE_PLACED) state = PIECE_LOOSE;
    Save();
    PutPiecesOnTray();
    ShufflePieces();
    ApplyStates();
}

void PuzzleField::ClearGrid() {
    for (auto& column : _grid)
        for (Engine::Ref<PuzzleSocket>& socket : column) {
            // Destroyed at once, so no old socket is left beside the new ones that BuildGrid
            // creates next.
            if (socket) Engine::Object::DestroyImmediate(&socket->gameObject());
            socket = nullptr;
        }
}

void PuzzleField::BuildGrid() {
    ClearGrid();
    if (!_parts.socketTemplate) return;
    const Engine::Vec2 cell = _parts.socketTemplate->rect().size();
    // Half the distance between the outermost cell centres, which centres the grid on the
    // template. For cells of 170 it is (340, 170), so socket 0,0 lands at (-340, 170), top left,
    // and socket 4,2 at (340, -170), bottom right.
    const Engine::Vec2 half = 0.5f * Engine::Vec2{cell.x * (COLUMNS - 1), cell.y * (ROWS - 1)};
    for (int i = 0; i < COLUMNS; ++i) {
        for (int j = 0; j < ROWS; ++j) {
            PuzzleSocket* socket = CreateSocket(std::to_string(i) + std::to_string(j),
                                                Engine::Vec2{cell.x * i, cell.y * (ROWS - 1 - j)} - half);
            // A checkerboard shows the child where each cell lies.
            if (auto* image = socket->gameObject().GetComponent<Engine::Image>(); image && (i + j) % 2 == 1)
                image->SetColor(image->color().WithAlpha(image->color().a * 0.5f));
            _grid[i][j] = socket;
        }
    }
}

PuzzleSocket* PuzzleField::CreateSocket(const std::string& identifier, Engine::Vec2 offset) {
    Engine::RectTransform& model = *_parts.socketTemplate;
    Engine::GameObject* object = Engine::GameObject::Create("Socket", *model.parent());
    Engine::RectTransform& placed = object->transform();
    placed.SetAnchorMin(model.anchorMin());
    placed.SetAnchorMax(model.anchorMax());
    placed.SetPivot(model.pivot());
    placed.SetSizeDelta(model.sizeDelta());
    placed.SetAnchoredPosition(model.anchoredPosition() + offset);
    // Taking the template's own index keeps sockets beneath whatever is drawn after the template,
    // such as the finished picture and the pieces.
    placed.SetSiblingIndex(model.GetSiblingIndex());
    if (const Engine::Image* look = model.gameObject().GetComponent<Engine::Image>()) {
        auto* image = object->AddComponent<Engine::Image>();
        image->SetSprite(look->sprite());
        image->SetType(look->type());
        image->SetColor(look->color());
        image->SetRaycastTarget(false);
    }
    auto* socket = object->AddComponent<PuzzleSocket>();
    socket->Initialize(identifier);
    return socket;
}

Engine::RectTransform* PuzzleField::SocketFor(const PuzzlePiece& piece) const {
    // Pieces are numbered down each column: piece 7 belongs to column 2, row 1.
    const int column = piece.Index() / ROWS;
    const int row = piece.Index() % ROWS;
    const PuzzleSocket* socket = _grid[column][row].Get();
    // The rule is by name, so a socket is only ever its own piece's.
    if (!socket || socket->gameObject().name() != piece.Identifier() + "_Socket") return nullptr;
    return &socket->transform();
}

bool PuzzleField::TakesDrop(const PuzzlePiece& piece, Engine::Vec2 finger) const {
    const Engine::RectTransform* own = SocketFor(piece);
    if (!own) return false;
    // Distance in cells along the farther axis, in the socket's own units: its square is within 0.5.
    const auto cellsAway = [finger](const Engine::RectTransform& socket) {
        const Engine::Vec3 local = socket.InverseTransformPoint({finger.x, finger.y, 0.0f});
        const Engine::Rect rect = socket.rect();
        return std::max(std::abs(local.x - rect.center().x) / rect.width,
                        std::abs(local.y - rect.center().y) / rect.height);
    };
    const float away = cellsAway(*own);
    // With cells of 170 the reach is 0.8 cells, or 136 units from the socket's centre.
    if (away > 0.5f + SNAP_TOLERANCE) return false;
    // A finger 120 right of its own centre is 0.71 cells away, but a neighbour on that side is
    // only 0.29 away and refuses the drop. The extra reach therefore counts past the grid's outer
    // edge. An equal distance still favours the piece's own socket.
    for (const auto& column : _grid)
        for (const Engine::Ref<PuzzleSocket>& socket : column)
            if (socket && &socket->transform() != own && cellsAway(socket->transform()) < away) return false;
    return true;
}

void PuzzleField::KeepInPlayArea(PuzzlePiece& piece) const {
    if (!_parts.playArea || !_parts.socketTemplate) return;
    const Engine::RectTransform& area = *_parts.playArea;
    const Engine::Rect rect = area.rect();
    const Engine::Vec2 half = 0.5f * _parts.socketTemplate->rect().size();
    Engine::Vec3 at = area.InverseTransformPoint(piece.transform().position());
    // Keeps the centre half a cell inside: an area from -960 to 960 with cells of 170 allows -875
    // to 875. The inner max covers an area smaller than a cell, since std::clamp needs its upper
    // bound not to be below the lower one.
    at.x = std::clamp(at.x, rect.xMin() + half.x, std::max(rect.xMin() + half.x, rect.xMax() - half.x));
    at.y = std::clamp(at.y, rect.yMin() + half.y, std::max(rect.yMin() + half.y, rect.yMax() - half.y));
    piece.transform().SetPosition(area.TransformPoint(at));
}

void PuzzleField::PutPiecesOnTray() {
    for (int i = 0; i < PieceCount; ++i)
        if (_parts.pieces[i]) _parts.pieces[i]->transform().SetAnchoredPosition(_piecePositions[i]);
}

// Swaps places in pairs, so no two pieces end up sharing one. Hidden pieces take part too, which
// scatters the visible ones over the whole tray.
void PuzzleField::ShufflePieces() {
    for (int i = 0; i < PieceCount; ++i) {
        const int k = Engine::Random::Range(0, PieceCount);
        if (!_parts.pieces[i] || !_parts.pieces[k]) continue;
        Engine::RectTransform& a = _parts.pieces[i]->transform();
        Engine::RectTransform& b = _parts.pieces[k]->transform();
        const Engine::Vec2 from = a.anchoredPosition();
        a.SetAnchoredPosition(b.anchoredPosition());
        b.SetAnchoredPosition(from);
    }
}

void PuzzleField::ApplyStates() {
    for (int i = 0; i < PieceCount; ++i) {
        PuzzlePiece* piece = _parts.pieces[i];
        if (!piece) continue;
        // Without stored states the pieces stay hidden, unless a fixed state is set below.
        std::int32_t state = _pieceStates ? (*_pieceStates)[i] : PIECE_HIDDEN;
        if (_stateOfAllPieces != -1) {
            state = _stateOfAllPieces;
            // Written back so that Solved, which reads the array and not the pieces, agrees with
            // what is shown.
            if (_pieceStates) (*_pieceStates)[i] = state;
        }
        piece->SetState(state);
        // A placed piece is set straight into its socket: replaying the drop would click and save once
        // per piece on every opening.
        if (state == PIECE_PLACED) piece->PlaceQuietly();
    }
}

// The piece must already hold its new state, since GetState supplies the value that is stored.
void PuzzleField::UpdatePieceState(PuzzlePiece& piece) {
    if (!_pieceStates) return;
    (*_pieceStates)[piece.Index()] = piece.GetState();
    Save();
    FinishIfSolved(true);
}

void PuzzleField::Save() {
    if (_pieceStates && _puzzles) _puzzles->SetPieceStates(_puzzleID, *_pieceStates);
}

bool PuzzleField::Solved() const {
    return _pieceStates && std::ranges::all_of(*_pieceStates, [](std::int32_t s) { return s == PIECE_PLACED; });
}

void PuzzleField::FinishIfSolved(bool celebrate) {
    // Solved is false without states, and InitPuzzle sets those only after checking the store and
    // app info, so both can be used below.
    if (!Solved()) return;
    if (_parts.solution) {
        _parts.solution->SetSprite(_puzzles->GetImage(_puzzleID, _appInfo->CurrentTheme()));
        _parts.solution->gameObject().SetActive(true);
        if (celebrate) {
            // Starts the punch from full size, even if an earlier one was still changing the
            // scale.
            _parts.solution->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
            Engine::Tweens::PunchScale(_parts.solution->transform(), {CELEBRATION_PUNCH, CELEBRATION_PUNCH, 0.0f},
                                       CELEBRATION_TIME, 5);
            StarBurst(gameObject(), _parts.solution->transform().anchoredPosition(), CELEBRATION_STARS);
        }
    }
    if (celebrate)
        if (Engine::AudioManager* audio = Engine::AudioManager::Main()) audio->Play(AudioCues::RESULTS_ANIM);
    if (_parts.shuffleButton) _parts.shuffleButton->gameObject().SetActive(true);
    // Restarting through the one handle keeps a single hiding routine, which InitPuzzle and
    // ResetPuzzle can stop.
    StopRoutine(_hiding);
    _hiding = StartRoutine(HidePieces());
}

// Hides one piece per frame, so a board of 15 takes about 15 frames and can be interrupted
// partway, leaving the remaining pieces active.
Engine::Routine PuzzleField::HidePieces() {
    for (PuzzlePiece* piece : _parts.pieces) {
        if (!piece) continue;
        piece->gameObject().SetActive(false);
        co_await Engine::EndOfFrame();
    }
}

}
