/*
 * Resolves anchors, pivot, size and rotation into rectangles and world matrices, lazily. Setters
 * store an input and mark the subtree dirty; getters that need derived values go through
 * Recompute, which first brings the parent up to date, so work runs from the root down and stops
 * at the first clean ancestor. World-space setters convert through the parent and end in the local
 * setters. Re-parenting must keep the parent pointer and the child or scene root list in step,
 * because both the upward walks and the dirty marking rely on them.
 */
#include "engine/core/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace Engine {

namespace {
// Shared by all transforms, so no two recomputations get the same number. The first one gets 1,
// which leaves 0 for a transform never computed.
std::uint64_t g_placementVersion = 0;

// A divisor near zero returns the value undivided, which keeps infinities and NaN out of the local
// scale.
float SafeDivide(float value, float by) { return std::fabs(by) < 1e-12f ? value : value / by; }
}  // namespace

RectTransform::RectTransform() = default;

// Read only when a root resolves its placement. A new root rect is not noticed here: cached values
// stay until the roots are marked dirty.
Rect RectTransform::RootRect() {
    return Application::HasCurrent() ? Application::Current().rootRect() : Rect(0.0f, 0.0f, 1920.0f, 1080.0f);
}

int RectTransform::GetSiblingIndex() const {
    if (_parent != nullptr) {
        auto it = std::find(_parent->_children.begin(), _parent->_children.end(), this);
        return static_cast<int>(it - _parent->_children.begin());
    }
    const auto& roots = gameObject().scene().GetRootGameObjects();
    auto it = std::find(roots.begin(), roots.end(), &gameObject());
    return static_cast<int>(it - roots.begin());
}

namespace {
template <class T>
void MoveWithin(std::vector<T*>& list, T* item, int index) {
    // The index is clamped against the size before the erase, so the highest one means the end of
    // the shortened list. Moving A to 2 in [A, B, C] leaves [B, C] and inserts at its end, giving
    // [B, C, A].
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    list.erase(it);
    list.insert(list.begin() + to, item);
}
}  // namespace

void RectTransform::SetSiblingIndex(int index) {
    if (_parent != nullptr)
        MoveWithin(_parent->_children, this, index);
    else
        MoveWithin(gameObject().scene()._roots, &gameObject(), index);
}

// Relies on the clamp in MoveWithin to turn the huge index into the last one.
void RectTransform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

RectTransform& RectTransform::root() {
    RectTransform* t = this;
    while (t->_parent != nullptr) t = t->_parent;
    return *t;
}

bool RectTransform::IsChildOf(const RectTransform& ancestor) const {
    for (const RectTransform* t = this; t != nullptr; t = t->_parent)
        if (t == &ancestor) return true;
    return false;
}

// Takes the first child with a matching name at each level and never goes back to try a namesake:
// with two children "a", "a/b" searches only the first. An empty path gives nullptr, "a/" finds
// the same child as "a", and a leading slash looks for a child with an empty name.
RectTransform* RectTransform::Find(std::string_view path) const {
    const RectTransform* current = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const RectTransform* next = nullptr;
        for (RectTransform* child : current->_children)
            if (child->gameObject().name() == part) {
                next = child;
                break;
            }
        if (next == nullptr) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current == this ? nullptr : const_cast<RectTransform*>(current);
}

void RectTransform::SetParent(RectTransform* parent, bool worldPositionStays) {
    // Setting the same parent changes nothing, not even the sibling order.
    if (parent == _parent) return;
    // A cycle would make every walk up the parent chain endless.
    if (parent != nullptr && parent->IsChildOf(*this)) {
        Log::Error("{0} cannot become a child of {1}, which is itself or below it", gameObject().name(),
                   parent->gameObject().name());
        return;
    }
    CallbackScope scope;
    // Captured before any link changes, since these getters read the old parent chain.
    Vec3 worldPosition = position();
    Vec3 worldAngles = eulerAngles();
    Vec3 worldScale = lossyScale();

    GameObject& self = gameObject();
    RectTransform* oldParent = _parent;
    if (oldParent != nullptr) {
        std::erase(oldParent->_children, this);
    } else {
        self.scene().RemoveRoot(self);
    }
    _parent = parent;
    if (parent != nullptr) {
        parent->_children.push_back(this);
        // The whole subtree has to move with its new parent, as each object knows its own scene.
        if (&parent->gameObject().scene() != &self.scene()) self.SetSceneRecursive(parent->gameObject().scene());
    } else {
        self.scene().AddRoot(self);
    }
    // Also keeps the MarkDirty invariant when a clean subtree is attached below a dirty parent.
    MarkDirty();

    if (worldPositionStays) {
        Vec3 parentAngles = parent != nullptr ? parent->eulerAngles() : Vec3{};
        Vec3 parentScale = parent != nullptr ? parent->lossyScale() : Vec3::One();
        // Undoes what the getters accumulate: angles add up the chain and are subtracted, scales
        // multiply and are divided. A world scale of 2 under a parent scale of 4 becomes 0.5
        // locally.
        _localEulerAngles = worldAngles - parentAngles;
        _localScale = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                       SafeDivide(worldScale.z, parentScale.z)};
        MarkDirty();
        SetPosition(worldPosition);
    }

    // Comes last, so whatever it triggers sees the final links and placement.
    self.RefreshActiveInHierarchy();
}

