/*
 * Sizes the wall's box collider once, on waking, adding one if needed; later changes of the
 * rectangle aren't followed.
 */
#include "games/shared/Blocker.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/BoxCollider2D.h"

namespace Quillet::Games::Shared {

void Blocker::Awake() {
    auto* box = GetComponent<Engine::BoxCollider2D>();
    if (!box) box = gameObject().AddComponent<Engine::BoxCollider2D>();
    box->SetSize(transform().rect().size());
}

}
