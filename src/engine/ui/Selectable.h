#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {

// State tints multiplied onto the target graphic.
struct ColorBlock {
    Color normalColor = Color::WHITE;
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

// Base of the controls a child presses: interactability (its own switch and the canvas groups above),
// and a tint of its target graphic for the normal, highlighted, pressed and disabled states.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Its own switch and every canvas group above it.
    bool IsInteractable() const;

    // The graphic that shows the state; defaults to the first graphic on the same object.
    Graphic* targetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);

    bool isPressed() const { return _pressed; }
    bool isHovered() const { return _hovered; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

protected:
    Selectable() = default;
    void Awake() override;
    void OnDisable() override;
    // Interactability of canvas groups can change at any time; the tint follows each frame.
    void LateUpdate() override { ApplyTint(); }
    void ApplyTint();

private:
    Ref<Graphic> _targetGraphic;
    ColorBlock _colors;
    bool _interactable = true;
    bool _pressed = false;
    bool _hovered = false;
};

}  // namespace Engine
