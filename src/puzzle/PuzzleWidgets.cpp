/*
 * Builds ready-made UI pieces under a given parent: a text label, a button that carries such a
 * label, and a picture that fills the parent. Each function creates a child object, places it and
 * then adds the components that draw it. Labels and backgrounds ignore raycasts, which leaves
 * touches to the button's plate.
 */
#include "puzzle/PuzzleWidgets.h"

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quillet::Puzzle {

namespace {

const Engine::Color INK = Engine::Color::FromBytes(0x3D, 0x2C, 0x4F);

}

Engine::Text* Label(Engine::GameObject& parent, const char* name, const std::string& text, Engine::Vec2 position,
                    Engine::Vec2 size, int fontSize) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    object->transform().SetAnchoredPosition(position);
    object->transform().SetSizeDelta(size);
    auto* label = object->AddComponent<Engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetBold(true);
    label->SetAlignment(Engine::TextAnchor::MiddleCenter);
    label->SetColor(INK);
    // A label can lie on a button, where it would otherwise catch the touch meant for the plate.
    label->SetRaycastTarget(false);
    return label;
}

Engine::Button* LabelButton(Engine::GameObject& parent, const char* name, const std::string& label,
                            Engine::Vec2 position, Engine::Vec2 size) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    object->transform().SetAnchoredPosition(position);
    object->transform().SetSizeDelta(size);
    auto* plate = object->AddComponent<Engine::Image>();
    plate->SetSprite(Engine::Assets::Main().LoadSprite("Textures/UI/Button_Big_Unselected"));
    // Sliced drawing stretches the middle of the sprite, so the corners keep their shape at other
    // sizes.
    plate->SetType(Engine::Image::Type::Sliced);
    auto* button = object->AddComponent<Engine::Button>();
    button->SetTargetGraphic(plate);
    Label(*object, "Label", label, {0.0f, 4.0f}, size, 50);
    return button;
}

void ThemeBackground(Engine::GameObject& parent, const std::string& themeName) {
    Engine::GameObject* object = Engine::GameObject::Create("Background", parent);
    // Anchors in opposite corners with a zero size delta make the picture follow its parent's
    // size.
    object->transform().SetAnchorMin({0.0f, 0.0f});
    object->transform().SetAnchorMax({1.0f, 1.0f});
    object->transform().SetSizeDelta({0.0f, 0.0f});
    // Siblings are drawn in order, so the first one lies behind the rest.
    object->transform().SetAsFirstSibling();
    auto* picture = object->AddComponent<Engine::Image>();
    picture->SetSprite(Engine::Assets::Main().LoadSprite("Textures/Backgrounds/Menu_" + themeName));
    picture->SetRaycastTarget(false);
}

}
