#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/ui/PointerHandlers.h"

#include <cstdint>
#include <string>

namespace Engine {
class Image;
class RectTransform;
}

namespace Quillet::Puzzle {

class PuzzleField;

// One piece of the board. Dragged over its own socket and let go it snaps in and stays; no other
// socket takes it, and a placed piece no longer moves until the puzzle is taken apart. Where the finger
// lets go decides, as the board judges it.
class PuzzlePiece : public Engine::Component,
                    public Engine::IBeginDragHandler,
                    public Engine::IDragHandler,
                    public Engine::IEndDragHandler {
public:
    // Piece i carries the identifier of column i div 3 and row i mod 3.
    // `shadow`, when given, is drawn under the picture with the same outline, so the piece lifts off the
    // background.
    void Setup(int index, Engine::RectTransform& upperLayer, Engine::Image& image, Engine::Image* shadow = nullptr);
    void Initialize(Engine::SpritePtr picture, PuzzleField& field, float scale);

    int Index() const { return _index; }
    const std::string& Identifier() const { return _identifier; }
    bool Snapped() const { return _snappedInSocket; }
    bool HoversAboveSocket() const { return _hoversAboveSocket; }

    // 0 when hidden, else 2 when snapped, else 1.
    std::int32_t GetState() const;
    void SetState(std::int32_t state);
    // Sits the piece in its socket without a sound or a report: how a board opens with placed pieces.
    void PlaceQuietly();

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

private:
    void UpdateHover(Engine::Vec2 finger);
    void SnapIn();
    void SetSnapped(bool snapped);

    int _index = 0;
    std::string _identifier;
    bool _snappedInSocket = false;
    bool _hoversAboveSocket = false;
    bool _dragging = false;
    Engine::Vec2 _dragOffset;
    Engine::Ref<Engine::RectTransform> _parent;
    Engine::Ref<Engine::RectTransform> _upperLayer;
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::Image> _shadow;
    PuzzleField* _field = nullptr;
};

}
