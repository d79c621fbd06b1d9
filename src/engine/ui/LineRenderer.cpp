/*
 * Builds a ribbon of triangles around a list of points and tests whether a point lies on it.
 * LocalPoints brings the points into local space for both Draw and HitTest, so they work on the
 * same geometry. Draw places a pair of vertices at each point, offset sideways by half the width
 * there, and joins neighbouring pairs.
 */
#include "engine/ui/LineRenderer.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace Engine {
namespace {

Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }

}  // namespace

LineRenderer::LineRenderer() { SetRaycastTarget(false); }

void LineRenderer::SetPositionCount(int count) {
    count = std::max(count, 0);
    // Copied before the resize, which may move or remove the last point.
    Vec3 fill = _positions.empty() ? Vec3{} : _positions.back();
    _positions.resize(size_t(count), fill);
}

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index < 0 || index >= positionCount()) return;
    _positions[size_t(index)] = position;
}

std::vector<Vec2> LineRenderer::LocalPoints() const {
    std::vector<Vec2> points;
    points.reserve(_positions.size());
    for (const Vec3& p : _positions) {
        points.push_back(_useWorldSpace ? transform().InverseTransformPoint(p).xy() : p.xy());
    }
    return points;
}

bool LineRenderer::HitTest(Vec2 worldPoint) const {
    std::vector<Vec2> points = LocalPoints();
    Vec2 p = transform().InverseTransformPoint(worldPoint).xy();
    // The larger of the two widths applies along the whole line, even where it tapers.
    float halfWidth = std::max(_startWidth, _endWidth) * 0.5f;
    for (size_t i = 1; i < points.size(); ++i) {
        Vec2 a = points[i - 1], b = points[i];
        Vec2 ab = b - a;
        // Projects the point onto the segment, clamped to its ends; a zero-length segment counts
        // as its start point, avoiding a division by zero.
        float t = ab.sqrMagnitude() > 0 ? std::clamp(Vec2::Dot(p - a, ab) / ab.sqrMagnitude(), 0.0f, 1.0f) : 0.0f;
        if (Vec2::Distance(p, a + ab * t) <= halfWidth) return true;
    }
    return false;
}

void LineRenderer::Draw(UiDrawContext& context) {
    std::vector<Vec2> points = LocalPoints();
    if (points.size() < 2) return;
    std::vector<float> along(points.size(), 0.0f);
    for (size_t i = 1; i < points.size(); ++i) along[i] = along[i - 1] + Vec2::Distance(points[i - 1], points[i]);
    float length = along.back();
    // Points that all coincide have no direction, and the division by length below would fail.
    if (length <= 0.0f) return;

    std::vector<UiVertex> vertices;
    vertices.reserve(points.size() * 2);
    for (size_t i = 0; i < points.size(); ++i) {
        // The joint's normal averages the directions of the segments it joins.
        Vec2 in = i > 0 ? (points[i] - points[i - 1]).normalized() : Vec2{};
        Vec2 out = i + 1 < points.size() ? (points[i + 1] - points[i]).normalized() : Vec2{};
        Vec2 direction = (in + out).normalized();
        // The sum is zero where the line doubles straight back, so one segment's direction is used
        // instead.
        if (direction.sqrMagnitude() == 0.0f) direction = in.sqrMagnitude() > 0 ? in : out;
        float t = along[i] / length;
        // Width follows distance, not point index: 30 units along a 100-unit line going from width
        // 10 to 20, it is 13.
        float half = (_startWidth + (_endWidth - _startWidth) * t) * 0.5f;
        Vec2 side = Perpendicular(direction) * half;
        vertices.push_back({points[i] + side, {t, 1.0f}});
        vertices.push_back({points[i] - side, {t, 0.0f}});
    }
    std::vector<int> indices;
    indices.reserve((points.size() - 1) * 6);
    for (int i = 0; i + 1 < int(points.size()); ++i) {
        int a = i * 2;
        // Two triangles per segment; the first uses vertices 0, 1, 3 and 0, 3, 2.
        for (int index : {a, a + 1, a + 3, a, a + 3, a + 2}) indices.push_back(index);
    }
    context.DrawMesh(_texture, vertices.data(), int(vertices.size()), indices.data(), int(indices.size()), color());
}

}  // namespace Engine
