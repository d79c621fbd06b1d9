/*
 * Resizes a background each frame so that it covers its parent without distortion, and creates
 * such backgrounds. The work sits in LateUpdate, so a changed parent size or a picture set later
 * is picked up without any call.
 */
#include "games/shared/CoverBackground.h"

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "games/shared/Stretch.h"

#include <algorithm>

namespace Quillet::Games::Shared {

namespace {

// A sprite wins over a raw texture; with neither, the zero size makes LateUpdate leave the
// rectangle alone.
Engine::Vec2 PictureSize(const Engine::Component& on) {
    if (const auto* image = on.GetComponent<Engine::Image>(); image && image->sprite())
        return image->sprite()->rect.size();
    if (const auto* raw = on.GetComponent<Engine::RawImage>(); raw && raw->texture())
        return {static_cast<float>(raw->texture()->Width()), static_cast<float>(raw->texture()->Height())};
    return {};
}

}

void CoverBackground::LateUpdate() {
    Engine::RectTransform* parent = transform().parent();
    const Engine::Vec2 picture = PictureSize(*this);
    if (!parent || picture.x <= 0.0f || picture.y <= 0.0f) return;
    const Engine::Vec2 area = parent->rect().size();
    // The larger ratio covers both axes. A 1600x900 picture in a 1024x768 area has ratios 0.64 and
    // 0.853; 0.853 gives about 1365x768, so the width overflows.
    const float scale = std::max(area.x / picture.x, area.y / picture.y);
    transform().SetAnchorMin({0.5f, 0.5f});
    transform().SetAnchorMax({0.5f, 0.5f});
    transform().SetAnchoredPosition({0.0f, 0.0f});
    transform().SetSizeDelta(picture * scale);
}

Engine::Image* CreateCoverBackground(Engine::GameObject& parent, Engine::Color colour, const std::string& picturePath) {
    Engine::GameObject* background = Shared::StretchedObject("Background", parent);
    auto* picture = background->AddComponent<Engine::Image>();
    picture->SetRaycastTarget(false);
    if (Engine::SpritePtr sprite = picturePath.empty() ? nullptr : Engine::Assets::Main().LoadSprite(picturePath))
        picture->SetSprite(std::move(sprite));
    else
        picture->SetColor(colour);
    background->AddComponent<CoverBackground>();
    return picture;
}

}
