#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"
#include "engine/physics/Collider2D.h"

namespace Engine {

// A rectangle around offset. Unless a size is given, it is sized from the object's rect (and follows it):
// size and offset then cover rect() exactly, whatever the pivot.
class BoxCollider2D final : public Collider2D {
public:
    Vec2 size() const;
    // This function completely overwrites the previous size and stops following the rect.
    void SetSize(Vec2 size);
    bool sizedFromRect() const { return _fromRect; }
    // Takes the size and offset from the rect, now and whenever it changes.
    void SizeFromRect();

protected:
    b2Fixture* CreateFixture(b2Body& body, b2FixtureDef& def, Vec2 scale) override;
    bool ShapeOutdated() const override;

private:
    Vec2 _size{100.0f, 100.0f};
    bool _fromRect = true;
    Rect _builtRect;
};

}  // namespace Engine
