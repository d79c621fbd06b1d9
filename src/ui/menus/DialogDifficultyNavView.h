#pragma once

#include "core/DialogViews.h"
#include "core/GameInfo.h"
#include "engine/core/Ref.h"
#include "navigation/controller/NavigationViewBase.h"
#include "ui/menus/GameInfoViewModel.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class AudioManager;
class GameObject;
class Image;
class RectTransform;
class Text;
}

namespace Brambly::Library::Navigation {
class Panel;
}

namespace Brambly::Media {
class VideoTutorialContentController;
}

namespace Quillet::Services {
class AppInfoService;
class ISceneService;
}

namespace Quillet::UI {

class DialogDifficultyNavView;
class MenuButtonView;

// One difficulty of the dialog: the easy or the hard picture; a tap starts the run at that difficulty.
class GameDifficultyButtonView : public Brambly::Library::MVVM::ViewBase<GameDifficultyViewModel> {
public:
    static constexpr const char* EASY_ICON = "Textures/UI/Icon_Easy";
    static constexpr const char* HARD_ICON = "Textures/UI/Icon_Hard";

    void Construct(Engine::AudioManager& audio) { _audio = &audio; }
    void SetParent(DialogDifficultyNavView& dialog) { _dialog = &dialog; }

    Engine::Ref<MenuButtonView> menuButton;

    void OnClick();
    using Brambly::Library::MVVM::ViewBase<GameDifficultyViewModel>::ViewModelUpdated;
    void ViewModelUpdated() override;

private:
    Engine::AudioManager* _audio = nullptr;
    Engine::Ref<DialogDifficultyNavView> _dialog;
};

// The dialog between a game card and its run: the game's icon, title and tutorial video and one button
// per difficulty. The first choice closes it to further taps, so a double tap starts one run.
class DialogDifficultyNavView : public Brambly::Library::Navigation::NavigationViewBase<GameInfoViewModel>,
                                public Services::IDifficultyDialogView {
public:
    void Construct(Services::AppInfoService& appInfo, Services::ISceneService& scenes, Engine::AudioManager& audio);

    std::function<GameDifficultyButtonView*(Engine::RectTransform& row)> difficultyButtonTemplate;
    Engine::Ref<Brambly::Library::Navigation::Panel> panel;
    Engine::Ref<Engine::Image> gameIcon;
    Engine::Ref<Engine::Text> title;
    Engine::Ref<Engine::RectTransform> buttonRow;
    Engine::Ref<Brambly::Media::VideoTutorialContentController> tutorial;
    Engine::Ref<Engine::GameObject> fader;

    void ShowDialog(std::shared_ptr<GameInfo> gameInfo) override;
    void SelectDifficultyId(std::int32_t id);
    void OnCancel();
    void OnNavigatedTo(Brambly::Library::Navigation::NavigationBag parameters) override;
    void OnBackPressed() override { OnCancel(); }

    const std::vector<Engine::Ref<GameDifficultyButtonView>>& Buttons() const { return _buttons; }
    using Brambly::Library::MVVM::ViewBase<GameInfoViewModel>::ViewModelUpdated;
    void ViewModelUpdated() override;

private:
    void ShowButtons(bool show);

    Services::AppInfoService* _appInfo = nullptr;
    Services::ISceneService* _scenes = nullptr;
    Engine::AudioManager* _audio = nullptr;
    std::vector<Engine::Ref<GameDifficultyButtonView>> _buttons;
    bool _choiceMade = false;
};

}
