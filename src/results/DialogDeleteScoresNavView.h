#pragma once

#include "core/DialogViews.h"
#include "engine/audio/AudioHandle.h"
#include "engine/core/Ref.h"
#include "navigation/controller/NavigationViewBase.h"
#include "navigation/mvvm/ViewModelBase.h"

#include <vector>

namespace Engine {
class AudioManager;
}

namespace Brambly::Library::Navigation {
class Panel;
}

namespace Quillet::Services {
class AppInfoService;
}

namespace Quillet::Puzzle {
class PuzzleDataManager;
}

namespace Quillet::UI {
class MenuButtonView;
}

namespace Quillet::Results {

// Asks before every score of the current grade is deleted, together with the grade's puzzle progress;
// the "new" dots of the buttons in its list go out with them.
class DialogDeleteScoresNavView
    : public Brambly::Library::Navigation::NavigationViewBase<Brambly::Library::MVVM::ViewModelBase>,
      public Services::IDeleteScoresDialogView {
public:
    void Construct(Services::AppInfoService& appInfo, Puzzle::PuzzleDataManager& puzzles, Engine::AudioManager& audio);

    Engine::Ref<Brambly::Library::Navigation::Panel> panel;
    std::vector<Engine::Ref<UI::MenuButtonView>> dotButtons;

    void ShowDialog() override;
    void OnDeleteAll();
    void OnCancel();
    void OnBackPressed() override { OnCancel(); }

    using Brambly::Library::MVVM::ViewBase<Brambly::Library::MVVM::ViewModelBase>::ViewModelUpdated;
    void ViewModelUpdated() override {}

private:
    Services::AppInfoService* _appInfo = nullptr;
    Puzzle::PuzzleDataManager* _puzzles = nullptr;
    Engine::AudioManager* _audio = nullptr;
    Engine::AudioHandle _prompt;
};

}
