#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "navigation/mvvm/ViewBase.h"
#include "ui/menus/GameInfoViewModel.h"

namespace Engine {
class AudioManager;
class Image;
class KeyValueStore;
class Text;
}

namespace Quillet::Services {
class AppInfoService;
}

namespace Quillet::UI {
class MenuButtonView;
}

namespace Quillet::Results {

class HighscoreOverviewNavView;

// One row of the highscore overview: the game's icon as its play button, its title, and its best score
// at the selected difficulty as the button that opens its table.
class HighscoreOverviewSelectorView : public Brambly::Library::MVVM::ViewBase<UI::GameInfoViewModel> {
public:
    void Construct(Services::AppInfoService& appInfo, Engine::KeyValueStore& store, Engine::AudioManager& audio);

    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<UI::MenuButtonView> gameButton;
    Engine::Ref<UI::MenuButtonView> scoreButton;
    Engine::Ref<Engine::Image> background;
    Engine::Color evenRowColor = Engine::Color::WHITE;
    Engine::Color oddRowColor = Engine::Color::WHITE;
    Engine::Ref<HighscoreOverviewNavView> parent;

    // The best score of the record's table for the current grade, in decimal; "0" for an empty table.
    std::string BestScoreText() const;
    // A game is playable when its scene is registered with the application.
    bool IsPlayable() const;

    void ShowScores();
    // A game that is not built yet only wiggles.
    void StartGame();

    using Brambly::Library::MVVM::ViewBase<UI::GameInfoViewModel>::ViewModelUpdated;
    void ViewModelUpdated() override;

private:
    Services::AppInfoService* _appInfo = nullptr;
    Engine::KeyValueStore* _store = nullptr;
    Engine::AudioManager* _audio = nullptr;
};

}
