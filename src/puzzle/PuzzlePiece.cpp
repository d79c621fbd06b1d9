/*
 * Moves one jigsaw piece between hidden, loose and placed, and carries it along with the finger.
 * Setup comes first, as it records the parent to return to; Initialize then supplies the picture
 * and the board. A drag lifts the piece to the upper layer and, on release, asks the board whether
 * the drop counts: if so, SnapIn fixes the piece and reports it, otherwise the board keeps it
 * within reach. The state is not stored as a number but derived from the object's active flag and
 * the snapped flag.
 */
#include "puzzle/PuzzlePiece.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "puzzle/PuzzleDataManager.h"
#include "puzzle/PuzzleField.h"
#include "ui/menus/MenuSounds.h"

namespace Quillet::Puzzle {

namespace {

constexpr float SNAP_PUNCH = 0.12f;
constexpr float SNAP_PUNCH_TIME = 0.3f;
// A held piece grows a little so the child sees which one is in the hand.
constexpr float HELD_SCALE = 1.08f;

}

void PuzzlePiece::Setup(int index, Engine::RectTransform& upperLayer, Engine::Image& image, Engine::Image* shadow) {
    _index = index;
    // Index 7 gives 7 / 3 = 2 and 7 % 3 = 1, so the identifier is "21".
    _identifier = std::to_string(index / PuzzleField::ROWS) + std::to_string(index % PuzzleField::ROWS);
    gameObject().SetName(_identifier + "_Piece");
    _parent = transform().parent();
    _upperLayer = &upperLayer;
    _image = &image;
    _shadow = shadow;
}

void PuzzlePiece::Initialize(Engine::SpritePtr picture, PuzzleField& field, float scale) {
    _field = &field;
    if (!_image) return;
    // Measured before the picture is moved away below; without a picture the piece gets zero size.
    const Engine::Vec2 size = picture ? picture->size() * scale : Engine::Vec2{};
    if (_shadow) _shadow->SetSprite(picture);
    _image->SetSprite(std::move(picture));
    transform().SetSizeDelta(size);
}

std::int32_t PuzzlePiece::GetState() const {
    if (!gameObject().activeSelf()) return PIECE_HIDDEN;
    return _snappedInSocket ? PIECE_PLACED : PIECE_LOOSE;
}

void PuzzlePiece::SetState(std::int32_t state) {
    switch (state) {
        case PIECE_HIDDEN:
            gameObject().SetActive(false);
            SetSnapped(false);
            _hoversAboveSocket = false;
            break;
        case PIECE_LOOSE:
            gameObject().SetActive(true);
            SetSnapped(false);
            _hoversAboveSocket = false;
            break;
        case PIECE_PLACED:
            // Shows the piece but leaves the snapped flag as it is: PlaceQuietly or SnapIn sets
            // that, and GetState reports a placed piece only when it is set.
            gameObject().SetActive(true);
            break;
        default:
            Engine::Log::Error("Unexpected Case");
            break;
    }
}

void PuzzlePiece::SetSnapped(bool snapped) {
    _snappedInSocket = snapped;
    // A placed piece is part of the picture: its shadow would fall on its neighbours.
    if (_shadow) _shadow->SetEnabled(!snapped);
}

void PuzzlePiece::PlaceQuietly() {
    if (Engine::RectTransform* socket = _field ? _field->SocketFor(*this) : nullptr)
        transform().SetPosition(socket->position());
    SetSnapped(true);
    _hoversAboveSocket = false;
    // As first sibling a placed piece lies beneath the loose ones and does not cover them.
    if (_parent) transform().SetAsFirstSibling();
}

void PuzzlePiece::OnBeginDrag(Engine::PointerEventData& eventData) {
    if (_snappedInSocket) return;
    _dragging = true;
    if (_upperLayer) transform().SetParent(*_upperLayer, true);
    const Engine::Vec3 position = transform().position();
    // From where the finger went down, not where the drag was recognised: the piece stays under the
    // point the child grabbed instead of trailing by the drag threshold.
    _dragOffset = eventData.pressPosition - Engine::Vec2{position.x, position.y};
    transform().SetLocalScale({HELD_SCALE, HELD_SCALE, 1.0f});
}

void PuzzlePiece::OnDrag(Engine::PointerEventData& eventData) {
    if (_snappedInSocket || !_dragging) return;
    // A piece at (300, 190) grabbed at (310, 200) has an offset of (10, 10), so a finger at (400,
    // 250) puts it at (390, 240).
    const Engine::Vec2 to = eventData.position - _dragOffset;
    transform().SetPosition({to.x, to.y, transform().position().z});
    UpdateHover(eventData.position);
}

void PuzzlePiece::UpdateHover(Engine::Vec2 finger) { _hoversAboveSocket = _field && _field->TakesDrop(*this, finger); }

void PuzzlePiece::OnEndDrag(Engine::PointerEventData& eventData) {
    if (!_dragging) return;
    _dragging = false;
    // Judged again at the point of release, since the finger may have moved after the last OnDrag.
    UpdateHover(eventData.position);
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    if (_hoversAboveSocket) SnapIn();
    // Sibling order counts within one parent, so the piece has to be back under its own before it
    // is sent to first place. The flag keeps its world position through the change.
    if (_parent) transform().SetParent(*_parent, true);
    if (_snappedInSocket)
        transform().SetAsFirstSibling();
    else if (_field)
        _field->KeepInPlayArea(*this);
}

void PuzzlePiece::SnapIn() {
    if (!_snappedInSocket) UI::PlaySwitch(Engine::AudioManager::Main());
    if (Engine::RectTransform* socket = _field->SocketFor(*this)) transform().SetPosition(socket->position());
    // Must come before the report to the board, because GetState reads this flag and would still
    // call the piece loose.
    SetSnapped(true);
    Engine::Tweens::PunchScale(transform(), {SNAP_PUNCH, SNAP_PUNCH, 0.0f}, SNAP_PUNCH_TIME, 6);
    _field->UpdatePieceState(*this);
}

}
