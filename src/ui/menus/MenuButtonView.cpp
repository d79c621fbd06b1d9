/*
 * Builds the menu button as a tree of objects and repaints it from its view model. Create puts a
 * transparent image on the root for the touch, then adds two background looks, an icon, a label
 * and three dots as children and stores them in the view. ViewModelUpdated copies the model into
 * those parts, switching objects on and off instead of creating them again. Parts that are missing
 * are skipped, so it can run on a partly filled view.
 */
#include "ui/menus/MenuButtonView.h"

#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include "ui/widgets/MenuArt.h"
#include "ui/widgets/TapBounce.h"

namespace Quillet::UI {

namespace {

// The names become part of a texture path in BackgroundPath, so they have to match the art files.
// A value outside the enum falls through to "Medium".
const char* SizeName(ButtonSizeState size) {
    switch (size) {
        case ButtonSizeState::Small:
            return "Small";
        case ButtonSizeState::Medium:
            return "Medium";
        case ButtonSizeState::Big:
            return "Big";
        case ButtonSizeState::Huge:
            return "Huge";
    }
    return "Medium";
}

// The raycast is off so that a look covering the button does not take the touch from the root's
// image.
Engine::GameObject* Look(Engine::GameObject& button, const char* name) {
    Engine::GameObject* look = MenuArt::Stretched(name, &button);
    look->AddComponent<Engine::Image>()->SetRaycastTarget(false);
    return look;
}

}

std::string MenuButtonView::BackgroundPath(ButtonSizeState size, ButtonState state) {
    return std::string("Textures/UI/Button_") + SizeName(size) +
           (state == ButtonState::Selected ? "_Selected" : "_Unselected");
}

MenuButtonView* MenuButtonView::Create(Engine::GameObject& parent, const std::string& name, Engine::Vec2 offset,
                                       Engine::Vec2 size, ButtonSizeState sizeState) {
    Engine::GameObject* object = MenuArt::Place(name, parent, offset, size);
    // The button's own image takes the touch; the looks draw over it.
    MenuArt::Art(*object, "", Engine::Color(1, 1, 1, 0.0f));
    object->AddComponent<Engine::Button>();
    object->AddComponent<TapBounce>();
    MenuButtonView* view = object->AddComponent<MenuButtonView>();
    view->unselectedLook = Look(*object, "Unselected");
    view->selectedLook = Look(*object, "Selected");

    // The shorter side decides, so the icon stays square inside the button: a 390 by 520 button
    // gets 390 * 0.62 = 241.8.
    const float iconSide = std::min(size.x, size.y) * 0.62f;
    Engine::GameObject* icon = MenuArt::Place("Icon", *object, {0.0f, 4.0f}, {iconSide, iconSide});
    Engine::Image* iconImage = icon->AddComponent<Engine::Image>();
    iconImage->SetPreserveAspect(true);
    iconImage->SetRaycastTarget(false);
    view->iconImages.emplace_back(iconImage);

    Engine::GameObject* label = MenuArt::Place("Label", *object, {0.0f, 4.0f}, {size.x - 40.0f, size.y - 24.0f});
    view->labels.emplace_back(MenuArt::Label(*label, "", 54, MenuArt::BROWN));

    const char* dotArt[] = {"Textures/UI/Dot_Unselected", "Textures/UI/Dot_Selected", "Textures/UI/Dot_Green"};
    // All three dots share one spot near the corner and start hidden; ViewModelUpdated switches on
    // at most one.
    for (std::size_t i = 0; i < 3; ++i) {
        Engine::GameObject* dot =
            MenuArt::Place("Dot", *object, {size.x * 0.5f - 18.0f, size.y * 0.5f - 18.0f}, {44, 44});
        MenuArt::Art(*dot, dotArt[i], Engine::Color::FromBytes(76, 175, 80))->SetRaycastTarget(false);
        dot->SetActive(false);
        view->dots[i] = dot;
    }
    // Set last, when the looks, icon, label and dots are stored, so an update it causes finds all
    // of them.
    view->ViewModel()->SetButtonSizeState(sizeState);
    return view;
}

Engine::Button* MenuButtonView::button() const { return GetComponent<Engine::Button>(); }

void MenuButtonView::ViewModelUpdated() {
    const MenuButtonViewModel& model = *ViewModel();
    for (const auto& image : iconImages) {
        if (!image) continue;
        image->SetSprite(model.IconSprite());
        // A null sprite hides the icon object, so a button with only a label shows no blank image.
        image->gameObject().SetActive(model.IconSprite() != nullptr);
    }
    for (const auto& label : labels)
        if (label) label->SetText(model.Label());

    const ButtonState looks[] = {ButtonState::Unselected, ButtonState::Selected};
    Engine::GameObject* lookObjects[] = {unselectedLook.Get(), selectedLook.Get()};
    for (int i = 0; i < 2; ++i) {
        if (!lookObjects[i]) continue;
        Engine::Image* image = MenuArt::Art(*lookObjects[i], BackgroundPath(model.GetButtonSizeState(), looks[i]),
                                            i == 0 ? MenuArt::CREAM : MenuArt::SUN);
        // Both looks pass through here, so when both have a sprite the selected one, handled last,
        // decides the size.
        if (_changeRectSize && image->sprite()) transform().SetSizeDelta(image->sprite()->rect.size());
        lookObjects[i]->SetActive(model.GetButtonState() == looks[i]);
    }
    // Dot states count from 1 because 0 is Off: Selected (2) matches index 1, and Off matches
    // none.
    for (std::size_t i = 0; i < dots.size(); ++i)
        if (dots[i]) dots[i]->SetActive(static_cast<int>(model.GetDotState()) == static_cast<int>(i) + 1);
}

}
