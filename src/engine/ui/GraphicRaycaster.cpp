/*
 * Gathers hits by walking the object tree in drawing order, parents before children, then reverses
 * the list so that the topmost graphic comes first. Group state is handed down the recursion, as
 * in drawing.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTree.h"

namespace Engine {
namespace {

void Collect(GameObject& object, UiTree::GroupState above, Vec2 point, std::vector<Graphic*>& hits) {
    if (!object.activeSelf()) return;
    UiTree::GroupState state = UiTree::Enter(object, above);
    // Leaves before the children are visited, so a group further down cannot turn raycasts back
    // on.
    if (!state.blocksRaycasts) return;
    // Runs before the mask check below because a mask limits its children, not the graphics on its
    // own object.
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->isActiveAndEnabled() && graphic->raycastTarget() && graphic->HitTest(point))
            hits.push_back(graphic);
    }
    // A mask that misses the point hides its whole subtree from the pointer.
    if (UiTree::ClipsChildren(object) && !UiTree::Contains(object.transform(), point)) return;
    RectTransform& transform = object.transform();
    for (int i = 0; i < transform.childCount(); ++i) Collect(transform.GetChild(i).gameObject(), state, point, hits);
}

}  // namespace

std::vector<Graphic*> GraphicRaycaster::RaycastAll(Vec2 worldPoint) {
    std::vector<Graphic*> hits;
    for (GameObject* root : UiTree::OrderedRoots()) Collect(*root, UiTree::GroupState{}, worldPoint, hits);
    std::reverse(hits.begin(), hits.end());
    return hits;
}

Graphic* GraphicRaycaster::Raycast(Vec2 worldPoint) {
    std::vector<Graphic*> hits = RaycastAll(worldPoint);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace Engine
