#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace Engine {

class UiDrawContext;

// Base of everything the display draws: a tint colour and whether pointer raycasts can hit it.
// Graphics draw depth first in hierarchy order, later siblings on top.
class Graphic : public Component {
public:
    Color color() const { return _color; }
    // This function completely overwrites the previous colour.
    void SetColor(Color color) { _color = color; }
    float alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    // Multiplied on top of the colour: the state tint of a button (normal, pressed, disabled).
    Color stateTint() const { return _stateTint; }
    void SetStateTint(Color tint) { _stateTint = tint; }

    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    // Whether a point in world space (canvas units) lies on this graphic's own rect. Masks, canvas groups
    // and activity are the raycaster's business.
    virtual bool HitTest(Vec2 worldPoint) const;
    // Called by the display, in draw order, for each active and enabled graphic.
    virtual void Draw(UiDrawContext& context) = 0;

protected:
    Graphic() = default;

private:
    Color _color = Color::WHITE;
    Color _stateTint = Color::WHITE;
    bool _raycastTarget = true;
};

}  // namespace Engine
