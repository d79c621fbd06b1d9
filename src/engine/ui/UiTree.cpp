/*
 * Gives drawing and raycasting one set of rules for walking the UI hierarchy. OrderedRoots
 * supplies the starting objects, and Enter derives the state a subtree inherits from the state
 * above it. The remaining functions answer questions about a single object and keep no state.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"

namespace Engine::UiTree {

std::vector<GameObject*> OrderedRoots() {
    std::vector<GameObject*> roots;
    if (!Application::HasCurrent()) return roots;
    SceneManager& scenes = Application::Current().Scenes();
    auto collect = [&roots](const Scene& scene) {
        for (GameObject* root : scene.GetRootGameObjects()) {
            if (root->activeInHierarchy()) roots.push_back(root);
        }
    };
    for (int i = 0; i < scenes.sceneCount(); ++i) collect(scenes.GetSceneAt(i));
    collect(scenes.keptObjectsScene());
    // Roots without a canvas count as order 0. Stability matters: roots of equal order keep the
    // scene order in which they were collected.
    std::stable_sort(roots.begin(), roots.end(), [](GameObject* a, GameObject* b) {
        const Canvas* ca = a->GetComponent<Canvas>();
        const Canvas* cb = b->GetComponent<Canvas>();
        return (ca ? ca->sortingOrder() : 0) < (cb ? cb->sortingOrder() : 0);
    });
    return roots;
}

GroupState Enter(const GameObject& object, GroupState above) {
    GroupState state = above;
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->enabled()) continue;
        // This drops what was gathered so far, before the group's own values apply. With 0.5 above
        // and a group alpha of 0.5 the result is normally 0.25, but 0.5 when parents are ignored.
        if (group->ignoreParentGroups()) state = GroupState{};
        state.alpha *= group->alpha();
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts();
    }
    return state;
}

bool ClipsChildren(const GameObject& object) {
    for (const RectMask2D* mask : object.GetComponents<RectMask2D>()) {
        if (mask->enabled()) return true;
    }
    return false;
}

bool HidesOwnGraphic(const GameObject& object) {
    const Mask* mask = object.GetComponent<Mask>();
    return mask && mask->enabled() && !mask->showMaskGraphic();
}

bool Contains(const RectTransform& transform, Vec2 worldPoint) {
    // Testing in local space keeps the check right for rotated and scaled rects.
    Vec2 local = transform.InverseTransformPoint(worldPoint).xy();
    Rect r = transform.rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

}  // namespace Engine::UiTree
