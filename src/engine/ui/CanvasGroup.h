#pragma once

#include "engine/core/Component.h"

namespace Engine {

// Opacity and interactability of a whole subtree. Groups multiply down the hierarchy until one that
// ignores its parents.
class CanvasGroup final : public Component {
public:
    float alpha() const { return _alpha; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // False lets pointer raycasts pass through the subtree to what lies below.
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

    // False when an enabled group on the object or an ancestor is not interactable.
    static bool AllowsInteraction(const GameObject& object);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace Engine
