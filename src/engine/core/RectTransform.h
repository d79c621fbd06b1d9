#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Affine2D.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

namespace Engine {

enum class RectAxis { Horizontal = 0, Vertical = 1 };
enum class RectEdge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

// Placement of a GameObject in canvas units (y up). Every GameObject has exactly one, created with it.
//
// A transform's rect is resolved against its parent's rect (a root's against the Application's root rect
// (0, 0, W, H), which is world space): the anchors pick a sub-rectangle of the parent's rect, sizeDelta
// grows it, and the pivot sits at anchoredPosition from the anchors' reference point. localPosition is the
// pivot in the parent's local space (whose origin is the parent's pivot); rect() is in this transform's
// local space (origin at its pivot). Of the 3D values only z rotation and x/y scale affect drawing.
// Properties: a camelCase getter and a Set... setter that completely overwrites the previous value.
class RectTransform final : public Component {
public:
    // Hierarchy. Children are ordered; later siblings draw on top.
    RectTransform* parent() const { return _parent; }
    // Re-parents (nullptr: root of the object's scene). With worldPositionStays the world position,
    // rotation and scale are kept and the local values adjusted; otherwise the local values are kept.
    // Parenting under itself or a descendant is refused with an error in the log.
    void SetParent(RectTransform* parent, bool worldPositionStays = true);
    void SetParent(RectTransform& parent, bool worldPositionStays = true) { SetParent(&parent, worldPositionStays); }
    int childCount() const { return static_cast<int>(_children.size()); }
    RectTransform& GetChild(int index) const { return *_children[static_cast<std::size_t>(index)]; }
    // Index among the parent's children (or among the scene's root objects).
    int GetSiblingIndex() const;
    // Clamped to the valid range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    RectTransform& root();
    // True for itself and for any descendant of `ancestor`.
    bool IsChildOf(const RectTransform& ancestor) const;
    // Child by name, or by a path of names separated by '/'; nullptr if there is none.
    RectTransform* Find(std::string_view path) const;

    // Local placement.
    Vec3 localPosition() const;
    void SetLocalPosition(Vec3 position);
    Vec3 localEulerAngles() const { return _localEulerAngles; }
    void SetLocalEulerAngles(Vec3 angles);
    Vec3 localScale() const { return _localScale; }
    void SetLocalScale(Vec3 scale);

    Vec2 anchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vec2 anchor);
    Vec2 anchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vec2 anchor);
    Vec2 pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 anchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 sizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 size);
    // Lower-left corner relative to the lower-left anchor; upper-right relative to the upper-right anchor.
    Vec2 offsetMin() const;
    void SetOffsetMin(Vec2 offset);
    Vec2 offsetMax() const;
    void SetOffsetMax(Vec2 offset);

    // Own rectangle in local space (pivot at the origin); recomputed lazily after changes.
    Rect rect() const;
    // The rectangle the anchors resolve against: the parent's rect, or the root rect for a root.
    Rect parentRect() const;
    // Sets sizeDelta so that rect().size along the axis becomes `size`.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Anchors the rect to one parent edge, `inset` away from it, with the given size along that axis.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    // World space (the root canvas's space).
    Vec3 position() const;
    void SetPosition(Vec3 position);
    Vec3 eulerAngles() const;
    void SetEulerAngles(Vec3 angles);
    // Product of the scales up the chain.
    Vec3 lossyScale() const;
    Vec3 TransformPoint(Vec3 localPoint) const;
    Vec3 InverseTransformPoint(Vec3 worldPoint) const;
    Vec3 TransformVector(Vec3 localVector) const;
    Vec3 InverseTransformVector(Vec3 worldVector) const;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> GetLocalCorners() const;
    std::array<Vec3, 4> GetWorldCorners() const;
    const Affine2D& localToWorldMatrix() const;
    Affine2D worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }

    // Increases whenever this transform's placement (or an ancestor's, or the root rect) changes.
    std::uint64_t version() const;

    RectTransform();

private:
    friend class GameObject;
    friend class Scene;
    friend class Application;

    void MarkDirty();
    void Recompute() const;
    Vec2 AnchorReference(const Rect& parentRect) const;
    static Rect RootRect();

    RectTransform* _parent = nullptr;
    std::vector<RectTransform*> _children;

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _anchoredPosition{};
    Vec2 _sizeDelta{100.0f, 100.0f};
    float _localZ = 0.0f;
    Vec3 _localEulerAngles{};
    Vec3 _localScale{1.0f, 1.0f, 1.0f};

    mutable bool _dirty = true;
    mutable std::uint64_t _version = 0;
    mutable Rect _rect;
    mutable Vec2 _localPositionXY;
    mutable Affine2D _localToWorld;
    mutable float _worldZ = 0.0f;
};

}  // namespace Engine
