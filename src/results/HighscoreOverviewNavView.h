#pragma once

#include "core/AppNavViews.h"
#include "core/Theme.h"
#include "engine/core/Ref.h"
#include "navigation/controller/NavigationViewBase.h"
#include "results/HighscoreOverviewViewModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class AudioManager;
class RectTransform;
}

namespace Quillet {
class GameInfo;
}

namespace Quillet::Services {
class AppInfoService;
class DialogService;
class ISceneService;
class NavigationService;
}

namespace Quillet::UI {
class MenuButtonView;
}

namespace Quillet::Results {

class HighscoreOverviewSelectorView;

// The current grade's games with their best score at the chosen difficulty, one row each in catalogue
// order. From a row the child opens the game's table or starts the game at that difficulty; a button
// opens the dialog that deletes every score of the grade.
class HighscoreOverviewNavView
    : public Brambly::Library::Navigation::NavigationViewBase<HighscoreOverviewViewModel>,
      public Services::IHighscoreOverviewNavView {
public:
    void Construct(Services::AppInfoService& appInfo, Services::NavigationService& navService,
                   Services::ISceneService& scenes, Services::DialogService& dialogs, Engine::AudioManager& audio);

    // Makes one row under the list.
    std::function<HighscoreOverviewSelectorView*(Engine::RectTransform& list)> rowTemplate;
    Engine::Ref<Engine::RectTransform> contentList;
    Engine::Ref<UI::MenuButtonView> _difficulty_1;
    Engine::Ref<UI::MenuButtonView> _difficulty_2;

    Theme CurrentTheme() const;
    const std::vector<Engine::Ref<HighscoreOverviewSelectorView>>& Rows() const { return _rows; }

    void SetDifficulty(std::int32_t id);
    void SelectGame(const std::shared_ptr<GameInfo>& record);
    void StartGame(const std::shared_ptr<GameInfo>& record);
    void DeleteAll();

    // Rebuilds the rows for the current grade.
    void CreateGameSelectors();
    // Gives every row its record again at the selected difficulty, so it re-reads its best score.
    void UpdateGameSelectors();

    void OnNavigatedTo(Brambly::Library::Navigation::NavigationBag parameters) override;
    void OnBackPressed() override;

    using Brambly::Library::MVVM::ViewBase<HighscoreOverviewViewModel>::ViewModelUpdated;
    void ViewModelUpdated() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SelectDifficultyOf(GameInfo& record) const;

    Services::AppInfoService* _appInfo = nullptr;
    Services::NavigationService* _navService = nullptr;
    Services::ISceneService* _scenes = nullptr;
    Services::DialogService* _dialogs = nullptr;
    Engine::AudioManager* _audio = nullptr;
    std::vector<Engine::Ref<HighscoreOverviewSelectorView>> _rows;
    bool _gameStarting = false;
};

}