// Picks the point between the two anchors at the pivot's fraction, in the parent's local space.
// For a parent x of -50 and width 100, anchors 0 and 1 and pivot 0.5 give -50 + 100 * 0.5 = 0.
Vec2 RectTransform::AnchorReference(const Rect& parent) const {
    return {parent.x + parent.width * (_anchorMin.x + (_anchorMax.x - _anchorMin.x) * _pivot.x),
            parent.y + parent.height * (_anchorMin.y + (_anchorMax.y - _anchorMin.y) * _pivot.y)};
}

Vec3 RectTransform::localPosition() const {
    Recompute();
    return {_localPositionXY.x, _localPositionXY.y, _localZ};
}

void RectTransform::SetLocalPosition(Vec3 position) {
    // The reverse of the sum in Recompute. Only the offset from the anchors is stored, so a later
    // change of the parent's rect or of the anchors moves localPosition.
    _anchoredPosition = position.xy() - AnchorReference(parentRect());
    _localZ = position.z;
    MarkDirty();
}

void RectTransform::SetLocalEulerAngles(Vec3 angles) {
    _localEulerAngles = angles;
    MarkDirty();
}

void RectTransform::SetLocalScale(Vec3 scale) {
    _localScale = scale;
    MarkDirty();
}

// The anchor setters leave anchoredPosition and sizeDelta alone, so the resolved rect can move and
// change size.
void RectTransform::SetAnchorMin(Vec2 anchor) {
    _anchorMin = anchor;
    MarkDirty();
}

void RectTransform::SetAnchorMax(Vec2 anchor) {
    _anchorMax = anchor;
    MarkDirty();
}

// anchoredPosition is kept, so the rect shifts around the pivot instead of staying in place.
void RectTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    MarkDirty();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    _anchoredPosition = position;
    MarkDirty();
}

void RectTransform::SetSizeDelta(Vec2 size) {
    _sizeDelta = size;
    MarkDirty();
}

// An anchoredPosition of 10, a sizeDelta of 100 and a pivot of 0.5 give an offsetMin of -40 and an
// offsetMax of 60.
Vec2 RectTransform::offsetMin() const {
    return {_anchoredPosition.x - _sizeDelta.x * _pivot.x, _anchoredPosition.y - _sizeDelta.y * _pivot.y};
}

Vec2 RectTransform::offsetMax() const {
    return {_anchoredPosition.x + _sizeDelta.x * (1.0f - _pivot.x),
            _anchoredPosition.y + _sizeDelta.y * (1.0f - _pivot.y)};
}

void RectTransform::SetOffsetMin(Vec2 offset) {
    // The opposite corner is read before anything is written and stays fixed. With offsets -40 and
    // 60, a new minimum of -20 gives sizeDelta 80 and anchoredPosition -20 + 40 = 20, and the
    // maximum is still 60.
    Vec2 max = offsetMax();
    _sizeDelta = max - offset;
    _anchoredPosition = {offset.x + _sizeDelta.x * _pivot.x, offset.y + _sizeDelta.y * _pivot.y};
    MarkDirty();
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    Vec2 min = offsetMin();
    _sizeDelta = offset - min;
    _anchoredPosition = {min.x + _sizeDelta.x * _pivot.x, min.y + _sizeDelta.y * _pivot.y};
    MarkDirty();
}

Rect RectTransform::rect() const {
    Recompute();
    return _rect;
}

Rect RectTransform::parentRect() const { return _parent != nullptr ? _parent->rect() : RootRect(); }

// Holds only for the parent's present size. With parent width 800 and anchors 0 and 1, a size of
// 300 stores sizeDelta -500; a parent grown to 1000 then makes it 500 wide.
void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    Rect parent = parentRect();
    if (axis == RectAxis::Horizontal) {
        _sizeDelta.x = size - parent.width * (_anchorMax.x - _anchorMin.x);
    } else {
        _sizeDelta.y = size - parent.height * (_anchorMax.y - _anchorMin.y);
    }
    MarkDirty();
}

