/*
 * Runs layout over a tree of rects in two walks per axis. The first goes from the leaves up and
 * lets elements compute their sizes; the second goes from the root down and lets controllers set
 * rects. Inactive subtrees are skipped in both.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UiTree.h"

namespace Engine {
namespace {

template <class T>
std::vector<T*> Enabled(const GameObject& object) {
    std::vector<T*> found;
    // Fetched as Component because the layout interfaces are not components themselves; the
    // dynamic_cast then crosses over to T.
    for (Component* c : object.GetComponents<Component>()) {
        if (!c->isActiveAndEnabled()) continue;
        if (T* t = dynamic_cast<T*>(c)) found.push_back(t);
    }
    return found;
}

void CalculateInputs(RectTransform& rect, int axis) {
    if (!rect.gameObject().activeInHierarchy()) return;
    // Children come first because a group's own sizes may be built from theirs.
    for (int i = 0; i < rect.childCount(); ++i) CalculateInputs(rect.GetChild(i), axis);
    for (ILayoutElement* element : Enabled<ILayoutElement>(rect.gameObject())) {
        if (axis == 0)
            element->CalculateLayoutInputHorizontal();
        else
            element->CalculateLayoutInputVertical();
    }
}

void ApplyControllers(RectTransform& rect, int axis) {
    if (!rect.gameObject().activeInHierarchy()) return;
    std::vector<ILayoutController*> controllers = Enabled<ILayoutController>(rect.gameObject());
    // Own-rect controllers first: a fitted group places its children inside its new size.
    for (int pass = 0; pass < 2; ++pass) {
        for (ILayoutController* controller : controllers) {
            // Pass 0 takes the controllers of their own rect, pass 1 the rest.
            if (controller->controlsOwnRect() != (pass == 0)) continue;
            if (axis == 0)
                controller->SetLayoutHorizontal();
            else
                controller->SetLayoutVertical();
        }
    }
    // Descends only after this rect's controllers ran, so children work with the sizes their
    // parent gave them.
    for (int i = 0; i < rect.childCount(); ++i) ApplyControllers(rect.GetChild(i), axis);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    for (int axis = 0; axis < 2; ++axis) {
        CalculateInputs(root, axis);
        ApplyControllers(root, axis);
    }
}

void LayoutRebuilder::RebuildAll() {
    for (GameObject* root : UiTree::OrderedRoots()) ForceRebuildLayoutImmediate(root->transform());
}

}  // namespace Engine
