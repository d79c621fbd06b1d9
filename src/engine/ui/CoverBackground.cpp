/*
 * Scales a background picture uniformly until it covers its parent, and builds such a layer from a
 * sprite or a plain colour. LateUpdate works the size out anew each time, so it follows changes of
 * the parent's rect and of the picture.
 */
#include "engine/ui/CoverBackground.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

#include <algorithm>

namespace Engine {

namespace {

// An Image that has a sprite wins over a RawImage; the empty result makes LateUpdate leave the
// rect alone.
Vec2 PictureSize(const Component& on) {
    if (const auto* image = on.GetComponent<Image>(); image && image->sprite())
        return image->sprite()->rect.size();
    if (const auto* raw = on.GetComponent<RawImage>(); raw && raw->texture())
        return {static_cast<float>(raw->texture()->Width()), static_cast<float>(raw->texture()->Height())};
    return {};
}

}

void CoverBackground::LateUpdate() {
    RectTransform* parent = transform().parent();
    const Vec2 picture = PictureSize(*this);
    if (!parent || picture.x <= 0.0f || picture.y <= 0.0f) return;
    const Vec2 area = parent->rect().size();
    // The larger ratio fills both axes: a 1920x1080 picture in a 1024x768 area takes max(0.533,
    // 0.711), becoming about 1365x768 with the extra width overflowing.
    const float scale = std::max(area.x / picture.x, area.y / picture.y);
    transform().SetAnchorMin({0.5f, 0.5f});
    transform().SetAnchorMax({0.5f, 0.5f});
    transform().SetAnchoredPosition({0.0f, 0.0f});
    transform().SetSizeDelta(picture * scale);
}

Image* CreateCoverBackground(GameObject& parent, Color colour, const std::string& picturePath) {
    GameObject* background = GameObject::Create("Background", parent);
    // Filled with the colour until a picture comes; then LateUpdate sizes it to cover the parent.
    background->transform().SetAnchorMin({0.0f, 0.0f});
    background->transform().SetAnchorMax({1.0f, 1.0f});
    background->transform().SetSizeDelta({0.0f, 0.0f});
    auto* picture = background->AddComponent<Image>();
    picture->SetRaycastTarget(false);
    if (SpritePtr sprite = picturePath.empty() ? nullptr : Assets::Main().LoadSprite(picturePath))
        picture->SetSprite(std::move(sprite));
    else
        picture->SetColor(colour);
    background->AddComponent<CoverBackground>();
    return picture;
}

}
