/*
 * Holds the state of one menu button: size, look, dot, icon and label. The setters hand the field,
 * the new value and a property name to SetProperty, and MenuButtonView reads everything back
 * through the getters when it repaints.
 */
#pragma once

#include "engine/assets/Fwd.h"
#include "navigation/mvvm/ViewModelBase.h"

#include <cstdint>
#include <string>

namespace Quillet::UI {

enum class ButtonSizeState : std::int32_t { Small = 0, Medium = 1, Big = 2, Huge = 3 };
// MenuButtonView shows the look whose state equals this value and hides the other.
enum class ButtonState : std::int32_t { Unselected = 0, Selected = 1 };
// The value less one is the index into MenuButtonView's dots, so Green (3) is dots[2]. Keep the
// order of both in step.
enum class DotState : std::int32_t { Off = 0, Unselected = 1, Selected = 2, Green = 3 };

// What a menu button shows; each setter redraws the button's views.
class MenuButtonViewModel : public Brambly::Library::MVVM::ViewModelBase {
public:
    ButtonSizeState GetButtonSizeState() const { return _buttonSizeState; }
    void SetButtonSizeState(ButtonSizeState state) { SetProperty(_buttonSizeState, state, "ButtonSizeState"); }
    ButtonState GetButtonState() const { return _buttonState; }
    void SetButtonState(ButtonState state) { SetProperty(_buttonState, state, "ButtonState"); }
    DotState GetDotState() const { return _dotState; }
    void SetDotState(DotState state) { SetProperty(_dotState, state, "DotState"); }
    const Engine::SpritePtr& IconSprite() const { return _iconSprite; }
    void SetIconSprite(Engine::SpritePtr sprite) { SetProperty(_iconSprite, std::move(sprite), "IconSprite"); }
    const std::string& Label() const { return _label; }
    void SetLabel(std::string label) { SetProperty(_label, std::move(label), "Label"); }

private:
    ButtonSizeState _buttonSizeState = ButtonSizeState::Medium;
    ButtonState _buttonState = ButtonState::Unselected;
    DotState _dotState = DotState::Off;
    // Null until an icon is set; the view then hides the icon object.
    Engine::SpritePtr _iconSprite;
    std::string _label;
};

}