// Only the edge's own axis is changed. For Right with inset 10, size 100 and pivot 0.5, the
// position is -10 - 50 = -60, so the rect spans -110 to -10 from the parent's right edge.
void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    bool vertical = edge == RectEdge::Top || edge == RectEdge::Bottom;
    bool fromEnd = edge == RectEdge::Top || edge == RectEdge::Right;
    float anchor = fromEnd ? 1.0f : 0.0f;
    float& anchorMinAxis = vertical ? _anchorMin.y : _anchorMin.x;
    float& anchorMaxAxis = vertical ? _anchorMax.y : _anchorMax.x;
    anchorMinAxis = anchor;
    anchorMaxAxis = anchor;
    float pivot = vertical ? _pivot.y : _pivot.x;
    (vertical ? _sizeDelta.y : _sizeDelta.x) = size;
    (vertical ? _anchoredPosition.y : _anchoredPosition.x) =
        fromEnd ? -inset - size * (1.0f - pivot) : inset + size * pivot;
    MarkDirty();
}

void RectTransform::MarkDirty() {
    // Invariant: below a dirty transform everything is dirty, so the walk can stop there.
    if (_dirty) return;
    _dirty = true;
    for (RectTransform* child : _children) child->MarkDirty();
}

void RectTransform::Recompute() const {
    if (!_dirty) return;
    // Cleans the parent first, so a clean transform never sits below a dirty one.
    Rect parent = parentRect();
    Vec2 size{parent.width * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x,
              parent.height * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y};
    // Puts the pivot at the origin: width 100 and pivot 0.25 give x from -25 to 75. Scale is left
    // to the matrix.
    _rect = Rect(-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y);
    _localPositionXY = AnchorReference(parent) + _anchoredPosition;
    Affine2D local = Affine2D::TRS(_localPositionXY, _localEulerAngles.z, {_localScale.x, _localScale.y});
    if (_parent != nullptr) {
        _localToWorld = _parent->localToWorldMatrix() * local;
        // The parent's depth can be read directly because the call above has already refreshed it.
        _worldZ = _parent->_worldZ + _localZ;
    } else {
        _localToWorld = local;
        _worldZ = _localZ;
    }
    _version = ++g_placementVersion;
    _dirty = false;
}

// Returns a reference to the cache, whose contents change at the next recomputation; copy it to
// keep an old value.
const Affine2D& RectTransform::localToWorldMatrix() const {
    Recompute();
    return _localToWorld;
}

std::uint64_t RectTransform::version() const {
    Recompute();
    return _version;
}

Vec3 RectTransform::position() const {
    // The matrix is fetched first because that also refreshes _worldZ. Its translation is the
    // pivot's world position, as the pivot is the local origin.
    const Affine2D& m = localToWorldMatrix();
    return {m.tx, m.ty, _worldZ};
}

void RectTransform::SetPosition(Vec3 position) {
    SetLocalPosition(_parent != nullptr ? _parent->InverseTransformPoint(position) : position);
}

// Angles are summed without wrapping, so 350 below 20 reads as 370.
Vec3 RectTransform::eulerAngles() const {
    Vec3 sum = _localEulerAngles;
    for (const RectTransform* t = _parent; t != nullptr; t = t->_parent) sum += t->_localEulerAngles;
    return sum;
}

void RectTransform::SetEulerAngles(Vec3 angles) {
    SetLocalEulerAngles(_parent != nullptr ? angles - _parent->eulerAngles() : angles);
}

Vec3 RectTransform::lossyScale() const {
    Vec3 scale = _localScale;
    for (const RectTransform* t = _parent; t != nullptr; t = t->_parent) scale = Vec3::Scale(scale, t->_localScale);
    return scale;
}

Vec3 RectTransform::TransformPoint(Vec3 localPoint) const {
    Vec2 p = localToWorldMatrix().MultiplyPoint(localPoint.xy());
    // Depth is only offset, never scaled.
    return {p.x, p.y, _worldZ + localPoint.z};
}

Vec3 RectTransform::InverseTransformPoint(Vec3 worldPoint) const {
    Vec2 p = localToWorldMatrix().Inverse().MultiplyPoint(worldPoint.xy());
    return {p.x, p.y, worldPoint.z - _worldZ};
}

Vec3 RectTransform::TransformVector(Vec3 localVector) const {
    Vec2 v = localToWorldMatrix().MultiplyVector(localVector.xy());
    // A direction has no place, so z passes through without the world depth that TransformPoint
    // adds.
    return {v.x, v.y, localVector.z};
}

Vec3 RectTransform::InverseTransformVector(Vec3 worldVector) const {
    Vec2 v = localToWorldMatrix().Inverse().MultiplyVector(worldVector.xy());
    return {v.x, v.y, worldVector.z};
}

std::array<Vec3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vec3{r.xMin(), r.yMin()}, Vec3{r.xMin(), r.yMax()}, Vec3{r.xMax(), r.yMax()}, Vec3{r.xMax(), r.yMin()}};
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    // Corners are transformed one by one, so a rotated rect keeps its true shape and is not boxed.
    for (Vec3& c : corners) c = TransformPoint(c);
    return corners;
}

}  // namespace Engine
