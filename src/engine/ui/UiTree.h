#pragma once

#include <vector>

#include "engine/core/Vec2.h"

namespace Engine {

class GameObject;
class RectTransform;

// Order and inherited state of the drawn hierarchy, shared by drawing and raycasting.
namespace UiTree {

// Active root objects of the loaded scenes (kept objects last), stably sorted by their canvas order.
std::vector<GameObject*> OrderedRoots();

// What a subtree inherits from the canvas groups above it.
struct GroupState {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
};

// The state below `object`, given the state above it.
GroupState Enter(const GameObject& object, GroupState above);

// Whether the object clips its subtree, and whether its own graphic is hidden by a mask.
bool ClipsChildren(const GameObject& object);
bool HidesOwnGraphic(const GameObject& object);

// Whether a world-space point lies on the transform's rect (edges included).
bool Contains(const RectTransform& transform, Vec2 worldPoint);

}  // namespace UiTree
}  // namespace Engine
