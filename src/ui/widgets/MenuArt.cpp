/*
 * Builds the pieces of a menu screen as game objects: Place and Stretched create and position a
 * child, then Art or Label puts a picture or a text on an object. Art gets its sprite through
 * PackedSprite and falls back to a tinted rectangle when there is none. The functions keep no
 * state between calls.
 */
#include "ui/widgets/MenuArt.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <filesystem>

namespace Quillet::UI::MenuArt {

Engine::GameObject* Place(const std::string& name, Engine::GameObject& parent, Engine::Vec2 offset, Engine::Vec2 size) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    object->transform().SetAnchoredPosition(offset);
    object->transform().SetSizeDelta(size);
    return object;
}

Engine::GameObject* Stretched(const std::string& name, Engine::GameObject* parent) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    // Anchors on the parent's opposite corners with a zero size delta give the child the parent's
    // size, and it follows when the parent is resized.
    object->transform().SetAnchorMin({0.0f, 0.0f});
    object->transform().SetAnchorMax({1.0f, 1.0f});
    object->transform().SetSizeDelta({0.0f, 0.0f});
    return object;
}

Engine::SpritePtr PackedSprite(const std::string& path) {
    Engine::Assets& assets = Engine::Assets::Main();
    if (!std::filesystem::exists(assets.Root() / (path + ".png"))) return nullptr;
    return assets.LoadSprite(path);
}

Engine::Image* Art(Engine::GameObject& object, const std::string& path, Engine::Color fallback) {
    Engine::Image* image = object.GetComponent<Engine::Image>();
    if (!image) image = object.AddComponent<Engine::Image>();
    Engine::SpritePtr sprite = path.empty() ? nullptr : PackedSprite(path);
    // White leaves the picture's own colours unchanged. Colour and type are chosen before
    // std::move hands the sprite on and empties this pointer.
    image->SetColor(sprite ? Engine::Color::WHITE : fallback);
    image->SetType(sprite && !sprite->border.IsZero() ? Engine::Image::Type::Sliced : Engine::Image::Type::Simple);
    image->SetSprite(std::move(sprite));
    return image;
}

Engine::Text* Label(Engine::GameObject& object, const std::string& text, int size, Engine::Color color, bool bold) {
    Engine::Text* label = object.AddComponent<Engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetBold(bold);
    label->SetColor(color);
    label->SetAlignment(Engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    // A second line is better than a cut-off word.
    label->SetVerticalOverflow(Engine::VerticalWrapMode::Overflow);
    return label;
}

}
