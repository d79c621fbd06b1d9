#pragma once

// The services the menu's components are injected with, complete where they are added.
#include "core/AndroidBackButtonService.h"
#include "core/AppInfoService.h"
#include "core/DialogService.h"
#include "core/ISceneService.h"
#include "core/NavigationService.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/storage/KeyValueStore.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Text;
}

namespace Brambly::Library::Navigation {
class NavigationScreen;
class Panel;
}

namespace Quillet::UI {

class MenuButtonView;

// What the parts of the main menu scene are built into, and the helpers they share.
struct MenuBuild {
    Engine::GameObject* screens = nullptr;
    Engine::GameObject* chrome = nullptr;
    Engine::GameObject* dialogs = nullptr;
    std::vector<Engine::Ref<Engine::Component>> views;

    // A full-screen navigation screen that fades, with its view added by the caller.
    Engine::GameObject* Screen(const std::string& name, Engine::GameObject& parent);
    template <class View>
    View* AddView(Engine::GameObject& screen) {
        View* view = screen.AddComponent<View>();
        views.emplace_back(view);
        return view;
    }
};

// A big title over a screen.
Engine::Text* Title(Engine::GameObject& parent, const std::string& text, Engine::Vec2 offset, Engine::Vec2 size);
// A menu button with an icon (or a label) that runs `onClick` when tapped.
MenuButtonView* IconButton(Engine::GameObject& parent, const std::string& name, Engine::Vec2 offset, Engine::Vec2 size,
                           const std::string& icon, Engine::Component& owner, std::function<void()> onClick);
// A dialog: a dim fader that takes every touch behind it, and a card.
struct Dialog {
    Engine::GameObject* screen = nullptr;
    Engine::GameObject* card = nullptr;
    Brambly::Library::Navigation::Panel* panel = nullptr;
    Engine::GameObject* fader = nullptr;
};
Dialog BuildDialog(MenuBuild& build, const std::string& name, Engine::Vec2 cardSize);
// The back key reaches `action` while the object is active and no handler of a higher priority is.
void OnBack(Engine::GameObject& object, int priority, std::function<void()> action);

void BuildGradeSelection(MenuBuild& build);
void BuildGameSelection(MenuBuild& build);
void BuildAbout(MenuBuild& build);
void BuildFooter(MenuBuild& build);
void BuildDifficultyDialog(MenuBuild& build);
void BuildCloseAppDialog(MenuBuild& build);
void BuildHelp(MenuBuild& build);

}
