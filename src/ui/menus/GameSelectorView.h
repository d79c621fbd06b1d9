#pragma once

#include "engine/core/Ref.h"
#include "navigation/mvvm/ViewBase.h"
#include "ui/menus/GameInfoViewModel.h"

namespace Engine {
class AudioManager;
class GameObject;
class Image;
class Text;
}

namespace Quillet::Services {
class DialogService;
}

namespace Quillet::UI {

// One game card of the carousel: the game's large picture, icon and title. A game that is not built yet
// shows "Kommt bald!" and wiggles instead of opening its difficulty dialog.
class GameSelectorView : public Brambly::Library::MVVM::ViewBase<GameInfoViewModel> {
public:
    static constexpr const char* COMING_SOON = "Kommt bald!";

    void Construct(Services::DialogService& dialogs, Engine::AudioManager& audio);

    Engine::Ref<Engine::Image> previewImage;
    Engine::Ref<Engine::Image> iconImage;
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::GameObject> comingSoonBadge;

    // A game is playable when its scene is registered with the application.
    bool IsPlayable() const;
    void OnClick();

    using Brambly::Library::MVVM::ViewBase<GameInfoViewModel>::ViewModelUpdated;
    void ViewModelUpdated() override;

private:
    Services::DialogService* _dialogs = nullptr;
    Engine::AudioManager* _audio = nullptr;
};

}
