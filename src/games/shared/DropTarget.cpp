/*
 * Shows a target's picture and label and tests whether a point hits its collider. Picture, label
 * and collider are each optional: without one, its setter does nothing and its query gives null or
 * false.
 */
#include "games/shared/DropTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quillet::Games::Shared {

// With a reference width of 400, an 800x400 picture becomes 400x200 and a 300x600 one 200x400. A
// picture without a valid size gets a square, which also avoids dividing by zero.
Engine::Vec2 DropTarget::PictureSize(Engine::Vec2 pictureSize, float refWidth) {
    if (pictureSize.x <= 0.0f || pictureSize.y <= 0.0f) return {refWidth, refWidth};
    const float aspect = pictureSize.x / pictureSize.y;
    if (aspect > 1.0f) return {refWidth, refWidth / aspect};
    return {aspect * refWidth, refWidth};
}

void DropTarget::Start() {
    if (_image) _image->gameObject().SetActive(_image->sprite() != nullptr);
}

Engine::SpritePtr DropTarget::Image() const { return _image ? _image->sprite() : nullptr; }

void DropTarget::SetImage(Engine::SpritePtr sprite) {
    if (!_image) return;
    _image->gameObject().SetActive(sprite != nullptr);
    // The size is read before the sprite is moved away on the next step.
    if (sprite) _image->transform().SetSizeDelta(PictureSize(sprite->size(), _refWidth));
    _image->SetSprite(std::move(sprite));
}

void DropTarget::SetText(const std::string& text) {
    if (_text) _text->SetText(text);
}

void DropTarget::SetColor(Engine::Color color) {
    if (_image) _image->SetColor(color);
}

bool DropTarget::Contains(Engine::Vec2 worldPoint) const {
    return _collider && _collider->isActiveAndEnabled() && _collider->OverlapPoint(worldPoint);
}

}
