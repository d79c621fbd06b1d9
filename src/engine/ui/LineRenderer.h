#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Fwd.h"
#include "engine/core/Vec3.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// A line through points, of a given width, with a texture stretched along its length (a rope).
// It takes no pointer raycasts unless switched on.
class LineRenderer final : public Graphic {
public:
    LineRenderer();

    int positionCount() const { return int(_positions.size()); }
    // Grows with copies of the last point (or the origin), shrinks from the end.
    void SetPositionCount(int count);
    Vec3 GetPosition(int index) const { return _positions[size_t(index)]; }
    void SetPosition(int index, Vec3 position);
    void SetPositions(std::vector<Vec3> positions) { _positions = std::move(positions); }
    // True: the points are in world space (canvas units); false: in this object's local space.
    bool useWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool world) { _useWorldSpace = world; }
    float startWidth() const { return _startWidth; }
    void SetStartWidth(float width) { _startWidth = width; }
    float endWidth() const { return _endWidth; }
    void SetEndWidth(float width) { _endWidth = width; }
    // None draws the line in its colour.
    const std::shared_ptr<Texture>& texture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }

    // On the line's band, within half its width of a segment.
    bool HitTest(Vec2 worldPoint) const override;
    void Draw(UiDrawContext& context) override;

private:
    std::vector<Vec2> LocalPoints() const;

    std::vector<Vec3> _positions;
    bool _useWorldSpace = true;
    float _startWidth = 10.0f;
    float _endWidth = 10.0f;
    std::shared_ptr<Texture> _texture;
};

}  // namespace Engine
