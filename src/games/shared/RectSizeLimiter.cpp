/*
 * Shrinks a rectangle once, on waking: 1200x500 with limits of 800x600 becomes 800x500, since
 * smaller sides are kept.
 */
#include "games/shared/RectSizeLimiter.h"

#include "engine/core/RectTransform.h"

#include <algorithm>

namespace Quillet::Games::Shared {

void RectSizeLimiter::Awake() {
    const Engine::Vec2 size = transform().rect().size();
    transform().SetSizeWithCurrentAnchors(Engine::RectAxis::Horizontal, std::min(_width, size.x));
    transform().SetSizeWithCurrentAnchors(Engine::RectAxis::Vertical, std::min(_height, size.y));
}

}
