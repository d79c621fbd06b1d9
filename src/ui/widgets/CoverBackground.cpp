/*
 * Each frame, sizes the object so its sprite covers the whole parent without distortion, centred
 * and overhanging on one axis where the proportions differ.
 */
#include "ui/widgets/CoverBackground.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace Quillet::UI {

void CoverBackground::LateUpdate()
{
    const Engine::Image* image = GetComponent<Engine::Image>();
    Engine::RectTransform* parent = transform().parent();
    if (!image || !image->sprite() || !parent) return;
    const Engine::Vec2 picture = image->sprite()->rect.size();
    const Engine::Vec2 area = parent->rect().size();
    if (picture.x <= 0.0f || picture.y <= 0.0f) return;
    // A 1000 × 500 picture in a 1920 × 1080 area takes max(1.92, 2.16) and becomes 2160 × 1080.
    const float scale = std::max(area.x / picture.x, area.y / picture.y);
    transform().SetAnchorMin({0.5f, 0.5f});
    transform().SetAnchorMax({0.5f, 0.5f});
    transform().SetAnchoredPosition({0.0f, 0.0f});
    transform().SetSizeDelta(picture * scale);
}

}
