#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "navigation/mvvm/ViewBase.h"
#include "ui/menus/MenuButtonViewModel.h"

#include <array>
#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}

namespace Quillet::UI {

// The menu button: a background per size and look, an icon, a label and a notification dot.
class MenuButtonView : public Brambly::Library::MVVM::ViewBase<MenuButtonViewModel> {
public:
    // The packed background of a size and look ("Textures/UI/Button_Big_Selected").
    static std::string BackgroundPath(ButtonSizeState size, ButtonState state);

    // Builds a button with its looks, icon, label and dots under `parent`, with a squeeze on every tap.
    static MenuButtonView* Create(Engine::GameObject& parent, const std::string& name, Engine::Vec2 offset,
                                  Engine::Vec2 size, ButtonSizeState sizeState);

    Engine::Ref<Engine::GameObject> unselectedLook;
    Engine::Ref<Engine::GameObject> selectedLook;
    std::array<Engine::Ref<Engine::GameObject>, 3> dots;  // unselected, selected, green
    std::vector<Engine::Ref<Engine::Image>> iconImages;
    std::vector<Engine::Ref<Engine::Text>> labels;
    bool _changeRectSize = false;

    Engine::Button* button() const;

    using Brambly::Library::MVVM::ViewBase<MenuButtonViewModel>::ViewModelUpdated;
    void ViewModelUpdated() override;
};

}
